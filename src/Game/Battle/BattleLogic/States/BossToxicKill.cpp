/*
 * Delivers a delayed blow in stages: Start sets a timer on the performer, the timer calls
 * ScheduleKill, and that queues DoKill as an action of the owner before cancelling the state. The
 * stages share `disposable`, the timer's handle, which is null once the timer has fired or been
 * stopped. The target is chosen when the queued action runs, not when the timer fires.
 */
#include "Game/Battle/BattleLogic/States/BossToxicKill.h"

#include <algorithm>
#include <vector>

#include "Game/Battle/BattleLogic/Abilities/BossToxic.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"

namespace Game::BattleLogic::States {

using BattleCommon::Tag;

BossToxicKill::BossToxicKill(Fighter& applier, CFighter& target, int duration, float damageFactor)
    : SimpleState(StateKind::boss_toxic_kill, applier, target, std::nullopt), duration(duration),
      damageFactor(damageFactor)
{
}

const BattleCommon::Tags& BossToxicKill::DamageTags()
{
    static const BattleCommon::Tags set = BattleCommon::Tags::Create({Tag::ability, Tag::boss});
    return set;
}

void BossToxicKill::Start()
{
    disposable = Owner().Performer().Delay(
        duration,
        [weak = weak_from_this()] {
            // The timer holds only a weak pointer, so a state destroyed earlier makes this
            // callback do nothing.
            if (auto self = weak.lock()) static_cast<BossToxicKill&>(*self).ScheduleKill();
        },
        "boss_toxic_kill");
}

void BossToxicKill::Stop()
{
    if (!disposable) return;
    // Emptying the field before Dispose makes a repeated Stop return at the check above.
    auto pending = std::move(disposable);
    pending->Dispose();
}

void BossToxicKill::ScheduleKill()
{
    // The timer has fired, so its handle is dropped first and a Stop caused by TryCancel below has
    // nothing to dispose.
    disposable = nullptr;
    auto self = std::static_pointer_cast<BossToxicKill>(shared_from_this());
    // The lambda's strong pointer keeps this object alive for the queued action after the state
    // has ended.
    Owner().ScheduleAction([self](TargetsProvider& targetsProvider, Engine::CancellationToken token) {
        return self->DoKill(targetsProvider, std::move(token));
    });
    TryCancel();
}

Engine::Task<> BossToxicKill::DoKill(TargetsProvider& targetsProvider, Engine::CancellationToken cancellationToken)
{
    // These pointers keep the state and its owner alive across the awaits; the projectile handlers
    // hold the owner by reference only.
    auto keep = shared_from_this();
    CFighter& owner = Owner();
    auto holder = owner.shared_from_this();
    const auto& enemies = targetsProvider.Enemies();
    if (enemies.empty()) co_return;
    CFighter* target = *std::min_element(
        enemies.begin(), enemies.end(), [](const CFighter* a, const CFighter* b) { return a->Health() < b->Health(); });
    const Position hex = target->HexPosition();
    const float factor = damageFactor;
    if (const auto variant = BossToxic::SelectMeleeAttakVariant(hex)) {
        // One fighter repeated ShotsNumber (5) times, so all the tracks aim at the same target.
        const std::vector<CFighter*> copies(ShotsNumber, target);
        co_await owner.MultiTrackShot(
            "kill_" + *variant, copies, true,
            [&owner, factor](FighterProjectile& projectile) {
                Damage::Create(owner, projectile.GetTarget(), DamageTags(), factor, std::nullopt, 0.05f, 0.2f).Apply();
            },
            std::move(cancellationToken));
        co_return;
    }
    std::string animation;
    // Column 4 gives kill_r1 and column 2 gives kill_r2; only column 3 draws a random number.
    if (hex.X > 3)
        animation = "kill_r1";
    else if (hex.X < 3)
        animation = "kill_r2";
    else
        animation = owner.Random().Range() < 0.5 ? "kill_r1" : "kill_r2";
    co_await owner.OneShot(
        std::move(animation), *target, true,
        [&owner, factor](FighterProjectile& projectile) {
            Damage::Create(owner, projectile.GetTarget(), DamageTags(), factor, std::nullopt, 0.05f).Apply();
        },
        std::move(cancellationToken));
}

} // namespace Game::BattleLogic::States
