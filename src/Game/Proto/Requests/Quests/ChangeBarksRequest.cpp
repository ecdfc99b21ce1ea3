/*
 * Answers a change of a quest giver's barks locally: first the change with its related events,
 * then the events of the quest steps it sets off.
 */
#include "Game/Proto/Requests/Quests/ChangeBarksRequest.h"

#include <string>
#include <vector>

#include "Game/Proto/Events/Quests/ChangeBarksProtoEvent.h"
#include "Game/Proto/Controllers/GameControllers.h"
#include "Game/Proto/Requests/Quests/LocalQuestSteps.h"
#include "Game/Proto/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> ChangeBarksRequest::HandleLocal(LocalAnswerContext& context)
{
    // Copied out of the message's repeated field once, as both the event and the quest controller
    // take the list.
    const std::vector<std::string> barks(ProtoData().barks().begin(), ProtoData().barks().end());
    auto events = ChangeBarksProtoEvent::Local_CreateWithRelatedEvents(context, ProtoData().questgiver(), barks);
    LocalQuestSteps::Append(events, LocalQuestSteps::Events(context, GameControllers::Quests().ChangeBarks_Local(
                                                                         ProtoData().questgiver(), barks)));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
