#pragma once

#include <memory>

#include "Game/Net/Requests/Saves/GetUserSavesRequest.h"
#include "Game/Net/Requests/Saves/LoadUserRequest.h"
#include "Game/Net/Requests/Saves/ResetUserRequest.h"
#include "Game/Net/Requests/Saves/SaveUserRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"

// The local answers of the save requests over the local save file.

namespace Game {

class LocalAnswerContext;

// The empty event: the list of saves is the game server's.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const GetUserSavesRequest& request);
// Stores the name for the next local start, which restores that save; a bad name is the error answer
// "bad save name" and nothing is stored.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const LoadUserRequest& request);
// The reset event: the player goes, the local server user stays.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const ResetUserRequest& request);
// Writes the save under the name (the default one for an empty name) and answers the empty event, also when
// the write failed (the request's Saved() tells); a bad name is the error answer "bad save name".
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const SaveUserRequest& request);

} // namespace Game
