/*
 * Gives the dungeon requests one HandleLocal overload each, so the type of the request picks its
 * answer at compile time.
 */
#pragma once

#include <memory>

#include "Game/Net/Requests/Dungeons/FinishDungeonRequest.h"
#include "Game/Net/Requests/Dungeons/OpenDungeonChestRequest.h"
#include "Game/Net/Requests/Dungeons/StartDungeonRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"

// The local answers of the dungeons' start, finish and chests.

namespace Game {

// A forward declaration is enough here, because the context is only passed by reference.
class LocalAnswerContext;

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const FinishDungeonRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const OpenDungeonChestRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const StartDungeonRequest& request);

} // namespace Game
