/*
 * Answers a change of a quest giver's barks locally: first the bark event with its related events,
 * then the events of the quest steps that the change sets off, all in one list.
 */
#include "Game/Net/Requests/Quests/ChangeBarksRequest.h"

#include <string>
#include <vector>

#include "Game/Net/Events/Quests/ChangeBarksProtoEvent.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> ChangeBarksRequest::HandleLocal(LocalAnswerContext& context)
{
    // Copied out of the message once, because both the event factory and the quest controller
    // below take the same list.
    const std::vector<std::string> barks(ProtoData().barks().begin(), ProtoData().barks().end());
    auto events = ChangeBarksProtoEvent::Local_CreateWithRelatedEvents(context, ProtoData().questgiver(), barks);
    LocalQuestSteps::Append(events, LocalQuestSteps::Events(context, GameControllers::Quests().ChangeBarks_Local(
                                                                         ProtoData().questgiver(), barks)));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
