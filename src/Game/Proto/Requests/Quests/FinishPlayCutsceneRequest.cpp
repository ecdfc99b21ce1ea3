/*
 * Reports a finished cutscene, by name, to the quest controller and answers with the events of the
 * quest steps that follow, adding none of its own.
 */
#include "Game/Proto/Requests/Quests/FinishPlayCutsceneRequest.h"

#include "Game/Proto/Controllers/GameControllers.h"
#include "Game/Proto/Requests/Quests/LocalQuestSteps.h"
#include "Game/Proto/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> FinishPlayCutsceneRequest::HandleLocal(LocalAnswerContext& context)
{
    return PResponseUtils::Create(
        LocalQuestSteps::Events(context, GameControllers::Quests().FinishCutscene_Local(ProtoData().cutscenename())));
}

} // namespace Game
