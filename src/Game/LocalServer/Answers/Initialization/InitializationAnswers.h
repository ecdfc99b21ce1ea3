#pragma once

#include <memory>
#include <vector>

#include "Game/Net/Requests/Initialization/AuthorizeRequest.h"
#include "Game/Net/Requests/Initialization/InitRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/LocalServer/Data/LocalNewUser.h"

// The local answers of the start-up: the session and the local start.

namespace Game {

class LocalAnswerContext;

// One authorized event with the local session id; the device is never a debug device locally.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AuthorizeRequest& request);
// The local start: the init event (the design data, the saved or a new player, the server time), then in the
// default game mode the starting quests of a player without quests.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const InitRequest& request);
// Parses and installs the design data, loads the save (or makes a new player), brings the player's patrol
// and quests up to date and builds the init event with the local server user as its local data.
PProtoEventArgs Local_CreateEvent(const LocalAnswerContext& context);
// The new player with its local server user.
LocalNewUser::Pair Local_CreateNewUser(const GameDictionary* gameDictionary);
// The start events of every quest of the design data open at the level without previous quests, in order.
std::vector<PProtoEventArgs> Local_StartingQuests(const PGameDictionary& dictionary, int level);

} // namespace Game
