/*
 * Puts a fighter into a temporary form and brings it back. Start sets up the form's effects and
 * collects their undo handles, Stop releases them, and RevertForm plays the way back when an
 * endurance refill starts. The needRevert flag decides which of the two restores the view and the
 * cooldown, so that it happens once.
 */
#include "Game/Battle/BattleLogic/States/VampireMutant.h"

#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"

namespace Game::BattleLogic::States {

namespace {

constexpr const char* TrueView = "un_vampire";

} // namespace

// The shield numbers are copied here, but DamageArgs goes back to the ability, which is held by a
// plain pointer and must outlive the state.
VampireMutant::VampireMutant(Fighter& applier, CFighter& target, UltimateAbility& trueAppearenceAbility)
    : SimpleState(StateKind::vampire_mutant, applier, target, std::nullopt), ability(&trueAppearenceAbility),
      damage(trueAppearenceAbility.Args().GetInt("shield_passive_damage")),
      minDamagePct(trueAppearenceAbility.Args().GetFloat("shield_passive_min_damage_pct"))
{
}

const BattleCommon::VariadicArgs& VampireMutant::DamageArgs() const
{
    return ability->Args();
}

void VampireMutant::Start()
{
    CFighter& owner = Owner();
    disposables = std::make_unique<Engine::CompositeDisposable>();
    for (const auto& ultimate : owner.Ultimates()) disposables->Add(ultimate->Disable());
    ability->FreezeCooldown();
    owner.AddEndurance(owner.MaxEndurance());
    disposables->Add(owner.OnCalcGetDamage(
        [d = damage, pct = minDamagePct](DamageCalcEvent& e) { e.Modifiers().DecreaseAbsolute(d, pct); }));
    // The handle is stored in this state, so capturing a shared pointer would make the state keep
    // itself alive.
    disposables->Add(owner.OnStartEnduranceRefill([weak = weak_from_this()](EnduranceRefillEvent& e) {
        auto self = weak.lock();
        if (!self) return;
        e.CustomFunction = [self](Engine::CancellationToken token) {
            return static_cast<VampireMutant&>(*self).RevertForm(std::move(token));
        };
        e.DoDefault = true;
    }));
    needRevert = true;
}

void VampireMutant::Stop()
{
    if (disposables) {
        // Moved out first, so a Stop reached again during Dispose finds nothing left to release.
        auto held = std::move(disposables);
        held->Dispose();
    }
    if (!needRevert) return;
    // Ended another way than by the rest: the true view comes back without anybody waiting for it.
    needRevert = false;
    Owner().Performer().ReplaceFighterView(Owner().shared_from_this(), TrueView).Forget();
    ability->UnFreezeCooldown();
}

Engine::Task<bool> VampireMutant::RevertForm(Engine::CancellationToken cancellationToken)
{
    // Cancelling may drop the owner's reference to this state, and members are still used after
    // the waits.
    auto keep = shared_from_this();
    CFighter& owner = Owner();
    auto self = owner.shared_from_this();
    // Cleared before the cancel: otherwise Stop would also swap the view and unfreeze the
    // cooldown.
    needRevert = false;
    TryCancel();
    const bool reverted = co_await owner.PlayAnimationAsync("revert", cancellationToken, true);
    // Runs even when the first animation didn't complete; only the closing animation is skipped
    // then.
    co_await owner.Performer().ReplaceFighterView(self, TrueView);
    ability->UnFreezeCooldown();
    if (!reverted) co_return false;
    co_return co_await owner.PlayAnimationAsync("true_appearence_revert", cancellationToken, true);
}

} // namespace Game::BattleLogic::States
