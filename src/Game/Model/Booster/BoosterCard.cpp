/*
 * Reads and writes one card inside its booster's record. The constructor finds the design row by
 * kind, Shirt falls back on that row, and IsOpened, which is worked out from the stored reward,
 * decides whether Open may still write.
 */
#include "Game/Model/Booster/BoosterCard.h"

#include <fmt/format.h>

#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

const Logger& CardLogger()
{
    static const Logger& instance = Logger::Create("BoosterCard");
    return instance;
}

} // namespace

BoosterCard::BoosterCard(std::shared_ptr<PBoosterCard> record)
    : protoData(record ? std::move(record) : throw ArgumentNullException("protoData")),
      dictionary(GameDictionaryHolder::SharedGameDictionary())
{
    // Without design data the card still works: info stays null and Shirt can give only the custom
    // back.
    if (!dictionary) return;
    for (const auto& row : dictionary->BoosterCardInfoItems())
        if (row.kind() == protoData->kind()) {
            info = &row;
            break;
        }
}

bool BoosterCard::IsOpened() const
{
    // A stored reward that isn't collected leaves the card closed, so Open can still replace it.
    return protoData->has_rewardcard() && protoData->rewardcard().iscollected();
}

std::optional<std::string> BoosterCard::Shirt() const
{
    if (!protoData->customshirt().empty()) return protoData->customshirt();
    if (info) return info->shirt();
    return std::nullopt;
}

void BoosterCard::Open(const PRewardCard* rewardCard)
{
    if (IsOpened()) {
        CardLogger().LogError("Fail Open BoosterCard, stop, because already opened, Kind:" + Kind());
        return;
    }
    if (!rewardCard) throw ArgumentNullException("rewardCard", "this=" + ToString());
    SetRewardCard(*rewardCard);
    // The flag is set on the stored copy, not on the caller's reward. Without it IsOpened would
    // stay false and the card could be opened a second time.
    if (!rewardCard->iscollected()) {
        CardLogger().LogWarning(fmt::format("force set flag for {}={}", "RewardCard", rewardCard->ShortDebugString()));
        protoData->mutable_rewardcard()->set_iscollected(true);
    }
}

std::string BoosterCard::ToString() const
{
    return fmt::format("[BoosterCard: {}={}, {}='{}', {}={}, {}={}, {}={}, {}='{}']", "Id", Id(), "Kind", Kind(),
                       "Count", Count(), "IsOpened", IsOpened() ? "True" : "False", "RewardCard",
                       protoData->has_rewardcard() ? protoData->rewardcard().ShortDebugString() : std::string(),
                       "CustomShirt", CustomShirt());
}

} // namespace Game
