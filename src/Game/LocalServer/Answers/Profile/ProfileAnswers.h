/*
 * Declares one HandleLocal overload per profile request, so the request's type picks the answer at
 * compile time. The overloads share a signature, and the context parameter is there even for the
 * answers that leave it unused.
 */
#pragma once

#include <memory>

#include "Game/Net/Requests/Profile/ChangeUserParamsRequest.h"
#include "Game/Net/Requests/Profile/DeleteUserAlertRequest.h"
#include "Game/Net/Requests/Profile/MarkHUDButtonAsViewedRequest.h"
#include "Game/Net/Requests/Profile/SetBattleTeamRequest.h"
#include "Game/Net/Requests/Profile/SetNicknameRequest.h"
#include "Game/Net/Requests/Profile/SetPlayerAvatarRequest.h"
#include "Game/Net/Requests/Profile/SetStageRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"

// The local answers of the profile requests: each echoes its request as the one event making the same change.

namespace Game {

class LocalAnswerContext;

// Writes the parameter into the model at once, so calling it has an effect even if its event is
// never applied.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const ChangeUserParamsRequest& request);
// Gives an error answer when the player has no alert with the requested id, and otherwise the
// deletion together with its related events.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const DeleteUserAlertRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const MarkHUDButtonAsViewedRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const SetBattleTeamRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const SetNicknameRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const SetPlayerAvatarRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const SetStageRequest& request);

} // namespace Game
