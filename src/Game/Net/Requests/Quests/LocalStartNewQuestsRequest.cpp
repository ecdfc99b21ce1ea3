#include "Game/Net/Requests/Quests/LocalStartNewQuestsRequest.h"

#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> LocalStartNewQuestsRequest::HandleLocal(LocalAnswerContext& context)
{
    // No level of its own: the quests open at the level the player has.
    return PResponseUtils::Create(GameControllers::Quests().GetStartQuestsEvents(context.Level()));
}

} // namespace Game
