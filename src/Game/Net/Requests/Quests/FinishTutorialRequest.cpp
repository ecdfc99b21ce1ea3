/*
 * Answers an ended tutorial locally with the events of the quest steps that its kind sets off, and
 * no event for the tutorial itself.
 */
#include "Game/Net/Requests/Quests/FinishTutorialRequest.h"

#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> FinishTutorialRequest::HandleLocal(LocalAnswerContext& context)
{
    return PResponseUtils::Create(
        LocalQuestSteps::Events(context, GameControllers::Quests().FinishTutorial_Local(ProtoData().tutorialkind())));
}

} // namespace Game
