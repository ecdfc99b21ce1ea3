#include "Game/Net/Requests/Map/ApplySupplyPatrolRequest.h"

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/Patrol/ApplySupplyPatrolProtoEvent.h"
#include "Game/LocalServer/Answers/Map/LocalPatrolRooms.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/Map/MapAnswers.h"

namespace Game {

// The supply is used up: the answer names its kind with value 0. The team's health and energy in the message
// are the patrol controller's own business and are not read here.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const ApplySupplyPatrolRequest& request)
{
    const PPatrolRoom* room = LocalPatrolRooms::Find(context.User(), request.ProtoData().roomkind());
    if (room == nullptr)
        return PResponseUtils::CreateError(
            fmt::format("no patrol room '{0}' in the current patrol", request.ProtoData().roomkind()));
    for (const PPatrolSupply& offered : room->supply()) {
        if (offered.kind() != request.ProtoData().supplykind()) continue;
        PPatrolSupply supply;
        supply.set_kind(offered.kind());
        supply.set_value(0);
        supply.set_isapply(true);
        return PResponseUtils::Create(ApplySupplyPatrolProtoEvent::Local_CreateProtoEvent(std::move(supply)));
    }
    return PResponseUtils::CreateError(
        fmt::format("patrol room '{0}' offers no supply {1}", request.ProtoData().roomkind(),
                    ProtoEntitiesExtensions::EnumName(request.ProtoData().supplykind())));
}

} // namespace Game
