// The local server's builders of the shop, daily and bottle events together with the events that go with them.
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

namespace Game {

namespace {

// Fetches the design data at each call and gives it as a reference, so that callers need no null
// check. If there is none, it throws and the answer being built is abandoned.
const GameDictionary& Dictionary()
{
    const auto* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("the local server needs the design data, and there is none");
    return *dictionary;
}

} // namespace

std::vector<PProtoEventArgs>
NewSuppliesReceivedProtoEvent::Local_CreateWithRelatedEvents(LocalAnswerContext&, std::vector<PSupply> newSupplies)
{
    // The supplies come first and the shop button's mark second; whoever walks the list in order
    // has the new supplies in place before the mark is set.
    std::vector<PProtoEventArgs> events;
    events.push_back(Local_CreateProtoEvent(std::move(newSupplies)));
    events.push_back(HUDNotificationsChangedProtoEvent::Local_CreateProtoEvent(PHUDButtonType_Shop, true));
    return events;
}

std::vector<PProtoEventArgs> NewDailyChestReceivedProtoEvent::Local_CreateWithRelatedEvents(LocalAnswerContext&,
                                                                                            PDailyChest newDailyChest)
{
    // Same pair as for new supplies: the chest first, then the mark on the same shop button, so
    // either event lights that one mark.
    std::vector<PProtoEventArgs> events;
    events.push_back(Local_CreateProtoEvent(std::move(newDailyChest)));
    events.push_back(HUDNotificationsChangedProtoEvent::Local_CreateProtoEvent(PHUDButtonType_Shop, true));
    return events;
}

std::vector<PProtoEventArgs>
NewDailyTasksReceivedProtoEvent::Local_CreateWithRelatedEvents(LocalAnswerContext&,
                                                               std::vector<PDailyTask> newDailyTasks)
{
    // New tasks light no button mark, so the list holds a single event. It is still a vector, the
    // form the other builders here return.
    std::vector<PProtoEventArgs> events;
    events.push_back(Local_CreateProtoEvent(std::move(newDailyTasks)));
    return events;
}

// Adds the bottle type's reset cooldown to the given time; both must be in the same unit. With a
// time of 1000 and a cooldown of 600 the result is 1600. It throws when there is no design data.
double BottleChangedProtoEvent::Local_CalcRecoveryEndTime(double nowTime, PBottleType bottleType)
{
    return nowTime + static_cast<double>(
                         ProtoEntitiesExtensions::GetBottleResetCooldown(Dictionary().ReferencesInfo(), bottleType));
}

std::vector<PProtoEventArgs> BottleChangedProtoEvent::Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                                    PBottleType bottleType,
                                                                                    std::int32_t currentValue,
                                                                                    std::optional<double> nowTime)
{
    // A time passed in wins over the model clock, though the clock is read in either case because
    // value_or evaluates its argument first.
    const double now = nowTime.value_or(ModelTime::Singleton().Now().Value());
    // Full or not at the level this answer has reached: a level-up earlier in the answer raises the capacity.
    const auto progress = context.User().CalcBottleProgress(bottleType, context.Level(), currentValue);
    // Stays empty for a full bottle, which then has no recovery end time. At 5 of 5 the test below
    // fails; at 4 of 5 a time is set.
    std::optional<double> recoveryEndTime;
    if (progress.Cur().Value() < progress.Max().Value()) {
        // A recovery already running keeps its end time; a fresh one starts only when the context
        // has none. With an end at 1600, another change at 1200 leaves it at 1600 and does not
        // push it to 1800.
        recoveryEndTime = context.BottleRecoveryEndTime(bottleType);
        if (!recoveryEndTime) recoveryEndTime = Local_CalcRecoveryEndTime(now, bottleType);
    }
    PBottle bottle = ProtoEntitiesExtensions::PBottle(bottleType, currentValue, recoveryEndTime);
    // The context gets the new bottle before it is moved into the event below; the other way round
    // it would receive a moved-from message. Later steps of the same answer can then work from
    // this bottle.
    context.SetBottle(bottle);
    std::vector<PProtoEventArgs> events;
    events.push_back(Local_CreateProtoEvent(std::move(bottle)));
    return events;
}

} // namespace Game
