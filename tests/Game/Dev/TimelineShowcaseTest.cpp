#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/World/WorldDrawing.h"
#include "Game/Dev/TimelineShowcase.h"
#include "Support/EngineTestSupport.h"

using Game::Dev::ShowcaseLog;
using Game::Dev::TimelineShowcase;
using ::testing::ElementsAre;

namespace {

class TimelineShowcaseTest : public TestSupport::RuntimeTest {
protected:
    // The runtime is used right after the base SetUp, so that call comes first, and the scene has
    // to be registered before it can be loaded by name. If loading fails, the ASSERT leaves SetUp
    // with log still null.
    void SetUp() override
    {
        RuntimeTest::SetUp();
        TimelineShowcase::Register(runtime->Scenes());
        ASSERT_NE(runtime->Scenes().LoadScene(std::string(TimelineShowcase::sceneName)), nullptr);
        log = Engine::GameObject::Find("Canvas/Log")->GetComponent<ShowcaseLog>();
    }
    // Frames of 0.25 s for `seconds`.
    void Run(double seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame count: 0.45 s gives 1.8 + 0.5 =
        // 2.3 and so 2 frames, where plain truncation would give 1.
        for (int i = 0; i < static_cast<int>(seconds / 0.25 + 0.5); ++i) Frame(0.25f);
    }
    // Copies the whole log, skips the lines handed out before and remembers the new length. The
    // min keeps the start iterator inside the copy should the log be shorter than last time;
    // nothing is returned then.
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> lines(log->Lines().begin(), log->Lines().end());
        std::vector<std::string> fresh(lines.begin() + static_cast<std::ptrdiff_t>(std::min(taken, lines.size())),
                                       lines.end());
        taken = lines.size();
        return fresh;
    }
    Engine::Vector3 StandIn() const { return Engine::GameObject::Find("StandIn")->GetTransform().LocalPosition(); }

    // Belongs to an object of the loaded scene; the fixture only borrows it.
    ShowcaseLog* log = nullptr;
    std::size_t taken = 0;
};

TEST_F(TimelineShowcaseTest, TheWalkLogsItsClipsAndTheNestedFlourishAsItGoesRound)
{
    // Sixteen frames make exactly one 4 s round, so the closing "start: play" already belongs to
    // the second.
    Run(4.0);
    // The walk clip's own events mark its corners among the clips' callbacks.
    EXPECT_THAT(TakeLog(), ElementsAre("start: play", "start: pause (end)", "walk: corner 1", "flourish: play",
                                       "middle: play", "walk: corner 2", "middle: pause (end)", "flourish: pause (end)",
                                       "walk: corner 3", "end: play", "end: pause (end)", "start: play"));
    EXPECT_NEAR(StandIn().x, 0.0f, 1e-3f); // round and back at the start
    EXPECT_FALSE(Engine::GameObject::Find("Flourish")) << "inactive outside its clip";
    // 5.25 s in total is 1.25 s into the second round, when the Flourish clip is running again.
    Run(1.25);
    EXPECT_NEAR(StandIn().x, 3.0f, 1e-3f);
    EXPECT_TRUE(Engine::GameObject::Find("Flourish"));
}

// What the scene claims is on screen: its camera's view holds the floor, the path, the walking stand-in (which
// moves across the screen) and its marker; the control clip's text only while the clip runs; and the clip and
// time the stand-in's animator reports.
TEST_F(TimelineShowcaseTest, TheWalkTheControlClipAndTheReportedClipShowInTheFrame)
{
    auto frame = [this] {
        Engine::DrawList list;
        Engine::WorldDrawing::AppendFrame(list, *runtime);
        return list;
    };
    auto sources = [](const Engine::DrawList& list) {
        std::vector<std::string> all;
        for (const auto& command : list.Commands()) all.push_back(command.source);
        return all;
    };
    // At 0.5 s the control clip has not begun, so this frame is the "before" picture. The later
    // Run(1.0) brings the total to the 1.50 s that the state text must report.
    Run(0.5);
    Engine::DrawList list = frame();
    ASSERT_FALSE(list.Sections().empty());
    EXPECT_EQ(list.Sections()[0].name, "Main Camera");
    EXPECT_EQ(list.Sections()[0].mode, "view");
    EXPECT_THAT(sources(list), ::testing::IsSupersetOf({"Floor", "Floor/Path", "StandIn", "StandIn/Marker"}));
    EXPECT_THAT(sources(list), ::testing::Not(::testing::Contains("Flourish")));
    const auto* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const Engine::Vector3 before = camera->WorldToScreenPoint(StandIn());
    EXPECT_GT(before.x, 0.0f);
    EXPECT_LT(before.x, static_cast<float>(Engine::Screen::Width()));
    const auto* state = Engine::GameObject::Find("Canvas/State")->GetComponent<Engine::Text>();
    EXPECT_THAT(list.Dump(), ::testing::Not(::testing::HasSubstr("control clip")));
    Run(1.0);
    list = frame();
    EXPECT_THAT(list.Dump(), ::testing::HasSubstr("glyphs \"Flourish\""));
    EXPECT_THAT(list.Dump(), ::testing::HasSubstr("text=\"control clip: flourish\""));
    EXPECT_GT(camera->WorldToScreenPoint(StandIn()).x - before.x, 50.0f) << "walked to the right";
    EXPECT_EQ(state->GetText(), "walker: clip \"walk\" at 1.50 s of 4 s");
    EXPECT_THAT(TakeLog(), ::testing::Contains("walk: corner 1"));
}

TEST_F(TimelineShowcaseTest, KeysShowAndHideThePanelAndPauseTheWalk)
{
    auto* group = Engine::GameObject::Find("Canvas/Panel")->GetComponent<Engine::CanvasGroup>();
    Run(0.25);
    EXPECT_EQ(group->Alpha(), 0.0f);
    // Input is queued and takes effect in a following frame, so a Run has to come between a press
    // and its check.
    Engine::Input::Queue().Press(Engine::Key::S);
    Run(0.5);
    EXPECT_EQ(group->Alpha(), 1.0f);
    Engine::Input::Queue().Press(Engine::Key::P);
    // One frame lets the pause take hold before the position is sampled; the four frames after it
    // must leave that position exactly equal.
    Run(0.25);
    const Engine::Vector3 at = StandIn();
    Run(1.0);
    EXPECT_EQ(StandIn(), at);
    Engine::Input::Queue().Press(Engine::Key::P);
    Engine::Input::Queue().Press(Engine::Key::H);
    Run(0.75);
    EXPECT_NE(StandIn(), at);
    EXPECT_EQ(group->Alpha(), 0.0f);
    // The first TakeLog of this test, so it covers the log from the scene's start, with both the
    // pause and the resume.
    const auto lines = TakeLog();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "walk: paused"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "walk: resumed"), lines.end());
}

} // namespace
