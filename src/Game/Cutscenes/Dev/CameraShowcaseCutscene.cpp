#include "Game/Cutscenes/Dev/CameraShowcaseCutscene.h"

#include <fmt/format.h>

#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Game/Camera/Dev/CameraShowcase.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Game/Cutscenes/SimpleCutscene/SimpleCutscene.h"
#include "Game/Playables/Clips/CallMethod.h"
#include "Game/Playables/Clips/TransformClips.h"

namespace Game::Cutscenes::Dev {

namespace {

using Playables::CallMethodClip;
using Playables::CallMethodTrack;

// One id ties three places together: the walk track's binding, the argument of the tap call and
// the entry in the run arguments. If they differ, the walk or the tap no longer finds the
// character.
constexpr const char* standInId = "standIn";

// Adds a clip that calls one method when it starts; completion and interruption call nothing.
// Arguments are given as text, even numbers such as "1". The track gets shared ownership of the
// asset, which keeps the returned reference valid after the local pointer is gone.
CallMethodClip& AddCall(CallMethodTrack& track, double start, double duration, std::string method,
                        std::vector<std::string> args = {})
{
    auto asset = std::make_shared<CallMethodClip>();
    asset->onStartedUse = true;
    asset->onStarted.methodName = std::move(method);
    for (auto& arg : args) asset->onStarted.methodParameters.push_back({{}, std::move(arg)});
    Engine::TimelineClip& clip = track.CreateClip(asset);
    clip.SetStart(start);
    clip.SetDuration(duration);
    return *asset;
}

// Hands back the two call tracks because the caller must bind them to the cutscene component,
// which does not exist yet. The walk track needs no such step, since it carries a binding id.
std::shared_ptr<Engine::TimelineAsset> MakeTimeline(Engine::Vector3 walkTo, CallMethodTrack*& lifecycle,
                                                    CallMethodTrack*& calls)
{
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    lifecycle = &timeline->CreateTrack<CallMethodTrack>(std::string(CutsceneBase::LifecycleTrack));
    auto life = std::make_shared<CallMethodClip>();
    // This clip spans the whole timeline, from 0 to 4 s, and reports start, completion and
    // interruption to the cutscene. The other clips must end within it; the last one does, at 2.6
    // + 1.0 = 3.6 s.
    life->onStartedUse = life->onCompletedUse = life->onInterruptedUse = true;
    life->onStarted.methodName = "OnStarted";
    life->onCompleted.methodName = "OnCompleted";
    life->onInterrupted.methodName = "OnInterrupted";
    Engine::TimelineClip& whole = lifecycle->CreateClip(life);
    whole.SetStart(0.0);
    whole.SetDuration(4.0);

    calls = &timeline->CreateTrack<CallMethodTrack>("Calls");
    AddCall(*calls, 0.0, 0.1, "Camera_PushCurrentState");
    // The wait starts at 2.4 s, after the walk has ended at 2.2 s, and before the camera state is
    // popped at 2.6 s. The midway start at 2.3 s falls between walk and wait, so it still meets
    // the tap.
    AddCall(*calls, 2.4, 0.1, "Pause_WaitClickOnObject_Resume", {standInId});
    AddCall(*calls, 2.6, 1.0, "Camera_PopAndApplyState", {"1", "InOutQuad"});

    auto& walk = timeline->CreateTrack<Playables::ChangeTransformTrack>("Walk");
    walk.SetTrackBindingId(standInId);
    auto move = std::make_shared<Playables::ChangeTransformClip>();
    Playables::Vector3ChangeTransformData& position = move->DataField().position;
    position.use = true;
    position.ease = Engine::Ease::InOutQuad;
    // The height is left alone, so only the horizontal position moves towards the target.
    position.changeY = false;
    position.to = {Playables::ValueProviderType::Value, {}, walkTo, Playables::ValueSpace::World};
    Engine::TimelineClip& clip = walk.CreateClip(move);
    clip.SetStart(0.2);
    // The duration is derived from the end time: 2.2 - 0.2 gives a walk of 2.0 s.
    clip.SetDuration(CameraShowcaseCutscene::WalkEnd - 0.2);
    return timeline;
}

} // namespace

void CameraShowcaseCutscene::Build(Camera::Dev::CameraShowcase& showcase)
{
    auto* component = showcase.GetGameObject().AddComponent<CameraShowcaseCutscene>();
    component->showcase = Engine::Ref<Camera::Dev::CameraShowcase>(&showcase);
}

bool CameraShowcaseCutscene::EnsureCutscene()
{
    // A cutscene that was built before is reused, so repeated key presses do not pile up objects,
    // colliders or subscriptions.
    if (cutscene) return true;
    Camera::Dev::CameraShowcase* owner = showcase.Get();
    if (!owner || owner->StandIns().empty() || !owner->StandIns().front()) return false;
    Engine::ShapeRenderer& standIn = *owner->StandIns().front().Get();
    Engine::GameObject& standInObject = standIn.GetGameObject();
    auto* animations = standInObject.GetComponent<Playables::ObjectAnimations>();
    if (!animations) animations = standInObject.AddComponent<Playables::ObjectAnimations>();
    // Clicks reach the world through the floor's layer.
    standInObject.SetLayer(Camera::FloorLayer::Layer);
    if (!standInObject.GetComponent<Engine::BoxCollider>())
        standInObject.AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 1.2f, 0.6f});
    Engine::Vector3 walkTo = standIn.GetTransform().Position();
    if (Camera::HexGrid* grid = owner->board.Get())
        walkTo = grid->GetTransform().TransformPoint(grid->HexToPoint({3, 1}));

    CallMethodTrack* lifecycle = nullptr;
    CallMethodTrack* calls = nullptr;
    auto timeline = MakeTimeline(walkTo, lifecycle, calls);
    Engine::GameObject* object = Engine::GameObject::Create("Cutscene: the stand-in's walk");
    // The object stays inactive until director, arguments and track bindings are all in place, and
    // it is activated last. Play on awake is off, so activation does not start the timeline.
    object->SetActive(false);
    auto* director = object->AddComponent<Engine::Director>();
    director->SetPlayOnAwake(false);
    director->SetTimeline(timeline);
    auto* stub = object->AddComponent<SimpleCutsceneLogic::RunArgsComponent>();
    stub->objectAnimationsBindings = {{standInId, Engine::Ref<Playables::ObjectAnimations>(animations), false}};
    auto* scene = object->AddComponent<SimpleCutsceneLogic::SimpleCutscene>();
    scene->mainPlayable = Engine::Ref<Engine::Director>(director);
    director->SetGenericBinding(*lifecycle, scene);
    director->SetGenericBinding(*calls, scene);
    object->SetActive(true);
    cutscene = Engine::Ref<SimpleCutsceneLogic::SimpleCutscene>(scene);
    // The handler captures this component, so the subscription is held as a member beside the text
    // it writes.
    stoppedSubscription = scene->Stopped().Subscribe(
        [this](ICutscene&, const StoppedEventArgs& e) { lastEnd = e.IsCompleted() ? "completed" : "interrupted"; });
    return true;
}

void CameraShowcaseCutscene::RunFromStart()
{
    if (!EnsureCutscene()) return;
    SimpleCutsceneLogic::SimpleCutscene& scene = *cutscene;
    // The bindings are copied from the template's arguments. Even without them an empty list is
    // passed and not a missing one, because RunArgs throws on the latter.
    const auto* stub = scene.StubRunArgs();
    scene.Run(std::make_shared<SimpleCutsceneLogic::RunArgs>(stub ? stub->ObjectsParentOnCompleted() : nullptr,
                                                             stub ? stub->ObjectAnimationsBindings()
                                                                  : std::vector<ObjectAnimationsBinding>{}));
}

void CameraShowcaseCutscene::RunFromMidway()
{
    // A running cutscene is left alone, so F cannot make it jump in time.
    if (!EnsureCutscene() || cutscene->IsRunning()) return;
    Engine::Director* director = cutscene->MainPlayable();
    if (!director) return;
    // The time is set before playing, so playback begins at the midway point. No arguments are
    // passed on this path, unlike in RunFromStart.
    director->SetTime(MidwayTime);
    director->Play();
}

std::string CameraShowcaseCutscene::StatusText() const
{
    const SimpleCutsceneLogic::SimpleCutscene* scene = cutscene.Get();
    // The idle text includes the last outcome once there is one, as in "cutscene completed: C from
    // the start, F from midway". While the tap is awaited it reads like "cutscene 2.4/4.0 s, tap
    // kind 1 to go on".
    if (!scene || !scene->IsRunning())
        return (lastEnd.empty() ? "cutscene" : "cutscene " + lastEnd) + ": C from the start, F from midway";
    const bool paused = scene->PlayState() == Engine::PlayState::Paused;
    return fmt::format("cutscene {0:.1f}/{1:.1f} s{2}", scene->CurrentTime(), scene->Duration(),
                       paused ? ", tap kind 1 to go on" : "");
}

void CameraShowcaseCutscene::Update()
{
    if (Engine::Input::GetKeyDown(Engine::Key::C)) RunFromStart();
    if (Engine::Input::GetKeyDown(Engine::Key::F)) RunFromMidway();
    if (Camera::Dev::CameraShowcase* owner = showcase.Get()) owner->extraStatus = StatusText();
}

Engine::Component* CameraShowcaseCutscene::CopyTo(Engine::GameObject& target) const
{
    // The copy shares the showcase but not the built cutscene, so it builds its own when first
    // asked.
    auto* copy = target.AddComponent<CameraShowcaseCutscene>();
    copy->showcase = showcase;
    return copy;
}

} // namespace Game::Cutscenes::Dev
