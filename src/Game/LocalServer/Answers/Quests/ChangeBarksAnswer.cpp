/*
 * Answers a change of a quest giver's barks: the change with its related events comes first, then
 * the events of the quests that the quests controller moves because of it.
 */
#include "Game/Net/Requests/Quests/ChangeBarksRequest.h"

#include <string>
#include <vector>

#include "Game/Net/Events/Quests/ChangeBarksProtoEvent.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Quests/QuestAnswers.h"
#include "Game/LocalServer/Events/QuestRelatedEvents.h"

namespace Game {

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const ChangeBarksRequest& request)
{
    // Copied into a vector once, so the event and the controller's rule work from the same list.
    const std::vector<std::string> barks(request.ProtoData().barks().begin(), request.ProtoData().barks().end());
    auto events = RelatedEvents<ChangeBarksProtoEvent>::Local_CreateWithRelatedEvents(
        context, request.ProtoData().questgiver(), barks);
    // Appended last, so whoever applies the list in order meets the new barks before the quest
    // progress.
    LocalQuestSteps::Append(events, LocalQuestSteps::Events(context, GameControllers::Quests().ChangeBarks_Local(
                                                                         request.ProtoData().questgiver(), barks)));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
