#include "Game/Net/Requests/Quests/LocalStartNewQuestsRequest.h"

#include "Game/Net/Controllers/GameControllers.h"
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Quests/QuestAnswers.h"

namespace Game {

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const LocalStartNewQuestsRequest&)
{
    // No level of its own: the quests open at the level the player has.
    return PResponseUtils::Create(GameControllers::Quests().GetStartQuestsEvents(context, context.Level()));
}

} // namespace Game
