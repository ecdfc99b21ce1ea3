/*
 * Exercises the battle states by applying them to fighters in a prepared battle and then hitting,
 * healing or advancing virtual time. Most tests build their fighters with Prepare, apply a state
 * through Applied and measure its effect with Hit, which reports only the health the target itself
 * lost. Time moves only when a test advances the performer, so durations end at exact points.
 * Tests that need the fighters' own behaviour start the loops themselves. The performer's journal
 * and counters show what was presented and in what order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <tuple>

#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/States/BossToxicKill.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/RefillEndurance.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/States/VampireMutant.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::BattleCommon::Tag;
using Game::BattleCommon::Tags;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;

namespace {

// Fighters that never act: players 1 at (3,2) and 3 at (2,2), enemies 2 at (3,3) and 4 at (4,4).
class BehaviourStatesTest : public ::testing::Test {
protected:
    // With 1000 health, the absolute figures in the tests follow from the damage alone: a loss of
    // 30 reads as 970.
    std::shared_ptr<DFighterData> Stander(int id, Game::Position hex)
    {
        auto data = fixtures.Fighter("stander", id, hex);
        data->maxHealth = 1000;
        return data;
    }
    std::unique_ptr<PreparedBattle> Prepare()
    {
        return std::make_unique<PreparedBattle>(
            fixtures.Config({Stander(1, {3, 2}), Stander(3, {2, 2})}, {Stander(2, {3, 3}), Stander(4, {4, 4})}, 5));
    }

    // Builds a state and expects it to be accepted. The check does not stop the test, and the
    // state is returned even when refused, so cases that expect a refusal call Apply themselves.
    template <class T, class... Args>
    static std::shared_ptr<T> Applied(Args&&... args)
    {
        auto state = std::make_shared<T>(std::forward<Args>(args)...);
        EXPECT_TRUE(state->Apply());
        return state;
    }

    // Returns the health the target lost, not the value of the damage: a part that a shield
    // absorbs or a protector takes is missing from the result. The state tag marks hits that are
    // meant to land; the dodge cases use the ability tag instead.
    static int Hit(Fighter& applier, CFighter& target, int value)
    {
        const int before = target.Health();
        Damage damage(applier, target, value, Tags::Create({Tag::state}));
        damage.Apply();
        return before - target.Health();
    }

    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

} // namespace

TEST_F(BehaviourStatesTest, ProtectionKeepsItsShareAndSendsTheRestToTheProtector)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    CFighter& protector = b->Fighter(3);
    CFighter& enemy = b->Fighter(2);
    std::vector<std::string> diverted;
    // Records each damage that reaches the protector. Comparing the applier by address shows that
    // the diverted part still counts as the enemy's and not as the protected fighter's. The
    // returned subscription must stay in scope for the recording to go on.
    auto watch = protector.OnAfterGetDamage([&](Damage& d) {
        diverted.push_back(std::to_string(d.Value()) + (&d.Applier() == &enemy ? " from the enemy" : " from another") +
                           (d.Tags == Tags::Create({Tag::state}) ? " as state" : ""));
    });
    // The protector is the applier and comes first; the fighter being protected is the owner.
    auto protection =
        StateUtils::CreateProtectedState(protector, owner, {{"protected_duration", 5000}, {"protected_factor", 0.3f}});
    ASSERT_TRUE(protection->Apply());
    Damage hit(enemy, owner, 101, Tags::Create({Tag::state}));
    hit.Apply();
    // round(0.3 x 101) = 30 stays with the owner, leaving 970, and the remaining 101 - 30 = 71
    // goes to the protector, leaving 929.
    EXPECT_EQ(hit.Value(), 30);
    EXPECT_EQ(hit.PureValue(), 30) << "forwarded";
    EXPECT_EQ(owner.Health(), 970);
    EXPECT_EQ(diverted, (std::vector<std::string>{"71 from the enemy as state"}));
    EXPECT_EQ(protector.Health(), 929);

    // A missed or dodged hit is not divided.
    Damage dodged(enemy, owner, 50, Tags::Create({Tag::ability}));
    dodged.DoodgeProbabilityModificator = std::numeric_limits<float>::infinity();
    // The miss is ruled out so that the forced dodge decides the outcome, which IsDoodge confirms
    // below.
    dodged.MissProbabilityModificator = -1;
    dodged.Apply();
    EXPECT_TRUE(dodged.IsDoodge());
    EXPECT_EQ(diverted.size(), 1u);

    // A protector already dead takes nothing: its share is lost.
    protector.Kill();
    // The owner still keeps only round(0.3 x 10) = 3; the other 7 reach nobody.
    EXPECT_EQ(Hit(enemy, owner, 10), 3);
    EXPECT_EQ(diverted.size(), 1u);
}

TEST_F(BehaviourStatesTest, TwoFightersProtectingEachOtherDoNotPassAHitBackAndForth)
{
    auto b = Prepare();
    CFighter& first = b->Fighter(1);
    CFighter& second = b->Fighter(3);
    Applied<States::Protected>(second, first, 5000, 0.3f);
    Applied<States::Protected>(first, second, 5000, 0.3f);
    // round(0.3 x 1) keeps 0: the share of 1 would bounce for ever.
    EXPECT_EQ(Hit(b->Fighter(2), first, 1), 0);
    // The whole hit of 1 was passed on and stayed here: the second fighter's own protection did
    // not divide it again.
    EXPECT_EQ(second.Health(), 999);
    EXPECT_EQ(Hit(b->Fighter(2), second, 101), 30);
    // The first fighter still had all 1000 health, since the hit of 1 cost it nothing, and now
    // takes the diverted 101 - 30 = 71.
    EXPECT_EQ(first.Health(), 1000 - 71);
}

TEST_F(BehaviourStatesTest, AnActiveShieldAbsorbsUpToItsCapacityBeforeProtectionDividesTheRest)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    auto shield = Applied<States::ShieldActive>(owner, owner, 100);
    EXPECT_EQ(Hit(b->Fighter(2), owner, 60), 0);
    // The first hit used 60 of the 100, so 40 are left: they absorb part of this one, 20 get
    // through and the emptied shield ends.
    EXPECT_EQ(Hit(b->Fighter(2), owner, 60), 20);
    EXPECT_TRUE(shield->IsDisposed());
    EXPECT_EQ(shield->AllAbsorbedDamage(), 100);

    // Missed and dodged hits use the shield up too.
    auto second = Applied<States::ShieldActive>(owner, owner, 100);
    Damage dodged(b->Fighter(2), owner, 70, Tags::Create({Tag::ability}));
    dodged.MissProbabilityModificator = -1;
    dodged.DoodgeProbabilityModificator = std::numeric_limits<float>::infinity();
    dodged.Apply();
    EXPECT_EQ(second->AllAbsorbedDamage(), 70);
    // 30 of its capacity are left, which would distort the figures below if the shield stayed.
    second->Cancel();

    // The shield (130) runs before the protection (120), which divides what passes it.
    Applied<States::Protected>(b->Fighter(3), owner, 5000, 0.3f);
    Applied<States::ShieldActive>(owner, owner, 50);
    const int before = owner.Health();
    Hit(b->Fighter(2), owner, 100);
    EXPECT_EQ(before - owner.Health(), 15);
    EXPECT_EQ(b->Fighter(3).Health(), 1000 - 35);
}

TEST_F(BehaviourStatesTest, APetrifiedFighterIsFrozenRefusesControlsIsChosenLastAndResumes)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    auto stone = Applied<States::Petrification>(b->Fighter(2), owner, 2000, 0.4f);
    EXPECT_TRUE(owner.IsPausedFighter());
    EXPECT_TRUE(b->Performer.IsFighterPaused(1));
    // A second freeze counts: the first end does not resume it.
    owner.Pause();
    EXPECT_FALSE(std::make_shared<States::Stun>(b->Fighter(2), owner, 500)->Apply());
    EXPECT_FALSE(States::PlayAnimation::Hit(b->Fighter(2), owner, std::nullopt)->Apply());
    // A silence is normally let in, as the next check shows, so this refusal comes from the added
    // stun tag: controls are recognised by tag and not only by their class.
    auto stunTagged = std::make_shared<States::Silence>(b->Fighter(2), owner, 500);
    stunTagged->AddTag(Tag::stun);
    EXPECT_FALSE(stunTagged->Apply());
    EXPECT_TRUE(Applied<States::Silence>(b->Fighter(2), owner, 500)->IsApplied()) << "other states are let in";
    EXPECT_EQ(b->Performer.Count({"state_rejected"}), 3);
    TargetsProvider provider(b->Fighter(2));
    // Fighter 3 is the only other target on that side, so the petrified fighter drops out of the
    // list while a better rated one exists.
    EXPECT_EQ(provider.Enemies(), (std::vector<CFighter*>{&b->Fighter(3)})) << "rated Low";
    // The factor 0.4 is the part removed: 100 x (1 - 0.4) = 60.
    EXPECT_EQ(Hit(b->Fighter(2), owner, 100), 60);
    b->Performer.Advance(2000);
    EXPECT_TRUE(stone->IsDisposed());
    EXPECT_TRUE(owner.IsPausedFighter()) << "still held by the other pause";
    // Balances the explicit Pause above. Only when both holds are released does the performer show
    // the fighter running again, and damage is back to its full value.
    owner.Resume();
    EXPECT_FALSE(b->Performer.IsFighterPaused(1));
    EXPECT_EQ(Hit(b->Fighter(2), owner, 100), 100);
}

TEST_F(BehaviourStatesTest, AnInvisibleOwnerAndItsSummon)
{
    auto b = Prepare();
    b->StartLoops();
    CFighter& owner = b->Fighter(1);
    // Spawns a summon for the owner and starts it. The start task is detached, so time is advanced
    // to let it proceed before the summon is used.
    const auto spawn = [&] {
        auto summon = b->Battle->SpawnFighter(owner, "sm_wanderer", 1, std::nullopt, std::nullopt, std::nullopt,
                                              std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
        b->Battle->SpawnedFighterStart(summon, b->Battle->StopToken()).Forget();
        b->Performer.Advance(1000);
        return summon;
    };
    auto summon = spawn();
    // Bound to a summon, the hiding has no duration of its own and ends with the summon.
    auto hidden = Applied<States::Invisible>(owner, owner, *summon);
    EXPECT_EQ(hidden->Duration, std::nullopt);
    EXPECT_EQ(TargetsProvider(b->Fighter(2)).Enemies().size(), 2u) << "the owner is rated Low: only the others";
    summon->Kill();
    EXPECT_TRUE(hidden->IsDisposed()) << "the summon's death ends the hiding";
    // Ending the hiding also kills a living summon, as the next case shows, so a summon that dies
    // first must not be killed a second time.
    EXPECT_EQ(b->Performer.Count({"StartDie " + std::to_string(summon->Id())}), 1) << "killed once";

    auto second = spawn();
    auto again = Applied<States::Invisible>(owner, owner, *second);
    again->Cancel();
    EXPECT_FALSE(second->IsAlive()) << "a hiding ended otherwise takes the summon with it";
    // The second summon is dead by now, and the constructor already refuses it, before Apply could
    // be called.
    EXPECT_THROW(std::make_shared<States::Invisible>(owner, owner, *second), Game::Logger::AssertException);

    auto timed = Applied<States::Invisible>(owner, owner, 1000);
    b->Performer.Advance(1000);
    EXPECT_TRUE(timed->IsDisposed());
}

TEST_F(BehaviourStatesTest, TauntAndInsultSteerTheEnemiesChoice)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    auto taunt = Applied<States::Taunt>(owner, owner);
    // Fighter 3 is alive too, yet the taunting owner is the only one listed.
    EXPECT_EQ(TargetsProvider(b->Fighter(2)).Enemies(), (std::vector<CFighter*>{&owner}));
    b->Performer.Advance(20000);
    EXPECT_TRUE(taunt->IsApplied()) << "without a duration until cancelled";
    // Removes the owner's pull, which would otherwise affect the choices checked for the insult.
    taunt->Cancel();

    // Insulted by enemy 2: only enemy 2 prefers it.
    auto insult = Applied<States::Insult>(b->Fighter(2), b->Fighter(3), 5000);
    EXPECT_EQ(TargetsProvider(b->Fighter(2)).Enemies(), (std::vector<CFighter*>{&b->Fighter(3)}));
    // Fighter 4 did not apply the insult, so it still has both players to choose from.
    EXPECT_EQ(TargetsProvider(b->Fighter(4)).Enemies().size(), 2u);
    b->Fighter(2).Kill();
    EXPECT_TRUE(insult->IsDisposed()) << "the insult ends with its applier";
}

TEST_F(BehaviourStatesTest, ConversionHealBlockSilenceAndManaLock)
{
    auto data = fixtures.Fighter("wanderer_ult", 1, {3, 2});
    auto b = std::make_unique<PreparedBattle>(
        fixtures.Config({data, Stander(3, {2, 2})}, {Stander(2, {3, 3}), Stander(4, {4, 4})}, 5));
    CFighter& owner = b->Fighter(1);
    // Known starting values: endurance 0 makes the gain readable as 8, and health 200 shows later
    // that neither the dodged hit nor the blocked heal changed it.
    owner.SetCharacteristics({}, 200, 300, 0, {}, {});
    auto conversion = Applied<States::Conversion>(owner, owner, 5000, 0.5f);
    Damage dodged(b->Fighter(2), owner, 15, Tags::Create({Tag::ability}));
    dodged.MissProbabilityModificator = -1;
    dodged.DoodgeProbabilityModificator = std::numeric_limits<float>::infinity();
    dodged.Apply();
    // 0.5 x 15 = 7.5 becomes 8.
    EXPECT_EQ(owner.Endurance(), 8) << "round(0.5 x 15), whatever the outcome";
    conversion->Cancel();

    auto block = StateUtils::CreateHealBlockState(b->Fighter(2), owner, {{"heal_block_duration", 1000}});
    ASSERT_TRUE(block->Apply());
    EXPECT_FALSE(Heal(owner, owner, 50).Apply());
    EXPECT_EQ(owner.Health(), 200);
    b->Performer.Advance(1000);
    // The same heal is accepted once the 1000 of the block have run out.
    EXPECT_TRUE(Heal(owner, owner, 50).Apply());

    ASSERT_EQ(owner.Ultimates().size(), 1u);
    auto silence = Applied<States::Silence>(b->Fighter(2), owner, 1000);
    EXPECT_TRUE(owner.Ultimates().front()->Disabled());
    b->Performer.Advance(1000);
    EXPECT_FALSE(owner.Ultimates().front()->Disabled());

    // The lock's errors say so at its first start and stop in a run (earlier tests may have had theirs), and
    // never again: a series applies tens of thousands of them.
    Game::Logger::Create("States.ManaLock").ForgetPrintedOnce();
    for (int round = 0; round < 2; ++round) {
        auto lock = Applied<States::ManaLock>(b->Fighter(2), owner, 500);
        // The count covers both rounds, so a second message in round two would make it 2.
        EXPECT_EQ(logs.Count(Engine::LogType::Error, "Not Implemented - Lock"), 1);
        b->Performer.Advance(500);
        EXPECT_EQ(logs.Count(Engine::LogType::Error, "Not Implemented - Unlock"), 1);
        EXPECT_TRUE(lock->IsDisposed());
    }
}

TEST_F(BehaviourStatesTest, AVampireMutantRevertsAtItsFirstRest)
{
    // A melee fighter against a tank it cannot kill; the transforming ultimate is a bare one of its own.
    auto b = std::make_unique<PreparedBattle>(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("tank", 2, {3, 3})}, 5));
    CFighter& owner = b->Fighter(1);
    auto data = std::make_shared<DAbilityData>();
    data->kind = "true_appearence";
    data->level = 1;
    data->abilityType = AbilityType::Self;
    data->cooldown = 5000;
    data->args = {{"shield_passive_damage", 10}, {"shield_passive_min_damage_pct", 0.5f}};
    EmptyUltimate ability(data, owner, 0);
    // Endurance is emptied so that the refill on becoming a mutant can be seen.
    owner.SetCharacteristics({}, {}, {}, 0, {}, {});
    auto mutant = Applied<States::VampireMutant>(owner, owner, ability);
    EXPECT_EQ(owner.Endurance(), owner.MaxEndurance());
    // The ultimate's cooldown is held while the mutant state lasts; the counter must return to 0
    // on every way out, or the cooldown would stay frozen.
    EXPECT_EQ(ability.CooldownFrozenCounter(), 1);
    EXPECT_EQ(mutant->DamageArgs().GetInt("shield_passive_damage"), 10);
    // The flat reduction applies: 30 - 10 = 20.
    EXPECT_EQ(Hit(b->Fighter(2), owner, 30), 20);
    // 12 - 10 = 2 would fall under the minimum share, so half of 12 is dealt.
    EXPECT_EQ(Hit(b->Fighter(2), owner, 12), 6) << "not below half";
    // Empty endurance makes the fighter need a rest as soon as its loop runs, which is what
    // triggers the reversion.
    owner.SetCharacteristics({}, {}, {}, 0, {}, {});
    b->StartLoops();
    b->Performer.Advance(2000);
    EXPECT_TRUE(mutant->IsDisposed());
    EXPECT_EQ(ability.CooldownFrozenCounter(), 0);
    // Collects just the listed steps in journal order, skipping unrelated lines between them. A
    // step that is repeated or missing also breaks the comparison.
    std::vector<std::string> order;
    for (const auto& line : b->Performer.Journal)
        for (const char* part : {"Animation 1 revert", "ReplaceView 1 un_vampire", "Animation 1 true_appearence_revert",
                                 "AddState 1 refill_endurance", "RemoveState 1 vampire_mutant"})
            if (line.find(part) != std::string::npos) order.push_back(part);
    // The state goes first, the view is swapped between the two animations, and the endurance
    // refill starts only after the reversion.
    EXPECT_EQ(order, (std::vector<std::string>{"RemoveState 1 vampire_mutant", "Animation 1 revert",
                                               "ReplaceView 1 un_vampire", "Animation 1 true_appearence_revert",
                                               "AddState 1 refill_endurance"}));
}

TEST_F(BehaviourStatesTest, AVampireMutantEndedOtherwiseGetsItsViewBackAtOnce)
{
    auto b = Prepare();
    CFighter& owner = b->Fighter(1);
    auto data = std::make_shared<DAbilityData>();
    data->kind = "true_appearence";
    data->level = 1;
    data->abilityType = AbilityType::Self;
    // This ability has no arguments yet, so the lookup of its shield values fails while the state
    // is being built.
    EmptyUltimate bare(data, owner, 0);
    EXPECT_THROW(std::make_shared<States::VampireMutant>(owner, owner, bare), Game::KeyNotFoundException)
        << "the arguments are read at construction";
    data->args = {{"shield_passive_damage", 10}, {"shield_passive_min_damage_pct", 0.5f}};
    EmptyUltimate ability(data, owner, 1);
    auto mutant = Applied<States::VampireMutant>(owner, owner, ability);
    // Cancelling skips the reversion animations: the view is replaced directly and the cooldown is
    // released.
    mutant->Cancel();
    EXPECT_TRUE(b->Performer.Contains({"ReplaceView 1 un_vampire"}));
    EXPECT_FALSE(b->Performer.Contains({"Animation 1 revert"}));
    EXPECT_EQ(ability.CooldownFrozenCounter(), 0);
}

TEST_F(BehaviourStatesTest, EveryStateClassHasItsKindAndType)
{
    auto b = Prepare();
    b->StartLoops();
    CFighter& o = b->Fighter(1);
    Fighter& a = b->Fighter(2);
    // Needed only for the row of the invisible state that is bound to a summon.
    auto summon = b->Battle->SpawnFighter(o, "sm_wanderer", 1, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, true);
    auto data = std::make_shared<DAbilityData>();
    data->kind = "true_appearence";
    data->level = 1;
    data->abilityType = AbilityType::Self;
    data->args = {{"shield_passive_damage", 10}, {"shield_passive_min_damage_pct", 0.5f}};
    // Declared before the table, so it is destroyed after the states that were built on it.
    EmptyUltimate ultimate(data, o, 0);
    using T = StateType;
    // The states are built but not applied, so kind and type must be right from construction. The
    // type is spelled out in each row because it cannot be told from the name: healing and lucky
    // are Negative here. The two petrification classes share one kind, so 42 rows give 41 kinds.
    const std::vector<std::tuple<std::shared_ptr<State>, StateKind, StateType>> table{
        {std::make_shared<States::RefillEndurance>(o), StateKind::refill_endurance, T::Negative},
        {std::make_shared<States::Protected>(a, o, 1, 0.3f), StateKind::protected_, T::Positive},
        {std::make_shared<States::Bleeding>(a, o, 1, 1, 1), StateKind::bleeding, T::Negative},
        {std::make_shared<States::Conversion>(a, o, 1, 0.3f), StateKind::conversion, T::Positive},
        {std::make_shared<States::Disorientation>(a, o), StateKind::disorientation, T::Negative},
        {std::make_shared<States::Distraction>(a, o, 1, 0.1f), StateKind::distraction, T::Negative},
        {std::make_shared<States::Dullness>(a, o, 0.1f, 1), StateKind::dullness, T::Negative},
        {std::make_shared<States::Electrified>(a, o, 1, 1, 1), StateKind::electrified, T::Negative},
        {std::make_shared<States::Fascinated>(a, o, 1), StateKind::fascinated, T::Negative},
        {std::make_shared<States::Fire>(a, o, 1, 1, 1), StateKind::fire, T::Negative},
        {std::make_shared<States::Injury>(a, o, 1, 1, 1), StateKind::injury, T::Negative},
        {std::make_shared<States::Insult>(a, o, 1), StateKind::insult, T::Negative},
        {std::make_shared<States::Invisible>(a, o, *summon), StateKind::invisible, T::Positive},
        {std::make_shared<States::ManaLock>(a, o, 1), StateKind::mana_lock, T::Negative},
        {std::make_shared<States::Petrification>(a, o, 1, 0.1f), StateKind::petrification, T::Negative},
        {std::make_shared<States::PetrificationWait>(a, o, 1, 0.1f), StateKind::petrification, T::Negative},
        {States::PlayAnimation::Hit(a, o, std::nullopt), StateKind::play_animation, T::Negative},
        {std::make_shared<States::Poison>(a, o, 1, 1, 1), StateKind::poison, T::Negative},
        {std::make_shared<States::Rage>(a, o, 1, 0.1f), StateKind::rage, T::Positive},
        {std::make_shared<States::EnduranceRecovery>(a, o, 1, 1, 1), StateKind::endurance_recovery, T::Positive},
        {std::make_shared<States::SelfFire>(a, o, 1, 1, 1), StateKind::self_fire, T::Positive},
        {std::make_shared<States::ShieldActive>(a, o, 1), StateKind::shield_active, T::Positive},
        {std::make_shared<States::ShieldPassive>(a, o, 1, 0.1f), StateKind::shield_passive, T::Positive},
        {std::make_shared<States::Silence>(a, o, 1), StateKind::silence, T::Negative},
        {std::make_shared<States::Sleep>(a, o, 1), StateKind::sleep, T::Negative},
        {std::make_shared<States::Slowdown>(a, o, 0.1f), StateKind::slowdown, T::Negative},
        {std::make_shared<States::Speed>(a, o, 1, 0.1f), StateKind::speed, T::Positive},
        {std::make_shared<States::Stun>(a, o, 1), StateKind::stun, T::Negative},
        {std::make_shared<States::Taunt>(a, o), StateKind::taunt, T::Positive},
        {std::make_shared<States::Unlucky>(a, o, 1, 0.1f), StateKind::unlucky, T::Negative},
        {std::make_shared<States::Vulnerability>(a, o, 1, 0.1f), StateKind::vulnerability, T::Negative},
        {std::make_shared<States::Weakness>(a, o, 1, 0.1f), StateKind::weakness, T::Negative},
        {std::make_shared<States::Healing>(a, o, 1, 1, 1), StateKind::healing, T::Negative},
        {std::make_shared<States::ManaBoost>(a, o, 1, 0.1f), StateKind::mana_boost, T::Positive},
        {std::make_shared<States::Lightness>(a, o, 1, 0.1f), StateKind::lightness, T::Positive},
        {std::make_shared<States::CritChance>(a, o, 1, 0.1f), StateKind::crit_chance, T::Positive},
        {std::make_shared<States::Tiredness>(a, o, 0.1f, 1), StateKind::tiredness, T::Negative},
        {std::make_shared<States::Dodge>(a, o, 1, 0.1f), StateKind::dodge, T::Positive},
        {std::make_shared<States::Lucky>(a, o, 1, 0.1f), StateKind::lucky, T::Negative},
        {std::make_shared<States::VampireMutant>(a, o, ultimate), StateKind::vampire_mutant, T::Positive},
        {std::make_shared<States::HealBlock>(a, o, 1), StateKind::heal_block, T::Negative},
        {std::make_shared<States::BossToxicKill>(a, o, 1, 1.0f), StateKind::boss_toxic_kill, T::Positive},
    };
    std::set<StateKind> kinds;
    for (const auto& [state, kind, type] : table) {
        // Names the state in a failure message, since the checks in the loop look alike for each
        // row.
        SCOPED_TRACE(state->ToString());
        EXPECT_EQ(state->Kind, kind);
        EXPECT_EQ(state->StateType(), type);
        kinds.insert(kind);
    }
    // Every kind but the seven without a class.
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(StateKindCount - 7));
    // The size alone would still match if one kind were missing and another wrongly present, so
    // the absent ones are checked by name.
    for (StateKind none :
         {StateKind::counter_damage, StateKind::electro_shield, StateKind::recharge, StateKind::resurrection,
          StateKind::stone_skin, StateKind::superlucky, StateKind::theft_health})
        EXPECT_EQ(kinds.count(none), 0u);
}
