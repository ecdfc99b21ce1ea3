#pragma once

#include <memory>

#include "Game/Net/Requests/Battle/AbortBattleRequest.h"
#include "Game/Net/Requests/Battle/FinishBattleRequest.h"
#include "Game/Net/Requests/Battle/StartBattleRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"

// The local answers of the battle's start, finish and abort.

namespace Game {

class LocalAnswerContext;

// Restarts every regeneration and closes the battle; refused when the player is not in one.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AbortBattleRequest& request);
// Arena counters, the health and energy left, the closing of the battle with its quest items and prizes, the
// quests, then the arena's defence alert.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const FinishBattleRequest& request);
// Freezes the team's health (and the named cards' energy) and opens the battle.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const StartBattleRequest& request);
// The check the start and the finish share: a battle against the player's own id is refused.
bool Local_HasBaseError(const LocalAnswerContext& context, const PBattleArgs& battleArgs,
                        std::shared_ptr<const LocalResponse>& errorResponse);

} // namespace Game
