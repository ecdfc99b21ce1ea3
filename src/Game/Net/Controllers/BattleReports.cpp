/*
 * Reports the start and the finish of a battle to the server and, once the finish is answered,
 * passes the outcome to the dungeon or patrol controller. Battles of the type None send nothing.
 * The tutorial bodies at the end complete at once and have no effect.
 */
#include <memory>
#include <utility>

#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Controllers/IQuestsController.h"
#include "Game/Net/Controllers/ITutorialController.h"
#include "Game/Net/Requests/Battle/FinishBattleRequest.h"
#include "Game/Net/Requests/Battle/StartBattleRequest.h"
#include "Game/Net/Server/GameServer.h"

namespace Game {

Engine::Task<void> IQuestsController::StartBattle(PBattleArgs battleArgs, std::vector<std::string> petKinds,
                                                  std::vector<PBattleEnemy> enemies,
                                                  std::vector<std::string> onyraCards)
{
    // A battle of the type None stays on the device (the tutorial's first fight).
    if (battleArgs.battletype() == PBattleType_None) co_return;
    (void)co_await GameServer::Singleton().SendRequest(std::make_shared<StartBattleRequest>(
        std::move(battleArgs), std::move(petKinds), std::move(enemies), std::move(onyraCards)));
}

Engine::Task<std::optional<PResponse>> IQuestsController::FinishBattle(PBattleArgs battleArgs, PBattleResult result,
                                                                       std::vector<PBattlePetHP> playerHP,
                                                                       std::vector<PBattlePetHP> enemiesHP,
                                                                       std::vector<PBattleOnyraCard> onyraCards,
                                                                       int waveId, PBattleStats stats)
{
    if (battleArgs.battletype() == PBattleType_None) co_return std::nullopt;
    // The type and the room are copied out before battleArgs is moved into the request, because
    // both are needed after the await. The result, HP lists and cards are passed without a move
    // for the same reason.
    const PBattleType type = battleArgs.battletype();
    const std::string roomKind = battleArgs.roomkind();
    PResponse answer = co_await GameServer::Singleton().SendRequest(std::make_shared<FinishBattleRequest>(
        std::move(battleArgs), result, playerHP, enemiesHP, onyraCards, waveId, std::move(stats)));
    // Runs only after the await has yielded an answer. A lost dungeon battle tells the dungeon
    // controller nothing, while a patrol battle is passed on whether won or lost.
    if (type == PBattleType_Dungeon && result == PBattleResult_Win) GameControllers::Dungeons().WinBattle(roomKind);
    if (type == PBattleType_Patrol) GameControllers::Patrols().FinishBattle(roomKind, playerHP, enemiesHP, onyraCards);
    co_return answer;
}

Engine::Task<void> ITutorialController::RunHealTutorial()
{
    // The co_return is what makes this body a coroutine and so gives the caller a task.
    co_return;
}

Engine::Task<void> ITutorialController::TryRunOnyraCardTutorial(std::string, BattleLogic::Battle&)
{
    co_return;
}

Engine::Task<void> ITutorialController::TryRunPatrolSupplyTutorial()
{
    co_return;
}

Engine::Task<void> ITutorialController::TryRunPatrolBossTutorial()
{
    co_return;
}

} // namespace Game
