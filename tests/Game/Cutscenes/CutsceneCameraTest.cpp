/*
 * Checks a cutscene's camera calls against a real camera rig: pushing the current state, popping
 * one and applying it, and binding tracks to the pivot and the main camera. The fixture sets the
 * rig up first; a test then puts calls or tracks on the timeline, builds the cutscene and either
 * runs it or plays it from the middle. The results are read from the rig's stack of states, from
 * the log and from the director's bindings.
 */
#include <gtest/gtest.h>

#include "CutsceneFixture.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/States/CameraStateData.h"

using namespace CutscenesTest;

namespace {

// The fixture's cutscene beside a camera rig with a bank of three states.
class CutsceneCameraTest : public CutsceneFixture {
protected:
    void SetUp() override
    {
        CutsceneFixture::SetUp();
        Engine::GameObject* rigObject = Engine::GameObject::Create("CameraRig");
        // The rig stays inactive while its parts are added and configured, and is switched on
        // last, so that it does not come alive without its settings.
        rigObject->SetActive(false);
        Engine::GameObject* pivot = Engine::GameObject::Create("CameraPivot", rigObject->GetTransform());
        Engine::GameObject* eye = Engine::GameObject::Create("Main Camera", pivot->GetTransform());
        auto* camera = eye->AddComponent<Engine::Camera>();
        rig = rigObject->AddComponent<Game::Camera::CameraController>();
        rigObject->AddComponent<Game::Camera::CameraControllerSingleton>();
        Game::Camera::CameraController::Settings settings;
        // The three poses differ only in field of view and pivot yaw; `Pose` gives them the same
        // offset, tilt and scale.
        settings.stateDataBank =
            std::make_shared<Game::Camera::CameraStateDataBank>(Pose(55, 0), Pose(44, 30), Pose(58, -30));
        settings.cameraPivot = Engine::Ref<Engine::Transform>(&pivot->GetTransform());
        settings.cameraMain = Engine::Ref<Engine::Camera>(camera);
        rig->Configure(std::move(settings));
        rigObject->SetActive(true);
    }
    static std::shared_ptr<Game::Camera::CameraStateData> Pose(float fieldOfView, float pivotYaw)
    {
        return std::make_shared<Game::Camera::CameraStateData>(
            fieldOfView, Game::Camera::TransformBaseData({0, 10, -10}, {45, 0, 0}, {1, 1, 1}),
            Game::Camera::TransformBaseData({}, {0, pivotYaw, 0}, {1, 1, 1}));
    }
    Game::Camera::CameraController* rig = nullptr;
};

// With `midway` the timeline is played from a time past both calls, without a run; otherwise a run
// is ticked up to them. `transitionRunning` is what the states controller must answer afterwards.
struct PopCase {
    const char* name;
    bool midway;
    bool transitionRunning;
};

class PopCases : public CutsceneCameraTest, public ::testing::WithParamInterface<PopCase> {};

// A state popped while catching up takes no time; in a run it takes the clip's duration.
TEST_P(PopCases, APopDuringAFastForwardTakesNoTime)
{
    Game::Playables::CallMethodTrack& calls = CallTrack();
    Call(calls, 0.1, 0.1, "Camera_PushCurrentState");
    Call(calls, 0.5, 0.1, "Camera_PopAndApplyState", {"2", "Linear"});
    SimpleCutscene& scene = Build(4.0);
    if (GetParam().midway) {
        // 1.0 lies past the ends of both clips, 0.2 and 0.6, so both calls have to be caught up.
        // The tick of zero seconds gives the director an update without moving time on.
        director->SetTime(1.0);
        director->Play();
        Tick(0.0f);
    } else {
        scene.Run(Args({}));
        Run(0.7f);
    }
    EXPECT_TRUE(scene.IsRunning());
    // Either way one state is left, since the push at 0.1 is undone by the pop at 0.5. Only the
    // transition tells the two paths apart.
    EXPECT_EQ(rig->StatesController().States().size(), 1u);
    EXPECT_EQ(rig->StatesController().IsRunning(), GetParam().transitionRunning);
}

INSTANTIATE_TEST_SUITE_P(Starts, PopCases,
                         ::testing::Values(PopCase{"Midway", true, false}, PopCase{"InARun", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutsceneCameraTest, PoppingAStatePushedBySomeoneElseIsReportedAndDoneAnyway)
{
    Game::Playables::CallMethodTrack& calls = CallTrack();
    Call(calls, 0.5, 0.1, "Camera_PopAndApplyState", {"0", "Linear"});
    SimpleCutscene& scene = Build(4.0);
    const int other = 0;
    // The address of a local serves as a requester that is not the cutscene, so the pop at 0.5
    // meets a state the cutscene did not push.
    rig->StatesController().PushCurrentState(&other);
    TestSupport::LogCapture log;
    scene.Run(Args({}));
    Run(0.7f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Different requesters, Requester:Cutscene, lastStateRequester:"));
    // The mismatch is only logged: the push made two states, and the pop still brings them back to
    // one.
    EXPECT_EQ(rig->StatesController().States().size(), 1u);
}

TEST_F(CutsceneCameraTest, CameraIdsBindThePivotAndTheMainCamera)
{
    auto& pivotTrack = timeline->CreateTrack<Game::Playables::ChangeTransformTrack>("PivotMove");
    pivotTrack.SetTrackBindingId("CameraPivot");
    auto& eyeTrack = timeline->CreateTrack<Game::Playables::ChangeTransformTrack>("EyeMove");
    eyeTrack.SetTrackBindingId("MainCamera");
    SimpleCutscene& scene = Build(4.0);
    // The run has no bindings of its own, so both ids can be answered only from the rig. Both
    // tracks move transforms, hence the camera's transform is expected and not its component.
    scene.Run(Args({}));
    EXPECT_EQ(director->GetGenericBinding(pivotTrack), rig->CameraPivot());
    EXPECT_EQ(director->GetGenericBinding(eyeTrack), &rig->CameraMain()->GetTransform());
}

} // namespace
