/*
 * Drives a debug performer by hand, frame by frame, and checks what it records, replays, publishes
 * and reports. Tests get a performer from the fixture's Start, advance it with Frame or with
 * manual steps, then read its logs, orders and errors or the shared world tick group. Orders go
 * through a queue: DoCommand hands one over, and a later tick carries it out and stores it with
 * the battle time. The dumps passed to Start decide how ticks are played, while log captures show
 * which warnings and errors came out on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/BattleLogic/Debug/BattleLogs.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/BattleTools/Standalone/BattleDebugPerformer.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Presentation/Battle/BattlePerformer.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/BattleTools/DebugBattleFixture.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::BattleLogic::CFighter;
using Game::BattleLogic::StateKind;
using Game::BattleLogic::Debug::BattleDump;
using Game::BattleLogic::Debug::ErrorMessage;
using Game::BattleTools::BattleDebugPerformer;
using Group = Game::TickableManager::Group;
using DumpMode = BattleDump::DumpMode;

class BattleDebugPerformerTest : public TestSupport::DebugBattleTest {};

TEST_F(BattleDebugPerformerTest, ANewBattleStartedPausedRecordsItsFrameStepsOnlyOnceRunning)
{
    // The performer starts on a paused world, so the 0.1 s frame that follows must leave the step
    // log present but empty. After the pause is lifted, the frames of 0.1 and 0.05 s add one entry
    // apiece, which gives the size of 2.
    BattleDebugPerformer& performer = Start(true);
    EXPECT_TRUE(WorldGroup().IsPaused());
    Frame(0.1f);
    ASSERT_TRUE(performer.GetTickLogs());
    EXPECT_TRUE(performer.GetTickLogs()->empty());
    WorldGroup().SetIsPaused(false);
    Frame(0.1f);
    Frame(0.05f);
    ASSERT_TRUE(performer.GetTickLogs());
    EXPECT_EQ(performer.GetTickLogs()->size(), 2u);
}

TEST_F(BattleDebugPerformerTest, ADumpsStepsAreReplayedByItsMode)
{
    // One row per way of stepping: the mode and the steps stored in the dump, and the tick handler
    // the world group must end up with.
    struct Case {
        const char* name;
        DumpMode mode;
        std::optional<std::vector<float>> steps;
        Group::TickHandlerFn expected;
    };
    // With steps present, the two battle modes share PlayTick and the fast simulation gets
    // PlayTickWithFrameLength. The last row has the Game mode but no steps, and it falls back to
    // LoggingTick, so the absence of steps outweighs the mode.
    for (const Case& c :
         {Case{"standalone", DumpMode::StandloneBattle, std::vector<float>{0.02f}, &Group::PlayTick},
          Case{"game", DumpMode::Game, std::vector<float>{0.02f}, &Group::PlayTick},
          Case{"simulation", DumpMode::FastSimulation, std::vector<float>{0.02f}, &Group::PlayTickWithFrameLength},
          Case{"no steps", DumpMode::Game, std::nullopt, &Group::LoggingTick}}) {
        SCOPED_TRACE(c.name);
        Start(true, Stored(c.mode, c.steps));
        EXPECT_TRUE(WorldGroup().TickHandler() == c.expected);
        EXPECT_TRUE(WorldGroup().IsPaused());
        // The world group outlives the performer of one row and is met again by the next, so its
        // debug handler is taken off before another Start.
        WorldGroup().DisableDebug();
    }
}

TEST_F(BattleDebugPerformerTest, OrdersRunAtTheNextTickAndAreRecordedWithTheirBattleTime)
{
    // With the time coefficient at 1, frames of 0.25 s are 250 ms of battle time: two of them
    // bring the clock to 500 before the order is given.
    BattleDebugPerformer& performer = Start();
    Frame(0.25f);
    Frame(0.25f);
    CFighter& fighter = Fighter(1);
    // Half of the health is taken away first so that a heal of 100 has room to show.
    fighter.DecHealth(fighter.MaxHealth / 2);
    const int before = fighter.Health();
    // DoCommand alone changes nothing: health and the list of orders are still as they were until
    // the next frame runs the order.
    performer.DoCommand(std::make_shared<BattleDebugPerformer::ApplyHealCommand>(1, 100));
    EXPECT_EQ(fighter.Health(), before);
    EXPECT_TRUE(performer.DebugCommands().empty());
    Frame(0.25f);
    ASSERT_EQ(performer.DebugCommands().size(), 1u);
    // The order is stamped with the time of the tick that ran it, 3 x 250 = 750, and not with the
    // 500 at which it was given.
    EXPECT_EQ(performer.DebugCommands()[0].first, 750);
    // The heal is compared with a tolerance of 5, so the health gained need not be exactly 100.
    EXPECT_NEAR(fighter.Health() - before, 100, 5);

    // The damage is the fighter's own strength times the factor, never dodged.
    CFighter& enemy = Fighter(11);
    const int health = enemy.Health();
    performer.DoCommand(std::make_shared<BattleDebugPerformer::ApplyDamageCommand>(11, 0.9f));
    Frame(0.02f);
    EXPECT_LT(enemy.Health(), health);

    performer.DoCommand(std::make_shared<BattleDebugPerformer::ResetEnduranceCommand>(2));
    Frame(0.02f);
    EXPECT_EQ(Fighter(2).Endurance(), 0);
}

TEST_F(BattleDebugPerformerTest, StatesAreGivenByTheirKindsAndAnUnknownKindIsOnlyAWarning)
{
    TestSupport::LogCapture log;
    BattleDebugPerformer& performer = Start();
    const TestSupport::BattleFixtures fixtures;
    // A second battle, apart from the fixture's own. ApplyState takes the fighter itself instead
    // of an id, so the performer can work on a fighter of a battle it was not started on.
    TestSupport::PreparedBattle prepared(
        fixtures.Config({fixtures.Fighter("melee", 1, {1, 2})}, {fixtures.Fighter("bandit_melee", 11, {5, 2})}, 3));
    prepared.StartLoops();
    // Counts the warnings about unprocessed states and skips any other, so unrelated warnings in
    // the capture do not disturb the totals.
    const auto unprocessed = [&] {
        int count = 0;
        for (const auto& warning : log.Messages(Engine::LogType::Warning))
            count += warning.find("unprocessed state ") != std::string::npos ? 1 : 0;
        return count;
    };
    CFighter& fighter = prepared.Fighter(1);
    // This kind leaves the fighter without states, so the list compared after the next call holds
    // weakness alone.
    performer.ApplyState(fighter, "debuf");
    EXPECT_TRUE(fighter.States().empty());
    performer.ApplyState(fighter, "weakness");
    EXPECT_EQ(Kinds(fighter), (std::vector<StateKind>{StateKind::weakness}));
    // Kinds joined with an ampersand go in as one string. The weakness already sits at index 0, so
    // index 1 is the first state this call added, and it is a play_animation.
    performer.ApplyState(fighter, "fall&disorientation");
    ASSERT_GE(fighter.States().size(), 2u);
    EXPECT_EQ(fighter.States()[1]->Kind, StateKind::play_animation);
    performer.ApplyState(fighter, "frozen");
    // The count covers every ApplyState call so far, and the same figure is expected again after
    // the loop below: one more warning there would mean that the panel offers a kind with no
    // handling.
    EXPECT_EQ(unprocessed(), 1);
    // Every kind the panel offers is one the table knows.
    for (const auto& kind : BattleDebugPerformer::StateKinds()) {
        SCOPED_TRACE(kind);
        performer.ApplyState(prepared.Fighter(11), kind);
    }
    EXPECT_EQ(unprocessed(), 1);
}

TEST_F(BattleDebugPerformerTest, OrdersOfOtherKindsArePublishedAndAnOrderForNoFighterIsRecordedOnly)
{
    TestSupport::LogCapture log;
    BattleDebugPerformer& performer = Start();
    std::vector<int> published;
    // The handler keeps the fighter ids of what reaches the channel. The vector is declared before
    // the subscription, so it is destroyed after it.
    auto watch = performer.CommandsChannel().Subscribe(
        [&](const BattleDebugPerformer::CommandPtr& cmd) { published.push_back(cmd->FighterId); });
    performer.DoCommand(std::make_shared<Game::BattleLogic::Debug::MoveCommand>(1, Game::Position{2, 2}));
    performer.DoCommand(std::make_shared<Game::BattleLogic::Debug::SwitchDebugCommand>(12));
    // No fighter has the id 77. The heal is therefore missing from the published ids, yet it
    // counts among the three recorded orders and accounts for the single warning expected.
    performer.DoCommand(std::make_shared<BattleDebugPerformer::ApplyHealCommand>(77, 10));
    Frame(0.02f);
    EXPECT_EQ(published, (std::vector<int>{1, 12}));
    EXPECT_EQ(performer.DebugCommands().size(), 3u);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
}

TEST_F(BattleDebugPerformerTest, ADumpMadeInMemoryReplaysItsOrdersAtTheirTimes)
{
    BattleDebugPerformer& first = Start();
    // Despite the variable's name this order resets endurance, which is why the last check reads
    // Endurance.
    auto heal = std::make_shared<BattleDebugPerformer::ResetEnduranceCommand>(1);
    // Built from the live battle with no frame steps and one order due at 300 ms. Without steps,
    // the replay is moved by ordinary frames.
    auto dump = std::make_shared<BattleDump>(DumpMode::StandloneBattle, *battle,
                                             std::make_shared<Game::BattleLogic::Debug::LogList>(), std::nullopt,
                                             std::vector<BattleDump::DebugCommandEntry>{{300, heal}});
    (void)first;
    // Start replaces the performer, so the reference called first no longer points to a live
    // object from here on.
    BattleDebugPerformer& replay = Start(false, dump);
    // The first frame brings the clock to 200 ms, short of the 300 at which the order is due; the
    // second brings it to 400, and the order runs.
    Frame(0.2f);
    EXPECT_TRUE(replay.DebugCommands().empty());
    Frame(0.2f);
    ASSERT_EQ(replay.DebugCommands().size(), 1u);
    // The replay records the very object held by the dump, since the shared pointers compare
    // equal.
    EXPECT_EQ(replay.DebugCommands()[0].second, heal);
    EXPECT_EQ(Fighter(1).Endurance(), 0);
}

TEST_F(BattleDebugPerformerTest, OnlyErrorsAssertionsAndExceptionsAreCapturedWithTheirBattleTime)
{
    TestSupport::LogCapture log;
    BattleDebugPerformer& performer = Start();
    // Ten frames of 0.25 s make the 2500 ms that the captured error must carry.
    for (int i = 0; i < 10; ++i) Frame(0.25f);
    Engine::Debug::LogWarning("a warning");
    Engine::Debug::Log("a record");
    Engine::Debug::LogError("it broke");
    // Three records were logged, and the warning and the plain one are left out.
    ASSERT_EQ(performer.ErrorMessages().size(), 1u);
    EXPECT_FLOAT_EQ(performer.ErrorMessages()[0].Time, 2500.0f);
    EXPECT_EQ(performer.ErrorMessages()[0].LType, ErrorMessage::LogType::Error);
    EXPECT_EQ(performer.ErrorMessages()[0].Message, "it broke");
    // One subscription, gone with the battle's end.
    performer.EndBattle(Game::BattleLogic::BattleResult::Win);
    EXPECT_FALSE(performer.IsLogSubscribed());
    // The performer has dropped its subscription by now, so this error must leave the count at 1.
    Engine::Debug::LogError("after the end");
    EXPECT_EQ(performer.ErrorMessages().size(), 1u);

    struct Case {
        Engine::LogType engine;
        ErrorMessage::LogType battle;
    };
    for (const Case c : {Case{Engine::LogType::Error, ErrorMessage::LogType::Error},
                         Case{Engine::LogType::Assert, ErrorMessage::LogType::Assert},
                         Case{Engine::LogType::Warning, ErrorMessage::LogType::Warning},
                         Case{Engine::LogType::Log, ErrorMessage::LogType::Log},
                         Case{Engine::LogType::Exception, ErrorMessage::LogType::Exception}})
        EXPECT_EQ(BattleDebugPerformer::EngineLogTypeToBattleLogType(c.engine), c.battle);
}

TEST_F(BattleDebugPerformerTest, ABattleErrorIsLoggedWithItsTicksAndPausesTheBattle)
{
    TestSupport::LogCapture log;
    BattleDebugPerformer& performer = Start();
    Frame(0.02f);
    Frame(0.02f);
    // The message and the exception go out as separate log records: the first as an error with the
    // tick count in front, the second under the exception type. Two frames have run, hence the
    // [2].
    performer.ProcessError("the fighter is lost", std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_TRUE(WorldGroup().IsPaused());
    const auto errors = log.Messages(Engine::LogType::Error);
    // Asserted before errors[0] is read, as indexing an empty vector would be undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("[2] Battle error the fighter is lost"), std::string::npos);
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 1u);
}

TEST_F(BattleDebugPerformerTest, AReplayDifferenceStopsTheValidationOrPausesUnlessStepsAreManual)
{
    // The first two flags are passed to Start; the other three are the state expected straight
    // after it.
    struct Case {
        const char* name;
        bool validate, manual;
        bool paused, validating, warned;
    };
    // With validation off, the difference yields a warning and the battle runs on. With it on,
    // validation stays active and the world is paused, except with manual steps, where no pause is
    // set.
    for (const Case& c :
         {Case{"validate off", false, false, false, false, true}, Case{"validate on", true, false, true, true, false},
          Case{"validate on, manual", true, true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        // A capture per row keeps the warning of the first row out of the later ones, which expect
        // none.
        TestSupport::LogCapture log;
        // The dump's first record is the end of a battle: the start's first record differs.
        auto logs = std::make_shared<Game::BattleLogic::Debug::LogList>();
        logs->push_back(std::make_shared<Game::BattleLogic::Debug::BattleLogs::BattleFinishLog>());
        BattleDebugPerformer& performer =
            Start(false, Stored(DumpMode::Game, std::vector<float>{0.02f}, logs), c.validate, c.manual);
        // No frame is run before these checks, so the difference has to be noticed during Start.
        EXPECT_EQ(WorldGroup().IsPaused(), c.paused);
        EXPECT_EQ(performer.IsValidating(), c.validating);
        const auto warnings = log.Messages(Engine::LogType::Warning);
        EXPECT_EQ(std::any_of(
                      warnings.begin(), warnings.end(),
                      [](const std::string& w) { return w.find("Continue without validation") != std::string::npos; }),
                  c.warned);
        // The pause belongs to the shared group. Left set by the second row, it would spoil the
        // third, which expects a running world.
        WorldGroup().SetIsPaused(false);
        WorldGroup().DisableDebug();
    }
}

TEST_F(BattleDebugPerformerTest, ManualStepsPlayTheRecordedFramesOneByOneUpToTheLast)
{
    TestSupport::LogCapture log;
    const std::vector<float> steps{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    BattleDebugPerformer& performer = Start(false, Stored(DumpMode::Game, steps), false, true);
    // The pair holds the number of the next step, counted from 1, and that step's length.
    EXPECT_EQ(performer.ManualTickData(), (std::pair<int, std::optional<float>>{1, 0.1f}));
    const auto before = WorldGroup().CurrentTime();
    // Frames of the application no longer move it.
    Frame(0.25f);
    EXPECT_EQ(WorldGroup().CurrentTime(), before);
    // The target step is included: steps 1 to 5 are played, 0.1 + 0.2 + 0.3 + 0.4 + 0.5 = 1.5 s,
    // so the clock gains 1500 ms and step 6 of 0.6 s is next.
    performer.DoManualTicksTo(5);
    EXPECT_EQ(performer.ManualTickData(), (std::pair<int, std::optional<float>>{6, 0.6f}));
    EXPECT_EQ(WorldGroup().CurrentTime() - before, 1500);
    // A target past the end stops after the eighth and last step. The next number is then 9, with
    // no length to go with it.
    performer.DoManualTicksTo(100);
    EXPECT_EQ(performer.ManualTickData(), (std::pair<int, std::optional<float>>{9, std::nullopt}));
    const auto atEnd = WorldGroup().CurrentTime();
    // With no step left, a further manual tick leaves the clock where it is.
    performer.DoManualTick();
    EXPECT_EQ(WorldGroup().CurrentTime(), atEnd);
    EXPECT_FALSE(log.Messages(Engine::LogType::Warning).empty());
}

} // namespace
