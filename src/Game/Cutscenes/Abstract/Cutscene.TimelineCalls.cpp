/*
 * Gives the timeline a set of cutscene methods it can call by name and carries out the camera
 * calls among them. Each camera call first checks that a run is active, then fetches the states
 * controller of the camera rig and passes this cutscene as the requester. Without a run it logs an
 * error and does nothing; without a rig it does nothing. Durations go through GetAdjustedDuration,
 * so a fast-forward applies camera states in zero time.
 */
#include <fmt/format.h>

#include "Engine/Calls/NamedCalls.h"
#include "Game/Camera/States/CameraStatesControllerInternal.h"
#include "Game/Cutscenes/Abstract/Cutscene.h"
#include "Game/Utils/Logger.h"

namespace Game::Cutscenes {

void CutsceneBase::RegisterCalls(Engine::NamedCalls& calls)
{
    // The strings are what a timeline refers to, so a method can be renamed freely, but changing a
    // string cuts off the clips that use it.
    calls.For<CutsceneBase>()
        .Add("OnStarted", &CutsceneBase::OnStarted)
        .Add("OnCompleted", &CutsceneBase::OnCompleted)
        .Add("OnInterrupted", &CutsceneBase::OnInterrupted)
        .Add("Camera_PushCurrentState", &CutsceneBase::Camera_PushCurrentState)
        .Add("Camera_PopAndApplyState", &CutsceneBase::Camera_PopAndApplyState)
        .Add("Camera_PopAndApplyNotDefaultStates", &CutsceneBase::Camera_PopAndApplyNotDefaultStates)
        .Add("Camera_ResetToDefaultStateImmediately", &CutsceneBase::Camera_ResetToDefaultStateImmediately)
        .Add("Test1", &CutsceneBase::Test1)
        .Add("Test2", &CutsceneBase::Test2)
        .Add("Test3", &CutsceneBase::Test3)
        .Add("Test4", &CutsceneBase::Test4)
        .Add("Test5", &CutsceneBase::Test5);
}

void CutsceneBase::Camera_PushCurrentState()
{
    if (!CheckOnRunning()) return;
    if (Camera::CameraStatesControllerInternal* states = CameraStatesController())
        states->PushCurrentState(Requester());
}

void CutsceneBase::Camera_PopAndApplyState(float duration, Engine::Ease ease)
{
    if (!CheckOnRunning()) return;
    Camera::CameraStatesControllerInternal* states = CameraStatesController();
    if (!states) return;
    // There may be no state at all; the requester then counts as null, which differs from this
    // cutscene and is logged as well. A mismatch is only reported, and the pop still goes ahead
    // under this cutscene's name.
    const Camera::StateItem* top = states->LastStateOrDefault();
    const void* lastStateRequester = top ? top->Requester() : nullptr;
    if (lastStateRequester != Requester())
        Log().LogError(fmt::format("Different requesters, {0}:{1}, {2}:{3}", "Requester", GetGameObject().Name(),
                                   "lastStateRequester", lastStateRequester ? "another" : "null"));
    states->PopAndApplyState(Requester(), GetAdjustedDuration(duration), ease, std::nullopt, false, {});
}

void CutsceneBase::Camera_PopAndApplyNotDefaultStates(float duration, Engine::Ease ease)
{
    if (!CheckOnRunning()) return;
    if (Camera::CameraStatesControllerInternal* states = CameraStatesController())
        states->PopAndApplyNotDefaultStates(Requester(), GetAdjustedDuration(duration), ease, false, {});
}

void CutsceneBase::Camera_ResetToDefaultStateImmediately()
{
    // Going through the method above keeps its running check and its handling of a missing rig.
    Camera_PopAndApplyNotDefaultStates(0.0f, Engine::Ease::Linear);
}

void CutsceneBase::Test1()
{
    Log().LogWarning("Test1");
}

void CutsceneBase::Test2(float val)
{
    Log().LogWarning(fmt::format("Test2 {0}", val));
}

void CutsceneBase::Test3(bool val)
{
    Log().LogWarning(fmt::format("Test3 {0}", val));
}

void CutsceneBase::Test4(std::string val)
{
    Log().LogWarning("Test4 " + val);
}

void CutsceneBase::Test5(float valA, bool val2)
{
    Log().LogWarning(fmt::format("Test5 {0} {1}", valA, val2));
}

} // namespace Game::Cutscenes
