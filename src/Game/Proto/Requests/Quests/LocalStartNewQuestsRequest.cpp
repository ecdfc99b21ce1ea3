#include "Game/Proto/Requests/Quests/LocalStartNewQuestsRequest.h"

#include "Game/Proto/Controllers/GameControllers.h"
#include "Game/Proto/Requests/Quests/LocalQuestSteps.h"
#include "Game/Proto/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> LocalStartNewQuestsRequest::HandleLocal(LocalAnswerContext& context)
{
    // No level of its own: the quests open at the level the player has.
    return PResponseUtils::Create(GameControllers::Quests().GetStartQuestsEvents(context.Level()));
}

} // namespace Game
