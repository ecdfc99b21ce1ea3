/*
 * Creates a battle's prize booster and turns its cards straight into rewards and the events that
 * grant them. The answer context runs through all of it: it makes the booster, supplies the user
 * for drawn rewards and is passed on when the events are built.
 */
#include "Game/Proto/Requests/Battle/LocalPrizeBoosters.h"

#include <memory>

#include "Game/Global/GlobalConst.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/LocalRewards.h"
#include "Game/LocalServer/Boosters/BoosterUtils.h"
#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/Model/Booster/BoosterCard.h"
#include "Game/Model/Booster/RewardCard.h"

namespace Game::LocalPrizeBoosters {

bool IsPrize(const std::string& kind)
{
    return !kind.empty() && kind != GlobalConst::NoneValue;
}

// `rewards` is added to and not cleared, so a caller can collect several boosters in one list.
std::vector<PProtoEventArgs> OpenAtOnce(LocalAnswerContext& context, const std::string& kind, PBoosterSourceType source,
                                        std::vector<PRewardCard>& rewards)
{
    const PBooster booster = context.CreateBooster(kind, source);
    std::vector<PProtoEventArgs> events;
    for (const PBoosterCard& record : booster.cards()) {
        PRewardCard reward;
        if (record.has_rewardcard()) {
            reward = record.rewardcard();
        } else {
            // No fixed reward on this card, so one is drawn from the server tables for this user.
            const BoosterCard card(std::make_shared<PBoosterCard>(record));
            reward = BoosterUtils::CreateRewardCard(LocalServerData::Singleton().Tables(), context.User(), &card)
                         .ProtoData();
        }
        for (auto& event : LocalRewards::ProtoEvents(context, RewardCard(reward)))
            events.emplace_back(std::move(event));
        // Moved last, since the events above are built from the reward.
        rewards.push_back(std::move(reward));
    }
    return events;
}

} // namespace Game::LocalPrizeBoosters
