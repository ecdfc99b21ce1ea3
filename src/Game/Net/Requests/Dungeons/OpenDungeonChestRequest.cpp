#include "Game/Net/Requests/Dungeons/OpenDungeonChestRequest.h"

#include "Game/Net/Events/EmptyProtoEvent.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

// The chest's content is the prize of the room's battle, given with that battle's finish.
std::shared_ptr<const LocalResponse> OpenDungeonChestRequest::HandleLocal(LocalAnswerContext&)
{
    return PResponseUtils::Create(PProtoEventArgs(EmptyProtoEvent::Local_CreateProtoEvent()));
}

} // namespace Game
