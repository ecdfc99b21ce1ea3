/*
 * Checks whom a fighter may target, in what order, and which fighters stand around it. The tests
 * place fighters by hand on a small board, hang a targets provider on fighter 1 and compare its
 * answers as lists of ids or as "id@distance" text, so that a failure shows the order as well as
 * the members. Between two readings they kill, move, aim or subscribe handlers: a change of who
 * may be targeted is read after Reset, while a new aim or a move is expected to show without one.
 * The neighbourhood tests ask the board instead, and there the order follows the hexes, not the
 * team.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/RefillEndurance.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using Game::Position;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;

namespace {

// Callers pick entries by index, so the order in which the board walks the neighbours decides
// which id stands on which hex. An inner hex such as (3, 3) gives six entries; one at the edge
// would give fewer.
std::vector<Position> NeighboursOf(Position p)
{
    Game::HexBoard board(7, 7);
    std::vector<Position> result;
    for (Position n : board.Neighbours(p)) result.push_back(n);
    return result;
}

// Keeps order and duplicates, so a fighter named twice or a swapped pair fails the comparison.
// This overload takes the sorted entries, which carry a distance; the other takes plain fighter
// lists.
std::vector<int> Ids(const std::vector<FighterDistance>& sorted)
{
    std::vector<int> ids;
    for (const auto& entry : sorted) ids.push_back(entry.Fighter->Id());
    return ids;
}

std::vector<int> Ids(const std::vector<CFighter*>& fighters)
{
    std::vector<int> ids;
    for (CFighter* fighter : fighters) ids.push_back(fighter->Id());
    return ids;
}

// Shares the battle builder of the tests below. A battle is a local of its test and so is
// destroyed before the fixture's members.
class TargetingTest : public ::testing::Test {
protected:
    // The player fighter 1 at (3, 3) with enemies 2, 3, ... on its neighbouring hexes, in board order.
    std::unique_ptr<PreparedBattle> Surrounded(int enemies)
    {
        // Room for six enemies at most: the index below is unchecked, and (3, 3) has six
        // neighbours.
        const auto around = NeighboursOf({3, 3});
        BattleFixtures::Team enemyTeam;
        // Ids run from 2 because 1 is the owner: Surrounded(3) puts 2, 3 and 4 on the first three
        // neighbours.
        for (int i = 0; i < enemies; ++i)
            enemyTeam.push_back(fixtures.Fighter("enemy_melee", 2 + i, around[static_cast<std::size_t>(i)]));
        return std::make_unique<PreparedBattle>(
            fixtures.Config({fixtures.Fighter("melee", 1, {3, 3})}, std::move(enemyTeam), 5));
    }

    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

} // namespace

// Pins the order among equals, which is not simply the team's. Everybody stands at distance 1, so
// only the aim and the sort's own moves decide. With three enemies and 4 aiming, the two others
// come out swapped, as 3, 2; with four enemies and 5 aiming, the rest keep 2, 3, 4. Replacing the
// sort with a stable one would break the first case.
TEST_F(TargetingTest, EqualDistancesPutTheOwnersAttackersFirstInTheArraySortsOrder)
{
    {
        auto b = Surrounded(3);
        CFighter& owner = b->Fighter(1);
        b->Fighter(4).SetCurrentTarget(&owner);
        TargetsProvider provider(owner);
        EXPECT_EQ(Ids(provider.SortEnemies(AbilityTargetPriority::LessDistance)), (std::vector<int>{4, 3, 2}));
    }
    {
        // Unset is expected to put the aiming enemy first as well, just as LessDistance does
        // above.
        auto b = Surrounded(4);
        CFighter& owner = b->Fighter(1);
        b->Fighter(5).SetCurrentTarget(&owner);
        TargetsProvider provider(owner);
        EXPECT_EQ(Ids(provider.SortEnemies(AbilityTargetPriority::Unset)), (std::vector<int>{5, 2, 3, 4}));
    }
}

TEST_F(TargetingTest, OnlyEnemiesOfTheTopPriorityAreTargetsUntilTheProviderIsReset)
{
    auto b = Surrounded(3);
    CFighter& owner = b->Fighter(1);
    // The handler works as long as the returned handle lives, so it has to be held in a variable
    // although nothing reads it.
    auto taunt =
        b->Fighter(3).OnCalcEnemyTargetPriority([](TargetPriorityEvent& e) { e.Priority = TargetPriority::High; });
    TargetsProvider provider(owner);
    EXPECT_EQ(Ids(provider.Enemies()), (std::vector<int>{3}));
    EXPECT_EQ(provider.EnemyPriority(), TargetPriority::High);
    // The provider has already built its list, so the death must not show yet: a turn sees one
    // consistent set of enemies until Reset.
    b->Fighter(3).Kill();
    EXPECT_EQ(Ids(provider.Enemies()), (std::vector<int>{3})) << "cached until the reset";
    provider.Reset();
    // With the only High enemy dead, the top priority falls back to that of the others, and both 2
    // and 4 qualify.
    EXPECT_EQ(Ids(provider.Enemies()), (std::vector<int>{2, 4}));

    // The owner's own handlers speak last: rating everybody Low keeps them all, at Low.
    auto low = owner.OnCalcMyTargetPriority([](TargetPriorityEvent& e) { e.Priority = TargetPriority::Low; });
    // The priority is relative: the highest one found wins, even when it is Low. If Low were a
    // fixed exclusion, the list here would be empty.
    provider.Reset();
    EXPECT_EQ(Ids(provider.Enemies()), (std::vector<int>{2, 4}));
    EXPECT_EQ(provider.EnemyPriority(), TargetPriority::Low);
}

// Without a priority listener the enemies are kept from one turn to the next: every change of who may be targeted
// shows after the next reset, as in a list made anew.
TEST_F(TargetingTest, AKeptEnemiesListFollowsEveryChangeOfWhoMayBeTargeted)
{
    auto b = Surrounded(3);
    CFighter& owner = b->Fighter(1);
    CFighter& third = b->Fighter(3);
    TargetsProvider provider(owner);
    // Reset comes first, since without it Enemies would answer from the cache and each step below
    // would compare the old list.
    const auto afterReset = [&] {
        provider.Reset();
        return Ids(provider.Enemies());
    };
    EXPECT_EQ(Ids(provider.Enemies()), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(afterReset(), (std::vector<int>{2, 3, 4})) << "nothing changed";

    // Sets the health alone; the empty optionals stand for the characteristics the test does not
    // give. Unlike Kill, this leaves the fighter's state as it was, so the filter has to look at
    // health too.
    const auto setHealth = [](CFighter& fighter, int health) {
        fighter.SetCharacteristics(std::nullopt, health, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    };
    setHealth(third, 0);
    EXPECT_EQ(afterReset(), (std::vector<int>{2, 4})) << "alive by its state, out of health";
    setHealth(third, 40);
    EXPECT_EQ(afterReset(), (std::vector<int>{2, 3, 4})) << "health back";

    {
        // The block limits the handle's life: at its closing brace the handler is gone, and the
        // next reading must return to the full list. A list kept from before the subscription
        // would miss the first change, one kept from within it the second.
        auto taunt =
            b->Fighter(4).OnCalcEnemyTargetPriority([](TargetPriorityEvent& e) { e.Priority = TargetPriority::High; });
        EXPECT_EQ(afterReset(), (std::vector<int>{4})) << "an enemy listens";
        EXPECT_EQ(provider.EnemyPriority(), TargetPriority::High);
    }
    EXPECT_EQ(afterReset(), (std::vector<int>{2, 3, 4})) << "its handle dropped";
    EXPECT_EQ(provider.EnemyPriority(), TargetPriority::Normal);
    {
        // This handler sits on the owner, not on an enemy, and is asked about each candidate
        // through the event's Enemy. Raising 3 alone leaves 2 and 4 below the top priority.
        auto prefer = owner.OnCalcMyTargetPriority([](TargetPriorityEvent& e) {
            if (e.Enemy->Id() == 3) e.Priority = TargetPriority::High;
        });
        EXPECT_EQ(afterReset(), (std::vector<int>{3})) << "the owner listens";
    }
    EXPECT_EQ(afterReset(), (std::vector<int>{2, 3, 4}));

    Team& enemies = owner.OppositeTeam();
    // The battle chooses the new fighter's id, so the expectations below read it from the pointer
    // instead of writing a number. The assertion has to precede them, because they dereference it.
    auto joined = b->Battle->SpawnFighter(b->Fighter(2), b->Fighter(2).Kind(), 1, Position{1, 5}, std::nullopt,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    ASSERT_NE(joined, nullptr);
    enemies.Add(joined);
    // The newcomer stands last: the list follows the order in which the team got its members, not
    // the distance.
    EXPECT_EQ(afterReset(), (std::vector<int>{2, 3, 4, joined->Id()})) << "one joins";
    b->Fighter(2).Kill();
    EXPECT_EQ(afterReset(), (std::vector<int>{3, 4, joined->Id()})) << "one dies";
    // Leaving differs from dying: the removed fighter is still alive, so a check of life or health
    // alone would keep it in the list.
    enemies.Remove(*joined);
    EXPECT_EQ(afterReset(), (std::vector<int>{3, 4})) << "one leaves";
}

// The owner is at (3, 1), so the melee enemy at (3, 2) is 1 away and the ranged one at (3, 6) is 5
// away. RangeFirst lets the kind outweigh those four hexes, and LessDistance on the same provider
// turns the order round, so one sort must not spoil the next.
TEST_F(TargetingTest, RangeFirstPutsAFarRangedEnemyBeforeANearMeleeOne)
{
    auto b = std::make_unique<PreparedBattle>(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 1})},
                        {fixtures.Fighter("enemy_melee", 2, {3, 2}), fixtures.Fighter("enemy_range", 3, {3, 6})}, 5));
    TargetsProvider provider(b->Fighter(1));
    const auto sorted = provider.SortEnemies(AbilityTargetPriority::RangeFirst);
    EXPECT_EQ(Ids(sorted), (std::vector<int>{3, 2}));
    EXPECT_EQ(sorted[0].Distance, 5);
    EXPECT_EQ(sorted[0].ToString(), b->Fighter(3).ToString() + ":5");
    EXPECT_EQ(Ids(provider.SortEnemies(AbilityTargetPriority::LessDistance)), (std::vector<int>{2, 3}));
    // 7 lies outside the orders the sort knows; it must throw and not fall back to some default
    // order.
    EXPECT_THROW(provider.SortEnemies(static_cast<AbilityTargetPriority>(7)), Game::ArgumentOutOfRangeException);
}

// A turn reads only the first enemy: it is the one the sort puts first, for every order, among equals too (the
// owner's attacker at an equal distance, a ranged enemy ahead of nearer melee ones), and none once all are down.
TEST_F(TargetingTest, TheFirstEnemyIsTheFirstOfTheSortedOrder)
{
    const AbilityTargetPriority priorities[] = {AbilityTargetPriority::Unset, AbilityTargetPriority::LessDistance,
                                                AbilityTargetPriority::RangeFirst};
    // Compares the shortcut with the full sort for one provider, whichever kind it is. The
    // provider needs at least one enemy, because front() is read unchecked. A failed ASSERT leaves
    // just this lambda, and the calling test runs on.
    const auto expectFirstIsSortedFront = [&](ITargetsProvider& provider) {
        for (AbilityTargetPriority priority : priorities) {
            SCOPED_TRACE(static_cast<int>(priority));
            const CFighter* expected = provider.SortEnemies(priority).front().Fighter;
            const FighterDistance* first = provider.FirstEnemy(priority);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->Fighter, expected);
            EXPECT_EQ(first->Distance, provider.SortEnemies(priority).front().Distance);
        }
    };
    // The aiming enemy is the first, the third or the last of the team, so an answer that merely
    // took the first or the last member would fail in some round.
    for (int attacker : {2, 4, 5}) {
        SCOPED_TRACE(attacker);
        auto b = Surrounded(4);
        CFighter& owner = b->Fighter(1);
        b->Fighter(attacker).SetCurrentTarget(&owner);
        TargetsProvider provider(owner);
        expectFirstIsSortedFront(provider);
        EXPECT_THROW(provider.FirstEnemy(static_cast<AbilityTargetPriority>(7)), Game::ArgumentOutOfRangeException);
        for (int id = 2; id <= 5; ++id) b->Fighter(id).Kill();
        // Without this Reset the provider could still name one of the enemies just killed.
        provider.Reset();
        EXPECT_EQ(provider.FirstEnemy(AbilityTargetPriority::LessDistance), nullptr);
    }
    // Here kinds and distances differ: two melee enemies are near, and two ranged ones stand far
    // off at (3, 6) and (1, 6). Fighter 6 is there for the controlled provider below, which needs
    // a team mate to take for an enemy.
    auto b = std::make_unique<PreparedBattle>(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 1}), fixtures.Fighter("melee", 6, {3, 4})},
                        {fixtures.Fighter("enemy_melee", 2, {3, 2}), fixtures.Fighter("enemy_range", 3, {3, 6}),
                         fixtures.Fighter("enemy_melee", 4, {2, 1}), fixtures.Fighter("enemy_range", 5, {1, 6})},
                        5));
    TargetsProvider provider(b->Fighter(1));
    expectFirstIsSortedFront(provider);
    // Checked without a null test, as the comparison above has already asserted that an enemy is
    // found for this order.
    EXPECT_EQ(provider.FirstEnemy(AbilityTargetPriority::RangeFirst)->Fighter->Id(), 3);
    ControllingTargetsProvider controlled(b->Fighter(1));
    expectFirstIsSortedFront(controlled);
}

// The turn's first enemy is kept while nobody moves or turns to another target: every such change between two
// turns shows at the next, as in an answer made anew.
TEST_F(TargetingTest, TheFirstEnemyFollowsEveryMoveAndTarget)
{
    auto b = Surrounded(3);
    CFighter& owner = b->Fighter(1);
    TargetsProvider provider(owner);
    // Joins id and distance in one text, so a kept answer with the right fighter but an old
    // distance fails too. No Reset is hidden in it, unlike in the helper of the kept-list test.
    const auto first = [&] {
        const FighterDistance* found = provider.FirstEnemy(AbilityTargetPriority::LessDistance);
        return found ? std::to_string(found->Fighter->Id()) + "@" + std::to_string(found->Distance) : "none";
    };
    EXPECT_EQ(first(), "2@1") << "three at one hex: the first of the team";
    EXPECT_EQ(first(), "2@1") << "nothing changed";
    b->Fighter(4).SetCurrentTarget(&owner);
    EXPECT_EQ(first(), "4@1") << "an enemy turns to the owner";
    // Turning away must undo the preference: an answer that reacted just to new aims would stay at
    // 4.
    b->Fighter(4).SetCurrentTarget(nullptr);
    EXPECT_EQ(first(), "2@1") << "and away";
    b->Fighter(2).PlaceToHex({1, 6});
    // Makes sure the move took place. Had the hex been refused, the next expectation would test
    // something else.
    ASSERT_EQ(b->Fighter(2).HexPosition(), (Position{1, 6}));
    EXPECT_EQ(first(), "3@1") << "an enemy moves off";
    // The owner's own move counts as much as an enemy's: fighter 2 at (1, 6) is now one row away,
    // so it comes back to the front.
    owner.PlaceToHex({1, 5});
    ASSERT_EQ(owner.HexPosition(), (Position{1, 5}));
    EXPECT_EQ(first(), "2@1") << "the owner moves next to it";
    b->Fighter(2).Kill();
    // Moves and aims above needed no Reset, but a death changes the list of enemies itself, which
    // is cached until then.
    provider.Reset();
    EXPECT_EQ(first(), "3@3") << "it dies";
}

// The nearer enemy comes first; at an equal distance one aiming at the owner, else the first of its team. With the
// owner at (3, 3) the hexes of its column are as far as their rows are apart. A multi-hex enemy (anchored at (3, 3),
// covering (4, 3) and (3, 4) next to the owner at (4, 4)) is as near as its nearest hex, also behind a single-hex
// enemy of the team.
TEST_F(TargetingTest, TheFirstEnemyByDistanceAndAim)
{
    struct Case {
        const char* name;
        Position hex2;
        Position hex3;
        bool aims2;
        bool aims3;
        const char* expected;
    };
    // Rows give the distances from the owner at (3, 3). In the first case 3 - 4 makes 1 and 3 - 1
    // makes 2, so the nearer wins whatever the farther aims at; in the second both are 2 away and
    // the aim decides. In the last, (3, 0) is 3 away and (3, 1) is 2, so the second team member
    // wins by distance alone.
    const Case cases[] = {
        {"the nearer, though the farther aims at the owner", {3, 4}, {3, 1}, false, true, "2@1"},
        {"at an equal distance, the one aiming at the owner", {3, 5}, {3, 1}, false, true, "3@2"},
        {"both aiming, the first of the team", {3, 5}, {3, 1}, true, true, "2@2"},
        {"neither aiming, the first of the team", {3, 5}, {3, 1}, false, false, "2@2"},
        {"the nearer aims at the owner", {3, 0}, {3, 1}, false, true, "3@2"},
    };
    const auto first = [](TargetsProvider& provider) {
        const FighterDistance* found = provider.FirstEnemy(AbilityTargetPriority::LessDistance);
        return found ? std::to_string(found->Fighter->Id()) + "@" + std::to_string(found->Distance) : "none";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = std::make_unique<PreparedBattle>(fixtures.Config(
            {fixtures.Fighter("melee", 1, {3, 3})},
            {fixtures.Fighter("enemy_melee", 2, c.hex2), fixtures.Fighter("enemy_range", 3, c.hex3)}, 5));
        CFighter& owner = b->Fighter(1);
        if (c.aims2) b->Fighter(2).SetCurrentTarget(&owner);
        if (c.aims3) b->Fighter(3).SetCurrentTarget(&owner);
        TargetsProvider provider(owner);
        EXPECT_EQ(first(provider), c.expected);
    }
    // The big enemy is listed after the single-hex one, so at equal distance it can win by its aim
    // only. Its anchor is not next to the owner: measured from there it would be farther than
    // enemy 3 at (4, 5), and "3@1" would come out in both rounds.
    for (bool bigAims : {false, true}) {
        SCOPED_TRACE(bigAims);
        auto big = fixtures.Fighter("enemy_melee", 2, {3, 3});
        big->boardHexes = std::vector<Position>{{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
        auto b = std::make_unique<PreparedBattle>(fixtures.Config(
            {fixtures.Fighter("melee", 1, {4, 4})}, {fixtures.Fighter("enemy_melee", 3, {4, 5}), big}, 5));
        CFighter& owner = b->Fighter(1);
        if (bigAims) b->Fighter(2).SetCurrentTarget(&owner);
        TargetsProvider provider(owner);
        EXPECT_EQ(first(provider), bigAims ? "2@1" : "3@1");
    }
}

// A targeting answers its target (or none) at once, or names the enemy out of reach that the routine's walk starts
// from, with no target yet.
TEST_F(TargetingTest, AChoiceIsATargetAtOnceOrTheStartOfAWalk)
{
    auto b = Surrounded(1);
    CFighter& enemy = b->Fighter(2);
    // Not made is a third condition, apart from a made choice with no target.
    EXPECT_FALSE(TargetChoice::NotYet().IsMade()) << "a routine from its rest phase makes its own";
    const TargetChoice found(&enemy);
    EXPECT_TRUE(found.IsMade());
    EXPECT_TRUE(found.IsImmediate());
    EXPECT_EQ(found.Target(), &enemy);
    // A null target is a finished answer here, while the walk below has a null target and is not
    // finished. A caller therefore has to ask IsImmediate before it reads a null Target as
    // "nobody".
    const TargetChoice none(nullptr);
    EXPECT_TRUE(none.IsImmediate());
    EXPECT_EQ(none.Target(), nullptr);

    const TargetChoice walk = TargetChoice::WalkFrom(FighterDistance(&enemy, 3));
    EXPECT_TRUE(walk.IsMade());
    EXPECT_FALSE(walk.IsImmediate());
    EXPECT_EQ(walk.Target(), nullptr) << "the walk finds the target";
    EXPECT_EQ(walk.WalkStart().Fighter, &enemy);
    EXPECT_EQ(walk.WalkStart().Distance, 3);
}

// Control swaps the sides: the two team mates become enemies and the real enemy becomes the ally.
// The controlled fighter itself must be in neither list, or it could pick itself as a target.
TEST_F(TargetingTest, AControlledFighterTakesItsTeamMatesForEnemies)
{
    auto b = std::make_unique<PreparedBattle>(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 1}), fixtures.Fighter("melee", 3, {3, 3}),
                         fixtures.Fighter("range", 4, {2, 0})},
                        {fixtures.Fighter("enemy_melee", 2, {3, 5})}, 5));
    ControllingTargetsProvider provider(b->Fighter(1));
    EXPECT_EQ(Ids(provider.Enemies()), (std::vector<int>{3, 4}));
    EXPECT_EQ(Ids(provider.Allies()), (std::vector<int>{2}));
    EXPECT_EQ(Ids(provider.SortEnemies(AbilityTargetPriority::RangeFirst)), (std::vector<int>{4, 3}));
    // The ordinary provider on the same fighter shows the uncontrolled view. Allies leaves the
    // owner out, and AllAllies puts it in, at its place in the team.
    TargetsProvider own(b->Fighter(1));
    EXPECT_EQ(Ids(own.Allies()), (std::vector<int>{3, 4}));
    EXPECT_EQ(Ids(own.AllAllies()), (std::vector<int>{1, 3, 4}));
}

TEST_F(TargetingTest, FiltersAndNeighbourhoods)
{
    const auto around = NeighboursOf({3, 3});
    auto b = std::make_unique<PreparedBattle>(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 3}), fixtures.Fighter("melee", 5, around[3])},
                        {fixtures.Fighter("enemy_melee", 2, around[0]), fixtures.Fighter("enemy_melee", 3, around[1]),
                         fixtures.Fighter("enemy_melee", 4, around[2]), fixtures.Fighter("enemy_melee", 6, {1, 6})},
                        5));
    CFighter& owner = b->Fighter(1);
    // The dead fighter stays on its hex. The enemies' query skips it, but NeighboursFighters still
    // names it, so whoever uses that one has to test for life.
    b->Fighter(3).Kill();
    const Game::HexBoard& board = b->Battle->Board();
    EXPECT_EQ(Ids(HexBoardExtensions::NeighboursEnemies(board, owner)), (std::vector<int>{2, 4}));
    EXPECT_EQ(Ids(HexBoardExtensions::NeighbourAllies(board, owner)), (std::vector<int>{5}));
    EXPECT_EQ(Ids(HexBoardExtensions::NeighboursFighters(board, owner)), (std::vector<int>{2, 3, 4, 5}));

    // Goes by what the filter answers: no for a fighter without states, no for one with just a
    // stun, and yes once RefillEndurance is applied as well. The order of the two Apply calls
    // matters, since each expectation reads the states gathered so far.
    EXPECT_FALSE(Filters::NotUnderControlAndStun(owner)) << "no state at all";
    std::make_shared<States::Stun>(b->Fighter(2), owner, 1000)->Apply();
    EXPECT_FALSE(Filters::NotUnderControlAndStun(owner));
    std::make_shared<States::RefillEndurance>(owner)->Apply();
    EXPECT_TRUE(Filters::NotUnderControlAndStun(owner));
    EXPECT_TRUE(Filters::RestModeFilter(owner));
    EXPECT_TRUE(Filters::HasNegativeStates(owner));
    EXPECT_FALSE(Filters::RangeFilter(owner));
    EXPECT_TRUE(Filters::NotSummoned(owner));
}

// A multi-hex enemy anchored at (3, 3) covers (4, 3) and (3, 4), two of the six hexes around the owner at (4, 4): it
// is named once, where the owner's hexes first reach it, and the in-place list names what the heap list does.
TEST_F(TargetingTest, AMultiHexNeighbourIsNamedOnce)
{
    auto big = fixtures.Fighter("enemy_melee", 2, {3, 3});
    big->boardHexes = std::vector<Position>{{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
    auto b = std::make_unique<PreparedBattle>(
        fixtures.Config({fixtures.Fighter("melee", 1, {4, 4}), fixtures.Fighter("melee", 4, {5, 4}),
                         fixtures.Fighter("range", 5, {3, 5})},
                        {big, fixtures.Fighter("enemy_melee", 3, {4, 5})}, 5));
    CFighter& owner = b->Fighter(1);
    const Game::HexBoard& board = b->Battle->Board();
    // Enemy 3 at (4, 5) is reached before a hex of the big one, so it comes first although the
    // team lists it second.
    EXPECT_EQ(Ids(HexBoardExtensions::NeighboursEnemies(board, owner)), (std::vector<int>{3, 2}));
    // The walk meets 3 at (4, 5), 4 at (5, 4), a hex of 2, and at last 5 at (3, 5). The second hex
    // covered by 2 adds nothing.
    EXPECT_EQ(Ids(HexBoardExtensions::NeighboursFighters(board, owner)), (std::vector<int>{3, 4, 2, 5}));
    EXPECT_EQ(Ids(HexBoardExtensions::NeighbourAllies(board, owner)), (std::vector<int>{4, 5}));
    const FightersAround around = HexBoardExtensions::NeighbourAlliesInPlace(board, owner);
    EXPECT_EQ(Ids(std::vector<CFighter*>(around.begin(), around.end())), (std::vector<int>{4, 5}));
    // Next to the single-hex enemy at (4, 5) of the owner's allies stands only the one at (3, 5); next to the
    // multi-hex one the query leaves the test to its caller and names them all.
    const auto nextTo = [&](int near) {
        const FightersAround list = HexBoardExtensions::NeighbourAlliesInPlace(board, owner, b->Fighter(near));
        return Ids(std::vector<CFighter*>(list.begin(), list.end()));
    };
    EXPECT_EQ(nextTo(3), (std::vector<int>{5}));
    EXPECT_EQ(nextTo(2), (std::vector<int>{4, 5}));
    b->Fighter(4).Kill();
    EXPECT_EQ(Ids(HexBoardExtensions::NeighbourAllies(board, owner)), (std::vector<int>{5}));
    // Seen from enemy 3, the sole ally is the big one, and none of its hexes touches (4, 5).
    EXPECT_TRUE(HexBoardExtensions::NeighbourAlliesInPlace(board, b->Fighter(3)).empty());
}

// Around (3, 3) the hexes go round in order, each next to the one before: of the allies on the second, third,
// fourth and sixth, those next to a fighter on the first are on the second and the sixth.
TEST_F(TargetingTest, TheAlliesNextToBothOfTwoFighters)
{
    const auto around = NeighboursOf({3, 3});
    auto b = std::make_unique<PreparedBattle>(fixtures.Config(
        {fixtures.Fighter("melee", 1, {3, 3}), fixtures.Fighter("melee", 4, around[1]),
         fixtures.Fighter("melee", 5, around[2]), fixtures.Fighter("melee", 6, around[3]),
         fixtures.Fighter("melee", 7, around[5])},
        {fixtures.Fighter("enemy_melee", 2, around[0]), fixtures.Fighter("enemy_melee", 3, {1, 6})}, 5));
    const Game::HexBoard& board = b->Battle->Board();
    // The second fighter is just a place to be next to: it belongs to the other team, and neither
    // it nor the owner shows in the answer.
    const auto nextTo = [&](int near) {
        const FightersAround list = HexBoardExtensions::NeighbourAlliesInPlace(board, b->Fighter(1), b->Fighter(near));
        return Ids(std::vector<CFighter*>(list.begin(), list.end()));
    };
    EXPECT_EQ(Ids(HexBoardExtensions::NeighbourAllies(board, b->Fighter(1))), (std::vector<int>{4, 5, 6, 7}));
    // Enemy 2 is on around[0], whose neighbours in the ring are around[1] with 4 and, as the ring
    // closes, around[5] with 7. Fighters 5 and 6 on around[2] and around[3] drop out.
    EXPECT_EQ(nextTo(2), (std::vector<int>{4, 7}));
    EXPECT_TRUE(nextTo(3).empty()) << "far from every one";
    b->Fighter(7).Kill();
    EXPECT_EQ(nextTo(2), (std::vector<int>{4}));
}
