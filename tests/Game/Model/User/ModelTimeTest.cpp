/*
 * Drives the model clock by hand and checks when it publishes a new time. The device clock decides
 * the value and the group's ticks decide the moment, so tests move the two together with Advance
 * or apart through deviceClock and Tick.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Support/LogCapture.h"

using Game::ModelTime;
using TestSupport::LogCapture;

namespace {

class ModelTimeTest : public TestSupport::ModelTest {
protected:
    // Asks for the singleton each time, so after ClearAll it gives the new clock and not the one
    // SetUp started.
    ModelTime& Clock() { return ModelTime::Singleton(); }
};

} // namespace

TEST_F(ModelTimeTest, ReadsZeroAndStandsStillBeforeTheFirstInit)
{
    // Drops the clock that SetUp has already started; the new one needs its group again but gets
    // no Init.
    Game::ObjectSingletonsContainer::ClearAll();
    Clock().SetTickableGroup(group);
    Advance(5);
    EXPECT_EQ(Clock().Now().Value(), 0);
    EXPECT_FALSE(Clock().IsRunning());
}

TEST_F(ModelTimeTest, InitPublishesTheServerTimeAtOnceThenFollowsTheDeviceClockInWholeSeconds)
{
    LogCapture log;
    std::vector<std::string> order;
    auto onInit = Clock().Initialized().Subscribe([&](const Engine::Unit&) { order.push_back("initialized"); });
    auto onLog = log.records.size();
    Clock().Init(1000);
    ASSERT_GT(log.records.size(), onLog);
    EXPECT_EQ(log.records.back().message, "ModelTime -> Init ok, serverTime=1000, Now=1000");
    EXPECT_EQ(order, std::vector<std::string>{"initialized"});
    EXPECT_EQ(Clock().Now().Value(), 1000);

    Advance(2.5);
    EXPECT_EQ(Clock().Now().Value(), 1002);
    // 2.5 + 0.7 + 1 makes 4.2 seconds since Init, published as 1004.
    deviceClock += 0.7; // a fraction is never published
    Advance(1);
    EXPECT_EQ(Clock().Now().Value(), 1004);
}

TEST_F(ModelTimeTest, FirstRunComesWithTheNextTickThenEverySecondOfTheGroupClock)
{
    Clock().Init(1000.9);
    EXPECT_EQ(Clock().Now().Value(), 1000);
    // 1000.9 + 0.2 is 1001.1, so the fraction dropped from the first value still counts.
    deviceClock += 0.2;
    group->Tick(0); // the first run is due at 0, not after a whole second
    EXPECT_EQ(Clock().Now().Value(), 1001);

    std::vector<double> heard;
    auto subscription = Clock().Now().Subscribe([&](const double& now) { heard.push_back(now); });
    deviceClock += 3;
    group->Tick(0.5f); // the clock has not run a second since the first run
    // The 1001 is the current value, handed over on subscribing; nothing has been published since.
    EXPECT_EQ(heard, std::vector<double>{1001});
    group->Tick(0.5f);
    EXPECT_EQ(heard, (std::vector<double>{1001, 1004}));
}

TEST_F(ModelTimeTest, DisposeKeepsNowAndANewInitKeepsTheSubscribers)
{
    std::vector<double> heard;
    auto subscription = Clock().Now().Subscribe([&](const double& now) { heard.push_back(now); });
    Clock().Dispose();
    Advance(10);
    EXPECT_EQ(Clock().Now().Value(), 1000);
    EXPECT_FALSE(Clock().ServerTime());
    Clock().Init(500);
    Advance(1);
    // The 10 seconds passed while disposed are not added to the new start of 500.
    EXPECT_EQ(heard, (std::vector<double>{1000, 500, 501}));
}

TEST_F(ModelTimeTest, PausedGroupStandsTheClockStillUntilItResumes)
{
    group->SetIsPaused(true);
    deviceClock += 30;
    // Goes through the scheduler, which respects the pause; Advance would tick the group directly.
    scheduler->OnUpdate(true, 30);
    EXPECT_EQ(Clock().Now().Value(), 1000);
    group->SetIsPaused(false);
    Advance(1);
    // The device clock ran on during the pause, so the time catches up: 1000 + 30 + 1.
    EXPECT_EQ(Clock().Now().Value(), 1031);
}

TEST_F(ModelTimeTest, ARestartFromInsideTheFirstRunLeavesOneTimer)
{
    Clock().Init(1000);
    bool restarted = false;
    auto subscription = Clock().Now().Subscribe([&](const double& now) {
        // The flag limits the restart to one, made while the first run is still publishing.
        if (now == 1001 && !restarted) {
            restarted = true;
            Clock().Init(2000);
        }
    });
    deviceClock += 1;
    group->Tick(0); // the first run publishes 1001, whose subscriber restarts the clock
    ASSERT_TRUE(restarted);
    group->Tick(0); // the new first run
    const int timers = group->PendingTimersCount();
    // A second timer would mean that the interrupted run had gone on to schedule its own repeat
    // beside the new one.
    EXPECT_EQ(timers, 1);
    Advance(1);
    EXPECT_EQ(Clock().Now().Value(), 2001);
}
