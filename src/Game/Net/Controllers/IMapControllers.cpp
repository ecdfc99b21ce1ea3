/*
 * Supplies the base behaviour of the dungeon and patrol controllers for implementations that don't
 * override it: requests finish without sending anything, and look-ups answer with a near-empty
 * record or a zero value, so callers can await or read the result as usual.
 */
#include "Game/Net/Controllers/IMapControllers.h"

#include <utility>

#include "Engine/Reactive/ReactiveProperty.h"

namespace Game {

namespace {

Engine::Task<void> Nothing()
{
    // This statement alone makes the function a coroutine; without it no task would be produced to
    // return.
    co_return;
}

std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> Zero()
{
    // Each call builds its own property and hands it out as const, so the value stays 0.
    return std::make_shared<Engine::ReactiveProperty<int>>(0);
}

} // namespace

Engine::Task<void> IDungeonController::StartDungeonRequest(std::string, PDungeonDifficult)
{
    return Nothing();
}

Engine::Task<void> IDungeonController::OpenChestRequest(std::string)
{
    return Nothing();
}

Engine::Task<void> IDungeonController::TryFinishDungeon()
{
    return Nothing();
}

Engine::Task<void> IDungeonController::FinishDungeonRequest(bool)
{
    return Nothing();
}

PPatrolPetHealth IPatrolController::GetPet(const std::string& kind)
{
    PPatrolPetHealth pet;
    // Echoes the requested kind, so the caller gets a record that matches its question; the other
    // fields keep their message defaults.
    pet.set_kind(kind);
    return pet;
}

PPatrolSpellEnergy IPatrolController::GetSpell(const std::string& kind)
{
    PPatrolSpellEnergy spell;
    spell.set_kind(kind);
    return spell;
}

std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> IPatrolController::PetHPRP(const std::string&)
{
    return Zero();
}

std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> IPatrolController::SkillEnergyRP(const std::string&)
{
    return Zero();
}

Engine::Task<void> IPatrolController::ApplySupplyRequest(PPatrolSupplyKind)
{
    return Nothing();
}

} // namespace Game
