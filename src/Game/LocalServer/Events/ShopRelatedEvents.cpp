// The local server's builders of the shop, daily and bottle events together with the events that go with them.
#include "Game/LocalServer/Events/ShopRelatedEvents.h"

#include <optional>
#include <vector>

#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Player.h"
#include "Game/Net/Events/Shop/BottleChangedProtoEvent.h"
#include "Game/Net/Events/Shop/HUDNotificationsChangedProtoEvent.h"
#include "Game/Net/Events/Shop/NewDailyChestReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/NewDailyTasksReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/NewSuppliesReceivedProtoEvent.h"
#include "Game/Utils/Exceptions.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"

namespace Game {

// Wraps new shop supplies, daily chests and daily tasks in their events; supplies and chests also
// raise the shop's mark, while tasks do not. The bottle builder does more: it decides from the
// level reached in this answer whether the bottle is full, picks the end time of its recovery, and
// records the bottle in the LocalAnswerContext before sending it. The other builders leave the
// context alone.
std::vector<PProtoEventArgs>
RelatedEvents<NewSuppliesReceivedProtoEvent>::Local_CreateWithRelatedEvents(LocalAnswerContext&,
                                                                            std::vector<PSupply> newSupplies)
{
    std::vector<PProtoEventArgs> events;
    events.push_back(NewSuppliesReceivedProtoEvent::Local_CreateProtoEvent(std::move(newSupplies)));
    events.push_back(HUDNotificationsChangedProtoEvent::Local_CreateProtoEvent(PHUDButtonType_Shop, true));
    return events;
}

std::vector<PProtoEventArgs>
RelatedEvents<NewDailyChestReceivedProtoEvent>::Local_CreateWithRelatedEvents(LocalAnswerContext&,
                                                                              PDailyChest newDailyChest)
{
    std::vector<PProtoEventArgs> events;
    events.push_back(NewDailyChestReceivedProtoEvent::Local_CreateProtoEvent(std::move(newDailyChest)));
    events.push_back(HUDNotificationsChangedProtoEvent::Local_CreateProtoEvent(PHUDButtonType_Shop, true));
    return events;
}

std::vector<PProtoEventArgs>
RelatedEvents<NewDailyTasksReceivedProtoEvent>::Local_CreateWithRelatedEvents(LocalAnswerContext&,
                                                                              std::vector<PDailyTask> newDailyTasks)
{
    std::vector<PProtoEventArgs> events;
    events.push_back(NewDailyTasksReceivedProtoEvent::Local_CreateProtoEvent(std::move(newDailyTasks)));
    return events;
}

// The cooldown is looked up by bottle type in the dictionary's references and added in the unit of
// nowTime: a start at 1000 with a cooldown of 600 ends at 1600.
double RelatedEvents<BottleChangedProtoEvent>::Local_CalcRecoveryEndTime(const LocalAnswerContext& context,
                                                                         double nowTime, PBottleType bottleType)
{
    return nowTime + static_cast<double>(ProtoEntitiesExtensions::GetBottleResetCooldown(
                         context.Dictionary().ReferencesInfo(), bottleType));
}

std::vector<PProtoEventArgs> RelatedEvents<BottleChangedProtoEvent>::Local_CreateWithRelatedEvents(
    LocalAnswerContext& context, PBottleType bottleType, std::int32_t currentValue, std::optional<double> nowTime)
{
    // This time matters only when a new recovery starts; a full bottle or a running recovery does
    // not use it.
    const double now = nowTime.value_or(context.Now());
    // Full or not at the level this answer has reached: a level-up earlier in the answer raises the capacity.
    const auto progress = context.User().CalcBottleProgress(bottleType, context.Level(), currentValue);
    std::optional<double> recoveryEndTime;
    // A bottle at 7 of 10 gets an end time, one at 10 of 10 gets none. If a level-up in this
    // answer raised the capacity to 12, a value of 10 is no longer full and does get one.
    if (progress.Cur() < progress.Max()) {
        // A recovery already running keeps its end, so changing the value does not push it back.
        // With an end at 1600, a change at 1300 and a cooldown of 600, the bottle still recovers
        // at 1600, not at 1900.
        recoveryEndTime = context.BottleRecoveryEndTime(bottleType);
        if (!recoveryEndTime) recoveryEndTime = Local_CalcRecoveryEndTime(context, now, bottleType);
    }
    PBottle bottle = ProtoEntitiesExtensions::PBottle(bottleType, currentValue, recoveryEndTime);
    // Recorded before the event is built, because the move below may leave the bottle empty.
    context.SetBottle(bottle);
    std::vector<PProtoEventArgs> events;
    events.push_back(BottleChangedProtoEvent::Local_CreateProtoEvent(std::move(bottle)));
    return events;
}

} // namespace Game
