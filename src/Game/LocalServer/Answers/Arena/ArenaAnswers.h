#pragma once

#include <memory>
#include <vector>

#include "Game/Net/Requests/Arena/GetArenaDivisionInfoRequest.h"
#include "Game/Net/Requests/Arena/GetArenaOpponentsInfoRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"

// The local answers of the arena's requests: its divisions and the opponents drawn from them.

namespace Game {

class LocalAnswerContext;

// New divisions (and the defence team) when the player has none or the local data asks; else the saved ones.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const GetArenaDivisionInfoRequest& request);
// The division first when the player has none, the opponents, then the refresh price when asked.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const GetArenaOpponentsInfoRequest& request);
// At most one opponent per other division, from the places next to the player's; the arena tutorial's
// opponent first.
std::vector<PArenaUser> Local_CreateOpponents(const LocalAnswerContext& context,
                                              const PArenaDivisionInfo& arenaDivisionInfo,
                                              const std::vector<PArenaDivisionInfo>& otherDivisions);

} // namespace Game
