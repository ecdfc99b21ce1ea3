// The steps of the shop, daily content, bottle and button-mark events.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/ProtoEventSupport.h"
#include "Game/Net/Events/Shop/BottleChangedProtoEvent.h"
#include "Game/Net/Events/Shop/ConsumablePurchasesChangedProtoEvent.h"
#include "Game/Net/Events/Shop/ConsumablePurchasesClearedProtoEvent.h"
#include "Game/Net/Events/Shop/DailyChestTakenProtoEvent.h"
#include "Game/Net/Events/Shop/HUDNotificationsChangedProtoEvent.h"
#include "Game/Net/Events/Shop/NewDailyChestReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/NewDailyTasksReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/NewSuppliesReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/SupplyPurchasedProtoEvent.h"
#include "Game/Utils/Logger.h"

namespace Game {

using ProtoEventSupport::CurrentUser;

// Only the kind is passed on, so the choice among several supplies of that kind rests with the
// user model.
void SupplyPurchasedProtoEvent::InternalProcess()
{
    CurrentUser("SupplyPurchasedProtoEvent").SetSupplyPurchased(ProtoData().kind());
}

void NewSuppliesReceivedProtoEvent::InternalProcess()
{
    // The payload can be read only as const here, so the repeated field is copied into a vector.
    // An empty list is passed on as an empty vector and is not skipped.
    CurrentUser("NewSuppliesReceivedProtoEvent")
        .SetNewSupplies(std::vector<PSupply>(ProtoData().newsupplies().begin(), ProtoData().newsupplies().end()));
}

void ConsumablePurchasesChangedProtoEvent::InternalProcess()
{
    // The count goes to the setter as received: a payload with 4 passes 4, not a step to be added
    // to the former count.
    CurrentUser("ConsumablePurchasesChangedProtoEvent")
        .SetConsumablePurchasesCount(ProtoData().consumablekind(), ProtoData().purchasescount());
}

void ConsumablePurchasesClearedProtoEvent::InternalProcess()
{
    CurrentUser("ConsumablePurchasesClearedProtoEvent").ClearConsumablePurchasesCount();
}

void DailyChestTakenProtoEvent::InternalProcess()
{
    CurrentUser("DailyChestTakenProtoEvent").SetDailyChestTaken();
}

void NewDailyChestReceivedProtoEvent::InternalProcess()
{
    CurrentUser("NewDailyChestReceivedProtoEvent").SetNewDailyChest(ProtoData().newdailychest());
}

void NewDailyTasksReceivedProtoEvent::InternalProcess()
{
    // As with the supplies, the tasks are copied in message order, and an empty list still reaches
    // the user.
    CurrentUser("NewDailyTasksReceivedProtoEvent")
        .SetNewDailyTasks(
            std::vector<PDailyTask>(ProtoData().newdailytasks().begin(), ProtoData().newdailytasks().end()));
}

void BottleChangedProtoEvent::InternalProcess()
{
    // Protobuf returns a default message when a field is absent, so without the presence check a
    // missing bottle would look like a bottle with default values. A null pointer tells the two
    // apart. Otherwise the pointer leads into this event's payload and is valid only while the
    // payload lives.
    CurrentUser("BottleChangedProtoEvent").SetBottle(ProtoData().has_bottle() ? &ProtoData().bottle() : nullptr);
}

void HUDNotificationsChangedProtoEvent::InternalProcess()
{
    // Being static, the logger reference is set once, on the first call, and reused by later ones.
    static const Logger& logger = Logger::Create("HUDNotificationsChangedProtoEvent");
    const auto& marks = CurrentUser("HUDNotificationsChangedProtoEvent").HasNewDict();
    // A lookup with find leaves the dictionary as it is when the button has no entry.
    const auto found = marks.find(ProtoData().buttontype());
    if (found == marks.end()) {
        // The button and the wanted flag are both logged, since the change itself is dropped.
        logger.LogError(fmt::format("Fail get value from HasNewDict, buttonType={0}, hasNew={1}",
                                    ProtoEntitiesExtensions::EnumName(ProtoData().buttontype()),
                                    ProtoData().hasnew() ? "True" : "False"));
        // Leaving here is required: the end iterator must not be dereferenced below.
        return;
    }
    found->second.Set(ProtoData().hasnew());
}

} // namespace Game
