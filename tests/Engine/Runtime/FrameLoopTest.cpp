/*
 * Checks what happens within a frame and when the loop ends: how fixed steps are counted, in which
 * order callbacks run, which clock they see, and who hears pause, focus and quit. Components
 * record what they observe in fields or in the fixture's journal, and the tests step frames by
 * hand or let a headless backend run to its limit. Set-up adds journal entries of its own, so most
 * tests empty the journal just before the part they check. The last test makes its runtimes
 * itself, because it is about waits ending with the runtime they began in.
 */
#include <functional>

#include <gmock/gmock.h>

#include "Support/EngineTestSupport.h"
#include "Support/ParamNames.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/Tasks/Task.h"

namespace TestSupport {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Counts fixed steps per frame and notes the time facts it sees in each callback.
class StepCounter : public Engine::Component {
public:
    std::vector<int> stepsPerFrame;
    // The facts start at -1, a value no callback would record here, so one that never ran is
    // noticed.
    float fixedDelta = -1.0f;
    float frameDelta = -1.0f;
    double fixedTime = -1.0;
    std::int64_t frame = -1;

    void FixedUpdate() override
    {
        ++steps;
        fixedDelta = Engine::Time::DeltaTime();
        fixedTime = Engine::Time::SinceStart();
    }
    void Update() override
    {
        // Fixed steps run before Update in a frame, so the count taken here is this frame's, and
        // the exchange resets it for the next.
        stepsPerFrame.push_back(std::exchange(steps, 0));
        frameDelta = Engine::Time::DeltaTime();
        frame = Engine::Time::FrameCount();
    }

private:
    int steps = 0;
};

// A step length, the frame times fed in, and the number of fixed steps expected in each frame.
struct StepCase {
    const char* name;
    float fixedDelta;
    std::vector<float> frames;
    std::vector<int> expectedSteps;
};

class FixedStepTest : public RuntimeTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepTest, AccumulatesFrameTimeIntoWholeFixedSteps)
{
    Engine::RuntimeSettings settings;
    settings.fixedDeltaTime = GetParam().fixedDelta;
    MakeRuntime(settings);
    auto* counter = Engine::GameObject::Create("Counter")->AddComponent<StepCounter>();
    // Lets the component start without using up any time. Its zero entry is then cleared, so the
    // list lines up with the case's frames.
    Frame(0.0f);
    counter->stepsPerFrame.clear();
    for (float delta : GetParam().frames) Frame(delta);
    EXPECT_THAT(counter->stepsPerFrame, ElementsAreArray(GetParam().expectedSteps));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedStepTest,
    ::testing::Values(StepCase{"ShortFrames", 0.02f, {0.015f, 0.015f, 0.015f, 0.015f}, {0, 1, 1, 1}},
                      StepCase{"LongFrames", 0.02f, {0.05f, 0.05f}, {2, 3}},
                      StepCase{"OneStepAFrame", 0.02f, {0.02f, 0.02f, 0.02f}, {1, 1, 1}},
                      StepCase{
                          "SixtiethsOfASecond", 1.0f / 60.0f, {1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 30.0f}, {1, 1, 2}},
                      StepCase{"ZeroFrame", 0.02f, {0.0f, 0.01f, 0.01f}, {0, 0, 1}},
                      // One long frame is cut to the maximum delta (1/3 s): 16 steps, not 50.
                      StepCase{"FrameBeyondTheMaximum", 0.02f, {1.0f, 0.02f}, {16, 1}},
                      StepCase{"NegativeFrame", 0.02f, {-1.0f, 0.02f}, {0, 1}}),
    NamedCase{});

using FrameLoopTest = RuntimeTest;

TEST_F(FrameLoopTest, DeltaTimeIsTheFixedStepInFixedUpdateAndTheFrameDeltaInUpdate)
{
    auto* counter = Engine::GameObject::Create("Counter")->AddComponent<StepCounter>();
    Frame(0.0f);
    // Runs two steps of 0.02, so the last FixedUpdate sees a time of 0.04, while the frame's own
    // time reaches 0.05.
    Frame(0.05f);
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    EXPECT_NEAR(counter->fixedTime, 0.04, 1e-6);
    EXPECT_FLOAT_EQ(counter->frameDelta, 0.05f);
    EXPECT_EQ(counter->frame, 2);
    EXPECT_NEAR(Engine::Time::SinceStart(), 0.05, 1e-6);
}

// Notes when the task frame queue polls it.
class QueueProbe final : public Engine::FrameQueue::Waiter {
public:
    explicit QueueProbe(Journal& journal) : journal(journal) {}
    // Only the moment of the call matters, as it marks the place of the task queue among the
    // callbacks.
    bool Poll() override
    {
        journal.push_back("queue");
        return true;
    }
    void Resume() override {}

private:
    Journal& journal;
};

TEST_F(FrameLoopTest, AFrameRunsFixedStepsTasksStartsUpdatesLateUpdatesThenDestroys)
{
    Engine::GameObject* object = Engine::GameObject::Create("A");
    AddRecorder(*object, "a");
    // Starts the first recorder now, so its Start stays out of the journal checked below.
    Frame(0.0f);
    TakeJournal();
    // Added after that frame, so its Start falls into the measured one. It gets no FixedUpdate
    // there, because fixed steps come before starts.
    AddRecorder(*object, "late");
    TakeJournal();
    QueueProbe probe(journal);
    // The queue is given a bare pointer, so the probe has to live until it has been polled.
    Engine::FrameQueue::Main().Add(&probe);
    // Destroying only marks the object: it still runs the whole next frame and goes at the end of
    // it.
    Engine::Object::Destroy(object);

    // One default step long, which gives exactly one FixedUpdate.
    Frame(0.02f);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("a.FixedUpdate", "queue", "late.Start", "a.Update", "late.Update", "a.LateUpdate",
                            "late.LateUpdate", "a.OnDisable", "late.OnDisable", "a.OnDestroy", "late.OnDestroy"));
}

TEST_F(FrameLoopTest, QuitEndsTheLoopAfterTheFrameThenNotifiesAndTearsDown)
{
    class Quitter : public Engine::Component {
    public:
        int updates = 0;
        void Update() override
        {
            // Asks to quit in the third update with code 7, which Run must return.
            if (++updates == 3) Engine::Application::Quit(7);
        }
    };
    Engine::HeadlessBackend::Options options;
    options.clock = Engine::HeadlessBackend::Clock::Virtual;
    // Ends the run if quitting should ever fail, so the test can't hang.
    options.maxFrames = 100;
    options.quitOnSignals = false;
    auto& backend = runtime->EmplaceBackend<Engine::HeadlessBackend>(options);
    Engine::GameObject* object = Engine::GameObject::Create("A");
    const Engine::Ref<Quitter> quitter(object->AddComponent<Quitter>());
    // Keeps the component's memory alive after teardown so its count can be read, although the
    // reference above no longer counts it as living.
    std::shared_ptr<Quitter> held = quitter.Lock();
    AddRecorder(*object, "a");
    int quittingEvents = 0;
    Engine::Subscription subscription = Engine::Application::Quitting().Subscribe([&] {
        ++quittingEvents;
        journal.push_back("event.Quitting");
    });
    TakeJournal();

    EXPECT_EQ(backend.Run(), 7);
    // No fourth update ran, so the loop stopped with the frame that asked for it.
    EXPECT_EQ(held->updates, 3);
    EXPECT_EQ(quittingEvents, 1);
    EXPECT_FALSE(quitter);
    // Only the last four entries matter, since the three frames before them add their own. The
    // size check keeps the step back from the end within the list.
    const Journal journal = TakeJournal();
    ASSERT_GE(journal.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(journal.end() - 4, journal.end()),
                ElementsAre("a.Quit", "event.Quitting", "a.OnDisable", "a.OnDestroy"));
    EXPECT_TRUE(runtime->IsShutDown());
}

TEST_F(FrameLoopTest, TheVirtualClockStopsAtItsFrameLimit)
{
    Engine::HeadlessBackend::Options options;
    options.clock = Engine::HeadlessBackend::Clock::Virtual;
    options.virtualDelta = 0.1f;
    options.maxFrames = 5;
    options.quitOnSignals = false;
    runtime->EmplaceBackend<Engine::HeadlessBackend>(options);
    // Reaching the limit is a normal end with code 0. Five frames of 0.1 add up to the 0.5 seconds
    // checked below.
    EXPECT_EQ(runtime->Run(), 0);
    EXPECT_EQ(runtime->Clock().FrameCount(), 5);
    EXPECT_NEAR(runtime->Clock().SinceStart(), 0.5, 1e-5);
}

TEST_F(FrameLoopTest, TheRealClockMeasuresFramesUntilItsLimit)
{
    Engine::HeadlessBackend::Options options;
    options.maxFrames = 3;
    options.quitOnSignals = false;
    // A high target rate keeps three real frames short.
    runtime->SetTargetFrameRate(1000);
    const Engine::Ref<StepCounter> counter(Engine::GameObject::Create("Counter")->AddComponent<StepCounter>());
    // Run tears the objects down at its end, so the counter is held to be read afterwards.
    std::shared_ptr<StepCounter> held = counter.Lock();
    runtime->EmplaceBackend<Engine::HeadlessBackend>(options).Run();
    EXPECT_EQ(held->stepsPerFrame.size(), 3u);
    EXPECT_EQ(runtime->Clock().FrameCount(), 3);
    EXPECT_GT(runtime->Clock().SinceStart(), 0.0);
}

// A notification to send and the journal it must leave.
struct NotificationCase {
    const char* name;
    std::function<void(Engine::Runtime&)> notify;
    Journal expected;
};

class NotificationTest : public RuntimeTest, public ::testing::WithParamInterface<NotificationCase> {};

TEST_P(NotificationTest, ReachesRunningComponentsThenSubscribers)
{
    Engine::GameObject* active = Engine::GameObject::Create("Active");
    AddRecorder(*active, "on");
    // Neither a disabled component nor one on an inactive object may hear a notification. On
    // shutdown the disabled one is still destroyed with a callback, while the inactive one gets
    // none.
    AddRecorder(*active, "disabled")->SetEnabled(false);
    Engine::GameObject* inactive = Engine::GameObject::Create("Inactive");
    inactive->SetActive(false);
    AddRecorder(*inactive, "inactive");
    Engine::Subscription pause = Engine::Application::PauseChanged().Subscribe(
        [this](bool paused) { journal.push_back(paused ? "event.Pause(true)" : "event.Pause(false)"); });
    Engine::Subscription focus = Engine::Application::FocusChanged().Subscribe(
        [this](bool focused) { journal.push_back(focused ? "event.Focus(true)" : "event.Focus(false)"); });
    Engine::Subscription dropped =
        Engine::Application::PauseChanged().Subscribe([this](bool) { journal.push_back("dropped"); });
    // Disposed before the notification is sent, so its entry must not turn up.
    dropped.Dispose();
    // Drops the entries that set-up made, leaving only what the notification causes.
    TakeJournal();

    GetParam().notify(*runtime);
    EXPECT_EQ(TakeJournal(), GetParam().expected) << GetParam().name;
}

// The quit case goes through Shutdown, so its journal runs on from the quit call to the
// destruction of the components.
INSTANTIATE_TEST_SUITE_P(Cases, NotificationTest,
                         ::testing::Values(NotificationCase{"pause",
                                                            [](Engine::Runtime& r) { r.NotifyPause(true); },
                                                            {"on.Pause(true)", "event.Pause(true)"}},
                                           NotificationCase{"resume",
                                                            [](Engine::Runtime& r) { r.NotifyPause(false); },
                                                            {"on.Pause(false)", "event.Pause(false)"}},
                                           NotificationCase{"focus lost",
                                                            [](Engine::Runtime& r) { r.NotifyFocus(false); },
                                                            {"on.Focus(false)", "event.Focus(false)"}},
                                           NotificationCase{
                                               "quit",
                                               [](Engine::Runtime& r) { r.Shutdown(); },
                                               {"on.Quit", "on.OnDisable", "on.OnDestroy", "disabled.OnDestroy"}}),
                         NamedCase{});

// Counts the frames it waits through until its wait ends.
Engine::Task<> CountFrames(int& frames)
{
    // The loop has no exit of its own; it ends when the awaited frame throws because its runtime
    // is gone.
    for (;;) {
        co_await Engine::NextFrame();
        ++frames;
    }
}

TEST(FrameWaitsTest, AWaitBelongsToTheRuntimeItStartedInAndEndsWithIt)
{
    TempFolder folder;
    Engine::RuntimeSettings settings;
    settings.dataPath = folder.Path();
    // Declared before the task that holds a reference to it, so it outlives the task.
    int frames = 0;
    Engine::Task<> counting;
    {
        Engine::Runtime first(settings);
        // The wait joins the runtime that is current at this moment, which is the first.
        counting = CountFrames(frames);
        // The cast relies on a runtime starting out with a headless backend.
        auto& firstFrames = static_cast<Engine::HeadlessBackend&>(first.GetBackend());
        firstFrames.Step(0.02f);
        EXPECT_EQ(frames, 1);
        // A runtime made meanwhile neither runs the first one's wait nor takes it over.
        Engine::Runtime nested(settings);
        // The nested runtime is now the current one, yet stepping it must leave the count at 1.
        static_cast<Engine::HeadlessBackend&>(nested.GetBackend()).Step(0.02f);
        EXPECT_EQ(frames, 1);
        firstFrames.Step(0.02f);
        EXPECT_EQ(frames, 2);
        EXPECT_EQ(nested.Frames().PendingCount(), 0u);
    }
    // The runtime's end ended the wait.
    ASSERT_TRUE(counting.IsCompleted());
    // The cancellation that ended the wait is kept in the task and thrown when its result is read.
    EXPECT_THROW(counting.GetResult(), Engine::OperationCanceledException);
    Engine::Runtime next(settings);
    // A later runtime must not revive the ended wait, so the count stays at 2.
    static_cast<Engine::HeadlessBackend&>(next.GetBackend()).Step(0.02f);
    EXPECT_EQ(frames, 2);
}

} // namespace
} // namespace TestSupport
