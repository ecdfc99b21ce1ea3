/*
 * Answers the end of a dungeon run with a finish event and, for a win, the events of the quests
 * that the win moves on. The run and its prize kind come from the dungeon controller, while the
 * win flag and the kind given to the quests come from the request.
 */
#include "Game/Net/Requests/Dungeons/FinishDungeonRequest.h"

#include <vector>

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Events/Quests/FinishDungeonProtoEvent.h"
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/Dungeons/DungeonAnswers.h"

namespace Game {

// The prize is made for a loss too: the finish event grants it only for a win.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const FinishDungeonRequest& request)
{
    const auto dungeon = GameControllers::Dungeons().CurrentDungeon();
    // Without a current run the answer is an error, given before any booster is made or any quest
    // is touched.
    if (!dungeon)
        return PResponseUtils::CreateError(
            fmt::format("no current dungeon to finish, kind='{0}'", request.ProtoData().kind()));
    std::vector<PBooster> prizes;
    // An empty prize kind must not reach CreateBooster, which takes it as a wish for a random
    // booster.
    if (!dungeon->prize().empty())
        prizes.push_back(context.CreateBooster(dungeon->prize(), PBoosterSourceType_Dungeon));

    std::vector<PProtoEventArgs> events;
    events.push_back(FinishDungeonProtoEvent::Local_CreateProtoEvent(request.ProtoData().iswin(), std::move(prizes)));
    if (request.ProtoData().iswin())
        LocalQuestSteps::Append(events, LocalQuestSteps::Events(context, GameControllers::Quests().WinDungeon_Local(
                                                                             request.ProtoData().kind())));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
