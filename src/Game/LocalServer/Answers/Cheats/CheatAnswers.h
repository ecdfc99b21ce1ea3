#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Net/Requests/Cheats/AddArenaAttacksRequest.h"
#include "Game/Net/Requests/Cheats/AddArenaDefensesRequest.h"
#include "Game/Net/Requests/Cheats/AddArenaPointsRequest.h"
#include "Game/Net/Requests/Cheats/AddBoosterRequest.h"
#include "Game/Net/Requests/Cheats/AddPetRequest.h"
#include "Game/Net/Requests/Cheats/AddPetSlotCardsRequest.h"
#include "Game/Net/Requests/Cheats/AddResourceRequest.h"
#include "Game/Net/Requests/Cheats/AddTimeRequest.h"
#include "Game/Net/Requests/Cheats/AddUserSkillCardsRequest.h"
#include "Game/Net/Requests/Cheats/AddUserSkillRequest.h"
#include "Game/Net/Requests/Cheats/AdminFinishQuestRequest.h"
#include "Game/Net/Requests/Cheats/AdminRegeneratePatrolRequest.h"
#include "Game/Net/Requests/Cheats/AdminStartQuestRequest.h"
#include "Game/Net/Requests/Cheats/RemovePetRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/Net/Events/PProtoEventArgs.h"

// The local answers of the debug panel's cheats and admin quest requests.

namespace Game {

class LocalAnswerContext;

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddArenaAttacksRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddArenaDefensesRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddArenaPointsRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddBoosterRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddPetRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddPetSlotCardsRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddResourceRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddTimeRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddUserSkillCardsRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AddUserSkillRequest& request);
// Grants what the quest's battles and dungeons would have given, closes the quest in the model at once and
// starts what its closing opens.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AdminFinishQuestRequest& request);
// The reward cards of one chest (none for an empty kind), drawn from one booster made for the source.
std::vector<PRewardCard> GetChestRewardsLocal(const LocalAnswerContext& context,
                                              const std::optional<std::string>& chestKind,
                                              PBoosterSourceType sourceType);
// One booster event for a non-empty chest kind.
void AddChestLocal(const LocalAnswerContext& context, std::vector<PProtoEventArgs>& protoEvents,
                   const std::optional<std::string>& chestKind, PBoosterSourceType sourceType);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const AdminRegeneratePatrolRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AdminStartQuestRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const RemovePetRequest& request);

} // namespace Game
