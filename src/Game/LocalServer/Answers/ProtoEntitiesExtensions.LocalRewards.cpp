/*
 * Sorts a reward string by its kind, booster first and resource second, and builds the matching
 * event through the answer's context. A string that yields nothing leaves a log entry and an empty
 * list, so callers must be ready for no events.
 */
#include "Game/LocalServer/Answers/ProtoEntitiesExtensions.LocalRewards.h"

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/Collection/BoosterAddedProtoEvent.h"
#include "Game/Net/Events/Profile/UserResourceChangedProtoEvent.h"
#include "Game/Utils/Logger.h"

namespace Game::ProtoEntitiesExtensions {

std::vector<PProtoEventArgs> Local_CreateRewardProtoEvent(LocalAnswerContext& context, const std::string& rewardStr,
                                                          PBoosterSourceType sourceType)
{
    std::vector<PProtoEventArgs> events;
    if (IsBoosterKind(rewardStr)) {
        // Checked before CreateBooster, so an unknown kind never reaches the booster maker.
        if (!context.Dictionary().GetBoosterInfo(rewardStr, true)) {
            ExtensionsLogger().LogError("Fail Local_CreateRewardProtoEvent, because null boosterInfo, boosterKind='" +
                                        rewardStr + "'");
            return events;
        }
        events.push_back(BoosterAddedProtoEvent::Local_CreateProtoEvent(context.CreateBooster(rewardStr, sourceType)));
        return events;
    }
    if (IsResourceKind(rewardStr)) {
        ::PResource resource = ParseResourceString(rewardStr);
        // The parsed count is an amount to add, while the event carries a total: with 200 so far,
        // "rs_gold 50" is sent as 250.
        resource.set_count(context.AddResource(resource.kind(), resource.count()));
        events.push_back(UserResourceChangedProtoEvent::Local_CreateProtoEvent(std::move(resource)));
        return events;
    }
    ExtensionsLogger().LogError("Fail Local_CreateRewardProtoEvent, because unexpected rewardStr='" + rewardStr + "'");
    return events;
}

} // namespace Game::ProtoEntitiesExtensions
