/*
 * Plays small prepared battles in which one fighter owns the passive under test, and checks when
 * it queues an action, whom it affects and what it spends. The usual path is to set health or
 * endurance, cause a hit or a death, read ScheduledActionsCount, let NextTurn run the queue, then
 * look at the performer's record and the fighters' states. Probabilities are 0 or 1, so outcomes
 * do not hang on luck, and a mark taken with Draws shows whether a random check was made at all.
 * Tests move time on themselves, so each expectation depends on the advances before it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/Passives/AllyPassives.h"
#include "Game/Battle/BattleLogic/Passives/DeathPassives.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Common/Hexes/HexBoard.h"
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

class AllyPassivesTest : public TestSupport::PassivesFixture {
protected:
    using PassivesFixture::Landed;
    // A member of this name would hide the inherited overloads, which is why the using-declaration
    // stands above it. This one supplies the ability tag and leaves only the value and the
    // critical flag to the test.
    static Damage Landed(Fighter& applier, CFighter& target, int value, bool critical)
    {
        return Landed(applier, target, value, Tags::Create({Tag::ability}), critical);
    }
    // Subscribes a new counter to the passive's OnExecute and returns its index for Count. The
    // owner must have the passive, since the lookup result is used unchecked, and executions
    // before this call are not counted.
    template <class T>
    int Executions(CFighter& owner)
    {
        auto counter = std::make_shared<int>(0);
        subscriptions.push_back(
            owner.TryGetPassive<T>()->OnExecute().Subscribe([counter](Passives::PassiveState* const&) { ++*counter; }));
        counters.push_back(counter);
        return static_cast<int>(counters.size()) - 1;
    }
    int Count(int counter) const { return *counters[static_cast<std::size_t>(counter)]; }

    // The callback and this list share ownership of each counter, so growth of the list moves only
    // pointers and the int a callback increments stays where it is. Nothing is removed, which
    // keeps the indexes valid.
    std::vector<std::shared_ptr<int>> counters;
};

// Three periods of 4 give back 12 in all: an ally with 6 of 30 endurance ends at 18, or 60 %. The
// cooldown is longer than the three periods together, so the first recovery is over before a
// second can begin.
const VariadicArgs recovery{
    {"recovery_period", 1000}, {"recovery_periods_number", 3}, {"recovery_value", 4}, {"cooldown", 5000}};

} // namespace

TEST_F(AllyPassivesTest, EnduranceRecoveryHelpsTheMostTiredAllyBelowHalfThenCoolsDown)
{
    auto b = Prepare({With(Stander(1, {3, 2}), "endurance_recovery", recovery), Stander(2, {2, 2}), Stander(3, {4, 2}),
                      Stander(4, {3, 1})},
                     {Stander(11, {3, 5})});
    CFighter& owner = b->Fighter(1);
    const int executed = Executions<Passives::EnduranceRecovery>(owner);
    // Full endurance is 30 here, so the three allies are left with 12, 6 and 15. The lowest one
    // below half should be chosen, not the first in the list.
    b->Fighter(2).DecEndurance(18); // 40 %
    b->Fighter(3).DecEndurance(24); // 20 %
    b->Fighter(4).DecEndurance(15); // exactly 50 %: never
    NextTurn(*b, owner);
    EXPECT_TRUE(b->Performer.Contains({"Shoot 1 endurance_recovery"}));
    EXPECT_TRUE(b->Fighter(3).HasState(StateKind::endurance_recovery));
    EXPECT_FALSE(b->Fighter(2).HasState(StateKind::endurance_recovery));
    EXPECT_EQ(Count(executed), 1);
    b->Performer.Advance(1600);
    // 24 of 30 were taken, leaving 6, and two of the three recovery periods have passed by now.
    EXPECT_EQ(b->Fighter(3).Endurance(), 6 + 4 + 4);

    // However tired the allies are, nothing before the cooldown has passed.
    for (int turn = 0; turn < 3; ++turn) NextTurn(*b, owner);
    EXPECT_EQ(b->Performer.Count({"Shoot 1 endurance_recovery"}), 1);
    b->Performer.Advance(2500);
    NextTurn(*b, owner);
    EXPECT_EQ(b->Performer.Count({"Shoot 1 endurance_recovery"}), 2);
    EXPECT_TRUE(b->Fighter(2).HasState(StateKind::endurance_recovery)) << "the 3rd is back above 40 %";

    // A pause cancels the cooldown: the next activation starts without one.
    auto& passive = *owner.TryGetPassive<Passives::EnduranceRecovery>();
    passive.Deactivate(false);
    passive.Activate();
    // Another 15 takes the 4th fighter below the half line it stood on exactly, so there is an
    // ally in need when the passive is active again. A third shot at once shows that the old
    // cooldown is gone.
    b->Fighter(4).DecEndurance(15);
    NextTurn(*b, owner);
    EXPECT_EQ(b->Performer.Count({"Shoot 1 endurance_recovery"}), 3);
}

TEST_F(AllyPassivesTest, GuardianTauntsForAnAllyCrossingItsLineAndMayQueueWithoutLimit)
{
    VariadicArgs args{{"ally_health_pct", 0.3f}, {"taunt_probability", 1.0f}, {"taunt_duration", 2000}};
    auto b = Prepare({With(Stander(1, {3, 2}), "guardian", args), Stander(2, {2, 2}), Stander(3, {4, 2})},
                     {Stander(11, {3, 5})});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(11);
    // Health is out of 100 here, so these numbers read as percentages against the 0.3 line. The
    // 2nd fighter starts above it and the 3rd already below.
    b->Fighter(2).SetCharacteristics({}, 35, {}, {}, {}, {});
    b->Fighter(3).SetCharacteristics({}, 25, {}, {}, {}, {});
    std::size_t from = Draws(*b);
    StateHit(enemy, b->Fighter(3), 10); // 25 % -> 15 %: no line crossed
    StateHit(enemy, owner, 90);         // the owner itself never counts
    // No draw at all, even with a probability of 1, shows that the health line and the owner are
    // ruled out before chance is consulted.
    EXPECT_TRUE(DrawLabels(b->Config->Random(), from).empty());
    EXPECT_EQ(owner.ScheduledActionsCount(), 0);

    StateHit(enemy, b->Fighter(2), 10); // 35 % -> 25 %
    // The 3rd fighter was left at 15 and has to be lifted above 30 first, because a hit counts
    // only when it takes health from above the line to below it.
    b->Fighter(3).SetCharacteristics({}, 40, {}, {}, {}, {});
    StateHit(enemy, b->Fighter(3), 15); // 40 % -> 25 %
    EXPECT_EQ(owner.ScheduledActionsCount(), 2) << "each qualifying hit queues one more";
    NextTurn(*b, owner);
    EXPECT_TRUE(b->Performer.Contains({"Shoot 1 guardian"}));
    EXPECT_TRUE(owner.HasState(StateKind::taunt));
    NextTurn(*b, owner);
    EXPECT_EQ(b->Performer.Count({"Shoot 1 guardian"}), 2);
}

TEST_F(AllyPassivesTest, ProtectionWaitsForOneActionAtATime)
{
    VariadicArgs args{{"ally_health_pct", 0.4f},
                      {"protected_probability", 1.0f},
                      {"protected_duration", 3000},
                      {"protected_factor", 0.5f}};
    auto b = Prepare({With(Stander(1, {3, 2}), "protection", args), Stander(2, {2, 2}), Stander(3, {4, 2})},
                     {Stander(11, {3, 5})});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(11);
    const int executed = Executions<Passives::Protection>(owner);
    // Both allies go from 50 to 30 under a hit of 20 and so cross the 0.4 line. Each hit would be
    // a reason by itself, which leaves the waiting action as the only thing that can hold the
    // second back.
    b->Fighter(2).SetCharacteristics({}, 50, {}, {}, {}, {});
    b->Fighter(3).SetCharacteristics({}, 50, {}, {}, {}, {});
    std::size_t from = Draws(*b);
    StateHit(enemy, b->Fighter(2), 20);
    const auto labels = DrawLabels(b->Config->Random(), from);
    // Stops the test here if the count is wrong, since the next line reads the first label.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].find("check:"), std::string::npos) << "a plain draw: " << labels[0];
    StateHit(enemy, b->Fighter(3), 20); // another ally, while the first action waits
    EXPECT_EQ(owner.ScheduledActionsCount(), 1);
    NextTurn(*b, owner);
    EXPECT_EQ(Count(executed), 1);
    EXPECT_TRUE(b->Performer.Contains({"Shoot 1 protection"}));
    // The protection goes to the ally whose hit queued the action.
    EXPECT_TRUE(b->Fighter(2).HasState(StateKind::protected_));
}

TEST_F(AllyPassivesTest, FeatherArmorAnswersCriticalHitsNextToTheOwner)
{
    VariadicArgs args{{"probability", 1.0f},
                      {"shield_passive_damage", 4},
                      {"shield_passive_min_damage_pct", 0.3f},
                      {"shield_passive_duration", 3000}};
    auto b = Prepare({With(Stander(1, {3, 2}), "feather_armor", args), Stander(2, {3, 1}), Stander(3, {5, 2})},
                     {Stander(11, {3, 5})});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(11);
    for (int id : {1, 2, 3}) b->Fighter(id).SetCharacteristics({}, 1000, 1000, {}, {}, {});
    // The positions are checked first, because the rest of the test means something only if the
    // 2nd fighter touches the owner and the 3rd does not.
    ASSERT_TRUE(b->Battle->Board().IsNeighbours(owner, b->Fighter(2)));
    ASSERT_FALSE(b->Battle->Board().IsNeighbours(owner, b->Fighter(3)));

    Landed(enemy, b->Fighter(3), 1, true); // two hexes away
    Landed(enemy, b->Fighter(2), 1, false);
    // Each of the two hits misses one condition: the first is critical but too far away, the
    // second is near but not critical.
    EXPECT_EQ(owner.ScheduledActionsCount(), 0);
    Landed(enemy, b->Fighter(2), 1, true);
    Landed(enemy, owner, 1, true);
    EXPECT_EQ(owner.ScheduledActionsCount(), 1) << "one at a time";
    // The counter is attached after the hits, so the two executions seen below come from the turn
    // that runs the action and not from the moment the hits landed. One queued action therefore
    // serves both fighters that were hit.
    const int executed = Executions<Passives::FeatherArmor>(owner);
    NextTurn(*b, owner);
    EXPECT_TRUE(owner.HasState(StateKind::shield_passive));
    EXPECT_TRUE(b->Fighter(2).HasState(StateKind::shield_passive));
    EXPECT_FALSE(b->Fighter(3).HasState(StateKind::shield_passive));
    EXPECT_EQ(Count(executed), 2) << "once per hit";
    // A fighter already shielded is no reason.
    Landed(enemy, b->Fighter(2), 1, true);
    EXPECT_EQ(owner.ScheduledActionsCount(), 0);
}

TEST_F(AllyPassivesTest, DebufferDispelsUpToItsCountAndHealsForEach)
{
    VariadicArgs args{{"states_count", 2}, {"probability", 1.0f}, {"health", 5}};
    auto b = Prepare({With(Stander(1, {3, 2}), "debuffer", args), Stander(2, {2, 2})}, {Stander(11, {3, 5})});
    CFighter& owner = b->Fighter(1);
    CFighter& ally = b->Fighter(2);
    CFighter& enemy = b->Fighter(11);
    const int executed = Executions<Passives::Debuffer>(owner);
    ally.SetCharacteristics({}, 50, {}, {}, {}, {});
    // Three states against a limit of two: one Weakness must remain, and the ally is healed twice
    // by 5.
    for (int i = 0; i < 3; ++i) std::make_shared<States::Weakness>(enemy, ally, 10000, 0.1f)->Apply();
    NextTurn(*b, owner);
    EXPECT_TRUE(b->Performer.Contains({"Shoot 1 debuffer"}));
    EXPECT_EQ(ally.GetStatesCount<States::Weakness>(), 1);
    EXPECT_GE(ally.Health(), 50 + 2 * 5 - 2);
    EXPECT_EQ(Count(executed), 1);

    // Only a state that cannot be dispelled: nothing cancelled, nothing healed, still counted.
    ally.ClearStates();
    auto stuck = std::make_shared<States::Weakness>(enemy, ally, 10000, 0.1f);
    // The tag is set before Apply, so the state is never on the ally without it.
    stuck->AddTag(Tag::cant_dispel);
    stuck->Apply();
    // Health is read again here because the first dispel has already raised it.
    const int health = ally.Health();
    NextTurn(*b, owner);
    EXPECT_TRUE(stuck->IsApplied());
    EXPECT_EQ(ally.Health(), health);
    EXPECT_EQ(Count(executed), 2);
}

TEST_F(AllyPassivesTest, EnduranceChargeGivesARestingAllyEnduranceButNeverTheOwner)
{
    auto b = Prepare({With(Stander(1, {3, 2}), "endurance_charge", {{"endurance", 10}}), Stander(2, {2, 2})},
                     {Stander(11, {3, 5})});
    CFighter& owner = b->Fighter(1);
    CFighter& ally = b->Fighter(2);
    // Takes the whole endurance of 30 away, so that the fighter has something to refill.
    owner.DecEndurance(30);
    // The refill is a task that runs on while the battle plays. Forget drops the handle instead of
    // waiting for it.
    owner.StartRefillEndurance({}).Forget();
    ASSERT_TRUE(owner.HasState(StateKind::refill_endurance));
    NextTurn(*b, owner);
    EXPECT_FALSE(b->Performer.Contains({"Shoot 1 endurance_charge"})) << "the owner resting is no reason";

    ally.DecEndurance(30);
    ally.StartRefillEndurance({}).Forget();
    ASSERT_TRUE(ally.HasState(StateKind::refill_endurance));
    NextTurn(*b, owner);
    EXPECT_TRUE(b->Performer.Contains({"Shoot 1 endurance_charge"}));
}

TEST_F(AllyPassivesTest, ResurrectionRaisesAFallenAllyNextToTheOwnerAsOftenAsItsCount)
{
    VariadicArgs args{{"count", 1}, {"probability", 1.0f}, {"health", 50}};
    auto b = Prepare({With(Stander(1, {3, 2}), "resurrection", args), Stander(2, {5, 4}), Stander(3, {1, 4})},
                     {Stander(11, {3, 5})});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(11);
    const int executed = Executions<Passives::Resurrection>(owner);
    // A summoned ally is never raised and draws nothing.
    auto summon = b->Battle->SpawnFighter(owner, "sm_wanderer", 1, Position{4, 1}, std::nullopt, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    auto start = b->Battle->SpawnedFighterStart(summon, owner.StopToken());
    b->Performer.Advance(600);
    // The mark is taken after the summon has arrived, so draws made while it was spawned are not
    // counted against its death.
    std::size_t from = Draws(*b);
    Slay(*summon, enemy);
    b->Performer.Advance(1200);
    EXPECT_TRUE(DrawLabels(b->Config->Random(), from).empty());

    Slay(b->Fighter(2), enemy);
    // Death takes time: a slain fighter is Dying first and Died later. The clock has to run on
    // before the passive's reaction can be seen.
    b->Performer.Advance(1200);
    ASSERT_EQ(owner.ScheduledActionsCount(), 1);
    NextTurn(*b, owner, 1500);
    EXPECT_TRUE(b->Performer.Contains({"Shoot 1 resurection"}));
    CFighter& raised = b->Fighter(2);
    EXPECT_TRUE(raised.IsAlive());
    EXPECT_EQ(raised.Health(), 50);
    // The ally fell at {5, 4}, which does not touch the owner at {3, 2}, so raising it has to move
    // it as well.
    EXPECT_TRUE(b->Battle->Board().IsNeighbours(owner, raised)) << "next to the owner";
    EXPECT_EQ(owner.TryGetPassive<Passives::Resurrection>()->Count(), 0);
    EXPECT_EQ(Count(executed), 1);

    // Its count is spent: the next death draws nothing; a rest does not refill it.
    auto& passive = *owner.TryGetPassive<Passives::Resurrection>();
    passive.Deactivate(false);
    passive.Activate();
    from = Draws(*b);
    Slay(b->Fighter(3), enemy);
    b->Performer.Advance(1200);
    // With the count at 0 the passive stops before its probability check, so not even a draw is
    // made.
    EXPECT_TRUE(DrawLabels(b->Config->Random(), from).empty());
    EXPECT_EQ(owner.ScheduledActionsCount(), 0);
}

TEST_F(AllyPassivesTest, ResurrectionNeedsAFreeHexAndLeavesADyingFighterAlone)
{
    // A board of its own, used only to work out which hexes touch {3, 3}. Its layout has to agree
    // with the battle's board for the ring of fighters to close.
    Game::HexBoard shape(7, 7);
    std::vector<Position> around;
    for (Position p : shape.Neighbours(Position{3, 3})) around.push_back(p);
    ASSERT_EQ(around.size(), 6u);
    BattleFixtures::Team players{
        With(Stander(1, {3, 3}), "resurrection", {{"count", 2}, {"probability", 1.0f}, {"health", 50}}),
        Stander(8, {1, 0})};
    // Fighter 2 + i stands on around[i], so ids 2 to 7 form the ring: the 2nd is on around[0] and
    // the 3rd on around[1]. The hexes used below rely on this pairing.
    for (std::size_t i = 0; i < around.size(); ++i) players.push_back(Stander(2 + static_cast<int>(i), around[i]));
    auto b = Prepare(players, {Stander(11, {5, 0})});
    CFighter& owner = b->Fighter(1);
    CFighter& enemy = b->Fighter(11);

    // All six hexes around the owner taken: the check is made, nothing is queued.
    Slay(b->Fighter(8), enemy);
    b->Performer.Advance(1200);
    EXPECT_EQ(owner.ScheduledActionsCount(), 0);
    // A neighbour's death frees its hex; the raise is dropped when the hexes fill up before it runs.
    Slay(b->Fighter(2), enemy);
    b->Performer.Advance(1200);
    ASSERT_EQ(owner.ScheduledActionsCount(), 1);
    // Takes around[0], the hex the 2nd fighter left, which closes the ring again after the raise
    // was queued but before it runs.
    auto filler = b->Battle->SpawnFighter(enemy, "sm_wanderer", 1, around[0]);
    ASSERT_TRUE(filler);
    NextTurn(*b, owner, 1500);
    EXPECT_FALSE(b->Performer.Contains({"Shoot 1 resurection"}));
    EXPECT_FALSE(b->Fighter(2).IsAlive());

    // A queued raise whose ally stands again and falls again meanwhile shoots at a fighter still dying, and
    // leaves it alone: raising it then would break its loop.
    b->Battle->Board().RemoveOccupant(*filler);
    Slay(b->Fighter(3), enemy);
    b->Performer.Advance(1200);
    ASSERT_EQ(owner.ScheduledActionsCount(), 1);
    CFighter& ally = b->Fighter(3);
    // This raises the ally directly, without the passive, so the queued action stays in place and
    // meets a fighter whose situation has changed.
    ally.Resurrect(10);
    b->Performer.Advance(700);
    ASSERT_TRUE(ally.IsAlive());
    Slay(ally, enemy);
    ASSERT_EQ(ally.LState(), CFighter::LifeState::Dying);
    // The turn is kept short so that the shot comes while the ally is still Dying. The longer
    // advance after it then lets the death finish undisturbed.
    NextTurn(*b, owner, 600);
    EXPECT_TRUE(b->Performer.Contains({"Shoot 1 resurection"}));
    b->Performer.Advance(2000);
    EXPECT_EQ(ally.LState(), CFighter::LifeState::Died);
    // The message is built only when the expectation fails, and then the list has a first element
    // to read.
    EXPECT_TRUE(b->Performer.Errors.empty()) << b->Performer.Errors.front();
}

TEST_F(AllyPassivesTest, DeadlyExplosionChecksOnceAndQueuesForEveryFurtherDeath)
{
    VariadicArgs args{{"probability", 1.0f},         {"endurance", 10},
                      {"lightness_factor", 0.3f},    {"lightness_duration", 3000},
                      {"mana_boost_duration", 3000}, {"mana_boost_factor", 0.5f},
                      {"speed_factor", 0.3f},        {"speed_duration", 3000}};
    auto b = Prepare({With(Stander(1, {3, 2}), "deadly_explosion", args), Stander(2, {2, 2}), Stander(3, {4, 2}),
                      Stander(4, {1, 1})},
                     {Stander(11, {3, 5})});
    CFighter& owner = b->Fighter(1);
    const std::size_t from = Draws(*b);
    Slay(b->Fighter(2), b->Fighter(11));
    b->Performer.Advance(1200);
    Slay(b->Fighter(3), b->Fighter(11));
    b->Performer.Advance(1200);
    // The first success holds until the action has run. Deaths in between add to the queue without
    // a new draw.
    EXPECT_EQ(DrawLabels(b->Config->Random(), from).size(), 1u) << "the second death needs no check";
    EXPECT_EQ(owner.ScheduledActionsCount(), 2);
    owner.DecEndurance(20);
    NextTurn(*b, owner, 700);
    EXPECT_TRUE(b->Performer.Contains({"Animation 1 deadly_explosion"}));
    // 30 - 20 + 10 = 20: the gift of one action, although two were queued.
    EXPECT_EQ(owner.Endurance(), 20);
    EXPECT_TRUE(owner.HasState(StateKind::lightness));
    EXPECT_TRUE(owner.HasState(StateKind::mana_boost));
    EXPECT_TRUE(owner.HasState(StateKind::speed));
    // Cleared after the action: the next death checks again.
    b->Performer.Advance(1000);
    const std::size_t later = Draws(*b);
    Slay(b->Fighter(4), b->Fighter(11));
    b->Performer.Advance(1200);
    EXPECT_EQ(DrawLabels(b->Config->Random(), later).size(), 1u);
}

TEST_F(AllyPassivesTest, TheDecoyComesWhenTheDiversionCheckFails)
{
    // The check is one for doing without a decoy: a probability of 1 makes it succeed and nothing
    // comes, while 0 makes it fail and sends the decoy. Each outcome gets a battle of its own.
    const auto prepare = [&](float probability, int count) {
        VariadicArgs args{
            {"probability", probability}, {"health_pct_threshold", 0.25f}, {"count", count}, {"health", 40}};
        return Prepare({With(Stander(1, {3, 2}), "diversion", args)}, {Stander(11, {3, 5})});
    };
    // A sure check never sends a decoy.
    auto sure = prepare(1.0f, 3);
    sure->Fighter(1).SetCharacteristics({}, 60, {}, {}, {}, {});
    // 60 to 45 crosses the same 50 % line as in the second battle, so the empty queue is due to
    // the check and not to a hit that did not qualify.
    StateHit(sure->Fighter(11), sure->Fighter(1), 15);
    EXPECT_EQ(sure->Fighter(1).ScheduledActionsCount(), 0);

    // A check that always fails sends one, and none while it lives; the count is never exceeded.
    auto b = prepare(0.0f, 1);
    CFighter& owner = b->Fighter(1);
    owner.SetCharacteristics({}, 60, {}, {}, {}, {});
    StateHit(b->Fighter(11), owner, 15); // 60 % -> 45 %: the 50 % line
    EXPECT_EQ(owner.ScheduledActionsCount(), 1);
    NextTurn(*b, owner, 1500);
    EXPECT_TRUE(b->Performer.Contains({"Shoot 1 diversion"}));
    // Must hold before the next line takes the first summoned fighter.
    ASSERT_EQ(owner.SummonedCount(), 1);
    CFighter& decoy = *owner.Summoned()->front();
    EXPECT_EQ(decoy.KindRef(), "sm_r2d2");
    EXPECT_EQ(decoy.Health(), 40);
    EXPECT_TRUE(owner.HasState(StateKind::invisible));
    owner.SetCharacteristics({}, 30, {}, {}, {}, {});
    // 30 to 20 crosses the 25 % line, the next one down at steps of 0.25, so only the living decoy
    // keeps the queue empty.
    StateHit(b->Fighter(11), owner, 10);
    EXPECT_EQ(owner.ScheduledActionsCount(), 0) << "not while the decoy lives";
    Slay(decoy, b->Fighter(11));
    b->Performer.Advance(1500);
    EXPECT_FALSE(owner.HasState(StateKind::invisible));
    owner.SetCharacteristics({}, 60, {}, {}, {}, {});
    // The decoy is dead and the 50 % line is crossed once more. What stops a second one now is the
    // count of 1.
    StateHit(b->Fighter(11), owner, 15);
    EXPECT_EQ(owner.ScheduledActionsCount(), 0) << "its one decoy is spent";
}

TEST_F(AllyPassivesTest, ADiversionOnAFullBoardSpawnsNothingAndDoesNotHide)
{
    VariadicArgs args{{"probability", 0.0f}, {"health_pct_threshold", 0.25f}, {"count", 1}, {"health", 40}};
    BattleFixtures::Team players{With(Stander(1, {3, 2}), "diversion", args)};
    BattleFixtures::Team enemies;
    int id = 20;
    Game::HexBoard shape(7, 7);
    shape.BlockVerical(0);
    shape.BlockVerical(6);
    // Puts an enemy on every free hex but the owner's. The two columns blocked above have to match
    // the battle's own board, or a hex would be left for the decoy.
    shape.ForEachHex([&](int x, int y, Game::HexState state) {
        if (state == Game::HexState::Free && Position(x, y) != Position(3, 2)) enemies.push_back(Stander(id++, {x, y}));
    });
    auto b = Prepare(players, enemies);
    CFighter& owner = b->Fighter(1);
    owner.SetCharacteristics({}, 60, {}, {}, {}, {});
    StateHit(b->Fighter(20), owner, 15);
    ASSERT_EQ(owner.ScheduledActionsCount(), 1);
    NextTurn(*b, owner, 1500);
    // The action itself runs and shoots; it is the spawn after it that finds no hex. Hiding and
    // the count depend on that spawn, so neither changes.
    EXPECT_TRUE(b->Performer.Contains({"Shoot 1 diversion"}));
    EXPECT_EQ(owner.SummonedCount(), 0);
    EXPECT_FALSE(owner.HasState(StateKind::invisible));
    EXPECT_EQ(owner.TryGetPassive<Passives::Diversion>()->Count(), 1) << "nothing was spent";
    EXPECT_TRUE(b->Performer.Errors.empty());
}

TEST_F(AllyPassivesTest, TheToxicBanditsRageOnceAndTheBullDropsItsTauntForGood)
{
    auto b = Prepare({Stander(1, {3, 2})},
                     {With(With(Stander(11, {3, 3}), "bandit_toxic_rage",
                                {{"health_pct", 0.5f}, {"rage_duration", 3000}, {"rage_factor", 0.2f}}),
                           "bandit_bull_taunt", {{"health_pct", 0.5f}})});
    CFighter& bandit = b->Fighter(11);
    EXPECT_TRUE(bandit.HasState(StateKind::taunt));
    StateHit(b->Fighter(1), bandit, 40); // 60 %
    EXPECT_TRUE(bandit.HasState(StateKind::taunt));
    EXPECT_EQ(bandit.ScheduledActionsCount(), 0);
    // The bandit is at exactly 50 now, and the line includes its own value: the taunt goes at
    // half, not only below it.
    StateHit(b->Fighter(1), bandit, 10); // 50 %
    EXPECT_FALSE(bandit.HasState(StateKind::taunt)) << "at or below half it is lost";
    StateHit(b->Fighter(1), bandit, 5);
    StateHit(b->Fighter(1), bandit, 5);
    // Three hits have left the bandit at or below half, at 50, 45 and 40, yet only one rage is
    // waiting.
    EXPECT_EQ(bandit.ScheduledActionsCount(), 1) << "one rage however many hits";
    NextTurn(*b, bandit);
    EXPECT_TRUE(b->Performer.Contains({"Shoot 11 rage"}));
    EXPECT_EQ(bandit.GetStatesCount<States::Rage>(), 1);
    StateHit(b->Fighter(1), bandit, 5);
    NextTurn(*b, bandit);
    EXPECT_EQ(bandit.GetStatesCount<States::Rage>(), 1) << "never again until it is activated again";
    // Health is restored first so that the new activation begins above the half line and the hit
    // of 60 can cross it again.
    bandit.SetCharacteristics({}, 100, {}, {}, {}, {});
    for (const auto& passive : bandit.Passives()) {
        passive->Deactivate(false);
        passive->Activate();
    }
    EXPECT_TRUE(bandit.HasState(StateKind::taunt)) << "a new activation taunts again";
    StateHit(b->Fighter(1), bandit, 60);
    EXPECT_FALSE(bandit.HasState(StateKind::taunt));
    NextTurn(*b, bandit);
    // The first rage is still on when the second is added, so a new one stacks instead of
    // replacing it.
    EXPECT_EQ(bandit.GetStatesCount<States::Rage>(), 2);
}

TEST_F(AllyPassivesTest, AFatalShotReplacesTheRestOnlyWhenItsCheckSucceeds)
{
    // The sniper is stripped of its other passives and of its ultimates, so that what happens when
    // its endurance runs out depends on this passive alone.
    const auto prepare = [&](float probability) {
        auto sniper = fixtures.Fighter("pet_sniper", 1, {3, 1});
        TestSupport::ClearPassives(*sniper);
        TestSupport::KeepUltimates(*sniper, {});
        TestSupport::AddPassive(
            *sniper, "fatal_shot",
            {{"probability", probability}, {"endurance_factor", 0.5f}, {"damage_multiplier", 1.5f}});
        auto target = Stander(11, {3, 4});
        // Enough health for the target to outlast the whole run; a battle that ended early might
        // never reach the sniper's rest.
        target->maxHealth = 5000;
        return Prepare({sniper}, {target});
    };
    auto resting = prepare(0.0f);
    // Long enough for the sniper to use up its endurance by attacking, which is the moment the
    // check is made. A failed check leads to the ordinary refill.
    resting->Performer.Advance(4000);
    EXPECT_TRUE(resting->Performer.Contains({"AddState 1 refill_endurance"}));
    EXPECT_FALSE(resting->Fighter(1).TryGetPassive<Passives::FatalShot>()->Activated);

    auto charged = prepare(1.0f);
    CFighter& sniper = charged->Fighter(1);
    charged->Performer.Advance(4000);
    EXPECT_FALSE(charged->Performer.Contains({"AddState 1 refill_endurance"}));
    EXPECT_TRUE(charged->Performer.Contains({"Animation 1 fatal_recharge"}));
    EXPECT_TRUE(charged->Performer.Contains({"Message 1", "ab_fatal_shot"}));
    // By this time the charge may still be held or may already have been fired, and either one
    // proves that it was made.
    EXPECT_TRUE(sniper.TryGetPassive<Passives::FatalShot>()->Activated ||
                charged->Performer.Contains({"Shoot 1 fatal_shot"}));
}
