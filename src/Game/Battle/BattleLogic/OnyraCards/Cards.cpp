/*
 * Holds the target choice and the effect of the concrete cards, which run at two different
 * moments. InternalExecute runs during the cast and returns either Play with the chosen fighters
 * or a message, which makes the base class and the deck give the cost back. Apply runs later, once
 * for each projectile that lands, and takes its target from the projectile, since the card itself
 * does not remember whom it chose. The battle may have changed in between, so most Apply methods
 * look at the target's life again before acting.
 */
#include "Game/Battle/BattleLogic/OnyraCards/Cards.h"

#include <algorithm>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Battle/BattleLogic/Team.h"

namespace Game::BattleLogic::OnyraCards {

using BattleCommon::Tag;
using BattleCommon::Tags;

namespace {

constexpr float CardDeviation = 0.05f;

void CardDamage(OnyraCard& card, CFighter& target, const Tags& tags)
{
    Damage::Create(card, target, tags, std::nullopt, std::nullopt, CardDeviation).Apply();
}

// The first of the candidates with the smallest key (the largest with `largest`).
template <class Key>
CFighter* FirstBy(const std::vector<CFighter*>& candidates, Key key, bool largest = false)
{
    // Stays null only for an empty list; FinishHim and FirstAid turn that into their message.
    CFighter* best = nullptr;
    for (CFighter* fighter : candidates) {
        if (!best) {
            best = fighter;
            continue;
        }
        const auto value = key(*fighter);
        const auto bestValue = key(*best);
        // The strict comparison keeps the earlier fighter on a tie: with keys 0.5, 0.3, 0.3 the
        // second fighter is returned, and with largest the first.
        if (largest ? value > bestValue : value < bestValue) best = fighter;
    }
    return best;
}

} // namespace

// ---- Armageddon ----

Armageddon::Armageddon(std::shared_ptr<const IOnyraCardData> data, Onyra& onyra)
    : OnyraCard(std::move(data), onyra), damageTags(Tags::Create({Tag::special, Tag::onyra, Tag::aoe}))
{
}

OnyraCardApplicationResult Armageddon::InternalExecute()
{
    const auto targets = Enemies();
    if (targets.empty()) return NoEnemiesResult;
    return Play(targets);
}

void Armageddon::Apply(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    // The target was alive at the cast but may have died while the projectile was under way. The
    // hit is then dropped without a refund, because the cast has already counted as played.
    if (target.IsDied()) return;
    CardDamage(*this, target, damageTags);
}

// ---- FinishHim ----

FinishHim::FinishHim(std::shared_ptr<const IOnyraCardData> data, Onyra& onyra)
    : OnyraCard(std::move(data), onyra), damageTags(Tags::Create({Tag::special, Tag::onyra, Tag::target}))
{
}

OnyraCardApplicationResult FinishHim::InternalExecute()
{
    // Compares shares, not points: an enemy at 90 of 100 health is chosen before one at 500 of
    // 1000.
    CFighter* target = FirstBy(
        Enemies(), [](const CFighter& f) { return f.HealthPct(); }, true);
    if (!target) return NoEnemiesResult;
    return Play({target});
}

void FinishHim::Apply(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (target.IsDied()) return;
    CardDamage(*this, target, damageTags);
}

// ---- Disorientation ----

OnyraCardApplicationResult Disorientation::InternalExecute()
{
    // An enemy at or below the nearly-dead line can be drawn only when no healthier one is left.
    CFighter* target = SelectTargetForState(OppositeTeam());
    if (!target) return NoEnemiesResult;
    return Play({target});
}

void Disorientation::Apply(FighterProjectile& projectile)
{
    Engine::MakePooled<BattleLogic::States::Disorientation>(*this, projectile.GetTarget())->Apply();
}

// ---- Weakness ----

OnyraCardApplicationResult Weakness::InternalExecute()
{
    CFighter* target = SelectTargetForState(OppositeTeam());
    if (!target) return NoEnemiesResult;
    return Play({target});
}

void Weakness::Apply(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (target.IsDied()) return;
    StateUtils::CreateWeaknessState(*this, target, Args())->Apply();
}

// ---- Slowdown ----

OnyraCardApplicationResult Slowdown::InternalExecute()
{
    const auto targets = Enemies();
    if (targets.empty()) return NoEnemiesResult;
    return Play(targets);
}

void Slowdown::Apply(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (target.IsDied()) return;
    StateUtils::CreateSlowdownState(*this, target, Args())->Apply();
}

// ---- FirstAid ----

OnyraCardApplicationResult FirstAid::InternalExecute()
{
    // The smallest share is chosen even if it is full health, so the card also plays on an unhurt
    // team.
    CFighter* target = FirstBy(Allies(), [](const CFighter& f) { return f.HealthPct(); });
    if (!target) return NoAlliesResult;
    return Play({target});
}

void FirstAid::Apply(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (target.IsDied()) return;
    Heal::Create(*this, target, Args().GetInt("heal"), CardDeviation).Apply();
}

// ---- Healing ----

OnyraCardApplicationResult Healing::InternalExecute()
{
    auto allies = Allies();
    if (allies.empty()) return NoAlliesResult;
    // A stable sort keeps team order among equal shares, so the cut below always keeps the earlier
    // of two equal allies.
    std::stable_sort(allies.begin(), allies.end(),
                     [](const CFighter* a, const CFighter* b) { return a->HealthPct() < b->HealthPct(); });
    // A negative count becomes 0 before the conversion to an unsigned type; -1 would otherwise
    // turn into a huge number and nothing would be cut.
    const auto count = static_cast<std::size_t>(std::max(0, Args().GetInt("count")));
    // With five allies and a count of 3 the three lowest shares stay; with two allies both stay.
    if (allies.size() > count) allies.resize(count);
    // Reached with an empty list when the count is 0; the answer is then the same as for a team
    // without candidates, and the cost returns.
    if (allies.empty()) return NoAlliesResult;
    return Play(allies);
}

void Healing::Apply(FighterProjectile& projectile)
{
    Heal::Create(*this, projectile.GetTarget(), Args().GetInt("heal"), CardDeviation).Apply();
}

// ---- Rage ----

OnyraCardApplicationResult Rage::InternalExecute()
{
    CFighter* target = SelectTargetForState(GetTeam());
    if (!target) return NoAlliesResult;
    return Play({target});
}

void Rage::Apply(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (target.IsDied()) return;
    // Looked up when the projectile lands, so the cast itself does not touch these arguments.
    const int duration = Args().GetInt("rage_duration");
    const float factor = Args().GetFloat("rage_factor");
    Engine::MakePooled<BattleLogic::States::Rage>(*this, target, duration, factor)->Apply();
}

// ---- Speedup ----

OnyraCardApplicationResult Speedup::InternalExecute()
{
    const auto candidates = SelectTargetsForState(GetTeam());
    if (!candidates) return NoAlliesResult;
    // FirstBy cannot return null here, because SelectTargetsForState gives nullopt instead of an
    // empty list.
    return Play({FirstBy(*candidates, [](const CFighter& f) { return f.Speed(); })});
}

void Speedup::Apply(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (target.IsDied()) return;
    StateUtils::CreateSpeedState(*this, target, Args())->Apply();
}

// ---- EnduranceBoost ----

EnduranceBoost::EnduranceBoost(std::shared_ptr<const IOnyraCardData> data, Onyra& onyra)
    : OnyraCard(std::move(data), onyra), endurance(Args().GetInt("endurance"))
{
}

OnyraCardApplicationResult EnduranceBoost::InternalExecute()
{
    const auto candidates = SelectTargetsForState(GetTeam());
    if (!candidates) return NoAlliesResult;
    return Play({FirstBy(*candidates, [](const CFighter& f) { return f.EndurancePct(); })});
}

void EnduranceBoost::Apply(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (target.IsDied()) return;
    // This amount was fixed in the constructor, unlike the arguments of the other cards, which are
    // read at the cast or at the landing.
    target.AddEndurance(endurance);
}

// ---- ShieldPassive ----

OnyraCardApplicationResult ShieldPassive::InternalExecute()
{
    // Sets no health line, unlike SelectTargetForState, so a nearly dead ally can be drawn even
    // when healthier ones stand beside it.
    CFighter* target = GetTeam().AliveRandom(Filters::NotSummoned);
    if (!target) return NoAlliesResult;
    return Play({target});
}

void ShieldPassive::Apply(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    if (target.IsDied()) return;
    StateUtils::CreateShieldPassiveState(*this, target, Args())->Apply();
}

// ---- Resurrection ----

OnyraCardApplicationResult Resurrection::InternalExecute()
{
    const auto& dead = GetBattle().DeadFighters();
    // Walks from the newest entry back and passes over summons and fighters of the other team: for
    // ally A, ally B, enemy C the card aims at B.
    for (auto it = dead.rbegin(); it != dead.rend(); ++it) {
        CFighter* fighter = *it;
        if (&fighter->GetTeam() == &GetTeam() && !fighter->IsSummoned()) return Play({fighter});
    }
    return OnyraCardApplicationResult(std::string("no_died_ally"));
}

void Resurrection::Apply(FighterProjectile& projectile)
{
    CFighter& target = projectile.GetTarget();
    const int health = Args().GetInt("health");
    // The two tests are not opposites: IsDied can be true while the life state is not yet Died,
    // and such a fighter falls through both branches untouched. Only the heal varies by the
    // deviation; the raising passes the plain health value.
    if (target.LState() == CFighter::LifeState::Died)
        target.Resurrect(health);
    else if (!target.IsDied())
        Heal::Create(*this, target, health, CardDeviation).Apply();
}

} // namespace Game::BattleLogic::OnyraCards
