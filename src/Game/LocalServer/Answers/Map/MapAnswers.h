#pragma once

#include <memory>

#include "Game/Net/Requests/Map/ApplySupplyPatrolRequest.h"
#include "Game/Net/Requests/Map/LoadLevelRequest.h"
#include "Game/Net/Requests/Map/SetCurrentRoomRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"

// The local answers of the map: the level, the room and the patrol's supplies.

namespace Game {

class LocalAnswerContext;

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const ApplySupplyPatrolRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const LoadLevelRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const SetCurrentRoomRequest& request);

} // namespace Game
