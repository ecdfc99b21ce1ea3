/*
 * Answers a change of quest giver in two stages joined into one list: the change with its related
 * events, then the events of the quests that the quests controller moves for the new giver.
 */
#include "Game/Net/Requests/Quests/ChangeQuestGiverRequest.h"

#include "Game/Net/Events/Quests/ChangeQuestGiverProtoEvent.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Quests/QuestAnswers.h"
#include "Game/LocalServer/Events/QuestRelatedEvents.h"

namespace Game {

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const ChangeQuestGiverRequest& request)
{
    auto events = RelatedEvents<ChangeQuestGiverProtoEvent>::Local_CreateWithRelatedEvents(
        context, request.ProtoData().newquestgiver());
    // The controller is given the new giver from the request, and its quest events go behind the
    // change that caused them.
    LocalQuestSteps::Append(events, LocalQuestSteps::Events(context, GameControllers::Quests().ChangeQuestGiver_Local(
                                                                         request.ProtoData().newquestgiver())));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
