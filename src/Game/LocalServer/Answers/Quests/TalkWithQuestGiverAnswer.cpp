/*
 * Answers a finished talk with a quest giver by the completion event and its related events, built
 * from the giver's kind. Unlike the changes of barks or giver, it calls no rule of the quests
 * controller itself.
 */
#include "Game/Net/Requests/Quests/TalkWithQuestGiverRequest.h"

#include "Game/Net/Events/Quests/TalkWithQuestGiverCompleteProtoEvent.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Quests/QuestAnswers.h"
#include "Game/LocalServer/Events/QuestRelatedEvents.h"

namespace Game {

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const TalkWithQuestGiverRequest& request)
{
    return PResponseUtils::Create(RelatedEvents<TalkWithQuestGiverCompleteProtoEvent>::Local_CreateWithRelatedEvents(
        context, request.ProtoData().questgiverkind()));
}

} // namespace Game
