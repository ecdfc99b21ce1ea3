/*
 * Checks what ultimates share: cooldown, freezing, disabling, execution events and target choice.
 * A test builds a battle of fighters that do not act, puts a ProbeUltimate on fighter 1 and moves
 * the clock itself through the performer, so each wait is exactly as long as the test says. The
 * probe answers target selection and the attack from its own fields, which leaves the base class
 * as the thing measured. Its attack waits for nothing, so the tasks of Execute and Apply are
 * already finished or faulted when they are returned. The last two tests call the choice helpers
 * directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::Position;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;

namespace {

// An ultimate whose choice and action the test sets.
class ProbeUltimate final : public UltimateAbility {
public:
    using UltimateAbility::SelectEnemyTarget;
    using UltimateAbility::SelectEnemyTargets;
    using UltimateAbility::SelectTargetForMeleeAOE;
    using UltimateAbility::SelectTargetsForRangeAOE;
    using UltimateAbility::UltimateAbility;

    // Ignores the provider and overwrites the list even when select is false. The answer comes
    // from select alone, so an empty chosen with select true still passes as usable, which the
    // Execute test relies on when it asks CanBeApplied.
    bool SelectTargets(TargetsProvider&, std::vector<CFighter*>& targets) override
    {
        targets = chosen;
        return select;
    }

    // Plain pointers into the prepared battle, so the battle has to outlive the probe; the tests
    // declare it first.
    std::vector<CFighter*> chosen;
    bool select = true;
    bool fail = false;
    int attacks = 0;

protected:
    // A coroutine because of co_return, so the throw does not leave the call: it lands in the
    // returned task and reaches Execute as a failed await. The count rises first, so a failing
    // attack is counted as well.
    Engine::Task<bool> Attack(const std::vector<CFighter*>&, Engine::CancellationToken) override
    {
        ++attacks;
        if (fail) throw std::runtime_error("attack failed");
        co_return true;
    }
};

// Both times are in milliseconds. With no initCooldown the start at entry takes the full cooldown,
// while an initCooldown of 0 makes the ultimate ready at entry.
std::shared_ptr<DAbilityData> UltimateData(int cooldown, std::optional<int> initCooldown)
{
    auto data = std::make_shared<DAbilityData>();
    data->kind = "probe";
    data->level = 1;
    data->abilityType = AbilityType::Range;
    data->abilityTargetType = AbilityTargetType::Enemy;
    data->cooldown = cooldown;
    data->initCooldown = initCooldown;
    return data;
}

// The order is the board's own and the sweep tests depend on it: entries 0 and 1 touch each other,
// entries 0 and 3 lie on opposite sides. The hex must be away from the edge of the 7 by 7 board to
// have all six neighbours.
std::vector<Position> NeighboursOf(Position p)
{
    Game::HexBoard board(7, 7);
    std::vector<Position> result;
    for (Position n : board.Neighbours(p)) result.push_back(n);
    return result;
}

class UltimateTest : public ::testing::Test {
protected:
    // Fighters that never act, so that only the test moves anything.
    std::unique_ptr<PreparedBattle> Standers(BattleFixtures::Team enemies = {})
    {
        // With no list given there is one enemy with id 2, so such tests may still ask for
        // Fighter(2). A list that is passed replaces it and brings its own ids.
        if (enemies.empty()) enemies.push_back(fixtures.Fighter("stander", 2, {3, 5}));
        return std::make_unique<PreparedBattle>(
            fixtures.Config({fixtures.Fighter("stander", 1, {3, 3})}, std::move(enemies), 5));
    }

    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

} // namespace

TEST_F(UltimateTest, TheInitialCooldownRunsAtEntryAndTheFullOneAfterEachExecution)
{
    auto b = Standers();
    ProbeUltimate ultimate(UltimateData(3000, 1000), b->Fighter(1), 0);
    ultimate.Start(true);
    // The wait is checked on both sides of its end: still running at 990 ms, ready at 1000 ms,
    // which is the initial cooldown and not the full 3000.
    b->Performer.Advance(990);
    EXPECT_GT(ultimate.CurrentCooldown(), 0);
    b->Performer.Advance(10);
    EXPECT_EQ(ultimate.CurrentCooldown(), 0);
    auto executed = ultimate.Execute({}, {}, false);
    ASSERT_TRUE(executed.IsCompleted());
    EXPECT_EQ(ultimate.CurrentCooldown(), 3000);
    b->Performer.Advance(3000);
    EXPECT_EQ(ultimate.CurrentCooldown(), 0);

    ProbeUltimate ready(UltimateData(3000, 0), b->Fighter(1), 1);
    ready.Start(true);
    EXPECT_EQ(ready.CurrentCooldown(), 0);
    // No initial value is different from an initial value of 0: this one enters with all 3000 ms
    // to wait, the one above enters ready.
    ProbeUltimate full(UltimateData(3000, std::nullopt), b->Fighter(1), 2);
    full.Start(true);
    EXPECT_EQ(full.CurrentCooldown(), 3000);
    EXPECT_THROW(full.Start(false), Game::Logger::AssertException) << "a running cooldown is not started again";
}

TEST_F(UltimateTest, FreezesAreCountedAndKeepTheRestExactly)
{
    auto b = Standers();
    ProbeUltimate ultimate(UltimateData(3000, std::nullopt), b->Fighter(1), 0);
    ultimate.Start(false);
    b->Performer.Advance(1000);
    ultimate.FreezeCooldown();
    ultimate.FreezeCooldown();
    // 1000 of the 3000 ms have run, so 2000 are left; the 5000 ms that follow must not touch them.
    EXPECT_EQ(ultimate.RestCooldownTime(), 2000);
    b->Performer.Advance(5000);
    ultimate.UnFreezeCooldown();
    b->Performer.Advance(3000);
    // CurrentCooldown gives the whole length of the running cooldown, not what is left of it: it
    // reads 3000 until the wait ends and then 0. The remainder is read through RestCooldownTime.
    EXPECT_EQ(ultimate.CurrentCooldown(), 3000) << "one release of two holds nothing";
    ultimate.UnFreezeCooldown();
    b->Performer.Advance(1990);
    EXPECT_EQ(ultimate.CurrentCooldown(), 3000);
    b->Performer.Advance(10);
    EXPECT_EQ(ultimate.CurrentCooldown(), 0) << "ready 2000 ms after the last release";
    // The two freezes are already paid back, so a third release has no freeze to undo and is an
    // assertion, not a silent no-op.
    EXPECT_THROW(ultimate.UnFreezeCooldown(), Game::Logger::AssertException);

    // Started while frozen: the whole cooldown waits as rest time.
    ultimate.FreezeCooldown();
    ultimate.Start(false);
    b->Performer.Advance(4000);
    EXPECT_EQ(ultimate.RestCooldownTime(), 3000);
    ultimate.UnFreezeCooldown();
    b->Performer.Advance(3000);
    EXPECT_EQ(ultimate.CurrentCooldown(), 0);
}

TEST_F(UltimateTest, ExecuteTurnsToTheMiddleTargetAnnouncesAndRestartsTheCooldown)
{
    auto b = Standers({fixtures.Fighter("stander", 2, {1, 5}), fixtures.Fighter("stander", 3, {3, 5}),
                       fixtures.Fighter("stander", 4, {5, 5})});
    ProbeUltimate ultimate(UltimateData(2000, std::nullopt), b->Fighter(1), 0);
    std::vector<std::string> events;
    auto s = ultimate.OnExecute().Subscribe([&](const Ability::ExecutingEventArgs& e) {
        events.push_back(e.When == Ability::ExecutingEventArgs::Phase::Before ? "before" : "after");
    });
    // The owner turns to the target at index size / 2: with three targets 3 / 2 = 1, fighter 3 at
    // {3, 5}; with two, further down, 2 / 2 = 1 again, the second.
    auto executed = ultimate.Execute({&b->Fighter(2), &b->Fighter(3), &b->Fighter(4)}, {}, false);
    ASSERT_TRUE(executed.IsCompleted());
    EXPECT_EQ(b->Fighter(1).LookToHex(), (Position{3, 5}));
    EXPECT_TRUE(b->Performer.Contains({"Message 1 7 ab_probe"}));
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(ultimate.CurrentCooldown(), 2000);

    // An extra use through Apply leaves the running cooldown alone.
    b->Performer.Advance(500);
    TargetsProvider provider(b->Fighter(1));
    auto applied = ultimate.Apply(provider, {});
    EXPECT_TRUE(applied.IsCompleted());
    EXPECT_EQ(ultimate.attacks, 2);
    // 500 + 1500 makes up the 2000 ms counted from Execute. Had Apply restarted the cooldown, 500
    // ms would still be left here.
    b->Performer.Advance(1500);
    EXPECT_EQ(ultimate.CurrentCooldown(), 0);
    std::vector<CFighter*> targets;
    EXPECT_TRUE(ultimate.CanBeApplied(provider, targets));

    // A failing attack: no cooldown restart and no after event.
    ultimate.fail = true;
    events.clear();
    auto failed = ultimate.Execute({&b->Fighter(2), &b->Fighter(3)}, {}, false);
    EXPECT_TRUE(failed.IsFaulted());
    // The cooldown had run out before this call, so 0 shows that it is started after a successful
    // attack and not before the attempt.
    EXPECT_EQ(ultimate.CurrentCooldown(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"before"}));
    EXPECT_EQ(b->Fighter(1).LookToHex(), (Position{3, 5})) << "two targets: the second";
}

TEST_F(UltimateTest, CanBeAppliedWaitsForTheCooldown)
{
    auto b = Standers();
    ProbeUltimate ultimate(UltimateData(1000, std::nullopt), b->Fighter(1), 0);
    ultimate.chosen = {&b->Fighter(2)};
    TargetsProvider provider(b->Fighter(1));
    ultimate.Start(false);
    // The list starts with a stale entry to show that a refusal because of the cooldown also
    // empties it; a caller cannot pick up old targets.
    std::vector<CFighter*> targets{&b->Fighter(1)};
    EXPECT_FALSE(ultimate.CanBeApplied(provider, targets));
    EXPECT_TRUE(targets.empty());
    b->Performer.Advance(1000);
    EXPECT_TRUE(ultimate.CanBeApplied(provider, targets));
    EXPECT_EQ(targets, ultimate.chosen);
    // Every Disable call gives a handle of its own, and the ultimate is enabled again when the
    // last of them is disposed, not the first.
    auto disabled = ultimate.Disable();
    auto again = ultimate.Disable();
    disabled.Dispose();
    EXPECT_TRUE(ultimate.Disabled());
    again.Dispose();
    EXPECT_FALSE(ultimate.Disabled());
}

// A rest's counted hold and a control's disabling handle overlap: the ultimate stays disabled until both let go, in
// either order, and only the rest's hold freezes the cooldown.
TEST_F(UltimateTest, ARestHoldAndADisablingHandleEachKeepTheUltimateDisabled)
{
    for (const bool restEndsFirst : {true, false}) {
        SCOPED_TRACE(restEndsFirst ? "the rest ends first" : "the control ends first");
        auto b = Standers();
        ProbeUltimate ultimate(UltimateData(1000, std::nullopt), b->Fighter(1), 0);
        ultimate.Start(false);
        b->Performer.Advance(400);
        ultimate.HoldForRest();
        auto control = ultimate.Disable();
        EXPECT_TRUE(ultimate.Disabled());
        // 400 of the 1000 ms ran before the hold, which leaves 600. The 5000 ms that pass next
        // would have ended the cooldown several times over if it were not frozen.
        EXPECT_EQ(ultimate.RestCooldownTime(), 600);
        b->Performer.Advance(5000);
        EXPECT_EQ(ultimate.CurrentCooldown(), 1000) << "frozen through the rest";
        if (restEndsFirst) {
            ultimate.ReleaseRestHold();
            // The control's handle alone keeps it disabled here, though the cooldown already runs
            // again. No time passes between the two releases, so both orders end with the same 600
            // ms.
            EXPECT_TRUE(ultimate.Disabled());
            control.Dispose();
        } else {
            control.Dispose();
            EXPECT_TRUE(ultimate.Disabled());
            ultimate.ReleaseRestHold();
        }
        EXPECT_FALSE(ultimate.Disabled());
        EXPECT_EQ(ultimate.CooldownFrozenCounter(), 0);
        b->Performer.Advance(590);
        EXPECT_EQ(ultimate.CurrentCooldown(), 1000);
        b->Performer.Advance(10);
        EXPECT_EQ(ultimate.CurrentCooldown(), 0) << "ready 600 ms after the rest";
    }
}

TEST_F(UltimateTest, SharedTargetChoices)
{
    const auto around = NeighboursOf({3, 3});
    // Three enemies in a column (2, 3, 4 neighbours in a line), one apart.
    auto b = Standers({fixtures.Fighter("stander", 2, {1, 1}), fixtures.Fighter("stander", 3, {1, 2}),
                       fixtures.Fighter("stander", 4, {1, 3}), fixtures.Fighter("stander", 5, {5, 1}),
                       fixtures.Fighter("stander", 6, {5, 2}), fixtures.Fighter("stander", 7, around[1])});
    ProbeUltimate ultimate(UltimateData(0, std::nullopt), b->Fighter(1), 0);
    CFighter& f2 = b->Fighter(2);
    CFighter& f3 = b->Fighter(3);
    CFighter& f4 = b->Fighter(4);
    CFighter& f5 = b->Fighter(5);
    CFighter& f6 = b->Fighter(6);
    // The group replaces whatever the list held; no group leaves it empty.
    std::vector<CFighter*> group{&f6};
    // Fighter 3 touches both others and comes first as the middle of the group; its neighbours
    // follow in the order of the candidates.
    ASSERT_TRUE(ultimate.SelectTargetsForRangeAOE({&f2, &f3, &f4}, group));
    EXPECT_EQ(group, (std::vector<CFighter*>{&f3, &f2, &f4}));
    // Two pairs of equal size, 5 with 6 and 2 with 3: the pair that comes first among the
    // candidates is taken.
    ASSERT_TRUE(ultimate.SelectTargetsForRangeAOE({&f5, &f6, &f2, &f3}, group));
    EXPECT_EQ(group, (std::vector<CFighter*>{&f5, &f6}));
    // Fighters 2 and 4 stand at {1, 1} and {1, 3} with a hex between them, so neither has a
    // neighbour among the candidates.
    EXPECT_FALSE(ultimate.SelectTargetsForRangeAOE({&f2, &f4}, group));
    EXPECT_TRUE(group.empty());

    // The owner's current target stays the choice while it is a candidate; else those attacking the owner.
    CFighter& owner = b->Fighter(1);
    owner.SetCurrentTarget(&f4);
    // Fighter 2 attacks the owner from here on, so the first check below has both reasons present
    // and shows that the owner's own target outranks an attacker.
    f2.SetCurrentTarget(&owner);
    EXPECT_EQ(ultimate.SelectEnemyTarget({&f2, &f3, &f4}), &f4);
    owner.SetCurrentTarget(nullptr);
    EXPECT_EQ(ultimate.SelectEnemyTarget({&f2, &f3, &f4}), &f2);

    // The choice as the only target, set in place: the candidates may be the list itself, which keeps its room.
    std::vector<CFighter*> kept{&f3, &f2, &f4};
    kept.reserve(8);
    ultimate.SelectEnemyTargets(kept, kept);
    EXPECT_EQ(kept, (std::vector<CFighter*>{&f2}));
    EXPECT_GE(kept.capacity(), 8u);

    // One adjacent enemy makes no sweep.
    std::vector<CFighter*> hit;
    EXPECT_FALSE(ultimate.SelectTargetForMeleeAOE({&b->Fighter(7)}, hit));
}

TEST_F(UltimateTest, AMeleeSweepNeedsTwoEnemiesInOneWindow)
{
    const auto around = NeighboursOf({3, 3});
    {
        // Two enemies on neighbouring hexes around the owner: two windows hold both, one is drawn.
        auto b = Standers({fixtures.Fighter("stander", 2, around[0]), fixtures.Fighter("stander", 3, around[1])});
        ProbeUltimate ultimate(UltimateData(0, std::nullopt), b->Fighter(1), 0);
        // The count is taken before the choice so that the check below can prove a single draw:
        // one for the choice between the windows, none per enemy or per window.
        const std::size_t before = b->Config->Random().RandomCalls().Count();
        std::vector<CFighter*> hit;
        const auto centre = ultimate.SelectTargetForMeleeAOE({&b->Fighter(2), &b->Fighter(3)}, hit);
        ASSERT_TRUE(centre);
        // Either centre is right because the draw decides between them, and the enemies hit are
        // the same two in both cases.
        EXPECT_TRUE(*centre == around[0] || *centre == around[1]);
        EXPECT_EQ(hit.size(), 2u);
        EXPECT_EQ(b->Config->Random().RandomCalls().Count(), before + 1);
    }
    {
        auto b = Standers({fixtures.Fighter("stander", 2, around[0]), fixtures.Fighter("stander", 3, around[3])});
        ProbeUltimate ultimate(UltimateData(0, std::nullopt), b->Fighter(1), 0);
        std::vector<CFighter*> hit;
        EXPECT_FALSE(ultimate.SelectTargetForMeleeAOE({&b->Fighter(2), &b->Fighter(3)}, hit)) << "opposite sides";
    }
}
