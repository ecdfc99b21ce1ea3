/*
 * Supplies the default behaviour of a tutorial controller: the stage comes from the current user,
 * setting a stage has no effect, and the lessons end without showing anything.
 */
#include "Game/Net/Controllers/ITutorialController.h"

#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"

namespace Game {

PStage ITutorialController::CurrentStage()
{
    const User* user = UserHolder::User();
    // With no user present the stage reads as PStage_Init, so callers need no null check.
    return user ? user->Stage() : PStage_Init;
}

void ITutorialController::SetStage(PStage) {}

Engine::Task<void> ITutorialController::Run()
{
    // The co_return makes this a coroutine, so the caller still gets a task to await.
    co_return;
}

Engine::Task<void> ITutorialController::RunBattleDeckTutorial()
{
    co_return;
}

Engine::Task<void> ITutorialController::RunPoliceOrdersTutorial()
{
    co_return;
}

Engine::Task<void> ITutorialController::RunArenaTutorial()
{
    co_return;
}

Engine::Task<void> ITutorialController::RunPatrolTutorial()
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

Engine::Task<void> ITutorialController::ShowBarkLoc3(bool)
{
    co_return;
}

} // namespace Game
