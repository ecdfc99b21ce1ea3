#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Tween/Ease.h"
#include "Game/Cutscenes/Abstract/CutsceneTypes.h"
#include "Game/Cutscenes/Abstract/TrackBindingIds.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Utils/Exceptions.h"

namespace Engine {
class NamedCalls;
}

namespace Game {
class Logger;
namespace Camera {
class CameraController;
class CameraStatesControllerInternal;
} // namespace Camera
namespace Playables {
class IBaseClip;
}
} // namespace Game

namespace Game::Cutscenes {

// A scene component owning one timeline that it turns into a run with a start and an end: a run rebinds the
// timeline's tracks to the live characters and the camera rig by their binding ids, the director follows tick
// group 1, and the timeline calls back by name (the lifecycle clip's start, completion and interruption, camera
// states). Played straight from the middle without a run, it starts itself with its own stub arguments and
// fast-forwards the clips before that time. The standard cutscene adds the game's pauses.
class CutsceneBase : public Engine::Component, public ICutscene {
public:
    static constexpr std::string_view LifecycleTrack = "Lifecycle Track";
    static constexpr int TickableGroupId = 1;
    // Binding ids under this prefix name an active scene object by its path.
    static constexpr std::string_view FindByPathPrefix = "GameObject.Find ";

    static Logger& Log();
    // The names the timeline calls; each kind registers its own on top.
    static void RegisterCalls(Engine::NamedCalls& calls);

    Engine::Ref<Engine::Director> mainPlayable;
    Engine::Ref<Engine::Transform> visualContainer;
    Engine::Ref<Engine::Transform> pointsContainer;

    Engine::Director* MainPlayable() const { return mainPlayable.Get(); }
    int SimulationTicks() const { return simulationTicks; }
    // At least one step per shortest clip: below 1 fails with an out-of-range error.
    void SetSimulationTicks(int value);
    bool IsSimulationRunning() const { return isSimulationRunning; }

    void Run(std::shared_ptr<IRunArgs> runArgs) override;
    void Stop() override;
    bool IsRunning() const override { return isRunning; }
    Engine::PlayState PlayState() const override;
    double CurrentTime() const override;
    double Duration() const override;
    const IRunArgs* RunArgsBase() const override { return runArgs.get(); }
    // The arguments component on the cutscene's own object, looked up at each use; null (with an error) without.
    const IRunArgs* StubRunArgsBase() const override;
    Engine::Event<ICutscene&>& Started() override { return started; }
    Engine::Event<ICutscene&, const StoppedEventArgs&>& Stopped() override { return stopped; }

    // Called by the lifecycle clip.
    void OnStarted();
    void OnCompleted();
    void OnInterrupted();
    void Camera_PushCurrentState();
    void Camera_PopAndApplyState(float duration, Engine::Ease ease);
    void Camera_PopAndApplyNotDefaultStates(float duration, Engine::Ease ease);
    void Camera_ResetToDefaultStateImmediately();
    void Test1();
    void Test2(float val);
    void Test3(bool val);
    void Test4(std::string val);
    void Test5(float valA, bool val2);

    // Runs `action` after `sec` seconds of group 1, and at the latest when the run ends; at once while
    // fast-forwarding.
    void DoTimer(float sec, std::function<void()> action);

    // Plays the clips before `toTime` by hand, in time order, so the scene stands as a play up to then left it.
    void Simulate(double toTime);
    // For authoring tools: the tracks exist, one lifecycle track with one clip, transform clips in local values.
    void Assert_CheckTimeline() const;

    static bool IsCanStartClip(double curTime, const Playables::IBaseClip& clip);
    static bool IsCanEndClip(double curTime, const Playables::IBaseClip& clip);
    static bool IsCurTimeInsideClip(double curTime, const Playables::IBaseClip& clip);
    static void TryRemoveBadClipsFromAllClips(std::vector<Playables::IBaseClip*>& allClips,
                                              const std::vector<Playables::IBaseClip*>& badClips);

protected:
    CutsceneBase() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool CheckOnRunning() const;
    void PauseMainPlayable();
    void ResumeMainPlayable();
    bool IsRealMode() const;
    float GetAdjustedDuration(float duration) const { return isSimulationRunning ? 0.0f : duration; }
    void LogAboutCancel() const;
    const void* Requester() const { return this; }
    TickableManager::Group* Scheduler() const { return scheduler; }
    // Counts the runs: a wait of one run resumes only that run while it lasts.
    std::uint64_t RunNumber() const { return runNumber; }
    bool IsSameRun(std::uint64_t number) const { return isRunning && runNumber == number; }
    // Keeps a subscription (a wait on a dialog, a tap) until the run's logic is cleared.
    void AddToRun(Engine::Subscription subscription) { runSubscriptions.push_back(std::move(subscription)); }
    static Camera::CameraController* CameraController();
    static Camera::CameraStatesControllerInternal* CameraStatesController();
    void CopySettingsTo(CutsceneBase& copy) const;

    // Ends the run as completed or interrupted (see the run's life cycle).
    void SetToNotRunning(bool isCompleted);

    virtual void CheckPredefinedObjects() {}
    virtual Engine::Object* GetNewGenericBinding(const std::string& trackBindingId, TrackBindingType trackBindingType,
                                                 const IRunArgs* runArgs) = 0;
    virtual void PrepareCleanState() = 0;
    virtual void PrepareForStartInternal() = 0;
    // Arguments a typed cutscene cannot take fail with an invalid-cast error.
    virtual void CheckRunArgsType(const IRunArgs* args) const = 0;

private:
    void SetToRunning(std::shared_ptr<IRunArgs> args, bool playMainPlayable);
    void RebindTracks();
    Engine::Object* ResolveBinding(const std::string& id, TrackBindingType type);
    Engine::Object* FindByPath(const std::string& id, TrackBindingType type) const;
    bool IsCameraObject(const Engine::Object* bound) const;
    void PrepareForStart();
    void AdjustPoints(const Engine::TrackAsset& track, const std::vector<class CutscenePoint*>& points);
    void ClearRunLogic();
    void ReparentOnCompleted(const IRunArgs* lastRunArgs);
    void SubscribeToDirector();
    void OnDirectorPlayed();
    void OnDirectorPausedOrStopped();

    static constexpr int MaxClearRounds = 100;

    int simulationTicks = 10;
    bool isSimulationRunning = false;
    bool isRunning = false;
    bool isEnding = false;
    std::uint64_t runNumber = 0;
    std::shared_ptr<IRunArgs> runArgs;
    TickableManager::Group* scheduler = nullptr;
    std::vector<std::shared_ptr<Engine::IDisposable>> disposables;
    std::vector<Engine::Subscription> runSubscriptions;
    std::unique_ptr<DirectorTickableItem> tickableItem;
    struct LateAction {
        std::uint64_t id;
        std::function<void()> action;
    };
    std::vector<LateAction> lateTimerActions;
    std::uint64_t nextLateActionId = 0;
    std::vector<Engine::Subscription> directorSubscriptions;
    // The director the subscriptions watch; compared only, never used.
    const Engine::Director* subscribedDirector = nullptr;
    Engine::Event<ICutscene&> started;
    Engine::Event<ICutscene&, const StoppedEventArgs&> stopped;
};

// A cutscene whose runs take arguments of `TRunArgs` (`Run` refuses others).
template <class TRunArgs>
class Cutscene : public CutsceneBase {
public:
    const TRunArgs* RunArgs() const { return dynamic_cast<const TRunArgs*>(RunArgsBase()); }
    const TRunArgs* StubRunArgs() const { return dynamic_cast<const TRunArgs*>(StubRunArgsBase()); }

protected:
    void CheckRunArgsType(const IRunArgs* args) const override
    {
        if (args && !dynamic_cast<const TRunArgs*>(args))
            throw InvalidCastException("the run arguments are not of this cutscene's kind");
    }
};

} // namespace Game::Cutscenes
