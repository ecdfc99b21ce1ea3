/*
 * Reacts to the start, completion and interruption of a cutscene's playback. A start first makes
 * sure the cutscene counts as running, then places it and its points, and only then tells the
 * listeners. Completion and interruption both leave the running state and differ only in the flag
 * they pass on.
 */
#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Application.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Cutscenes/Abstract/Cutscene.h"
#include "Game/Cutscenes/Abstract/CutscenePoint.h"
#include "Game/Playables/Base/BindingCast.h"
#include "Game/Playables/Clips/TransformClips.h"
#include "Game/Utils/Logger.h"

namespace Game::Cutscenes {

void CutsceneBase::OnStarted()
{
    if (isSimulationRunning)
        Log().LogError(fmt::format("OnStarted bad condition, {0}={1}, {2}={3}, this={4}", "IsRunning", isRunning,
                                   "isSimulationRunning", isSimulationRunning, GetGameObject().Name()));
    // Reached when playback starts without a prior run. The pointer is built from an empty
    // shared_ptr, so it owns nothing and never deletes the stub arguments.
    if (!isRunning) {
        if (isSimulationRunning)
            Log().LogError(fmt::format("sorry, isSimulationRunning={0}", isSimulationRunning));
        else // The stub arguments belong to the cutscene's object, not to the run.
            SetToRunning(std::shared_ptr<IRunArgs>(std::shared_ptr<void>(), const_cast<IRunArgs*>(StubRunArgsBase())),
                         false);
    }
    if (!CheckOnRunning()) return;
    // Comes before the event so that listeners find the cutscene already in place.
    PrepareForStart();
    started.Raise(*this);
}

void CutsceneBase::OnCompleted()
{
    if (CheckOnRunning()) SetToNotRunning(true);
}

void CutsceneBase::OnInterrupted()
{
    if (CheckOnRunning()) SetToNotRunning(false);
}

// Moves the cutscene's own transform first, then adjusts the points, and calls
// PrepareForStartInternal last, when both are done.
void CutsceneBase::PrepareForStart()
{
    if (const Camera::CameraController* rig = CameraController()) GetTransform().SetPosition(rig->GlobalOffset);
    std::vector<CutscenePoint*> points;
    // Without a container the list stays empty, and a transform track bound to something other
    // than the camera then logs that its point was not found.
    if (Engine::Transform* container = pointsContainer.Get())
        points = container->GetGameObject().GetComponentsInChildren<CutscenePoint>(true);
    if (Engine::Director* director = mainPlayable.Get(); director && director->Timeline())
        for (Engine::TrackAsset* track : director->Timeline()->GetOutputTracks())
            if (dynamic_cast<Playables::ChangeTransformTrack*>(track)) AdjustPoints(*track, points);
    PrepareForStartInternal();
}

void CutsceneBase::AdjustPoints(const Engine::TrackAsset& track, const std::vector<CutscenePoint*>& points)
{
    Engine::Director* director = mainPlayable.Get();
    Engine::Object* bound = director ? director->GetGenericBinding(track) : nullptr;
    if (IsCameraObject(bound)) return;
    // The reference cast throws std::bad_cast for a track that is not an IBaseTrack;
    // PrepareForStart passes only ChangeTransformTrack objects.
    const std::string& id = dynamic_cast<const Playables::IBaseTrack&>(track).TrackBindingId();
    CutscenePoint* point = nullptr;
    // The first point with the id wins; later duplicates are ignored.
    for (CutscenePoint* candidate : points)
        if (candidate->TrackBindingId() == id) {
            point = candidate;
            break;
        }
    if (!point) {
        Log().LogError("stop because not found point, trackBindingId='" + id + "'");
        return;
    }
    Engine::Transform* from = Playables::BindingCast<Engine::Transform>(bound);
    // Outside play mode the points keep their transforms.
    if (!from || !Engine::Application::IsPlaying()) return;
    // Position and rotation are taken over independently, each by its own flag.
    if (point->InitPositionFromTrackBinding()) point->GetTransform().SetPosition(from->Position());
    if (point->InitRotationFromTrackBinding()) point->GetTransform().SetRotation(from->Rotation());
}

} // namespace Game::Cutscenes
