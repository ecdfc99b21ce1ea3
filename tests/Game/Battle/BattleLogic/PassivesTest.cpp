/*
 * Runs small battles in which nobody acts alone, and checks what passives do to damage, states,
 * target priority and characteristics. A test usually gives fighter 1 a passive, applies damage or
 * states by hand, then reads the outcome from the fighter, from the performer's record and from
 * the battle's random draws. The draws are under test too: a test notes the count with Draws,
 * takes a step, and inspects the new labels with DrawsSince. StateHit makes no draw of its own, so
 * a draw that follows it comes from the passive, while Landed serves passives that need a real
 * landed or critical roll. Health carries over between hits, so many steps set it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <typeinfo>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCard.h"
#include "Game/Battle/BattleLogic/Passives/AbilityPassives.h"
#include "Game/Battle/BattleLogic/Passives/AllyPassives.h"
#include "Game/Battle/BattleLogic/Passives/DamagePassives.h"
#include "Game/Battle/BattleLogic/Passives/DeathPassives.h"
#include "Game/Battle/BattleLogic/Passives/FighterPassives.h"
#include "Game/Battle/BattleLogic/Passives/GuardPassives.h"
#include "Game/Battle/BattleLogic/Passives/PassiveRules.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/ContentSupport.h"
#include "Support/LogCapture.h"
#include "PassivesFixture.h"

using namespace Game::BattleLogic;
using Game::Position;
using Game::BattleCommon::Tag;
using Game::BattleCommon::Tags;
using Game::BattleCommon::VariadicArgs;
using TestSupport::BattleFixtures;
using TestSupport::DrawLabels;
using TestSupport::PreparedBattle;
using Strings = std::vector<std::string>;

namespace {

// Players 1 at (3,2) and 3 at (2,2), enemies 2 at (3,3) and 4 at (5,5); none of them acts. The player 1
// carries the passive under test.
class PassivesTest : public TestSupport::PassivesFixture {
protected:
    // Hides the fixture's Prepare, which takes two teams, so the body has to call that one by its
    // qualified name. The loops are already started on return, so the passive is active; a test
    // that needs the state before activation must build its PreparedBattle itself.
    std::unique_ptr<PreparedBattle> Prepare(const std::string& kind, VariadicArgs args, int seed = 5)
    {
        return PassivesFixture::Prepare({With(Stander(1, {3, 2}), kind, std::move(args)), Stander(3, {2, 2})},
                                        {Stander(2, {3, 3}), Stander(4, {5, 5})}, seed);
    }
    // `from` is a count taken earlier with Draws on the same battle. Counts of different battles
    // don't mix, so a test that prepares a second battle has to take a new one.
    static std::vector<std::string> DrawsSince(const PreparedBattle& b, std::size_t from)
    {
        return DrawLabels(b.Config->Random(), from);
    }
    // Without the `state` tag that StateHit adds, a damage with these tags can miss, be dodged or
    // be critical, so a test either retries it or doesn't depend on how it came out.
    static Tags Ability(std::initializer_list<Tag> more = {})
    {
        auto tags = Tags::Create({Tag::ability});
        for (Tag tag : more) tags = tags.Add(tag);
        return tags;
    }
};

// Every key any passive reads when it is made.
VariadicArgs EveryConstructorKey()
{
    // One bag serves all the kinds in the table: a key a passive doesn't read does no harm, but a
    // missing one throws during creation. A passive that starts reading a new key when it is made
    // needs that key added here.
    return {{"damage", 5},
            {"min_damage_pct", 0.2f},
            {"damage_pct", 0.3f},
            {"crit_modificator", 0.1f},
            {"probability", 0.5f},
            {"health_pct_threshold", 0.25f},
            {"ally_health_pct", 0.3f},
            {"states_count", 1},
            {"count", 1},
            {"health_pct", 0.5f},
            {"health", 5},
            {"shield_damage", 5},
            {"shield_min_damage_pct", 0.2f},
            {"damage_factor", 0.2f},
            {"heal", 3000}};
}

} // namespace

// Fighter 3 serves as owner because it carries no passive of its own. The passives made here are
// never activated, so they can't disturb one another.
TEST_F(PassivesTest, EveryKindBuildsItsOwnClassAndAnyOtherAnEmptyPassive)
{
    auto b = Prepare("analgesia", {});
    CFighter& owner = b->Fighter(3);
    // Comparing typeid demands the exact class, where a dynamic_cast would also accept a class
    // derived from it. The `is` function of a row therefore fails if two kinds are swapped or one
    // builds a subclass.
    const std::vector<std::pair<std::string, std::function<bool(const Passives::PassiveState&)>>> table = {
#define KIND(name, type)                                                                                               \
    {                                                                                                                  \
        name, [](const Passives::PassiveState& p) { return typeid(p) == typeid(Passives::type); }                      \
    }
        KIND("analgesia", Analgesia),
        KIND("aoe_resistance", AoeResistance),
        KIND("bandit_bull_taunt", BanditBullTaunt),
        KIND("bandit_toxic_rage", BanditToxicRage),
        KIND("boss_toxic_immunity", BossToxicImmunity),
        KIND("deadly_explosion", DeadlyExplosion),
        KIND("deathproof", Deathproof),
        KIND("debuffer", Debuffer),
        KIND("deep_cleaning", DeepCleaning),
        KIND("disguise", Disguise),
        KIND("dissection", Dissection),
        KIND("diversion", Diversion),
        KIND("dont_attack_sleeping", DontAttackSleeping),
        KIND("dot_application", DotApplication),
        KIND("dot_resistance", DotResistance),
        KIND("electro_shield", ElectroShield),
        KIND("endurance_charge", EnduranceCharge),
        KIND("endurance_recovery", EnduranceRecovery),
        KIND("fatal_shot", FatalShot),
        KIND("feather_armor", FeatherArmor),
        KIND("guardian", Guardian),
        KIND("habit_to_target", HabitToTarget),
        KIND("melee_shield", MeleeShield),
        KIND("pet_protection", PetProtection),
        KIND("protection", Protection),
        KIND("pyromanie", Pyromanie),
        KIND("rabies", Rabies),
        KIND("rebound", Rebound),
        KIND("resurrection", Resurrection),
        KIND("regeneration", VampireRegeneration),
        KIND("robot_resistance", RobotResistance),
        KIND("second_wind", SecondWind),
        KIND("self_healing", SelfHealing),
        KIND("silence", Silence),
        KIND("slowdown_bullets", SlowdownBullets),
        KIND("slowing_poison", SlowingPoison),
        KIND("snake_agony", SnakeAgony),
        KIND("sudden_blow", SuddenBlow),
        KIND("superfatality", SuperFatality),
        KIND("superlucky", SuperLucky),
        KIND("taste_of_blood", TasteOfBlood),
        KIND("thick_skin", ThickSkin),
        KIND("thirst_revenge", ThirstRevenge),
        KIND("vivacity_charge", VivacityCharge),
#undef KIND
    };
    // The two sizes tie the table to the creator's own list. A newly registered kind fails the
    // second check until it gets a row here and both numbers are raised.
    ASSERT_EQ(table.size(), 44u);
    ASSERT_EQ(PassiveStateCreator::Kinds().size(), 44u);
    int index = 0;
    for (const auto& [kind, is] : table) {
        SCOPED_TRACE(kind);
        auto passive =
            PassiveStateCreator::Create(std::make_shared<DPassiveData>(kind, 1, EveryConstructorKey()), owner, index);
        EXPECT_TRUE(is(*passive));
        // The index moves on only here, after Create has received it, so the value compared is the
        // one passed in.
        EXPECT_EQ(passive->Index, index++);
        EXPECT_EQ(passive->ToString(), "[PassiveState: Kind=" + kind + ", Level=1]");
    }
    // Has to come before the next loop, which logs this very message on purpose.
    EXPECT_FALSE(logs.Contains(Engine::LogType::Error, "unknown passive"));

    // Kinds are compared exactly; FireImmunity and ManaBoost have none.
    for (const std::string kind : {"Rebound", "fire_immunity", "mana_boost"}) {
        // An unknown kind doesn't throw: it yields an EmptyPassive and leaves one trace, the error
        // in the log. A misspelt kind in the content therefore shows up as a passive that does
        // nothing.
        auto passive = PassiveStateCreator::Create(std::make_shared<DPassiveData>(kind, 1, VariadicArgs{}), owner, 0);
        EXPECT_NE(dynamic_cast<Passives::EmptyPassive*>(passive.get()), nullptr) << kind;
        EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "unknown passive " + kind)) << kind;
    }
    // A key read when the passive is made fails there, with the arguments' own text.
    try {
        PassiveStateCreator::Create(std::make_shared<DPassiveData>("rebound", 1, VariadicArgs{}), owner, 0);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "can't find probability in variadicArgs");
    }
}

// Levels 2, 0 and 1 give two passives with indexes 0 and 1: the entry of level 0 is dropped before
// numbering and leaves no gap, so an index is not a position in the fighter's data.
TEST_F(PassivesTest, OnlyPassivesAboveLevelZeroExistAndAreNumberedInOrder)
{
    auto owner = Stander(1, {3, 2});
    owner->passives = {std::make_shared<DPassiveData>("robot_resistance", 2, VariadicArgs{}),
                       std::make_shared<DPassiveData>("analgesia", 0, VariadicArgs{}),
                       std::make_shared<DPassiveData>("dot_resistance", 1, VariadicArgs{})};
    // Built directly, not through Prepare, because Prepare starts the loops and the Unset state
    // below could no longer be seen.
    PreparedBattle b(fixtures.Config({owner}, {Stander(2, {3, 3})}, 1));
    const auto& passives = b.Fighter(1).Passives();
    ASSERT_EQ(passives.size(), 2u);
    EXPECT_EQ(passives[0]->Kind(), "robot_resistance");
    EXPECT_EQ(passives[0]->Index, 0);
    EXPECT_EQ(passives[1]->Kind(), "dot_resistance");
    EXPECT_EQ(passives[1]->Index, 1);
    EXPECT_EQ(passives[0]->CurrentPState, Passives::PassiveState::PState::Unset);
    // Starting the loops is what activates the passives; building the battle only creates them.
    b.StartLoops();
    EXPECT_EQ(passives[0]->CurrentPState, Passives::PassiveState::PState::Activated);
    passives[1]->Dispose();
    EXPECT_EQ(passives[1]->CurrentPState, Passives::PassiveState::PState::Disposed);
}

// The lines lie at every multiple of the threshold share of the maximum health, here 25, 50 and 75
// of 100. 60 to 45 passes 50, while 45 to 30 stays between 50 and 25.
TEST_F(PassivesTest, AHealthLineIsCrossedOnlyFromAtOrAboveIt)
{
    auto b = Prepare("analgesia", {});
    CFighter& fighter = b->Fighter(3);
    struct Case {
        int before;
        int after;
        float threshold;
        bool crossed;
    };
    // The cases around 75 fix both ends: 76 to 75 counts because the hit reaches the line, and 75
    // to 74 counts because it starts on it. Two hits of one point can thus cross the same line
    // twice. A threshold of 0 has no lines, so it gives false.
    for (const Case& c : {Case{60, 45, 0.25f, true}, Case{45, 30, 0.25f, false}, Case{100, 80, 0.25f, false},
                          Case{76, 75, 0.25f, true}, Case{75, 74, 0.25f, true}, Case{74, 73, 0.25f, false},
                          Case{30, 20, 0.25f, true}, Case{60, 45, 0.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.before) + "->" + std::to_string(c.after));
        // The rule is asked after the hit: the fighter already holds the lower health, and the
        // health before is worked out by adding the damage back, so 45 with a damage of 15 means
        // 60 before.
        fighter.SetCharacteristics({}, c.after, {}, {}, {}, {});
        EXPECT_EQ(Passives::PassiveRules::CrossedHealthLine(fighter, c.threshold, c.before - c.after), c.crossed);
    }
    // An ally's line: at most the share after, above it before.
    fighter.SetCharacteristics({}, 25, {}, {}, {}, {});
    // The line is 30 of 100. 25 left after a damage of 10 means 35 before, so it is crossed.
    EXPECT_TRUE(Passives::PassiveRules::CrossedAllyLine(fighter, 0.3f, 10));
    fighter.SetCharacteristics({}, 15, {}, {}, {}, {});
    // 15 left after 10 means 25 before, already under the line, so an ally that stays low doesn't
    // trigger again.
    EXPECT_FALSE(Passives::PassiveRules::CrossedAllyLine(fighter, 0.3f, 10));
    fighter.SetCharacteristics({}, 30, {}, {}, {}, {});
    // Landing exactly on 30 from 31 counts as crossed.
    EXPECT_TRUE(Passives::PassiveRules::CrossedAllyLine(fighter, 0.3f, 1));
}

// Each shield takes a flat amount off, but never leaves less than its share of the incoming
// damage.
TEST_F(PassivesTest, AreaAndMeleeShieldsLowerTheDamageButKeepTheirShare)
{
    auto b = Prepare("aoe_resistance", {{"damage", 30}, {"min_damage_pct", 0.2f}});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(2);
    owner.SetCharacteristics({}, 100, 1000, {}, {}, {});
    // 100 - 30 = 70, well above the floor of 20.
    EXPECT_EQ(StateHit(enemy, owner, 100, {Tag::aoe}).Value(), 70);
    // 25 - 30 would be negative, so the floor of 20% applies: 25 * 0.2 = 5.
    EXPECT_EQ(StateHit(enemy, owner, 25, {Tag::aoe}).Value(), 5);
    EXPECT_EQ(StateHit(enemy, owner, 25).Value(), 25);

    auto c = Prepare("melee_shield", {{"damage", 10}, {"min_damage_pct", 0.5f}});
    CFighter& shielded = c->Fighter(1);
    shielded.SetCharacteristics({}, 100, 1000, {}, {}, {});
    EXPECT_EQ(StateHit(c->Fighter(2), shielded, 30, {Tag::ability, Tag::melee}).Value(), 20);
    // 12 - 10 leaves 2, below half of 12, so 6 gets through.
    EXPECT_EQ(StateHit(c->Fighter(2), shielded, 12, {Tag::ability, Tag::melee}).Value(), 6);
    EXPECT_EQ(StateHit(c->Fighter(2), shielded, 30, {Tag::ability, Tag::range}).Value(), 30);
}

// Lethal means a damage of at least the current health, 40 against 40 here. The hit is then cut to
// 1, so the owner keeps 39, not 1, while PureValue still tells the 40 that was dealt.
TEST_F(PassivesTest, DeathproofChecksOnlyALethalDamageAndLeavesItsPureValue)
{
    auto b = Prepare("deathproof", {{"probability", 1.0f}});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(2);
    owner.SetCharacteristics({}, 40, {}, {}, {}, {});
    std::size_t from = Draws(*b);
    EXPECT_EQ(StateHit(enemy, owner, 39).Value(), 39);
    EXPECT_TRUE(DrawsSince(*b, from).empty()) << "one point less than the health is no check";
    // The hit of 39 left one point of health, so the 40 must be restored before the lethal case.
    owner.SetCharacteristics({}, 40, {}, {}, {}, {});
    from = Draws(*b);
    const Damage saved = StateHit(enemy, owner, 40);
    // The check draws once even at a probability of 1, so changing the probability in content
    // doesn't change how many draws a battle makes here.
    EXPECT_EQ(DrawsSince(*b, from).size(), 1u);
    EXPECT_EQ(saved.Value(), 1);
    EXPECT_EQ(saved.PureValue(), 40);
    EXPECT_TRUE(saved.Tags.Has(Tag::deathproof));
    EXPECT_EQ(owner.Health(), 39);
    EXPECT_TRUE(b->Performer.Contains({"Message 1", "deathproof"}));
}

// The summon's part is rounded first and the owner takes the rest: 15 * 0.3 = 4.5 becomes 5, and
// 15 - 5 = 10. Unlike deathproof, the passive lowers PureValue too.
TEST_F(PassivesTest, PetProtectionMovesItsShareToASummon)
{
    auto b = Prepare("pet_protection", {{"damage_pct", 0.3f}});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(2);
    owner.SetCharacteristics({}, 100, 1000, {}, {}, {});
    std::size_t from = Draws(*b);
    EXPECT_EQ(StateHit(enemy, owner, 15, {Tag::ability}).Value(), 15) << "no summon";
    EXPECT_TRUE(DrawsSince(*b, from).empty());

    // The last argument makes the new fighter a summon of the owner. The passive looks for a
    // summon at the moment of the hit, so one that appears in mid-battle is used at once.
    auto summon = b->Battle->SpawnFighter(owner, "sm_wanderer", 1, Position{4, 1}, std::nullopt, std::nullopt, 1000,
                                          std::nullopt, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(summon);
    // Read before both hits below, so the final loss of exactly 5 also proves that the hit without
    // `ability` took nothing from the summon.
    const int summonHealth = summon->Health();
    EXPECT_EQ(StateHit(enemy, owner, 15).Value(), 15) << "without `ability`";
    const Damage shared = StateHit(enemy, owner, 15, {Tag::ability});
    EXPECT_EQ(shared.Value(), 10);
    EXPECT_EQ(shared.PureValue(), 10);
    EXPECT_EQ(summon->Health(), summonHealth - 5) << "4.5 rounds away from zero";
}

// Keeps a model of the passive's count in `expected` and compares it with the modifier the passive
// really adds. The model is needed because the number of tries inside Landed depends on the draws.
TEST_F(PassivesTest, HabitToTargetRaisesTheCriticalChanceOnATargetUntilACriticalHit)
{
    auto b = Prepare("habit_to_target", {{"crit_modificator", 0.1f}});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(2);
    CFighter& other = b->Fighter(4);
    enemy.SetCharacteristics({}, 1000, 1000, {}, {}, {});
    other.SetCharacteristics({}, 1000, 1000, {}, {}, {});
    float seen = 0;
    // The damages whose `seen` is compared start with a modifier of -1, so adding 1 here leaves
    // just what the passive contributed.
    subscriptions.push_back(owner.OnCalcApplyDamage([&](DamageCalcEvent& e) {
        seen = e.Damage().CriticalProbabilityModificator + 1.0f; // the handler of the test runs after the passive
    }));
    // Every ability hit on the target that is not critical counts, the tries that missed as well.
    float expected = 0;
    subscriptions.push_back(owner.OnAfterApplyDamage([&](Damage& d) {
        if (&d.Target() == &enemy) expected = d.IsCritial() ? 0.0f : expected + 0.1f;
    }));
    for (int i = 0; i < 3; ++i) Landed(owner, enemy, 1, Ability(), false);
    // Three landed hits give at least 0.3, more if some tries missed. The small margin absorbs the
    // rounding of repeated float additions.
    ASSERT_GE(expected, 0.3f - 1e-6f);
    // Copied because the probe is itself an ability hit on this target: its after-damage handler
    // changes `expected` again before the comparison.
    const float habit = expected;
    Damage probe(owner, enemy, 1, Ability());
    probe.CriticalProbabilityModificator = -1;
    probe.Apply();
    EXPECT_FLOAT_EQ(seen, habit);
    // Another target starts at nothing; a critical hit starts the count again for its target only.
    Damage first(owner, other, 1, Ability());
    first.CriticalProbabilityModificator = -1;
    first.Apply();
    EXPECT_FLOAT_EQ(seen, 0);
    Landed(owner, enemy, 1, Ability(), true);
    Damage after(owner, enemy, 1, Ability());
    after.CriticalProbabilityModificator = -1;
    after.Apply();
    EXPECT_FLOAT_EQ(seen, 0);
    // A damage without `ability` neither counts nor reads.
    StateHit(owner, enemy, 1);
    // The ability hit `after` was not critical and left a count of 0.1 on this target, so a
    // passive that ignored the missing tag would show 0.1 here, not 0.
    Damage plain(owner, enemy, 1, Tags::Create({Tag::melee}));
    plain.CriticalProbabilityModificator = -1;
    plain.Apply();
    EXPECT_FLOAT_EQ(seen, 0);
}

// The modifier a hit receives comes from the ranged hits before it, not from itself. StateHit
// lands whatever the dodge chance is, which keeps the count exact while the modifier grows.
TEST_F(PassivesTest, DisguiseMakesLandedRangedHitsHarderToRepeatAndADodgeStartsAgain)
{
    auto b = Prepare("disguise", {{"dodge_modificator", 0.15f}});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(2);
    owner.SetCharacteristics({}, 1000, 1000, {}, {}, {});
    float seen = 0;
    // Reads the modifier once the hit is done, so `seen` describes the latest hit. A melee hit
    // gets none, hence the 0 after the third hit.
    subscriptions.push_back(owner.OnAfterGetDamage([&](Damage& d) { seen = d.DoodgeProbabilityModificator; }));
    const auto ranged = Ability({Tag::range});
    StateHit(enemy, owner, 1, {Tag::ability, Tag::range});
    StateHit(enemy, owner, 1, {Tag::ability, Tag::range});
    StateHit(enemy, owner, 1, {Tag::ability, Tag::melee});
    EXPECT_FLOAT_EQ(seen, 0);
    StateHit(enemy, owner, 1, {Tag::ability, Tag::range});
    // Two ranged hits came before this one: 2 * 0.15 = 0.3.
    EXPECT_FLOAT_EQ(seen, 0.3f) << "the melee hit neither counts nor resets";
    // A dodge starts again.
    Damage dodged(enemy, owner, 1, ranged);
    dodged.DoodgeProbabilityModificator = std::numeric_limits<float>::infinity();
    dodged.MissProbabilityModificator = -1;
    // The damage made above is never applied, so the loop body runs at least once. An infinite
    // modifier favours a dodge, but a try may still end another way, hence the retries and the
    // ASSERT after them.
    for (int i = 0; i < 50 && dodged.Mode() != DamageMode::Dodge; ++i) {
        dodged = Damage(enemy, owner, 1, ranged);
        dodged.DoodgeProbabilityModificator = std::numeric_limits<float>::infinity();
        dodged.Apply();
    }
    ASSERT_EQ(dodged.Mode(), DamageMode::Dodge);
    StateHit(enemy, owner, 1, {Tag::ability, Tag::range});
    EXPECT_FLOAT_EQ(seen, 0) << "the dodge started again";

    // A pause forgets the count; the next activation subscribes afresh. Disposal ends it for good.
    auto& passive = *owner.TryGetPassive<Passives::Disguise>();
    StateHit(enemy, owner, 1, {Tag::ability, Tag::range});
    passive.Deactivate(false);
    passive.Activate();
    StateHit(enemy, owner, 1, {Tag::ability, Tag::range});
    StateHit(enemy, owner, 1, {Tag::ability, Tag::range});
    // The pause dropped the hits counted since the dodge, so only the first hit after it counts.
    // Had the two earlier ones been kept, this would be 3 * 0.15 = 0.45.
    EXPECT_FLOAT_EQ(seen, 0.15f);
    passive.Dispose();
    // Activating after a disposal has no effect, unlike activating after Deactivate: two ranged
    // hits in a row now leave the modifier at 0.
    passive.Activate();
    StateHit(enemy, owner, 1, {Tag::ability, Tag::range});
    StateHit(enemy, owner, 1, {Tag::ability, Tag::range});
    EXPECT_FLOAT_EQ(seen, 0);
}

// The enemy's priority is asked for first while it is awake, so the change to Low can come only
// from the sleep. A High priority stays as it is, which keeps a sleeping target that something
// else has marked as important.
TEST_F(PassivesTest, DontAttackSleepingLowersOnlyASleepingEnemyOfNormalPriority)
{
    auto b = Prepare("dont_attack_sleeping", {});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(2);
    EXPECT_EQ(owner.CalcMyTargetPriority(enemy, TargetPriority::Normal), TargetPriority::Normal);
    std::make_shared<States::Sleep>(owner, enemy, 5000)->Apply();
    EXPECT_EQ(owner.CalcMyTargetPriority(enemy, TargetPriority::Normal), TargetPriority::Low);
    EXPECT_EQ(owner.CalcMyTargetPriority(enemy, TargetPriority::High), TargetPriority::High);
}

// Endurance starts at 30, drops to 5, and one landed hit adds 10, giving 15. Battle time is never
// advanced, so the timed refill can't blur the numbers.
TEST_F(PassivesTest, AnalgesiaGivesEnduranceForALandedHit)
{
    auto b = Prepare("analgesia", {{"probability", 1.0f}, {"endurance", 10}});
    CFighter& owner = b->Fighter(1);
    owner.DecEndurance(25);
    std::size_t from = Draws(*b);
    Damage missed(b->Fighter(2), owner, 1, Ability());
    missed.MissProbabilityModificator = 1;
    // A miss can't be forced outright, so the hit is repeated until one occurs. The endurance
    // check after the loop relies on none of the tries having landed.
    for (int i = 0; i < 50 && missed.Mode() != DamageMode::Miss; ++i) {
        missed = Damage(b->Fighter(2), owner, 1, Ability());
        missed.MissProbabilityModificator = 1;
        missed.Apply();
    }
    ASSERT_EQ(missed.Mode(), DamageMode::Miss);
    EXPECT_EQ(owner.Endurance(), 5) << "a miss gives nothing";
    from = Draws(*b);
    StateHit(b->Fighter(2), owner, 1);
    EXPECT_EQ(owner.Endurance(), 15);
    // The state hit makes no draw, so this one is the passive's own probability check.
    EXPECT_EQ(DrawsSince(*b, from).size(), 1u);
    EXPECT_TRUE(b->Performer.Contains({"Additional 1 recovery_fx"}));
}

// The passive refuses the debuff and gives the owner a dodge or a critical chance state instead.
// The order of the steps matters, since each one relies on the rewards gained before it; time
// stands still, so none of them runs out.
TEST_F(PassivesTest, ReboundTurnsADispellableDebuffIntoTheRewardTheOwnerLacks)
{
    VariadicArgs args{{"probability", 1.0f},
                      {"dodge_duration", 2000},
                      {"dodge_factor", 0.2f},
                      {"crit_chance_duration", 2000},
                      {"crit_chance_factor", 0.2f}};
    auto b = Prepare("rebound", args);
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(2);
    // Positive states, states tagged dont_dispel and states already refused draw nothing.
    std::size_t from = Draws(*b);
    EXPECT_TRUE(std::make_shared<States::Speed>(enemy, owner, 1000, 0.1f)->Apply());
    auto undispellable = std::make_shared<States::Weakness>(enemy, owner, 1000, 0.1f);
    undispellable->AddTag(Tag::dont_dispel);
    EXPECT_TRUE(undispellable->Apply());
    {
        // The second argument puts this handler ahead of the passive's, so the passive meets a
        // state that is already rejected. The inner block ends the subscription, otherwise the
        // debuffs below would be refused by the test and not by the passive.
        auto refuse = owner.OnGetState([](State& state) { state.Reject(); }, 200);
        std::make_shared<States::Weakness>(enemy, owner, 1000, 0.1f)->Apply();
    }
    EXPECT_TRUE(DrawsSince(*b, from).empty());

    // Neither reward held: the check, then the choice.
    from = Draws(*b);
    // Apply returns false because the debuff itself was refused; the reward is a separate state.
    EXPECT_FALSE(std::make_shared<States::Weakness>(enemy, owner, 1000, 0.1f)->Apply());
    const auto labels = DrawsSince(*b, from);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].rfind("check:1:", 0), 0u) << labels[0];
    EXPECT_EQ(labels[1].find("check:"), std::string::npos) << "a plain draw: " << labels[1];
    const bool gotDodge = owner.HasState(StateKind::dodge);
    // Comparing the two flags for inequality means exactly one reward was given, whichever the
    // draw chose.
    EXPECT_NE(gotDodge, owner.HasState(StateKind::crit_chance));
    // One of them held: the other without a second draw; both held: a dodge.
    from = Draws(*b);
    std::make_shared<States::Weakness>(enemy, owner, 1000, 0.1f)->Apply();
    EXPECT_EQ(DrawsSince(*b, from).size(), 1u);
    EXPECT_TRUE(owner.HasState(StateKind::dodge) && owner.HasState(StateKind::crit_chance));
    const int dodges = owner.GetStatesCount<States::Dodge>();
    std::make_shared<States::Weakness>(enemy, owner, 1000, 0.1f)->Apply();
    EXPECT_EQ(owner.GetStatesCount<States::Dodge>(), dodges + 1);
    // The undispellable weakness from the start may still be held, so one is allowed; a second
    // would mean a refused debuff had been added after all.
    EXPECT_FALSE(owner.HasState(StateKind::weakness) && owner.GetStatesCount<States::Weakness>() > 1);
}

TEST_F(PassivesTest, StateGuards)
{
    // Periodic states may be refused by a check.
    auto b = Prepare("dot_resistance", {{"probability", 1.0f}});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(2);
    std::size_t from = Draws(*b);
    // This guard goes by the `dot` tag and not by the class of the state: the same poison without
    // the tag passes below.
    auto poison = std::make_shared<States::Poison>(enemy, owner, 1000, 3, 2);
    poison->AddTag(Tag::dot);
    EXPECT_FALSE(poison->Apply());
    EXPECT_EQ(DrawsSince(*b, from).size(), 1u);
    EXPECT_TRUE(std::make_shared<States::Poison>(enemy, owner, 1000, 3, 2)->Apply()) << "untagged, it passes";
    EXPECT_TRUE(std::make_shared<States::Weakness>(enemy, owner, 1000, 0.1f)->Apply());
    EXPECT_TRUE(b->Performer.Contains({"Message 1", "state_rejected"}));

    // The toxic boss refuses charms and disorientation, never a stun, and draws nothing.
    auto c = Prepare("boss_toxic_immunity", {});
    // `from` is taken anew because it now refers to the random of another battle.
    from = Draws(*c);
    EXPECT_FALSE(std::make_shared<States::Fascinated>(c->Fighter(2), c->Fighter(1), 1000)->Apply());
    EXPECT_FALSE(std::make_shared<States::Disorientation>(c->Fighter(2), c->Fighter(1))->Apply());
    EXPECT_TRUE(std::make_shared<States::Stun>(c->Fighter(2), c->Fighter(1), 1000)->Apply());
    EXPECT_TRUE(DrawsSince(*c, from).empty());

    // Robots refuse bleeding and poison only.
    auto r = Prepare("robot_resistance", {});
    CFighter& robot = r->Fighter(1);
    // Robots are guarded by the kind of state: neither of these carries the `dot` tag, yet both
    // are refused, while fire and electricity get through.
    EXPECT_FALSE(std::make_shared<States::Bleeding>(r->Fighter(2), robot, 1000, 3, 2)->Apply());
    EXPECT_FALSE(std::make_shared<States::Poison>(r->Fighter(2), robot, 1000, 3, 2)->Apply());
    EXPECT_TRUE(std::make_shared<States::Fire>(r->Fighter(2), robot, 1000, 3, 2)->Apply());
    EXPECT_TRUE(std::make_shared<States::Electrified>(r->Fighter(2), robot, 1000, 3, 2)->Apply());
}

// The passive answers a critical hit with a fire on its owner, which burns neighbouring enemies.
// While that fire lasts, further hits must not even reach the probability check.
TEST_F(PassivesTest, PyromanieBurnsOnceWhileItsFireLasts)
{
    VariadicArgs args{
        {"probability", 1.0f}, {"self_fire_period", 1000}, {"self_fire_periods_number", 3}, {"self_fire_damage", 4}};
    auto b = Prepare("pyromanie", args);
    CFighter& owner = b->Fighter(1);
    owner.SetCharacteristics({}, 1000, 1000, {}, {}, {});
    Landed(b->Fighter(2), owner, 1, Ability(), false);
    EXPECT_FALSE(owner.HasState(StateKind::self_fire)) << "only a critical hit";
    Landed(b->Fighter(2), owner, 1, Ability(), true);
    ASSERT_TRUE(owner.HasState(StateKind::self_fire));
    const std::size_t from = Draws(*b);
    StateHit(b->Fighter(2), owner, 1);
    Damage again(b->Fighter(2), owner, 1, Ability());
    again.CriticalProbabilityModificator = 1;
    again.Apply();
    // The ability hit makes draws of its own, so the test can't demand an empty list and looks
    // only for the label of the passive's check.
    for (const auto& label : DrawsSince(*b, from)) EXPECT_EQ(label.find("check:1:"), std::string::npos) << label;
    EXPECT_EQ(owner.GetStatesCount<States::SelfFire>(), 1);
    // Its neighbouring enemy burns at the period.
    const int before = b->Fighter(2).Health();
    b->Performer.Advance(1000);
    EXPECT_EQ(b->Fighter(2).Health(), before - 4);
}

// With lines at 25, 50 and 75, the hits 100 to 80 and 45 to 30 cross none, and 60 to 45 crosses
// 50. Health is set before each case, so the cases don't build on one another.
TEST_F(PassivesTest, RabiesDrawsPlainlyOnlyWhenAHitCrossesALine)
{
    VariadicArgs args{
        {"probability", 1.0f}, {"health_pct_threshold", 0.25f}, {"speed_factor", 0.3f}, {"speed_duration", 3000}};
    auto b = Prepare("rabies", args);
    CFighter& owner = b->Fighter(1);
    struct Case {
        int before;
        int hit;
        bool draws;
    };
    for (const Case& c : {Case{100, 20, false}, Case{45, 15, false}, Case{60, 15, true}}) {
        SCOPED_TRACE(c.before);
        owner.SetCharacteristics({}, c.before, {}, {}, {}, {});
        const std::size_t from = Draws(*b);
        // A state hit draws nothing, so the number of labels is exactly what the passive drew.
        StateHit(b->Fighter(2), owner, c.hit);
        const auto labels = DrawsSince(*b, from);
        ASSERT_EQ(labels.size(), c.draws ? 1u : 0u);
        if (c.draws) {
            EXPECT_EQ(labels[0].find("check:"), std::string::npos) << "a plain draw: " << labels[0];
        }
    }
    EXPECT_TRUE(owner.HasState(StateKind::speed));
}

// Sets up its own teams because the owner needs a strength and the battle needs a deck, whose card
// later acts as the applier of a hit.
TEST_F(PassivesTest, ElectroShieldAnswersOnlyACriticalHitOfAnEnemyFighter)
{
    auto owner = Stander(1, {3, 2});
    TestSupport::AddPassive(*owner, "electro_shield", {{"probability", 1.0f}, {"damage_factor", 0.5f}});
    owner->strength = 20;
    auto deck = std::make_shared<DOnyraData>(*fixtures.Deck("every_card"));
    PreparedBattle b(fixtures.Config({owner, Stander(3, {2, 2})}, {Stander(2, {3, 3})}, 5, false, deck));
    b.StartLoops();
    CFighter& shielded = b.Fighter(1);
    CFighter& enemy = b.Fighter(2);
    shielded.SetCharacteristics({}, 1000, 1000, {}, {}, {});
    enemy.SetCharacteristics({}, 1000, 1000, {}, {}, {});

    // A non-critical hit, a critical one by an ally and one by a special card draw nothing for the shield.
    Landed(enemy, shielded, 1, Ability(), false);
    Landed(b.Fighter(3), shielded, 1, Ability(), true);
    Landed(*b.Battle->GetOnyra()->Cards()[0], shielded, 1, Ability(), true);
    // Checked before the enemy's critical hit, since the performer's record keeps growing and
    // couldn't later tell which hit had raised the effect.
    EXPECT_FALSE(b.Performer.Contains({"Effect 1 electro_shield_fx"}));

    Landed(enemy, shielded, 1, Ability(), true);
    EXPECT_TRUE(b.Performer.Contains({"Effect 1 electro_shield_fx"}));
    std::vector<std::string> answers;
    // Subscribing after the critical hit is early enough: the effect shows at once, but the
    // shield's own damage arrives only as battle time advances. The filter on the applier keeps
    // other damage out.
    subscriptions.push_back(enemy.OnAfterGetDamage([&](Damage& d) {
        if (&d.Applier() == &shielded) answers.push_back(d.Tags.ToString());
    }));
    b.Performer.Advance(300);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], Passives::ElectroShield::DamageTags().ToString());
}

// No kind creates these two, so the test makes them directly and must also activate them itself.
// Both are declared after the battle and so are destroyed before it, while their owner still
// exists.
TEST_F(PassivesTest, TheTwoGuardsWithoutAKind)
{
    auto b = Prepare("analgesia", {});
    CFighter& owner = b->Fighter(3);
    CFighter& enemy = b->Fighter(2);
    auto fire = std::make_unique<Passives::FireImmunity>(
        std::make_shared<DPassiveData>(
            "fire_immunity", 1,
            VariadicArgs{{"probability", 1.0f}, {"heal", 5}, {"healing_period", 1000}, {"healing_periods_number", 2}}),
        owner, 0);
    fire->Activate();
    // The fire is refused and a healing state takes its place; the poison below shows that other
    // periodic states are let through.
    EXPECT_FALSE(std::make_shared<States::Fire>(enemy, owner, 1000, 3, 2)->Apply());
    EXPECT_TRUE(owner.HasState(StateKind::healing));
    EXPECT_TRUE(std::make_shared<States::Poison>(enemy, owner, 1000, 3, 2)->Apply());
    fire->Dispose();

    const float before = owner.ManaModifier();
    auto mana = std::make_unique<Passives::ManaBoost>(
        std::make_shared<DPassiveData>("mana_boost", 1, VariadicArgs{{"factor", 0.5f}}), owner, 0);
    mana->Activate();
    // Compared with the value read before, because the bonus is added to whatever modifier the
    // fighter has. Deactivating has to take the same amount off again.
    EXPECT_FLOAT_EQ(owner.ManaModifier(), before + 0.5f);
    mana->Deactivate(false);
    EXPECT_FLOAT_EQ(owner.ManaModifier(), before);
}
