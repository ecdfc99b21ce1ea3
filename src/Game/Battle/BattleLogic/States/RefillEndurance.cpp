/*
 * Puts a fighter at rest: Start holds its ultimates, switches off its passives and hooks a
 * listener that weakens its damage, and Stop undoes all three. No duration is passed to the base,
 * so no timer ends the state and it lasts until it is cancelled.
 */
#include "Game/Battle/BattleLogic/States/RefillEndurance.h"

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
    for (const auto& ultimate : owner.Ultimates()) ultimate->HoldForRest();
    for (const auto& passive : owner.Passives()) passive->Deactivate(false);
    owner.ListenCalcApplyDamage(halvedDamage);
}

void RefillEndurance::Stop()
{
    CFighter& owner = Owner();
    // Dispose takes the state off its owner before calling Stop, so passives switched on here no
    // longer find it in the owner's list.
    for (const auto& passive : owner.Passives()) passive->Activate();
    for (const auto& ultimate : owner.Ultimates()) ultimate->ReleaseRestHold();
    halvedDamage.StopListening();
}

void RefillEndurance::HalvedDamage::OnEvent(DamageCalcEvent& e)
{
    e.Modifiers().DecreasePercent(0.5f);
}

} // namespace Game::BattleLogic::States
