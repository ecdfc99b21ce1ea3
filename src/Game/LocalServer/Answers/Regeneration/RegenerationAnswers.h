#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Net/Requests/Regeneration/FillBottleRequest.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueForAllObjectsRequest.h"
#include "Game/Net/Requests/Regeneration/IncRegenerableValueRequest.h"
#include "Game/Net/Requests/Regeneration/TryRecoveryBottleRequest.h"
#include "Game/Net/Requests/Regeneration/TryRegenObjectsValueRequest.h"
#include "Game/Net/Requests/Regeneration/UseObjectsValueRegenRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/Net/Events/PProtoEventArgs.h"

// The local answers of the regenerating values and the bottles.

namespace Game {

class LocalAnswerContext;

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const FillBottleRequest& request);
// One unit at a time to each object in turn until the bottle is empty or all are full: each object's one
// event with its final value, in the order the objects last changed, then the one bottle event. Computed
// in one walk over the units; a kind the player does not own is refused by name.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const IncRegenerableValueForAllObjectsRequest& request);
// The same answer built the long way, one single-object pour per unit with the collected events rewritten
// after each; kept to check the direct answer against and to measure it by.
std::vector<PProtoEventArgs> Local_StepWiseProtoEvents(LocalAnswerContext& context,
                                                       const IncRegenerableValueForAllObjectsRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const IncRegenerableValueRequest& request);
// Refills the bottle when its recovery time has come, or at once with `Force` (at the local data's level,
// when given, else the answer's).
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const TryRecoveryBottleRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const TryRegenObjectsValueRequest& request);
// One event per object (in the player's order) storing the value reached so far with the new mode, so no
// regenerated amount is lost or counted twice.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const UseObjectsValueRegenRequest& request);
// The events of this request's answer, for another answer to embed (the battle start and abort).
std::vector<PProtoEventArgs> Local_GetProtoEvents(LocalAnswerContext& context, PRegenerableObjectType objectType,
                                                  bool useObjectsValueRegen, std::vector<std::string> customObjects);

} // namespace Game
