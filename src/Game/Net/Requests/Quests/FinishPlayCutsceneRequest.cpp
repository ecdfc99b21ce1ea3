/*
 * Answers a finished cutscene locally with nothing but the events of the quest steps it sets off;
 * the cutscene has no event of its own.
 */
#include "Game/Net/Requests/Quests/FinishPlayCutsceneRequest.h"

#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> FinishPlayCutsceneRequest::HandleLocal(LocalAnswerContext& context)
{
    return PResponseUtils::Create(
        LocalQuestSteps::Events(context, GameControllers::Quests().FinishCutscene_Local(ProtoData().cutscenename())));
}

} // namespace Game
