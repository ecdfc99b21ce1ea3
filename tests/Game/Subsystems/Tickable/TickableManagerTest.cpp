/*
 * Covers how the tickable manager feeds time to its groups and how a group starts, ticks, pauses,
 * moves and removes its items. A delta passes from the manager's update, fixed or manual call to
 * the groups of that mode, is scaled by the time coefficients and advances the group's clock
 * before the items tick. Additions, moves and flag changes made from outside are held back and
 * settle at the end of a tick, so many cases need one tick to start an item and another to see it
 * tick. The last cases record deltas and replay them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Game/Subsystems/Tickable/TickableTestItems.h"

using Game::TickableManager;
using TestSupport::TraceItem;
using Trace = std::vector<std::string>;

namespace {
constexpr int World = static_cast<int>(Game::GlobalTickableGroupIds::World);
}

TEST(TickableGroupTest, ClockRoundsToWholeMillisecondsTiesToEven)
{
    struct Case {
        float delta;
        std::int64_t expectedMs;
    };
    // The first two deltas are exactly representable and give true ties: 62.5 ms goes down to the
    // even 62, 187.5 up to the even 188. A sixtieth of a second is 16.67 ms and rounds to 17.
    for (const Case& c : {Case{0.0625f, 62}, Case{0.1875f, 188}, Case{1.0f / 60.0f, 17}, Case{0.0f, 0}}) {
        // A new group for each case, since the clock adds up over ticks.
        TickableManager::Group group(1);
        group.SimpleTick(c.delta);
        EXPECT_EQ(group.CurrentTime(), c.expectedMs) << c.delta;
    }
}

TEST(TickableGroupTest, CoefficientsScaleClockAndItems)
{
    Trace trace;
    TickableManager::Group group(1, 2.0f);
    TraceItem full("full", trace), half("half", trace);
    // Set before the item is added, so it already holds in the item's first real tick.
    half.SetTimeScale(0.5f);
    group.Add(full);
    group.Add(half);
    group.SimpleTick(0.01f); // starts both
    group.SimpleTick(0.01f);
    // Both ticks move the clock by 0.01 s * 2 = 20 ms, while the items see just the second one.
    // The item's own scale multiplies the group's: 0.01 * 2 * 0.5 = 0.01 s.
    EXPECT_EQ(group.CurrentTime(), 40);
    EXPECT_FLOAT_EQ(full.lastDelta, 0.02f);
    EXPECT_FLOAT_EQ(half.lastDelta, 0.01f);
}

TEST(TickableGroupTest, CoefficientsAreFiniteAndNotNegativeAndTheClockNeverRunsBack)
{
    TickableManager manager;
    TickableManager::Group& group = manager.GetOrCreateGroup(1);
    int runs = 0;
    auto timer = group.Schedule(std::chrono::milliseconds(10), [&] { ++runs; });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float bad : {nan, inf, -inf, -1.0f}) {
        EXPECT_THROW(manager.SetGlobalTimeCoef(bad), Game::ArgumentOutOfRangeException) << bad;
        EXPECT_THROW(manager.SetGroupTimeCoef(1, bad), Game::ArgumentOutOfRangeException) << bad;
        EXPECT_THROW(TickableManager::Group(2, bad), Game::ArgumentOutOfRangeException) << bad;
    }
    // A refused value leaves the old coefficient in place.
    EXPECT_EQ(manager.GlobalTimeCoef(), 1.0f);
    EXPECT_EQ(group.TimeCoef(), 1.0f);

    // Zero is a legal coefficient: the update passes, but 0.1 s * 0 moves the clock by nothing and
    // the timer stays pending.
    manager.SetGroupTimeCoef(1, 0.0f); // time stands still
    manager.OnUpdate(true, 0.1f);
    EXPECT_EQ(group.CurrentTime(), 0);
    manager.SetGroupTimeCoef(1, 1.0f);

    // Deltas of a damaged recording tick as 0.
    TestSupport::LogCapture log;
    // Unlike a bad coefficient, a bad delta does not throw: it logs one error and the tick goes on
    // with 0. The clock therefore stays at 0 and the timer, due at 10, still runs on time below.
    for (float bad : {nan, inf, -0.5f}) group.SimpleTick(bad);
    EXPECT_EQ(group.CurrentTime(), 0);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 3u);
    group.SimpleTick(0.01f);
    EXPECT_EQ(group.CurrentTime(), 10);
    EXPECT_EQ(runs, 1);
}

class TickableManagerFrameTest : public TestSupport::RuntimeTest {};

TEST_F(TickableManagerFrameTest, FramesDriveTheGroupsUnlessPaused)
{
    Trace trace;
    TickableManager& manager = Game::TickableManagerSingleton::Component();
    auto& world = manager.GetOrCreateGroup(World);
    TraceItem item("a", trace);
    world.Add(item);
    // Starts the item at the end of the frame and brings the clock to 100. The paused frame after
    // it adds neither time nor a tick, so the item has not ticked yet.
    Frame(0.1f);
    manager.SetGroupPaused(World, true);
    Frame(0.1f);
    EXPECT_EQ(world.CurrentTime(), 100);
    EXPECT_EQ(world.Ticks(), 1);
    EXPECT_EQ(item.ticks, 0);

    manager.SetGroupPaused(World, false);
    manager.SetGlobalPaused(true);
    EXPECT_TRUE(manager.IsGlobalPaused());
    Frame(0.1f);
    EXPECT_EQ(world.Ticks(), 1);
    manager.SetGlobalPaused(false);
    // Applies to the next frame: 0.1 s * 0.5 adds 50 ms to the 100 already on the clock.
    manager.SetGlobalTimeCoef(0.5f);
    Frame(0.1f);
    EXPECT_EQ(world.CurrentTime(), 150);
    EXPECT_EQ(item.ticks, 1);

    // Not playing: the frame callback leaves the groups alone.
    manager.OnUpdate(false, 0.1f);
    EXPECT_EQ(world.Ticks(), 2);
}

TEST_F(TickableManagerFrameTest, FixedStepGroupsFollowTheFixedCallback)
{
    TickableManager& manager = Game::TickableManagerSingleton::Component();
    // Read before the group is created, so that group 7 comes into being with the fixed mode from
    // the settings.
    manager.ReadSettings(nlohmann::json::parse(R"({"groups": [{"groupId": 7, "runMode": 1}]})"));
    auto& fixed = manager.GetOrCreateGroup(7);
    Frame(0.02f); // the manager starts; fixed steps reach it from the next frame
    Frame(0.05f); // two fixed steps of 20 ms
    EXPECT_EQ(fixed.CurrentTime(), 40);
    EXPECT_EQ(fixed.Ticks(), 2);
}

TEST(TickableManagerTest, RunModesSelectTheCallback)
{
    TickableManager manager;
    manager.groups = {{7, TickableManager::GroupRunMode::FixedUpdate}, {8, TickableManager::GroupRunMode::Manual}};
    auto& fixed = manager.GetOrCreateGroup(7);
    // Group 9 has no entry in the list and falls back to following the frame update.
    auto& frame = manager.GetOrCreateGroup(9);
    auto& manual = manager.GetOrCreateGroup(8);
    manager.OnUpdate(true, 0.016f);
    manager.OnFixedUpdate(0.02f);
    manager.ManualUpdate(0.005f);
    EXPECT_EQ(frame.CurrentTime(), 16);
    EXPECT_EQ(fixed.CurrentTime(), 20);
    EXPECT_EQ(manual.CurrentTime(), 5);

    // The replay tool takes a frame group over and feeds it recorded deltas by hand.
    manager.MoveGroupToManual(9);
    manager.OnUpdate(true, 0.016f);
    manager.ManualUpdate(0.004f);
    EXPECT_EQ(frame.CurrentTime(), 20);
}

TEST(TickableItemsTest, ItemsStartAtTheEndOfTheNextTickAndTickFromTheOneAfter)
{
    Trace trace;
    TickableManager::Group group(1);
    TraceItem a("a", trace), b("b", trace), never("never", trace);
    a.onTick = [&] {
        // The counter is raised before the hook runs, so 1 means the first tick, and b is added a
        // single time.
        if (a.ticks == 1) group.Add(b); // added during a tick: started at the end of that tick
    };
    group.Add(a);
    group.Add(never);
    // Withdraws the pending addition, so the item never gets a Start.
    never.Dispose(); // added and disposed before its start
    group.SimpleTick(0.01f);
    EXPECT_EQ(trace, Trace{"a start"});
    group.SimpleTick(0.01f);
    EXPECT_EQ(trace, (Trace{"a start", "a tick", "b start"}));
    group.SimpleTick(0.01f);
    EXPECT_EQ(trace, (Trace{"a start", "a tick", "b start", "a tick", "b tick"}));
}

TEST(TickableItemsTest, AnItemAddedFromAnotherItemsStartStartsInTheSameRun)
{
    Trace trace;
    TickableManager::Group group(1);
    TraceItem a("a", trace), b("b", trace);
    // Starts are worked through until none is left, so b is picked up in the run that starts a.
    // Neither ticks before the next tick.
    a.onStart = [&] { group.Add(b); };
    group.Add(a);
    group.SimpleTick(0.01f);
    EXPECT_EQ(trace, (Trace{"a start", "b start"}));
    group.SimpleTick(0.01f);
    EXPECT_EQ(trace, (Trace{"a start", "b start", "a tick", "b tick"}));
}

TEST(TickableItemsTest, RemovalDuringAPass)
{
    Trace trace;
    TickableManager::Group group(1);
    // Declared after the group and so destroyed before it, which lets the items detach from a
    // group that still exists.
    TraceItem a("a", trace), b("b", trace), c("c", trace), d("d", trace);
    for (TraceItem* item : {&a, &b, &c, &d}) group.Add(*item);
    group.SimpleTick(0.01f);
    trace.clear();

    a.onTick = [&] { a.Dispose(); }; // itself
    // c comes after b in the pass and is already detached when its turn comes, so it must not tick
    // any more, not even in the pass under way.
    b.onTick = [&] { c.Dispose(); }; // one not yet visited
    group.SimpleTick(0.01f);
    EXPECT_EQ(trace, (Trace{"a tick", "b tick", "d tick"}));
    trace.clear();
    group.SimpleTick(0.01f);
    EXPECT_EQ(trace, (Trace{"b tick", "d tick"}));
    // The slots of a and c have been given up, leaving b and d.
    EXPECT_EQ(group.ItemsOf(TickableManager::Group::Priority::Normal)->Size(), 2);

    // One already visited, disposed later in the same pass.
    d.onTick = [&] { b.Dispose(); };
    trace.clear();
    group.SimpleTick(0.01f);
    group.SimpleTick(0.01f);
    EXPECT_EQ(trace, (Trace{"b tick", "d tick", "d tick"}));
}

TEST(TickableItemsTest, AHandleDroppedInsideItsItemsTickOrStart)
{
    // A plain item whose owner lets go of the scheduler's handle from inside the item's own Start or Tick, as
    // an animation does when it ends: the pass must not touch the proxy it just destroyed.
    struct Plain : Game::ITickableItem {
        std::function<void()> onTick;
        std::function<void()> onStart;
        int ticks = 0;
        std::string DebugInfo() const override { return "plain"; }
        void Start() override
        {
            if (onStart) onStart();
        }
        void Tick(float) override
        {
            ++ticks;
            if (onTick) onTick();
        }
        bool IsPaused() const override { return false; }
        void SetIsPaused(bool) override {}
        float TimeScale() const override { return 1; }
        void SetTimeScale(float) override {}
    };
    TickableManager manager;
    Plain ending, starting, steady;
    // The handle returned by Add is what keeps a plain item scheduled. The handles are declared
    // after the manager and the items, so they are released first when the test ends.
    auto endingHandle = manager.Add(World, ending);
    auto startingHandle = manager.Add(World, starting);
    auto steadyHandle = manager.Add(World, steady);
    ending.onTick = [&] { endingHandle.reset(); };
    starting.onStart = [&] { startingHandle.reset(); };
    manager.OnUpdate(true, 0.01f); // starts them: the second is gone at once
    manager.OnUpdate(true, 0.01f); // the first goes in its tick
    manager.OnUpdate(true, 0.01f);
    EXPECT_EQ(ending.ticks, 1);
    EXPECT_EQ(starting.ticks, 0);
    // One update went to its start and two to ticks, undisturbed by its neighbours dropping out in
    // the middle of a pass.
    EXPECT_EQ(steady.ticks, 2);
    EXPECT_EQ(manager.GetOrCreateGroup(World).ItemsOf(TickableManager::Group::Priority::Normal)->Size(), 1);
}

TEST(TickableItemsTest, PauseAndScaleApplyFromTheTickAfterNext)
{
    Trace trace;
    TickableManager::Group group(1);
    TraceItem a("a", trace);
    group.Add(a);
    group.SimpleTick(0.01f);
    // The flag is taken over after the items of the next tick have run. The second tick still
    // reaches the item and the third does not, which leaves the count at 1.
    a.SetIsPaused(true);
    group.SimpleTick(0.01f); // still ticks once with the old flag
    group.SimpleTick(0.01f);
    EXPECT_EQ(a.ticks, 1);

    TraceItem b("b", trace);
    b.SetIsPaused(true); // a new item picks its flag up when it starts
    group.Add(b);
    group.SimpleTick(0.01f);
    group.SimpleTick(0.01f);
    EXPECT_EQ(b.ticks, 0);
}

TEST(TickableItemsTest, HighPriorityItemsTickFirst)
{
    struct HighItem : TraceItem {
        using TraceItem::TraceItem;
        TickableManager::Group::Priority Priority() const override { return TickableManager::Group::Priority::High; }
    };
    Trace trace;
    TickableManager::Group group(1);
    TraceItem normal("normal", trace);
    HighItem high("high", trace);
    group.Add(normal);
    // Added last on purpose: starting and ticking first must come from the priority and not from
    // the order of insertion.
    group.Add(high);
    group.SimpleTick(0.01f);
    group.SimpleTick(0.01f);
    EXPECT_EQ(trace, (Trace{"high start", "normal start", "high tick", "normal tick"}));
}

TEST(TickableItemsTest, ManyItemsGrowTheContainerAndCompact)
{
    Trace trace;
    TickableManager::Group group(1);
    // Held by pointer so that the items keep their addresses while the vector grows, since the
    // group refers to them where they are.
    std::vector<std::unique_ptr<TraceItem>> items;
    for (int i = 0; i < 100; ++i) {
        items.push_back(std::make_unique<TraceItem>(std::to_string(i), trace));
        group.Add(*items.back());
    }
    group.SimpleTick(0.01f);
    // Takes out the even numbers, so 50 items remain and "1" becomes the first to tick. The order
    // of the others must survive the compaction.
    for (int i = 0; i < 100; i += 2) items[i].reset(); // destroying an item detaches it
    trace.clear();
    group.SimpleTick(0.01f);
    EXPECT_EQ(trace.size(), 50u);
    EXPECT_EQ(trace.front(), "1 tick");
    EXPECT_EQ(group.ItemsOf(TickableManager::Group::Priority::Normal)->Size(), 50);
}

TEST(TickableManagerTest, MoveFromToGroupKeepsAStartedItemRunning)
{
    Trace trace;
    TickableManager manager;
    auto& world = manager.GetOrCreateGroup(World);
    auto& ultima = manager.GetOrCreateGroup(static_cast<int>(Game::GlobalTickableGroupIds::WorldUltima));
    TraceItem effect("effect", trace);
    world.Add(effect);
    manager.OnUpdate(true, 0.01f);
    manager.SetGroupPaused(World, true);
    // The move works although the source group is paused. The next update adopts the item at the
    // end of the target's tick, and the one after gives it its first tick there.
    manager.MoveFromToGroup(&effect, &world, &ultima);
    manager.OnUpdate(true, 0.01f);
    manager.OnUpdate(true, 0.01f);
    EXPECT_EQ(trace, (Trace{"effect start", "effect tick"})); // adopted at the end of the first tick, no restart
    EXPECT_THROW(manager.MoveFromToGroup(nullptr, &world, &ultima), std::invalid_argument);
    try {
        manager.MoveFromToGroup(&effect, &world, nullptr);
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'to'"), std::string::npos);
    }
}

// The ultimate's scene effect: the world stands while the animation moves to a group of its own.
class MoveBetweenGroupsTest : public ::testing::Test {
protected:
    Trace trace;
    TickableManager manager;
    // Members are initialised in the order of their declaration, so the manager has to stand above
    // the two group references taken from it.
    TickableManager::Group& world = manager.GetOrCreateGroup(World);
    TickableManager::Group& ultima =
        manager.GetOrCreateGroup(static_cast<int>(Game::GlobalTickableGroupIds::WorldUltima));
};

TEST_F(MoveBetweenGroupsTest, AMovedItemDisposedBeforeItsAdoptionStartsWhenAddedAgain)
{
    TraceItem effect("effect", trace);
    world.Add(effect);
    manager.OnUpdate(true, 0.01f);
    manager.MoveFromToGroup(&effect, &world, &ultima);
    // Cancels the move that is still pending and makes the item forget that it was started, so the
    // new addition to the world calls Start a second time.
    effect.Dispose(); // the animation ends before the target group took it over
    world.Add(effect);
    manager.OnUpdate(true, 0.01f);
    EXPECT_EQ(trace, (Trace{"effect start", "effect start"})); // a detached item added again starts again
}

TEST_F(MoveBetweenGroupsTest, AnItemDestroyedAfterAMoveLeavesNoPendingChangeBehind)
{
    auto effect = std::make_unique<TraceItem>("effect", trace);
    TraceItem bystander("bystander", trace);
    world.Add(*effect);
    world.Add(bystander);
    manager.OnUpdate(true, 0.01f);
    // A speed change in the world, the world paused for the ultimate, the animation moved and paused there,
    // then destroyed with its view while the world still stands.
    effect->SetTimeScale(0.5f);
    manager.SetGroupPaused(World, true);
    manager.MoveFromToGroup(effect.get(), &world, &ultima);
    effect->SetIsPaused(true);
    // At this point changes may be waiting in both groups: the scale in the world, the move and
    // the pause in the target. Destroying the item must withdraw them, or the update below would
    // reach into freed memory.
    effect.reset();
    manager.SetGroupPaused(World, false);
    manager.OnUpdate(true, 0.01f);
    // The first update started it and the last one ticked it, so the world works on normally after
    // the item has gone.
    EXPECT_EQ(bystander.ticks, 1);
}

TEST(TickableGroupTest, PlayLogsReplaysRecordedDeltas)
{
    TickableManager::Group group(1);
    // Recording has to be on before the deltas come in, and Tick is the call that records them
    // here.
    group.EnableLogging();
    group.Tick(0.02f);
    group.Tick(0.02f);
    std::vector<float> logs = group.GetLogs();
    ASSERT_EQ(logs, (std::vector<float>{0.02f, 0.02f}));

    TickableManager::Group replay(2);
    replay.PlayLogs(logs);
    // Real time is saved up until it covers the next recorded delta. 0.015 is less than 0.02, so
    // nothing ticks; the second call makes 0.030, plays 0.02 and keeps 0.010.
    replay.Tick(0.015f);
    EXPECT_EQ(replay.Ticks(), 0);
    replay.Tick(0.015f);
    EXPECT_EQ(replay.Ticks(), 1);
    EXPECT_EQ(replay.CurrentTime(), 20);
    // 0.010 + 0.015 = 0.025 pays for the second 0.02 and leaves 0.005. The recording is used up,
    // so the rest goes out as a tick of its own: 20 + 20 + 5 = 45 ms.
    replay.Tick(0.015f);
    EXPECT_EQ(replay.Ticks(), 3); // the second recorded delta, then the 5 ms left over
    EXPECT_EQ(replay.CurrentTime(), 45);
    EXPECT_EQ(replay.GetDebugMode(), TickableManager::Group::DebugMode::Disabled);
    // With the replay over, a delta ticks the group directly again.
    replay.Tick(0.015f);
    EXPECT_EQ(replay.Ticks(), 4);

    // An empty recording is refused instead of being treated as a replay that is already finished.
    EXPECT_THROW(replay.PlayLogs({}), std::invalid_argument);
}

TEST(TickableGroupTest, PlayLogsWithFrameLengthTicksOncePerFrame)
{
    TickableManager::Group group(1);
    // Each 0.01 s of real time plays one recorded delta, however long that delta is, so the
    // group's clock can run ahead of real time.
    group.PlayLogsWithFrameLength(0.01f, {0.03f, 0.05f});
    group.Tick(0.005f);
    EXPECT_EQ(group.Ticks(), 0);
    // 0.005 + 0.006 = 0.011 covers one frame: the clock takes the recorded 30 ms and 0.001 s is
    // carried over.
    group.Tick(0.006f);
    EXPECT_EQ(group.CurrentTime(), 30);
    group.Tick(0.01f); // the last recorded delta, then what is left of the real time
    // 0.001 + 0.01 covers the second frame, and the remaining 0.001 s is ticked as it is: 30 + 50
    // + 1 = 81.
    EXPECT_EQ(group.CurrentTime(), 81);
    EXPECT_EQ(group.GetDebugMode(), TickableManager::Group::DebugMode::Disabled);
}
