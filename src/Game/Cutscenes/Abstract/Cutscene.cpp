/*
 * Turns one timeline into a run with a guarded start and end. Run leads to SetToRunning, which
 * clears leftovers, shows the visuals, binds the tracks and plays the director; SetToNotRunning
 * takes this back and raises the stopped event last. The director's own events add and drop the
 * tick item, while timers sit both in the scheduler and in a pending list, so that ClearRunLogic
 * can still run those not yet due. The flags isRunning, isEnding and isSimulationRunning decide
 * which calls take effect.
 */
#include "Game/Cutscenes/Abstract/Cutscene.h"

#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Camera/Assets/AssetLoaderUi.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Playables/Base/BindingCast.h"
#include "Game/Playables/Clips/CallMethod.h"
#include "Game/Playables/Clips/TransformClips.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Logger.h"

namespace Game::Cutscenes {

namespace {

// A missing component stays null when converted to the interface, so callers can test the result
// directly.
const IRunArgs* FindStub(const Engine::GameObject& object)
{
    return object.GetComponent<RunArgsComponent>();
}

} // namespace

Logger& CutsceneBase::Log()
{
    static Logger& logger = Logger::Create("Cutscene");
    return logger;
}

void CutsceneBase::SetSimulationTicks(int value)
{
    // Checked before the assignment, so a refused value such as 0 leaves the old count in place; 1
    // is the lowest accepted.
    if (value < 1)
        throw ArgumentOutOfRangeException("simulationTicks",
                                          fmt::format("at least one step per shortest clip is needed, not {0}", value));
    simulationTicks = value;
}

Engine::PlayState CutsceneBase::PlayState() const
{
    // Without a director the cutscene reads as paused, at time 0 and with length 0.
    const Engine::Director* director = mainPlayable.Get();
    return director ? director->State() : Engine::PlayState::Paused;
}

double CutsceneBase::CurrentTime() const
{
    const Engine::Director* director = mainPlayable.Get();
    return director ? director->Time() : 0.0;
}

double CutsceneBase::Duration() const
{
    const Engine::Director* director = mainPlayable.Get();
    return director ? director->Duration() : 0.0;
}

const IRunArgs* CutsceneBase::StubRunArgsBase() const
{
    const IRunArgs* stub = FindStub(GetGameObject());
    if (!stub) Log().LogError(fmt::format("null {0}, this:{1}", "_stubRunArgs", GetGameObject().Name()));
    return stub;
}

void CutsceneBase::Run(std::shared_ptr<IRunArgs> args)
{
    // Comes first, so arguments of the wrong kind throw before anything has changed, even while
    // another run is active.
    CheckRunArgsType(args.get());
    if (isRunning) {
        const std::string message =
            fmt::format("Failed Run Cutscene, stop, because already running, this:{0}", GetGameObject().Name());
        Log().LogError(message);
        if (Engine::Application::IsPlaying())
            AssetLoaderUi::Singleton().InfoWindow().Display("<color=red>Cutscene Error</color>", message, true);
        return;
    }
    SetToRunning(std::move(args), true);
}

void CutsceneBase::Stop()
{
    SetToNotRunning(false);
}

void CutsceneBase::SetToRunning(std::shared_ptr<IRunArgs> args, bool playMainPlayable)
{
    if (isRunning) {
        Log().LogError("Failed SetToRunning, stop, because already IsRunning");
        return;
    }
    // Called before any state changes, so an override that throws leaves the cutscene not running.
    CheckPredefinedObjects();
    // Must be set before the tracks are bound: a failed binding ends the run through
    // SetToNotRunning, which raises the stopped event only if it finds this flag set.
    isRunning = true;
    ++runNumber;
    runArgs = std::move(args);
    // Timer actions left from before this run are carried out here, with the new arguments already
    // in place.
    ClearRunLogic();
    if (Engine::Transform* visuals = visualContainer.Get()) visuals->GetGameObject().SetActive(true);
    scheduler = &TickableManagerSingleton::Component().GetOrCreateGroup(TickableGroupId);
    // A director set after the component was enabled (settings read later) is watched from the first run.
    if (IsActiveAndEnabled() && subscribedDirector != mainPlayable.Get()) SubscribeToDirector();
    // Throws when a binding cannot be resolved, so the director never starts with a half-bound
    // timeline.
    RebindTracks();
    Engine::Director* director = mainPlayable.Get();
    if (!director) return;
    // When not asked to play, the director is left as it is and only the stretch behind it is
    // caught up: at 2.5 seconds Simulate(2.5) is called, at 0 nothing is.
    if (playMainPlayable)
        director->Play();
    else if (director->Time() > 0.0)
        Simulate(director->Time());
}

void CutsceneBase::SetToNotRunning(bool isCompleted)
{
    // Stopping the director interrupts the lifecycle clip, whose call comes back here: the run ends once.
    if (isEnding) return;
    isEnding = true;
    // Stopping without a run still stops the director and hides the visuals, but raises no event.
    const bool wasRunning = isRunning;
    // This copy keeps the arguments alive past the reset below, since re-parenting reads them
    // afterwards.
    const std::shared_ptr<IRunArgs> lastRunArgs = runArgs;
    if (Engine::Director* director = mainPlayable.Get()) director->Stop();
    // The running flag and the arguments are still set here, so timer actions that are run early
    // see the run they belong to.
    ClearRunLogic();
    if (Engine::Transform* visuals = visualContainer.Get()) visuals->GetGameObject().SetActive(false);
    isRunning = false;
    runArgs.reset();
    isSimulationRunning = false;
    if (isCompleted) ReparentOnCompleted(lastRunArgs.get());
    // Released before the event is raised, so a listener may start the next run from inside its
    // handler.
    isEnding = false;
    if (wasRunning) stopped.Raise(*this, StoppedEventArgs(isCompleted));
}

void CutsceneBase::ReparentOnCompleted(const IRunArgs* lastRunArgs)
{
    // A dynamic cast is needed because the interface is a virtual base. Null arguments give null
    // too, so both cases end in the error below.
    const auto* args = dynamic_cast<const SimpleCutsceneLogic::IRunArgs*>(lastRunArgs);
    if (!args) {
        Log().LogError(fmt::format("unexpected lastRunArgs={0}", lastRunArgs ? "other arguments" : "null"));
        return;
    }
    // A copy, because the stub's bindings are appended to it and the run's own list must stay as
    // it is.
    std::vector<ObjectAnimationsBinding> gathered = args->ObjectAnimationsBindings();
    const auto* stub = dynamic_cast<const SimpleCutsceneLogic::IRunArgs*>(FindStub(GetGameObject()));
    // When the run used the stub itself, its bindings are already in the list and must not be
    // added twice.
    if (stub && stub != args)
        for (const auto& binding : stub->ObjectAnimationsBindings())
            if (binding.IsSetParentOnCompleted) gathered.push_back(binding);
    // Objects are moved only in play mode; elsewhere a completed run leaves the hierarchy alone.
    if (!Engine::Application::IsPlaying()) return;
    Engine::Transform* parent = args->ObjectsParentOnCompleted();
    for (const auto& binding : gathered) {
        if (!binding.IsSetParentOnCompleted) continue;
        Playables::ObjectAnimations* animations = binding.ObjectAnimations.Get();
        if (!animations) {
            Log().LogWarning(fmt::format("skip re-parenting, the object of '{0}' is gone", binding.Id));
            continue;
        }
        animations->GetTransform().SetParent(parent, true);
    }
}

void CutsceneBase::RebindTracks()
{
    Engine::Director* director = mainPlayable.Get();
    if (!director || !director->Timeline()) return;
    for (Engine::TrackAsset* track : director->Timeline()->GetOutputTracks()) {
        auto* baseTrack = dynamic_cast<Playables::IBaseTrack*>(track);
        if (!baseTrack) continue;
        const TrackBindingType type = TrackBindingTypeOf(*track);
        // Call-method tracks are tested by class because TrackBindingTypeOf has no case for them.
        // Such tracks need no bound object, only the director.
        if (type == TrackBindingType::Null || dynamic_cast<Playables::CallMethodTrack*>(track)) {
            baseTrack->Init(director);
            continue;
        }
        const std::string& id = baseTrack->TrackBindingId();
        if (id.empty()) continue;
        Engine::Object* bound = ResolveBinding(id, type);
        if (!bound) {
            const std::string message =
                fmt::format("null newGenericBinding, trackBindingId:{0}, key:{1}", id, track->Name());
            Log().LogError(message);
            // The run is ended before the throw, so the caller gets the exception with the
            // cutscene stopped rather than half started.
            SetToNotRunning(false);
            throw InvalidOperationException(message);
        }
        director->SetGenericBinding(*track, bound);
        baseTrack->Init(director);
        // Clips that move anything but the camera reckon with this cutscene's transform as their
        // parent. The function captures a Ref and resolves it at each call, so it holds neither
        // this nor a raw pointer.
        if (auto* transformTrack = dynamic_cast<Playables::ChangeTransformTrack*>(track);
            transformTrack && !IsCameraObject(bound)) {
            Engine::Ref<Engine::Transform> self(&GetTransform());
            for (Playables::IBaseClip* clip : transformTrack->GetClips())
                if (auto* transformClip = dynamic_cast<Playables::ChangeTransformClip*>(clip))
                    transformClip->SetCustomParentForCalc([self] { return self.Get(); });
        }
    }
}

Engine::Object* CutsceneBase::ResolveBinding(const std::string& id, TrackBindingType type)
{
    Engine::Object* bound = nullptr;
    // The player has two candidate ids, tried in order. If the first is missing or inactive, the
    // second replaces it even when that gives null, and the search then goes on with "Player"
    // itself.
    if (id == "Player") {
        bound = GetNewGenericBinding("ch_onyra", type, runArgs.get());
        const auto inactive = [type](Engine::Object* object) {
            if (type != TrackBindingType::Transform && type != TrackBindingType::ObjectAnimations) return false;
            if (auto* transform = dynamic_cast<Engine::Transform*>(object))
                return !transform->GetGameObject().ActiveSelf();
            auto* component = dynamic_cast<Engine::Component*>(object);
            return component && !component->GetGameObject().ActiveSelf();
        };
        if (!bound || inactive(bound)) bound = GetNewGenericBinding("ch_onyra_no_eclipse", type, runArgs.get());
    }
    // The run's arguments take priority over the stub's, and a search by path is the last resort.
    if (!bound) bound = GetNewGenericBinding(id, type, runArgs.get());
    if (!bound) bound = GetNewGenericBinding(id, type, StubRunArgsBase());
    if (!bound && id.starts_with(FindByPathPrefix)) bound = FindByPath(id, type);
    return bound;
}

Engine::Object* CutsceneBase::FindByPath(const std::string& id, TrackBindingType type) const
{
    // The prefix includes its trailing space, so "GameObject.Find Root/Door" gives the path
    // "Root/Door". The caller has already checked the prefix.
    const std::string path = id.substr(FindByPathPrefix.size());
    Engine::GameObject* found = Engine::GameObject::Find(path);
    if (!found) return nullptr;
    if (type == TrackBindingType::GameObject) return found;
    if (type == TrackBindingType::Transform) return &found->GetTransform();
    // Only an object or its transform can be bound by path. Other types give null, which
    // RebindTracks turns into a failed run.
    Log().LogError(fmt::format("bad {0}={1}, {2}='{3}', {4}='{5}'", "trackBindingType", TrackBindingTypeName(type),
                               "path", path, "trackBindingId", id));
    return nullptr;
}

bool CutsceneBase::IsCameraObject(const Engine::Object* bound) const
{
    const Camera::CameraController* rig = CameraController();
    if (!rig || !bound) return false;
    // The const is dropped just for the cast; the result is only compared with the rig's
    // transforms.
    const Engine::Transform* transform = Playables::BindingCast<Engine::Transform>(const_cast<Engine::Object*>(bound));
    if (!transform) return false;
    const Engine::Camera* camera = rig->CameraMain();
    return transform == rig->CameraPivot() || (camera && transform == &camera->GetTransform());
}

Camera::CameraController* CutsceneBase::CameraController()
{
    auto& scenes = Engine::Runtime::Current().Scenes();
    // Looks for the rig before asking the singleton for it, so a scene without one yields null.
    if (scenes.FindObjectsOfTypeIncludingDisabled<Camera::CameraControllerSingleton>().empty()) return nullptr;
    return &Camera::CameraControllerSingleton::Component();
}

Camera::CameraStatesControllerInternal* CutsceneBase::CameraStatesController()
{
    Camera::CameraController* rig = CameraController();
    return rig ? &rig->StatesController() : nullptr;
}

bool CutsceneBase::CheckOnRunning() const
{
    if (!isRunning) Log().LogError(fmt::format("CheckOnRunning: invalid {0}:{1}", "IsRunning", isRunning));
    return isRunning;
}

void CutsceneBase::PauseMainPlayable()
{
    // A pause asked for while clips are played by hand must not touch the director, which is not
    // what drives them then.
    if (isSimulationRunning || !Engine::Application::IsPlaying()) return;
    if (Engine::Director* director = mainPlayable.Get()) director->Pause();
}

void CutsceneBase::ResumeMainPlayable()
{
    if (isSimulationRunning || !Engine::Application::IsPlaying()) return;
    if (Engine::Director* director = mainPlayable.Get()) director->Resume();
}

bool CutsceneBase::IsRealMode() const
{
    // A run counts as real only if a starter handed in its own arguments; a run on the cutscene's
    // stub does not.
    return Engine::Application::IsPlaying() && runArgs && runArgs.get() != FindStub(GetGameObject());
}

void CutsceneBase::LogAboutCancel() const
{
    Log().LogWarning(fmt::format("Cutscene:<color=red>LogAboutCancel</color>, this:{0}", GetGameObject().Name()));
}

void CutsceneBase::DoTimer(float sec, std::function<void()> action)
{
    if (isSimulationRunning) {
        action();
        return;
    }
    // A timer may be asked for before the first run has set the group.
    if (!scheduler) scheduler = &TickableManagerSingleton::Component().GetOrCreateGroup(TickableGroupId);
    // The id finds the entry again later; an index or iterator would go stale as other entries are
    // removed.
    const std::uint64_t id = nextLateActionId++;
    lateTimerActions.push_back({id, std::move(action)});
    const auto due = std::chrono::duration_cast<Engine::TimeSpan>(std::chrono::duration<double>(sec));
    // An id no longer in the list does nothing, so an action already run by ClearRunLogic is not
    // run twice. The callback holds this, which is why OnDestroy disposes of it.
    disposables.push_back(scheduler->ScheduleAction(due, [this, id] {
        // Out of the list before it runs: an action that ends the run must not find itself still pending.
        for (auto it = lateTimerActions.begin(); it != lateTimerActions.end(); ++it)
            if (it->id == id) {
                std::function<void()> due = std::move(it->action);
                lateTimerActions.erase(it);
                due();
                // The loop must end here: the erase made the iterator invalid, and the action may
                // have changed the list.
                return;
            }
    }));
}

void CutsceneBase::ClearRunLogic()
{
    // The pending actions run from a list of their own, so an action that asks for another timer or ends the
    // run changes nothing being walked; what they add is run in the next round.
    for (int round = 0;; ++round) {
        // Schedules are dropped before their actions are run by hand below. If action A asks for
        // timer B, round 0 runs A, round 1 disposes of B's schedule and runs B, and round 2 finds
        // nothing left.
        for (auto& disposable : std::exchange(disposables, {}))
            if (disposable) disposable->Dispose();
        runSubscriptions.clear();
        if (lateTimerActions.empty()) break;
        // Rounds 0 to 99 run their actions; what is still pending in round 100 is dropped.
        if (round == MaxClearRounds) {
            // An action that always asks for another would never let the run end.
            Log().LogError(fmt::format("stop running timer actions after {0} rounds, {1} dropped", MaxClearRounds,
                                       lateTimerActions.size()));
            lateTimerActions.clear();
            break;
        }
        // Actions run in the order they were asked for, not by due time: a 5 second timer set
        // before a 1 second one goes first.
        for (auto& pending : std::exchange(lateTimerActions, {})) pending.action();
    }
    // Comes last, so the clean state is not disturbed by the timer actions above.
    PrepareCleanState();
}

void CutsceneBase::OnEnable()
{
    SubscribeToDirector();
}

void CutsceneBase::SubscribeToDirector()
{
    // Old subscriptions go first, so subscribing again never leaves two handlers on one director.
    directorSubscriptions.clear();
    Engine::Director* director = mainPlayable.Get();
    subscribedDirector = director;
    if (!director) return;
    directorSubscriptions.push_back(director->Played().Subscribe([this](Engine::Director&) { OnDirectorPlayed(); }));
    directorSubscriptions.push_back(
        director->Paused().Subscribe([this](Engine::Director&) { OnDirectorPausedOrStopped(); }));
    directorSubscriptions.push_back(
        director->Stopped().Subscribe([this](Engine::Director&) { OnDirectorPausedOrStopped(); }));
}

void CutsceneBase::OnDisable()
{
    directorSubscriptions.clear();
    subscribedDirector = nullptr;
}

void CutsceneBase::OnDestroy()
{
    directorSubscriptions.clear();
    // Unlike ClearRunLogic, this drops the pending timer actions without running them, and no
    // stopped event is raised.
    for (auto& disposable : std::exchange(disposables, {}))
        if (disposable) disposable->Dispose();
    runSubscriptions.clear();
    tickableItem.reset();
}

void CutsceneBase::OnDirectorPlayed()
{
    // Only one tick item may exist at a time; a pause or stop drops it, so playing again adds a
    // new one.
    if (tickableItem) {
        Log().LogError(
            fmt::format("stop add because already has {0}, this={1}", "tickableItem", GetGameObject().Name()));
        return;
    }
    tickableItem = TickableManagerSingleton::Component().Add(TickableGroupId, mainPlayable, 1.0f, false, {}, {});
}

void CutsceneBase::OnDirectorPausedOrStopped()
{
    tickableItem.reset();
}

void CutsceneBase::CopySettingsTo(CutsceneBase& copy) const
{
    // Only settings are copied; run state, events and subscriptions stay the copy's own. The tick
    // count needs no new check, as the source's value has already passed it.
    copy.mainPlayable = mainPlayable;
    copy.visualContainer = visualContainer;
    copy.pointsContainer = pointsContainer;
    copy.simulationTicks = simulationTicks;
}

} // namespace Game::Cutscenes
