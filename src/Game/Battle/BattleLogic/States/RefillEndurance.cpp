#include "Game/Battle/BattleLogic/States/RefillEndurance.h"

#include "Engine/Tasks/PooledShared.h"

#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"

namespace Game::BattleLogic::States {

RefillEndurance::RefillEndurance(CFighter& owner) : SimpleState(StateKind::refill_endurance, owner, owner, std::nullopt)
{
}

void RefillEndurance::Start()
{
    CFighter& owner = Owner();
    // Every rest makes and drops one: from the pool.
    stop = Engine::MakePooled<Engine::CompositeDisposable>();
    for (const auto& ultimate : owner.Ultimates()) {
        ultimate->FreezeCooldown();
        stop->Add(ultimate->Disable());
    }
    for (const auto& passive : owner.Passives()) passive->Deactivate(false);
    stop->Add(owner.OnCalcApplyDamage([](DamageCalcEvent& e) { e.Modifiers().DecreasePercent(0.5f); }));
}

void RefillEndurance::Stop()
{
    CFighter& owner = Owner();
    for (const auto& passive : owner.Passives()) passive->Activate();
    for (const auto& ultimate : owner.Ultimates()) ultimate->UnFreezeCooldown();
    if (!stop) return;
    auto held = std::move(stop);
    held->Dispose();
}

} // namespace Game::BattleLogic::States
