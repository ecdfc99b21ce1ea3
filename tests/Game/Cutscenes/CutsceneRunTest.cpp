/*
 * Follows a run from start to end: how it completes, is stopped or refuses a second start, and
 * what becomes of things still waiting when it ends. Calls on the timeline pause the director for
 * a comic, a conversation, a tap or a battle, and the tests check which wait may resume it and
 * what happens when the wait cannot be shown or fails. Timer actions still pending are run at the
 * end, up to a limit. A completed run also puts flagged characters under the parent given in its
 * arguments, and `events` tells such an end from an interrupted one.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "CutsceneFixture.h"
#include "Game/Playables/Clips/TransformClips.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace CutscenesTest;

namespace {

class CutsceneRunTest : public CutsceneFixture {};

TEST_F(CutsceneRunTest, ARunStartsWithItsVisualsAndCompletesAtTheLifecycleClipsEnd)
{
    SimpleCutscene& scene = Build(2.0);
    scene.Run(Args({}));
    EXPECT_TRUE(scene.IsRunning());
    EXPECT_TRUE(visuals->ActiveSelf());
    // 1.0 is halfway through the lifecycle clip and the next ticks go on to 2.5, past its end at
    // 2.0, so completion falls between the two checks.
    Run(1.0f);
    EXPECT_THAT(events, ElementsAre("Started"));
    Run(1.5f);
    EXPECT_THAT(events, ElementsAre("Started", "Stopped:completed"));
    EXPECT_FALSE(scene.IsRunning());
    EXPECT_FALSE(visuals->ActiveSelf());
    // The arguments are let go together with the run.
    EXPECT_EQ(scene.RunArgs(), nullptr);
}

// Stopping the director interrupts the lifecycle clip, whose call must not end the run a second time.
TEST_F(CutsceneRunTest, AStoppedRunEndsOnce)
{
    SimpleCutscene& scene = Build(2.0);
    scene.Run(Args({}));
    Run(0.5f);
    scene.Stop();
    EXPECT_THAT(events, ElementsAre("Started", "Stopped:interrupted"));
    // With no run going on, a stop adds no event.
    scene.Stop();
    EXPECT_THAT(events, ElementsAre("Started", "Stopped:interrupted"));
}

TEST_F(CutsceneRunTest, ASecondRunWhileRunningIsRefusedAndTheFirstGoesOn)
{
    SimpleCutscene& scene = Build(2.0);
    TestSupport::LogCapture log;
    auto first = Args({});
    scene.Run(first);
    Run(0.5f);
    scene.Run(Args({}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Failed Run Cutscene, stop, because already running, this:"));
    // The second arguments are dropped. `first` keeps the original ones in hand so that the
    // pointers can be compared.
    EXPECT_EQ(scene.RunArgs(), first.get());
    EXPECT_THAT(events, ElementsAre("Started"));
}

// A timer action that ends the run is out of the pending list before it runs, so the end does not run it again.
TEST_F(CutsceneRunTest, ATimerActionThatEndsTheRunRunsOnce)
{
    SimpleCutscene& scene = Build(3.0);
    int runs = 0;
    scene.Run(Args({}));
    Run(0.5f);
    // Due at about 1.5, well before the lifecycle clip ends at 3.0, so it is the action that ends
    // the run and not the clip.
    scene.DoTimer(1.0f, [&] {
        ++runs;
        scene.Stop();
    });
    Run(1.2f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(scene.IsRunning());
}

TEST_F(CutsceneRunTest, APendingTimerActionRunsWhenTheRunEnds)
{
    SimpleCutscene& scene = Build(3.0);
    Trace order;
    scene.Run(Args({}));
    // Ten seconds is far beyond the stop below, so the action can run only because the run ends.
    scene.DoTimer(10.0f, [&] {
        order.push_back("outer");
        // Asked for while the end is already working through the pending actions, and still run
        // within that same end.
        scene.DoTimer(10.0f, [&] { order.push_back("inner"); });
    });
    scene.Stop();
    EXPECT_THAT(order, ElementsAre("outer", "inner"));
    // 25 seconds would be enough for both timers to come due one after the other, had either been
    // left pending.
    Run(25.0f, 1.0f);
    EXPECT_THAT(order, ElementsAre("outer", "inner"));
}

// An action that always asks for another cannot keep the run from ending.
TEST_F(CutsceneRunTest, TimerActionsThatRenewThemselvesForEverAreDroppedAtTheEnd)
{
    SimpleCutscene& scene = Build(3.0);
    int runs = 0;
    // The function captures itself by reference and books itself again on each call, so there is
    // one new action for each one run.
    std::function<void()> again = [&] {
        ++runs;
        scene.DoTimer(1.0f, again);
    };
    scene.Run(Args({}));
    scene.DoTimer(1.0f, again);
    TestSupport::LogCapture log;
    scene.Stop();
    EXPECT_FALSE(scene.IsRunning());
    // The end works in rounds, and what a round's actions ask for waits for the next round. One
    // action a round over 100 rounds gives 100 runs, and the one booked by the last of them is the
    // `1 dropped` in the log.
    EXPECT_EQ(runs, 100);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "stop running timer actions after 100 rounds, 1 dropped"));
}

// The comic of a run that was stopped closes later: the next run, waiting on its own pause, stays paused.
TEST_F(CutsceneRunTest, AWaitOfAnEndedRunResumesNoLaterRun)
{
    Game::Playables::CallMethodTrack& calls = CallTrack();
    Call(calls, 0.2, 0.1, "Pause_ShowComics_WaitClose_Resume", {"intro"});
    auto services = std::make_shared<HeldServices>();
    Game::Cutscenes::SimpleCutsceneLogic::CutsceneServices::Singleton().Install(services);
    SimpleCutscene& scene = Build(3.0);
    scene.Run(Args({}));
    Run(0.5f);
    // The first run's comic opened at 0.2 and its closing is held, so the director stays paused.
    ASSERT_EQ(services->held.size(), 1u);
    EXPECT_FALSE(director->IsPlaying());
    scene.Stop();
    scene.Run(Args({}));
    Run(0.5f);
    ASSERT_EQ(services->held.size(), 2u);
    // This closing belongs to the stopped run. Resuming here would carry the second run past its
    // own comic, which is still open; only `held[1]` may do that.
    services->held[0]();
    EXPECT_FALSE(director->IsPlaying());
    services->held[1]();
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(CutsceneRunTest, ATapOnTheBoundCharacterResumesTheTimelineAndATapAfterTheRunDoesNothing)
{
    Game::Playables::CallMethodTrack& calls = CallTrack();
    Call(calls, 0.2, 0.1, "Pause_WaitClickOnObject_Resume", {"hero"});
    SimpleCutscene& scene = Build(3.0);
    ObjectAnimationsBinding hero = Character("hero");
    scene.Run(Args({hero}));
    Run(0.5f);
    EXPECT_FALSE(director->IsPlaying());
    // `Character` adds no tap component, so finding one shows that the pause call put it on the
    // bound object when its clip started at 0.2.
    auto* tap = hero.ObjectAnimations->GetGameObject().GetComponent<Game::Cutscenes::SimpleCutsceneLogic::Tap>();
    ASSERT_NE(tap, nullptr);
    // Called by hand in place of a real tap.
    tap->OnCompleted();
    EXPECT_TRUE(director->IsPlaying());
    scene.Stop();
    scene.Run(Args({}));
    // The second run has no hero and is paused by the test itself, so the old tap is the one thing
    // here that could resume it. Staying paused shows that its wait ended with the first run.
    director->Pause();
    tap->OnCompleted();
    EXPECT_FALSE(director->IsPlaying());
}

TEST_F(CutsceneRunTest, ATapWaitWithoutItsBindingLogsAndLeavesTheTimelinePlaying)
{
    Game::Playables::CallMethodTrack& calls = CallTrack();
    // The run has no character with this id, so there is nothing to tap, and a timeline paused for
    // it would have nothing to resume it.
    Call(calls, 0.2, 0.1, "Pause_WaitClickOnObject_Resume", {"ghost"});
    SimpleCutscene& scene = Build(3.0);
    TestSupport::LogCapture log;
    scene.Run(Args({}));
    Run(0.5f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "stop because objBinding null, objBinding='null', kind='ghost'"));
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(CutsceneRunTest, AFailedBattleStopsTheRunInterrupted)
{
    Game::Playables::CallMethodTrack& calls = CallTrack();
    Call(calls, 0.2, 0.1, "Pause_DoBattle_Resume");
    auto services = std::make_shared<HeldServices>();
    services->failBattle = true;
    Game::Cutscenes::SimpleCutsceneLogic::CutsceneServices::Singleton().Install(services);
    SimpleCutscene& scene = Build(3.0);
    scene.Run(Args({}));
    // The failure does not come out of the ticks as an exception. It ends the run, which would
    // otherwise stay paused on a battle that is over.
    Run(0.5f);
    EXPECT_FALSE(scene.IsRunning());
    EXPECT_THAT(events, ElementsAre("Started", "Stopped:interrupted"));
}

// One pause call with its text arguments, and a piece of the error it has to log.
struct UnavailableCase {
    const char* name;
    const char* method;
    std::vector<std::string> args;
    const char* error;
};

class UnavailableCases : public CutsceneFixture, public ::testing::WithParamInterface<UnavailableCase> {};

// A conversation or a comic that cannot be shown lets the timeline go on at once.
TEST_P(UnavailableCases, APauseThatCannotBeShownResumesAtOnce)
{
    Game::Playables::CallMethodTrack& calls = CallTrack();
    Call(calls, 0.2, 0.1, GetParam().method, GetParam().args);
    auto services = std::make_shared<HeldServices>();
    // Both answers are switched off although a row uses only one of them, so the same body serves
    // both rows.
    services->showConversation = services->runComic = false;
    Game::Cutscenes::SimpleCutsceneLogic::CutsceneServices::Singleton().Install(services);
    SimpleCutscene& scene = Build(3.0);
    TestSupport::LogCapture log;
    scene.Run(Args({}));
    Run(0.5f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, GetParam().error));
    // The fake holds the callback and the test does not call it, so it is the refusal itself that
    // lets the timeline go on.
    EXPECT_TRUE(director->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Waits, UnavailableCases,
    ::testing::Values(UnavailableCase{"Conversation",
                                      "Pause_ShowConversationDialog_WaitClose_Resume",
                                      {"quests", "hi"},
                                      "failed DisplayFromFile, forced continue, dialogFile='quests', dialogKind='hi'"},
                      UnavailableCase{"Comic", "Pause_ShowComics_WaitClose_Resume", {"intro"}, "name='intro'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Until their owners install them, the services warn and the timeline goes on.
TEST_F(CutsceneRunTest, WithoutServicesEachPauseWarnsAndGoesOn)
{
    Game::Playables::CallMethodTrack& calls = CallTrack();
    Call(calls, 0.2, 0.1, "Pause_ShowComics_WaitClose_Resume", {"intro"});
    // Placed after the comic's call at 0.2, so its warning can appear only if the first pause let
    // the timeline go on.
    Call(calls, 0.4, 0.1, "Pause_DoBattle_Resume");
    SimpleCutscene& scene = Build(3.0);
    TestSupport::LogCapture log;
    scene.Run(Args({}));
    Run(0.6f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because no comics yet: RunNew intro"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because no room map yet: StartBattle"));
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(CutsceneRunTest, ACompletedRunReparentsFlaggedCharactersOfTheArgumentsAndOfTheStubSkippingGoneOnes)
{
    SimpleCutscene& scene = Build(1.0);
    Engine::GameObject* parent = Engine::GameObject::Create("Room");
    ObjectAnimationsBinding kept = Character("kept", true);
    ObjectAnimationsBinding left = Character("left", false);
    ObjectAnimationsBinding gone = Character("gone", true);
    ObjectAnimationsBinding fromStub = Character("fromStub", true);
    stub->objectAnimationsBindings = {fromStub};
    // Destroyed while its binding is still in the arguments, so by the end the reference leads to
    // nothing. That is logged as a warning, and the other characters are still moved.
    Engine::Object::DestroyImmediate(&gone.ObjectAnimations->GetGameObject());
    TestSupport::LogCapture log;
    scene.Run(Args({kept, left, gone}, &parent->GetTransform()));
    Run(1.5f);
    EXPECT_THAT(events, ElementsAre("Started", "Stopped:completed"));
    EXPECT_EQ(kept.ObjectAnimations->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(fromStub.ObjectAnimations->GetTransform().Parent(), &parent->GetTransform());
    // Its flag is false, so it keeps having no parent even though the run completed.
    EXPECT_EQ(left.ObjectAnimations->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "'gone'"));
}

TEST_F(CutsceneRunTest, AnInterruptedRunReparentsNothing)
{
    SimpleCutscene& scene = Build(1.0);
    Engine::GameObject* parent = Engine::GameObject::Create("Room");
    ObjectAnimationsBinding kept = Character("kept", true);
    scene.Run(Args({kept}, &parent->GetTransform()));
    // Stopped halfway through the clip: the flag and the parent are both given, and only the
    // completed end is lacking.
    Run(0.5f);
    scene.Stop();
    EXPECT_EQ(kept.ObjectAnimations->GetTransform().Parent(), nullptr);
}

TEST_F(CutsceneRunTest, RunArgumentsWithoutBindingsFailNamingThem)
{
    // `std::nullopt` stands for a list that was not given and is refused, while an empty list is
    // accepted, as `Args({})` shows. The null parent is not the cause, since `Args` passes one by
    // default.
    EXPECT_THROW(Game::Cutscenes::SimpleCutsceneLogic::RunArgs(nullptr, std::nullopt), Game::ArgumentNullException);
}

} // namespace
