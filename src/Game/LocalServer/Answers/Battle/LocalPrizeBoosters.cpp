/*
 * Makes a booster in memory and turns its cards into rewards. The drawing works on a const
 * context, so a caller can list rewards without granting them; the granting function builds on
 * that draw and adds the events for each reward.
 */
#include "Game/LocalServer/Answers/Battle/LocalPrizeBoosters.h"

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

std::vector<PRewardCard> RewardCards(const LocalAnswerContext& context, const std::string& kind,
                                     PBoosterSourceType source)
{
    const PBooster booster = context.CreateBooster(kind, source);
    std::vector<PRewardCard> rewards;
    rewards.reserve(static_cast<std::size_t>(booster.cards_size()));
    for (const PBoosterCard& record : booster.cards()) {
        // A reward already fixed on the card is taken as it stands; only a card without one
        // reaches the draw below.
        if (record.has_rewardcard()) {
            rewards.push_back(record.rewardcard());
            continue;
        }
        const BoosterCard card(std::make_shared<PBoosterCard>(record));
        rewards.push_back(BoosterUtils::CreateRewardCard(context.Tables(), context.User(), &card).ProtoData());
    }
    return rewards;
}

std::vector<PProtoEventArgs> OpenAtOnce(LocalAnswerContext& context, const std::string& kind, PBoosterSourceType source,
                                        std::vector<PRewardCard>& rewards)
{
    std::vector<PProtoEventArgs> events;
    // The returned vector lives until the loop ends, so its elements can be bound by reference and
    // moved from.
    for (PRewardCard& reward : RewardCards(context, kind, source)) {
        for (auto& event : LocalRewards::ProtoEvents(context, RewardCard(reward)))
            events.emplace_back(std::move(event));
        // Moved out last, because the events above are still built from this reward.
        rewards.push_back(std::move(reward));
    }
    return events;
}

} // namespace Game::LocalPrizeBoosters
