/*
 * Answers the entry into a dungeon with a start event that carries the new run, followed by the
 * events of the quests that count the entry. The run is created first, and when there is none the
 * answer is an error and no quest step is taken.
 */
#include "Game/Net/Requests/Dungeons/StartDungeonRequest.h"

#include <vector>

#include <fmt/format.h>

#include "Game/Net/Controllers/GameControllers.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/Quests/StartDungeonProtoEvent.h"
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/Dungeons/DungeonAnswers.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"

namespace Game {

// The run comes from the quest that sends the player there; then the quests that count the entry.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const StartDungeonRequest& request)
{
    auto dungeon = GameControllers::Dungeons().CreateDungeon_Local(request.ProtoData().dungeonkind(),
                                                                   request.ProtoData().difficult());
    if (!dungeon)
        return PResponseUtils::CreateError(fmt::format(
            "no active quest sends the player to the dungeon '{0}' ({1})", request.ProtoData().dungeonkind(),
            ProtoEntitiesExtensions::EnumName(request.ProtoData().difficult())));
    std::vector<PProtoEventArgs> events;
    // The run is moved into the event, so `dungeon` must not be read after this line; the quest
    // step takes the kind from the request instead.
    events.push_back(StartDungeonProtoEvent::Local_CreateProtoEvent(std::move(*dungeon)));
    // Built over the shared context, so values set by quest events continue from what this answer
    // has already changed.
    LocalQuestSteps::Append(events, LocalQuestSteps::Events(context, GameControllers::Quests().EnterInDungeon_Local(
                                                                         request.ProtoData().dungeonkind())));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
