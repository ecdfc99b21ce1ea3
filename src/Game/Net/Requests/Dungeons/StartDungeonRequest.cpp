/*
 * Answers a dungeon entry on the local server. The dungeon controller makes the run from the
 * requested kind and difficulty, and its result becomes the first event of the response; the
 * events of quests that count the entry are appended after it.
 */
#include "Game/Net/Requests/Dungeons/StartDungeonRequest.h"

#include <vector>

#include <fmt/format.h>

#include "Game/Net/Controllers/GameControllers.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/Quests/StartDungeonProtoEvent.h"
#include "Game/Net/Requests/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

// The run comes from the quest that sends the player there; then the quests that count the entry.
std::shared_ptr<const LocalResponse> StartDungeonRequest::HandleLocal(LocalAnswerContext& context)
{
    // An empty result means no run could be made, and the method then returns an error before any
    // event is built or quest step counted.
    auto dungeon = GameControllers::Dungeons().CreateDungeon_Local(ProtoData().dungeonkind(), ProtoData().difficult());
    if (!dungeon)
        return PResponseUtils::CreateError(fmt::format("no active quest sends the player to the dungeon '{0}' ({1})",
                                                       ProtoData().dungeonkind(),
                                                       ProtoEntitiesExtensions::EnumName(ProtoData().difficult())));
    std::vector<PProtoEventArgs> events;
    // The run is moved into the event, so dungeon must not be read after this line.
    events.push_back(StartDungeonProtoEvent::Local_CreateProtoEvent(std::move(*dungeon)));
    LocalQuestSteps::Append(events, LocalQuestSteps::Events(context, GameControllers::Quests().EnterInDungeon_Local(
                                                                         ProtoData().dungeonkind())));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
