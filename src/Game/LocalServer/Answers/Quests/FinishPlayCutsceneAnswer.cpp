/*
 * Answers the end of a cutscene with quest events alone: the quests controller names the quests
 * moved by that cutscene, and LocalQuestSteps turns them into progress and closing events.
 */
#include "Game/Net/Requests/Quests/FinishPlayCutsceneRequest.h"

#include "Game/Net/Controllers/GameControllers.h"
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Quests/QuestAnswers.h"

namespace Game {

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const FinishPlayCutsceneRequest& request)
{
    return PResponseUtils::Create(LocalQuestSteps::Events(
        context, GameControllers::Quests().FinishCutscene_Local(request.ProtoData().cutscenename())));
}

} // namespace Game
