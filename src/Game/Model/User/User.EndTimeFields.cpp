/*
 * Writes the end times of the player's timed objects. Each accepted time goes into the record
 * first and then into its reactive property with a forced notification, so a subscriber who reads
 * the record sees the new time. The patrol differs from the rest: its time lives inside the patrol
 * record, which may be absent.
 */
#include <limits>

#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Logger.h"

namespace Game {

double User::PatrolEndTime() const
{
    // Without a patrol the end lies at the largest double, so a countdown to it does not run out.
    // PatrolTimeIsFinihed treats a missing patrol the other way and answers true.
    return ProtoData().has_currentpatrol() ? ProtoData().currentpatrol().finihedtime()
                                           : std::numeric_limits<double>::max();
}

// Precondition: a current patrol exists. The mutable access would otherwise create an empty one,
// and CurrentPatrol would no longer return null.
void User::SetPatrolEndTime(double value)
{
    ProtoData().mutable_currentpatrol()->set_finihedtime(value);
    patrolEndTimeRP.SetValueAndForceNotify(value);
}

void User::SetTimeableObjectTime(PTimeableObjectType type, double time)
{
    auto& record = ProtoData();
    // The record field and the property in a case belong together; a new type needs both, or the
    // saved time and the shown time drift apart.
    switch (type) {
    case PTimeableObjectType_DailyChest:
        record.set_dailychestendtime(time);
        dailyChestEndTimeRP.SetValueAndForceNotify(time);
        return;
    case PTimeableObjectType_ShopPrices:
        record.set_shoppricesendtime(time);
        shopPricesEndTimeRP.SetValueAndForceNotify(time);
        return;
    case PTimeableObjectType_ShopSupplies:
        record.set_shopsuppliesendtime(time);
        shopSuppliesEndTimeRP.SetValueAndForceNotify(time);
        return;
    case PTimeableObjectType_ArenaDay:
        record.set_arenadayendtime(time);
        arenaDayEndTimeRP.SetValueAndForceNotify(time);
        return;
    case PTimeableObjectType_ArenaCompetition:
        record.set_arenacompetitionendtime(time);
        arenaCompetitionEndTimeRP.SetValueAndForceNotify(time);
        return;
    case PTimeableObjectType_DailyTasks:
        record.set_dailytasksendtime(time);
        dailyTasksEndTimeRP.SetValueAndForceNotify(time);
        return;
    case PTimeableObjectType_PatrolEnd:
        // Writing the end would make up a patrol record the player does not have.
        if (!record.has_currentpatrol()) {
            logger().LogError("unexpected type=PatrolEnd without a current patrol");
            return;
        }
        SetPatrolEndTime(time);
        return;
    // An unknown type is logged and changes nothing, so a value this switch does not list cannot
    // stop the caller with an exception.
    default:
        logger().LogError("unexpected type=" + ProtoEntitiesExtensions::EnumName(type));
        return;
    }
}

} // namespace Game
