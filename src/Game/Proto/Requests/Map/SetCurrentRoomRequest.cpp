/*
 * Answers a room change locally with an event for the new map and room, followed by the events of
 * the quest steps that entering it sets off. The quest controller gets the map and room from the
 * request.
 */
#include "Game/Proto/Requests/Map/SetCurrentRoomRequest.h"

#include <vector>

#include "Game/Proto/Controllers/GameControllers.h"
#include "Game/Proto/Events/Quests/SetCurrentRoomProtoEvent.h"
#include "Game/Proto/Requests/Quests/LocalQuestSteps.h"
#include "Game/Proto/RequestsPerformer/PResponseUtils.h"

namespace Game {

// The room first, then the quests that waited for it.
std::shared_ptr<const LocalResponse> SetCurrentRoomRequest::HandleLocal(LocalAnswerContext& context)
{
    std::vector<PProtoEventArgs> events;
    events.push_back(
        SetCurrentRoomProtoEvent::Local_CreateProtoEvent(ProtoData().currentmap(), ProtoData().currentroom()));
    // With no quest steps to report, the room event alone is the answer.
    LocalQuestSteps::Append(events,
                            LocalQuestSteps::Events(context, GameControllers::Quests().OnEnterRoom_Local(
                                                                 ProtoData().currentmap(), ProtoData().currentroom())));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
