#include "Game/Net/Requests/Dungeons/OpenDungeonChestRequest.h"

#include "Game/Net/Events/EmptyProtoEvent.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/Dungeons/DungeonAnswers.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"

namespace Game {

// The chest's content is the prize of the room's battle, given with that battle's finish.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext&, const OpenDungeonChestRequest&)
{
    return PResponseUtils::Create(PProtoEventArgs(EmptyProtoEvent::Local_CreateProtoEvent()));
}

} // namespace Game
