#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/Debug/BattleLogs.h"
#include "Game/Battle/BattleLogic/Debug/FighterSnapshots.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Battle/FastBattleSimulation/BattlePerformerWithLogs.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/GoldenBattles.h"

namespace {

using namespace Game::BattleLogic;
using Debug::BattleLogs::BattleFighterLog;

// A recording hands a fighter's snapshot to every record made while the fighter shows the same, and makes a new
// one when it changes: a recorded battle holds fewer snapshots than records about fighters, and two records of
// one fighter in a row share one exactly when their snapshots are equal, life and busy state included. (The
// golden set checks that the records written are those of fresh snapshots, byte for byte.)
TEST(FighterSnapshotsTest, RecordsOfAFighterThatDidNotChangeShareItsSnapshot)
{
    Game::Logger::LogEnabled = false;
    const auto& golden = TestSupport::GoldenBattles().front();
    Game::FastSimulation::BattlePerformerWithLogs performer(TestSupport::GoldenTimings());
    Battle battle(TestSupport::GoldenFixtures().Config(
        {TestSupport::GoldenFixtures().Fighter(golden.Player[0], 1, {3, 1})},
        {TestSupport::GoldenFixtures().Fighter(golden.Enemy[0], 101, {3, 5})}, golden.Seed, true));
    auto task = battle.Start(performer);
    performer.Run();
    ASSERT_TRUE(task.IsCompleted());
    std::size_t records = 0;
    std::set<const Debug::BattleLogs::LFighter*> snapshots;
    std::map<int, const Debug::BattleLogs::LFighter*> previous;
    for (const auto& log : *performer.Logs()) {
        const auto* record = dynamic_cast<const BattleFighterLog*>(log.get());
        if (!record || !record->Fighter) continue;
        ++records;
        const auto* snapshot = &*record->Fighter;
        snapshots.insert(snapshot);
        auto [last, first] = previous.try_emplace(snapshot->ID, snapshot);
        if (!first) {
            const bool same = last->second->Equals(*snapshot) && last->second->LifeState == snapshot->LifeState &&
                              last->second->BusyState == snapshot->BusyState;
            EXPECT_EQ(last->second == snapshot, same) << "record " << log->LogIndex;
            last->second = snapshot;
        }
    }
    EXPECT_GT(records, 0u);
    EXPECT_LT(snapshots.size(), records);
    performer.Performer().Reset();
    Game::Logger::LogEnabled = true;
}

// Fighters that aim at one target share its text until its health changes: every snapshot handed out, fresh or
// kept, equals the one a fresh writing would make at that moment, through a table of targets, health changes of
// the target and of the aiming fighter, and targets that go.
TEST(FighterSnapshotsTest, SnapshotsFollowTheirFightersAndTheTargetsTheyAimAt)
{
    const auto& golden = TestSupport::GoldenBattles().front();
    const auto& fixtures = TestSupport::GoldenFixtures();
    Battle battle(fixtures.Config(
        {fixtures.Fighter(golden.Player[0], 1, {3, 1}), fixtures.Fighter(golden.Player[0], 2, {4, 1})},
        {fixtures.Fighter(golden.Enemy[0], 101, {3, 5}), fixtures.Fighter(golden.Enemy[0], 102, {4, 5})}, golden.Seed,
        true));
    std::map<int, CFighter*> byId;
    for (const auto& fighter : battle.Fighters()) byId[fighter->Id()] = fighter.get();
    ASSERT_EQ(byId.size(), 4u);
    constexpr int Keep = -1, None = 0;
    struct Step {
        int fighter;
        int target; // an id, None or Keep
        int health; // Keep, or the fighter's new health, set before the snapshots are taken
    };
    const std::vector<Step> steps{
        {1, 101, Keep}, {2, 101, Keep},  {101, 1, Keep}, {101, Keep, 40}, {1, 101, Keep}, {2, 102, 30},
        {1, 102, Keep}, {102, Keep, 25}, {2, None, 20},  {1, 101, 10},    {101, 2, Keep}, {2, 101, Keep},
    };
    Debug::FighterSnapshots snapshots;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        CFighter& fighter = *byId.at(steps[i].fighter);
        if (steps[i].target != Keep)
            fighter.SetCurrentTarget(steps[i].target == None ? nullptr : byId.at(steps[i].target));
        if (steps[i].health != Keep)
            fighter.SetCharacteristics(std::nullopt, steps[i].health, std::nullopt, std::nullopt, std::nullopt,
                                       std::nullopt);
        for (const auto& [id, each] : byId) {
            const auto snapshot = snapshots.Of(*each);
            const auto fresh = Debug::BattleLogs::LFighter::From(*each);
            EXPECT_TRUE(snapshot->Equals(fresh)) << "step " << i << ", fighter " << id;
            EXPECT_EQ(snapshot->CurrentTarget, fresh.CurrentTarget) << "step " << i << ", fighter " << id;
        }
    }
}

// A move shows in the next snapshot, and a target chosen again keeps the snapshot as it is.
TEST(FighterSnapshotsTest, AMoveShowsAndATargetChosenAgainKeepsTheSnapshot)
{
    const auto& golden = TestSupport::GoldenBattles().front();
    const auto& fixtures = TestSupport::GoldenFixtures();
    Battle battle(fixtures.Config({fixtures.Fighter(golden.Player[0], 1, {3, 1})},
                                  {fixtures.Fighter(golden.Enemy[0], 101, {3, 5})}, golden.Seed, true));
    CFighter& fighter = *battle.Fighters().front();
    CFighter& enemy = *battle.Fighters().back();
    fighter.SetCurrentTarget(&enemy);
    Debug::FighterSnapshots snapshots;
    const auto first = snapshots.Of(fighter);
    fighter.SetCurrentTarget(&enemy);
    EXPECT_EQ(&*snapshots.Of(fighter), &*first);
    fighter.SetHexPosition({4, 2});
    const auto moved = snapshots.Of(fighter);
    EXPECT_NE(&*moved, &*first);
    EXPECT_EQ(moved->Hex, (Game::Position{4, 2}));
    EXPECT_TRUE(moved->Equals(Debug::BattleLogs::LFighter::From(fighter)));
}

// A state that only stands on its owner.
class StandingState final : public SimpleState {
public:
    StandingState(StateKind kind, Fighter& applier, CFighter& owner, std::optional<int> duration)
        : SimpleState(kind, applier, owner, duration)
    {
    }
    Game::BattleLogic::StateType StateType() const override { return Game::BattleLogic::StateType::Negative; }

protected:
    void Start() override {}
    void Stop() override {}
};

// A snapshot of a fighter whose states and hex stand takes them from its last one, whose states it reads in place;
// a state added or removed, or a move, has them read anew. Every snapshot, through a table of such changes with
// health changes between them, equals the one a fresh writing would make, its states in their order, appliers and
// durations.
TEST(FighterSnapshotsTest, StatesFollowTheirFighterThroughHealthChangesAndStatesComingAndGoing)
{
    TestSupport::BattleFixtures fixtures;
    TestSupport::PreparedBattle b(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2}), fixtures.Fighter("melee", 3, {1, 1})},
                        {fixtures.Fighter("enemy_melee", 2, {3, 3})}, 5));
    CFighter& owner = b.Fighter(1);
    enum class Change { Health, AddStun, AddSleep, RemoveFirst, Move };
    const std::vector<Change> changes{Change::AddStun, Change::Health,      Change::Health, Change::AddSleep,
                                      Change::Health,  Change::Move,        Change::Health, Change::RemoveFirst,
                                      Change::Health,  Change::RemoveFirst, Change::Health};
    std::vector<std::shared_ptr<State>> applied;
    Debug::FighterSnapshots snapshots;
    const Debug::BattleLogs::LFighter* previous = &*snapshots.Of(owner);
    int health = owner.Health();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        switch (changes[i]) {
        case Change::Health:
            health -= 7;
            owner.SetCharacteristics(std::nullopt, health, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
            break;
        case Change::AddStun:
        case Change::AddSleep: {
            const bool stun = changes[i] == Change::AddStun;
            auto state =
                std::make_shared<StandingState>(stun ? StateKind::stun : StateKind::sleep, b.Fighter(stun ? 2 : 3),
                                                owner, stun ? std::optional<int>(60000) : std::nullopt);
            ASSERT_TRUE(state->Apply()) << "change " << i;
            applied.push_back(state);
            break;
        }
        case Change::RemoveFirst:
            applied.front()->Cancel();
            applied.erase(applied.begin());
            break;
        case Change::Move:
            owner.SetHexPosition({2, 2});
            break;
        }
        const auto snapshot = snapshots.Of(owner);
        const auto fresh = Debug::BattleLogs::LFighter::From(owner);
        EXPECT_NE(&*snapshot, previous) << "change " << i;
        EXPECT_TRUE(snapshot->Equals(fresh)) << "change " << i;
        EXPECT_EQ(snapshot->States.size(), applied.size()) << "change " << i;
        EXPECT_EQ(snapshot->Hex, fresh.Hex) << "change " << i;
        if (!applied.empty()) {
            EXPECT_EQ(snapshot->States.begin() == previous->States.begin(), changes[i] == Change::Health)
                << "change " << i;
        }
        previous = &*snapshot;
    }
}

// A snapshot copied out of a recording has its states of its own: it outlives the recording whose earlier
// snapshot's states it read in place, and so does a list that read them in place, once moved (a list that reads
// another's in place refuses to grow).
TEST(FighterSnapshotsTest, ACopiedSnapshotKeepsItsStatesAfterTheRecordingGoes)
{
    TestSupport::BattleFixtures fixtures;
    TestSupport::PreparedBattle b(
        fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {fixtures.Fighter("enemy_melee", 2, {3, 3})}, 5));
    CFighter& owner = b.Fighter(1);
    auto state = std::make_shared<StandingState>(StateKind::stun, b.Fighter(2), owner, 60000);
    ASSERT_TRUE(state->Apply());
    std::optional<Debug::BattleLogs::LFighter> copied;
    Debug::BattleLogs::LStates moved;
    {
        Debug::FighterSnapshots snapshots;
        const auto first = snapshots.Of(owner);
        owner.SetCharacteristics(std::nullopt, owner.Health() - 5, std::nullopt, std::nullopt, std::nullopt,
                                 std::nullopt);
        const auto reading = snapshots.Of(owner);
        ASSERT_EQ(reading->States.begin(), first->States.begin());
        copied = *reading;
        EXPECT_NE(copied->States.begin(), reading->States.begin());
        Debug::BattleLogs::LStates borrowing;
        borrowing.Borrow(first->States);
        EXPECT_THROW(borrowing.emplace_back(), Game::InvalidOperationException) << "a list read in place";
        moved = std::move(borrowing);
        EXPECT_NE(moved.begin(), first->States.begin());
    }
    const auto fresh = Debug::BattleLogs::LFighter::From(owner);
    EXPECT_TRUE(copied->Equals(fresh));
    ASSERT_EQ(copied->States.size(), 1u);
    EXPECT_EQ(copied->States[0].Duration, 60000);
    EXPECT_EQ(moved, fresh.States);
    state->Cancel();
}

// Fighters are told apart by themselves, not by their ids: two fighters of one id (here of two battles) each get
// snapshots of their own, however their calls alternate.
TEST(FighterSnapshotsTest, FightersOfOneIdKeepSnapshotsOfTheirOwn)
{
    const auto& golden = TestSupport::GoldenBattles().front();
    const auto& fixtures = TestSupport::GoldenFixtures();
    auto make = [&] {
        return std::make_unique<Battle>(fixtures.Config({fixtures.Fighter(golden.Player[0], 7, {3, 1})},
                                                        {fixtures.Fighter(golden.Enemy[0], 300, {3, 5})}, golden.Seed,
                                                        true));
    };
    const auto first = make();
    const auto second = make();
    std::vector<CFighter*> fighters;
    for (const auto* battle : {first.get(), second.get()})
        for (const auto& fighter : battle->Fighters()) fighters.push_back(fighter.get());
    ASSERT_EQ(fighters.size(), 4u);
    Debug::FighterSnapshots snapshots;
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            fighters[i]->SetCharacteristics(std::nullopt, 10 + round * 10 + static_cast<int>(i), std::nullopt,
                                            std::nullopt, std::nullopt, std::nullopt);
            for (CFighter* each : fighters)
                EXPECT_TRUE(snapshots.Of(*each)->Equals(Debug::BattleLogs::LFighter::From(*each)))
                    << "round " << round << ", fighter " << i;
        }
}

} // namespace

// A record without a snapshot has no fighter to hand out: reading one is the house's invalid operation.
TEST(FighterSnapshotsTest, AnEmptySnapshotRefusesItsValue)
{
    const Game::BattleLogic::Debug::BattleLogs::SharedSnapshot none;
    EXPECT_FALSE(none.has_value());
    EXPECT_THROW((void)none.value(), Game::InvalidOperationException);
}
