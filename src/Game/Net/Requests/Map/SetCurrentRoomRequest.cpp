/*
 * Answers a room change locally with a single list of events: the room event, followed by the
 * events of the quest steps that entering the room sets off. Both parts take the map and the room
 * from the request message.
 */
#include "Game/Net/Requests/Map/SetCurrentRoomRequest.h"

#include <vector>

#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Events/Quests/SetCurrentRoomProtoEvent.h"
#include "Game/Net/Requests/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

// The room first, then the quests that waited for it.
std::shared_ptr<const LocalResponse> SetCurrentRoomRequest::HandleLocal(LocalAnswerContext& context)
{
    std::vector<PProtoEventArgs> events;
    events.push_back(
        SetCurrentRoomProtoEvent::Local_CreateProtoEvent(ProtoData().currentmap(), ProtoData().currentroom()));
    // Appending before the push above would put the quest events ahead of the room change they
    // follow from.
    LocalQuestSteps::Append(events,
                            LocalQuestSteps::Events(context, GameControllers::Quests().OnEnterRoom_Local(
                                                                 ProtoData().currentmap(), ProtoData().currentroom())));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
