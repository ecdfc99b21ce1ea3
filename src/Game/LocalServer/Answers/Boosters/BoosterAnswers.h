#pragma once

#include <memory>

#include "Game/Net/Requests/Boosters/DropBoosterRequest.h"
#include "Game/Net/Requests/Boosters/OpenBoosterCardRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"

// The local answers of opening and dropping boosters.

namespace Game {

class LocalAnswerContext;

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const DropBoosterRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const OpenBoosterCardRequest& request);

} // namespace Game
