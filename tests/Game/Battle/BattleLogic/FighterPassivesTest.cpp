/*
 * Tests passives by giving them to fighters in small battles, causing the event they react to, and
 * reading states, health and random draws afterwards. The fighters around the holder are mostly
 * standers, so the test itself decides who hits whom and when. Many tests note the number of draws
 * before an action and list the labels after it, which shows which checks were made and which were
 * skipped without a draw. Some passives act at once and others queue an action, so those tests
 * need the owner's next turn before the effect can be seen. Probabilities of 0.99 or 1 make the
 * effect all but certain.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Game/Battle/BattleLogic/Abilities/Pets.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/Passives/AbilityPassives.h"
#include "Game/Battle/BattleLogic/Passives/FighterPassives.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/States/StateUtils.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Battle/BattleLogic/Team.h"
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

class FighterPassivesTest : public TestSupport::PassivesFixture {};

// Shared by the two passives tested here that put rage on a fighter; Merge adds these to each
// one's own arguments.
const VariadicArgs rage{{"rage_duration", 3000}, {"rage_factor", 0.2f}};

// The first set is taken by value, so the additions go into a copy and the caller's arguments stay
// as they were.
VariadicArgs Merge(VariadicArgs args, const VariadicArgs& more)
{
    for (const auto& [key, value] : more) args.Set(key, value);
    return args;
}

} // namespace

TEST_F(FighterPassivesTest, ASureSecondWindReplacesEveryRest)
{
    auto fighter = fixtures.Fighter("melee", 1, {3, 2});
    TestSupport::AddPassive(*fighter, "second_wind", Merge({{"probability", 1.0f}, {"endurance_factor", 0.5f}}, rage));
    auto target = Stander(11, {3, 3});
    // The target has to last the whole 8000, since the fight must go on long enough for the
    // fighter to run out of endurance.
    target->maxHealth = 10000;
    auto b = Prepare({fighter}, {target});
    b->Performer.Advance(8000);
    EXPECT_GE(b->Performer.Count({"Shoot 1 second_wind"}), 1);
    // With a probability of 1 not one exhaustion may lead to a normal rest, so a single tired
    // animation or refill state in the journal is a failure.
    EXPECT_FALSE(b->Performer.Contains({"Animation 1 tired"}));
    EXPECT_FALSE(b->Performer.Contains({"AddState 1 refill_endurance"}));
    EXPECT_TRUE(b->Performer.Contains({"AddState 1 rage"}));
}

TEST_F(FighterPassivesTest, SelfHealingHealsAfterAnyDamageEventADodgedOneToo)
{
    auto b = Prepare({With(Stander(1, {3, 2}), "self_healing", {{"probability", 1.0f}, {"heal", 6}})},
                     {Stander(11, {3, 3})});
    CFighter& owner = b->Fighter(1);
    // Health is lowered first so that there is room for the healing to show.
    owner.SetCharacteristics({}, 50, {}, {}, {}, {});
    // This damage is never applied. It only gives the loop a variable whose mode can be tested
    // before the first try.
    Damage dodged(b->Fighter(11), owner, 10, Tags::Create({Tag::ability}));
    // One try may end in something other than a dodge even with the raised chance, so it is
    // repeated up to 50 times. The assertion below tells a dodge from running out of tries.
    for (int i = 0; i < 50 && dodged.Mode() != DamageMode::Dodge; ++i) {
        dodged = Damage(b->Fighter(11), owner, 10, Tags::Create({Tag::ability}));
        dodged.DoodgeProbabilityModificator = std::numeric_limits<float>::infinity();
        dodged.Apply();
    }
    ASSERT_EQ(dodged.Mode(), DamageMode::Dodge);
    // A dodge on the first try leaves 50 + 6 = 56. A plain hit of 10 before it would cost 4 net,
    // since that hit is followed by healing too.
    EXPECT_GT(owner.Health(), 50);
}

TEST_F(FighterPassivesTest, SilenceTriesOnlyATargetNotYetSilenced)
{
    auto b = Prepare({With(Stander(1, {3, 2}), "silence", {{"probability", 0.99f}, {"silence_duration", 2000}})},
                     {Stander(11, {3, 3})});
    auto& silence = *b->Fighter(1).TryGetPassive<Passives::Silence>();
    CFighter& enemy = b->Fighter(11);
    std::size_t from = Draws(*b);
    silence.Apply(enemy);
    const auto labels = DrawLabels(b->Config->Random(), from);
    // Exactly one draw means one check for one target. Searching backwards from position 0 is a
    // test of how the label begins, so the drawn value that follows does not matter.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].rfind("check:0.99:CanApplyState:1 ", 0), 0u) << labels[0];
    ASSERT_TRUE(enemy.HasState(StateKind::silence));
    from = Draws(*b);
    silence.Apply(enemy);
    // A target that is already silenced must cost no draw at all. An extra one would shift every
    // later random outcome of a battle with the same seed.
    EXPECT_TRUE(DrawLabels(b->Config->Random(), from).empty());
}

TEST_F(FighterPassivesTest, SlowdownBulletsAndSuddenBlowActOnTheOwnersHits)
{
    VariadicArgs slow{{"slowdown_probability", 0.99f}, {"slowdown_duration", 2000}, {"slowdown_factor", 0.2f}};
    VariadicArgs blow{{"probability", 1.0f}, {"vulnerability_duration", 2000}, {"vulnerability_factor", 0.2f}};
    auto b = Prepare({With(With(Stander(1, {3, 2}), "slowdown_bullets", slow), "sudden_blow", blow)},
                     {Stander(11, {3, 3}), Stander(12, {4, 4})});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(11);
    // Plenty of health keeps the enemy alive, so that what is checked is the states and not a
    // death.
    enemy.SetCharacteristics({}, 1000, 1000, {}, {}, {});
    // This hit carries no bullet tag. Sudden blow reacts to it all the same, which leaves the
    // enemy vulnerable for the second hit.
    Landed(owner, enemy, 1, Tags::Create({Tag::ability}), false);
    EXPECT_FALSE(enemy.HasState(StateKind::slowdown)) << "only bullets slow";
    EXPECT_TRUE(enemy.HasState(StateKind::vulnerability));
    const std::size_t from = Draws(*b);
    Landed(owner, enemy, 1, Tags::Create({Tag::ability, Tag::bullet}), false);
    EXPECT_TRUE(enemy.HasState(StateKind::slowdown));
    // The two passives can be told apart by their labels: the blow checks with 1 and the slowdown
    // with 0.99. Giving both the same probability would make this search useless.
    for (const auto& label : DrawLabels(b->Config->Random(), from))
        EXPECT_EQ(label.find("check:1:"), std::string::npos) << "no blow while vulnerable: " << label;
}

TEST_F(FighterPassivesTest, TheSlowingPoisonTiesItsSlowdownToThePoison)
{
    auto naga = Stander(1, {3, 2});
    TestSupport::AddPassive(*naga, "slowing_poison", {{"probability", 1.0f}, {"slowdown_factor", 0.2f}});
    auto b = Prepare({naga}, {Stander(11, {3, 3})});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(11);
    VariadicArgs poison{
        {"poison_probability", 0.99f}, {"poison_periods_number", 2}, {"poison_period", 1000}, {"poison_damage", 3}};
    const std::size_t from = Draws(*b);
    Pets::ApplyNagaPoison(owner, enemy, poison);
    const auto labels = DrawLabels(b->Config->Random(), from);
    // The poison is checked first and the slowdown second, each with one draw. The second label
    // has nothing between its colon and the space, as that check carries no name.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].rfind("check:0.99:CanApplyState:1 ", 0), 0u) << labels[0];
    EXPECT_EQ(labels[1].rfind("check:1: ", 0), 0u) << labels[1];
    EXPECT_TRUE(enemy.HasState(StateKind::poison));
    EXPECT_TRUE(enemy.HasState(StateKind::slowdown));
    // Two periods of 1000 end at 2000, so 2100 is just past the last tick. The slowdown was given
    // no duration of its own and must be gone by then.
    b->Performer.Advance(2100);
    EXPECT_FALSE(enemy.HasState(StateKind::poison));
    EXPECT_FALSE(enemy.HasState(StateKind::slowdown)) << "it ends with the poison";
    // Without the probability nothing is drawn.
    const std::size_t later = Draws(*b);
    // Empty arguments hold no poison probability, so the call must return before it draws
    // anything.
    Pets::ApplyNagaPoison(owner, enemy, {});
    EXPECT_EQ(Draws(*b), later);
}

TEST_F(FighterPassivesTest, SnakeAgonyHealsTheOwnerAndItsNeighboursForEveryEnemyDeath)
{
    VariadicArgs args{
        {"probability", 1.0f}, {"healing_periods_number", 2}, {"healing_period", 1000}, {"healing_heal", 4}};
    // Fighter 2 stands next to the owner and fighter 3 does not, which gives the healing one ally
    // to reach and one to leave out.
    auto b = Prepare({With(Stander(1, {3, 2}), "snake_agony", args), Stander(2, {3, 1}), Stander(3, {1, 4})},
                     {Stander(11, {3, 5}), Stander(12, {4, 5}), Stander(13, {5, 5})});
    CFighter& owner = b->Fighter(1);
    auto summon = b->Battle->SpawnFighter(b->Fighter(11), "sm_wanderer", 1, Position{2, 6}, std::nullopt, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    auto start = b->Battle->SpawnedFighterStart(summon, b->Fighter(11).StopToken());
    // The summon gets time to finish appearing before it is slain, so that its death is an
    // ordinary one.
    b->Performer.Advance(600);
    Slay(*summon, owner);
    b->Performer.Advance(1200);
    EXPECT_EQ(owner.ScheduledActionsCount(), 0) << "a summon's death is no reason";
    Slay(b->Fighter(12), owner);
    Slay(b->Fighter(13), owner);
    b->Performer.Advance(1200);
    // Each enemy death queues its own action, so two deaths give two. Nobody is healed yet; that
    // waits for the owner's next turn.
    EXPECT_EQ(owner.ScheduledActionsCount(), 2);
    NextTurn(*b, owner, 700);
    EXPECT_TRUE(owner.HasState(StateKind::healing));
    EXPECT_TRUE(b->Fighter(2).HasState(StateKind::healing));
    EXPECT_FALSE(b->Fighter(3).HasState(StateKind::healing)) << "not a neighbour";
}

TEST_F(FighterPassivesTest, ASuperFatalityRepeatsAKillingFatalityOnlyWithTheFatality)
{
    // Without its repeat probability the passive hooks nothing.
    auto wolf = TestSupport::OwnAbilities(fixtures.Fighter("pet_wolf", 1, {3, 2}));
    TestSupport::ClearPassives(*wolf);
    TestSupport::AddPassive(*wolf, "superfatality", {{"crit_chance_probability", 0.0f}});
    auto quiet = Prepare({wolf}, {Stander(11, {3, 3})});
    // The blow kills and carries both tags, so the missing repeat probability is the only reason
    // for nothing to be queued.
    StateHit(quiet->Fighter(1), quiet->Fighter(11), 1000, {Tag::ability, Tag::fatality});
    EXPECT_EQ(quiet->Fighter(1).ScheduledActionsCount(), 0);

    // A landed killing blow tagged ability and fatality repeats the fatality at once.
    auto hunter = TestSupport::OwnAbilities(fixtures.Fighter("pet_wolf", 1, {3, 2}));
    TestSupport::ClearPassives(*hunter);
    TestSupport::KeepUltimates(*hunter, {"fatality"});
    TestSupport::AddPassive(*hunter, "superfatality",
                            {{"repeat_probability", 1.0f}, {"crit_chance_probability", 0.0f}});
    // The second enemy keeps the battle undecided after the first one dies and gives the repeated
    // fatality someone to strike.
    auto b = Prepare({hunter}, {Stander(11, {3, 3}), Stander(12, {3, 4})});
    CFighter& owner = b->Fighter(1);
    // The subscription is kept in a member that outlives the test body, so the counter is shared
    // and captured by value; a reference to a local could be left dangling.
    auto repeats = std::make_shared<int>(0);
    subscriptions.push_back(owner.TryGetPassive<Passives::SuperFatality>()->OnExecute().Subscribe(
        [repeats](Passives::PassiveState* const&) { ++*repeats; }));
    const std::size_t from = Draws(*b);
    Landed(owner, b->Fighter(11), 1000, Tags::Create({Tag::ability, Tag::fatality}), false);
    const auto labels = DrawLabels(b->Config->Random(), from);
    EXPECT_NE(std::find_if(labels.begin(), labels.end(),
                           [](const std::string& l) { return l.rfind("check:1:superfatality ", 0) == 0; }),
              labels.end());
    // The repeat is only queued at this point. It runs on the owner's next turn, which is why the
    // execution count is read after that.
    ASSERT_EQ(owner.ScheduledActionsCount(), 1);
    NextTurn(*b, owner, 1500);
    EXPECT_EQ(*repeats, 1);
    EXPECT_TRUE(b->Performer.Contains({"Shoot 1 fatality"}));
    // The text after the check is evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(b->Performer.Errors.empty()) << "a cooldown started again would fail: " << b->Performer.Errors.front();

    // Without the fatality among its ultimates the repeat does nothing (and does not fail the fighter).
    auto lonely = TestSupport::OwnAbilities(fixtures.Fighter("pet_wolf", 1, {3, 2}));
    TestSupport::ClearPassives(*lonely);
    TestSupport::KeepUltimates(*lonely, {});
    TestSupport::AddPassive(*lonely, "superfatality", {{"repeat_probability", 1.0f}});
    auto c = Prepare({lonely}, {Stander(11, {3, 3}), Stander(12, {3, 4})});
    CFighter& alone = c->Fighter(1);
    auto none = std::make_shared<int>(0);
    subscriptions.push_back(alone.TryGetPassive<Passives::SuperFatality>()->OnExecute().Subscribe(
        [none](Passives::PassiveState* const&) { ++*none; }));
    Landed(alone, c->Fighter(11), 1000, Tags::Create({Tag::ability, Tag::fatality}), false);
    // The action is queued even though there is no fatality to repeat; the lack of it shows only
    // when the action runs.
    ASSERT_EQ(alone.ScheduledActionsCount(), 1);
    NextTurn(*c, alone, 1500);
    // The execution event stays silent too, so a listener is not told of a repeat that did not
    // take place.
    EXPECT_EQ(*none, 0);
    EXPECT_TRUE(c->Performer.Errors.empty()) << c->Performer.Errors.front();
    EXPECT_TRUE(alone.IsAlive());
}

TEST_F(FighterPassivesTest, SuperLuckyNeedsACriticalBasicAttack)
{
    VariadicArgs args{{"lucky_probability", 1.0f}, {"lucky_duration", 3000}, {"lucky_factor", 0.2f}};
    auto b = Prepare({With(Stander(1, {3, 2}), "superlucky", args)}, {Stander(11, {3, 3})});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(11);
    enemy.SetCharacteristics({}, 1000, 1000, {}, {}, {});
    // The three hits change one condition at a time: critical but not a basic attack, basic attack
    // but not critical, then both. Only the last may bring the state.
    Landed(owner, enemy, 1, Tags::Create({Tag::ability}), true);
    EXPECT_FALSE(owner.HasState(StateKind::lucky)) << "an ultimate's critical hit does not count";
    Landed(owner, enemy, 1, Tags::Create({Tag::ability, Tag::default_ability}), false);
    EXPECT_FALSE(owner.HasState(StateKind::lucky));
    Landed(owner, enemy, 1, Tags::Create({Tag::ability, Tag::default_ability}), true);
    EXPECT_TRUE(owner.HasState(StateKind::lucky));
}

TEST_F(FighterPassivesTest, TasteOfBloodHealsOnEveryBleedingTickOfAnEnemy)
{
    auto b = Prepare({With(Stander(1, {3, 2}), "taste_of_blood", {{"health", 5}})}, {Stander(11, {3, 3})});
    CFighter& owner = b->Fighter(1);
    owner.SetCharacteristics({}, 50, {}, {}, {}, {});
    // The poison has the same period, number of ticks and damage as the bleeding below, so the
    // kind of state is the only difference. By 1100 it has ticked once.
    std::make_shared<States::Poison>(owner, b->Fighter(11), 1000, 2, 3)->Apply();
    b->Performer.Advance(1100);
    EXPECT_EQ(owner.Health(), 50) << "poison is not blood";
    std::make_shared<States::Bleeding>(owner, b->Fighter(11), 1000, 2, 3)->Apply();
    b->Performer.Advance(2100);
    // Two bleeding ticks of 5 would give 60, and the check accepts 58 or more. One tick alone
    // stops at 55 and fails.
    EXPECT_GE(owner.Health(), 50 + 2 * 5 - 2);
}

TEST_F(FighterPassivesTest, ThickSkinLowersRangedAbilityDamage)
{
    auto b = Prepare({With(Stander(1, {3, 2}), "thick_skin", {{"shield_damage", 5}, {"shield_min_damage_pct", 0.3f}})},
                     {Stander(11, {3, 3})});
    CFighter& owner = b->Fighter(1);
    owner.SetCharacteristics({}, 1000, 1000, {}, {}, {});
    // 20 less 5 is 15, well above the floor of 0.3 * 20 = 6, so the full reduction applies.
    EXPECT_EQ(StateHit(b->Fighter(11), owner, 20, {Tag::ability, Tag::range}).Value(), 15);
    EXPECT_EQ(StateHit(b->Fighter(11), owner, 6, {Tag::ability, Tag::range}).Value(), 1) << "30 % of 6, cut down";
    // The same 20 with the melee tag goes through whole, which shows that the range tag is what
    // the shield looks for.
    EXPECT_EQ(StateHit(b->Fighter(11), owner, 20, {Tag::ability, Tag::melee}).Value(), 20);
}

TEST_F(FighterPassivesTest, ThirstRevengeCountsEveryFallenAllyOnceAcrossRests)
{
    auto b = Prepare(
        {With(Stander(1, {3, 2}), "thirst_revenge", {{"damage_factor", 0.5f}}), Stander(2, {2, 2}), Stander(3, {4, 2})},
        {Stander(11, {3, 3})});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(11);
    enemy.SetCharacteristics({}, 10000, 10000, {}, {}, {});
    auto& passive = *owner.TryGetPassive<Passives::ThirstRevenge>();
    Slay(b->Fighter(2), enemy);
    // The fallen ally is not expected in the count at the moment of the blow, so each death here
    // is given time before the number is read.
    b->Performer.Advance(1200);
    EXPECT_EQ(passive.DiedAllies(), 1);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "un_dog need thirst_revenge_fx"));
    // Raised and fallen again: still once. A summon never counts. A rest keeps the count.
    b->Fighter(2).Resurrect(10);
    b->Performer.Advance(700);
    // The same fighter dies a second time. Counting deaths instead of fighters would give 2 here.
    Slay(b->Fighter(2), enemy);
    b->Performer.Advance(1200);
    auto summon = b->Battle->SpawnFighter(owner, "sm_wanderer", 1, Position{3, 1}, std::nullopt, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    auto start = b->Battle->SpawnedFighterStart(summon, owner.StopToken());
    b->Performer.Advance(600);
    // The summon belongs to the owner's own team, so its death would count if summons were not
    // left out.
    Slay(*summon, enemy);
    b->Performer.Advance(1200);
    EXPECT_EQ(passive.DiedAllies(), 1);
    // Switching the passive off and on again stands for a rest. Were the count lost here, the next
    // death would bring it to 1 and not to 2.
    passive.Deactivate(false);
    passive.Activate();
    Slay(b->Fighter(3), enemy);
    b->Performer.Advance(1200);
    EXPECT_EQ(passive.DiedAllies(), 2);
    // Two fallen allies at 0.5 double the damage.
    const Damage doubled = Landed(owner, enemy, 10, Tags::Create({Tag::ability}), false);
    EXPECT_EQ(doubled.Value(), 20);
}

TEST_F(FighterPassivesTest, VampireRegenerationHealsARoundedShareOnEveryRefillTick)
{
    struct Case {
        int heal;
        int refill;
        int perTick;
    };
    // The three rows agree with heal divided by refill time and rounded to the nearest whole
    // number: 1000 / 3000 is 0.33 and gives 0, 2500 / 2000 is 1.25 and gives 1, 3000 / 2000 is 1.5
    // and gives 2.
    for (const Case& c : {Case{1000, 3000, 0}, Case{2500, 2000, 1}, Case{3000, 2000, 2}}) {
        SCOPED_TRACE(c.heal);
        auto vampire = With(Stander(1, {3, 2}), "regeneration", {{"heal", c.heal}});
        vampire->enduranceRefillTime = c.refill;
        auto b = Prepare({vampire}, {Stander(11, {3, 3})});
        auto& passive = *b->Fighter(1).TryGetPassive<Passives::VampireRegeneration>();
        EXPECT_EQ(passive.HealValue(), c.perTick);
        b->Fighter(1).SetCharacteristics({}, 50, {}, {}, {}, {});
        // One call is one refill tick and heals once, so the rows end at 50, 51 and 52. The first
        // shows that a share rounded to 0 heals nothing.
        b->Fighter(1).RefillEndurance(10);
        EXPECT_EQ(b->Fighter(1).Health(), 50 + c.perTick);
    }
}

TEST_F(FighterPassivesTest, VivacityChargeNeedsTwoAlliesAndActsAgainAfterARestCutItsCooldown)
{
    VariadicArgs args = Merge({{"probability", 1.0f}, {"cooldown", 6000}}, rage);
    auto b = Prepare({With(Stander(1, {3, 2}), "vivacity_charge", args), Stander(2, {2, 2})}, {Stander(11, {3, 5})});
    CFighter& owner = b->Fighter(1);
    NextTurn(*b, owner);
    EXPECT_FALSE(b->Performer.Contains({"Shoot 1 vivacity_charge"})) << "one ally is not enough";

    auto c = Prepare({With(Stander(1, {3, 2}), "vivacity_charge", args), Stander(2, {2, 2}), Stander(3, {4, 2})},
                     {Stander(11, {3, 5})});
    CFighter& charger = c->Fighter(1);
    auto& passive = *charger.TryGetPassive<Passives::VivacityCharge>();
    c->Performer.Advance(1000); // its first turn
    EXPECT_EQ(c->Performer.Count({"Shoot 1 vivacity_charge"}), 1);
    // Either ally may receive the rage, so the check accepts both and does not depend on the seed.
    EXPECT_TRUE(c->Fighter(2).HasState(StateKind::rage) || c->Fighter(3).HasState(StateKind::rage));

    EXPECT_TRUE(passive.InCooldown());
    // The turn comes well inside the cooldown of 6000, so the probability of 1 must not be enough
    // to act again.
    NextTurn(*c, charger);
    EXPECT_EQ(c->Performer.Count({"Shoot 1 vivacity_charge"}), 1) << "in its cooldown";
    // A rest during the cooldown ends it; the next activation starts afresh.
    passive.Deactivate(false);
    passive.Activate();
    EXPECT_FALSE(passive.InCooldown());
    // Acting again shows that the passive is ready at once after the rest, without waiting out
    // what was left of the old cooldown.
    NextTurn(*c, charger);
    EXPECT_EQ(c->Performer.Count({"Shoot 1 vivacity_charge"}), 2);
    // Waits out the cooldown begun by the second use. A third use shows that a cooldown started
    // after the rest still ends by itself.
    c->Performer.Advance(6000);
    NextTurn(*c, charger);
    EXPECT_EQ(c->Performer.Count({"Shoot 1 vivacity_charge"}), 3);
}

TEST_F(FighterPassivesTest, DotApplicationDealsTheRestOfNegativePeriodicDamageAtOnce)
{
    auto b = Prepare({With(Stander(1, {3, 2}), "dot_application", {{"probability", 1.0f}})}, {Stander(11, {3, 3})});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(11);
    auto& passive = *owner.TryGetPassive<Passives::DotApplication>();
    auto executions = std::make_shared<int>(0);
    subscriptions.push_back(
        passive.OnExecute().Subscribe([executions](Passives::PassiveState* const&) { ++*executions; }));
    passive.TryApply(enemy);
    EXPECT_EQ(*executions, 1) << "also with nothing to finish";

    // The two states have the same timing and damage, so only their kind can explain why one is
    // finished early and the other is kept.
    auto poison = std::make_shared<States::Poison>(owner, enemy, 1000, 5, 10);
    poison->Apply();
    auto fire = std::make_shared<States::SelfFire>(enemy, enemy, 1000, 5, 10);
    fire->Apply();
    b->Performer.Advance(2100);
    // Health is read after two ticks of each state. No time passes between this and the next
    // reading, so the loss comes from the passive alone.
    const int health = enemy.Health();
    passive.TryApply(enemy);
    EXPECT_EQ(enemy.Health(), health - 30) << "3 ticks of 10 left";
    // The poison must be gone once its remaining damage has been dealt, or its last three ticks
    // would hurt the enemy a second time.
    EXPECT_FALSE(poison->IsApplied());
    EXPECT_TRUE(fire->IsApplied()) << "a positive one is left alone";
}

TEST_F(FighterPassivesTest, DeepCleaningDispelsUpToItsNumberAndNeverWhatCannotBeDispelled)
{
    auto b = Prepare({With(Stander(1, {3, 2}), "deep_cleaning", {{"probability", 1.0f}, {"states_number", 2}})},
                     {Stander(11, {3, 3})});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(11);
    auto& passive = *owner.TryGetPassive<Passives::DeepCleaning>();
    auto weak = std::make_shared<States::Weakness>(enemy, owner, 10000, 0.1f);
    weak->Apply();
    auto stuck = std::make_shared<States::Weakness>(enemy, owner, 10000, 0.1f);
    // The tag is added before the state is applied, so it is in place from the moment the owner
    // holds it.
    stuck->AddTag(Tag::cant_dispel);
    stuck->Apply();
    const std::size_t from = Draws(*b);
    passive.Apply(owner);
    EXPECT_EQ(DrawLabels(b->Config->Random(), from).size(), 1u) << "the check; one candidate is taken without a draw";
    // The limit is 2, but only one of the two states may be dispelled. The passive takes what it
    // can and leaves the tagged one, although that leaves the number unfilled.
    EXPECT_FALSE(weak->IsApplied());
    EXPECT_TRUE(stuck->IsApplied());

    // Finishing periodic states the fighter does not hold changes nothing.
    EXPECT_TRUE(StateUtils::FinishDotStates<States::Poison>(owner, 1).empty());
}
