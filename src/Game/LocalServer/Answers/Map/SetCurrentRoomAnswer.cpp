/*
 * Answers a change of room with a single event list: the event that sets map and room, followed by
 * the progress and closing events of the quests that the quests controller moves for entering that
 * room.
 */
#include "Game/Net/Requests/Map/SetCurrentRoomRequest.h"

#include <vector>

#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Events/Quests/SetCurrentRoomProtoEvent.h"
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Map/MapAnswers.h"

namespace Game {

// The room first, then the quests that waited for it.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const SetCurrentRoomRequest& request)
{
    std::vector<PProtoEventArgs> events;
    events.push_back(SetCurrentRoomProtoEvent::Local_CreateProtoEvent(request.ProtoData().currentmap(),
                                                                      request.ProtoData().currentroom()));
    // The controller gets the map and room from the request, because the room event above is only
    // queued here and has not been applied by this code.
    LocalQuestSteps::Append(events, LocalQuestSteps::Events(context, GameControllers::Quests().OnEnterRoom_Local(
                                                                         request.ProtoData().currentmap(),
                                                                         request.ProtoData().currentroom())));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
