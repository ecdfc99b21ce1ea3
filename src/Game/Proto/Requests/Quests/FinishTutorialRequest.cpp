/*
 * Reports a finished tutorial, by kind, to the quest controller and answers with the events of the
 * quest steps that follow, adding none of its own.
 */
#include "Game/Proto/Requests/Quests/FinishTutorialRequest.h"

#include "Game/Proto/Controllers/GameControllers.h"
#include "Game/Proto/Requests/Quests/LocalQuestSteps.h"
#include "Game/Proto/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> FinishTutorialRequest::HandleLocal(LocalAnswerContext& context)
{
    return PResponseUtils::Create(
        LocalQuestSteps::Events(context, GameControllers::Quests().FinishTutorial_Local(ProtoData().tutorialkind())));
}

} // namespace Game
