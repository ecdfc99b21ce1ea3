#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/Reactive/Event.h"
#include "Engine/Runtime/FrameClock.h"
#include "Engine/Runtime/Lifecycle.h"
#include "Engine/Runtime/RuntimeSettings.h"
#include "Engine/Time/SteadyClock.h"

namespace Engine {

class AnimationSystem;
class AssetCache;
class AssetSystem;
class Backend;
class CastCache;
class ComponentTypes;
class NamedCalls;
struct PlatformServices;
class DataFolder;
class DeviceIdentifier;
class FrameQueue;
class InputSystem;
class HttpClient;
class PreferenceStore;
class SceneManager;
class UiSystem;
class WorldSystem;

// The engine as one object: scenes, component callbacks, frame time, the data folder, preferences and the
// backend that drives the frames. `main` (or a test fixture) creates one; while it exists it is the
// current runtime that the static fronts (Application, Time, PlayerPrefs, GameObject::Create) reach.
// A runtime made while another exists becomes current until it goes, then the newest one left is current.
//
// One frame (`RunFrame`): the scene loads requested for it, the frame's input taken from the input queue, the
// due fixed steps (FixedUpdate), the task frame queue, the HTTP exchanges that finished, the asset operations due,
// Start of newly enabled components, the UI events (pointer handlers run here), Update, the animation phase
// (directors, animators, tweens), the particles' step, LateUpdate, the UI pass (canvases follow the screen, layouts
// are rebuilt), and the destructions deferred to the end of the frame.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Destroys what is left (every component gets OnDisable and OnDestroy) without the quit notifications.
    ~Runtime();

    // Throws std::logic_error when there is no runtime.
    static Runtime& Current();
    static Runtime* TryCurrent();
    // The runtime whose frame is running now, else the current one: the one that work started from a frame
    // belongs to. Throws std::logic_error when there is no runtime.
    static Runtime& Active();

    const RuntimeSettings& Settings() const { return settings; }
    bool IsPlaying() const { return settings.playMode; }
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int value) { targetFrameRate = value; }

    SceneManager& Scenes() { return *scenes; }
    ComponentTypes& Types() { return *types; }
    AssetCache& Assets() { return *assets; }
    // Assets by address and label (the asset catalogue, downloads, references).
    AssetSystem& AssetsByAddress() { return *addressables; }
    NamedCalls& Calls() { return *calls; }
    UiSystem& Ui() { return *ui; }
    AnimationSystem& Animation() { return *animation; }
    WorldSystem& World() { return *world; }
    InputSystem& GetInput() { return *input; }
    CastCache& Casts() { return *casts; }
    // The next instance id for an engine object or asset of this runtime.
    int NextInstanceId() { return ++lastInstanceId; }
    Lifecycle& GetLifecycle() { return lifecycle; }
    FrameClock& Clock() { return clock; }
    const FrameClock& Clock() const { return clock; }
    DataFolder& Data() { return *data; }
    PreferenceStore& Prefs() { return *prefs; }
    DeviceIdentifier& Device() { return *device; }
    // The frame waits of this runtime. When the runtime ends, the waits still pending end as cancelled.
    FrameQueue& Frames() { return *frames; }
    // The HTTP client of this runtime, made on first use; each frame completes the exchanges that finished
    // since the last one. When the runtime shuts down or ends, the exchanges still in flight are torn down
    // and the code awaiting them is dropped, never resumed (HttpClient::Close).
    HttpClient& Http();
    // The device's services (local notifications, game-service sign-in, analytics): stand-ins on this build.
    PlatformServices& Platform() { return *platform; }
    // Lengths of real time (a pause, say) are measured on this clock; tests stop it and move it.
    SteadyClock& Steady() { return steady; }
    const SteadyClock& Steady() const { return steady; }
    // What the platform last reported of the network; reachable until a backend (or a test) says otherwise.
    NetworkReachability InternetReachability() const { return internetReachability; }
    void SetInternetReachability(NetworkReachability value) { internetReachability = value; }

    // Application notifications for code that is not a component; raised after the components got theirs.
    Event<bool>& PauseChanged() { return pauseChanged; }
    Event<bool>& FocusChanged() { return focusChanged; }
    Event<>& Quitting() { return quitting; }
    // Raised once a frame right after the components' Update: the per-frame hook of plain objects.
    Event<>& Updated() { return updated; }

    // The backend drives the frames; a headless one (real clock) until another is installed.
    Backend& GetBackend() { return *backend; }
    Backend& SetBackend(std::unique_ptr<Backend> value);
    template <class B, class... Args>
    B& EmplaceBackend(Args&&... args)
    {
        return static_cast<B&>(SetBackend(std::make_unique<B>(*this, std::forward<Args>(args)...)));
    }
    // Runs frames through the backend until the application quits; the exit code.
    int Run();

    void RunFrame(float deltaTime);
    bool IsInFrame() const { return inFrame; }

    void RequestQuit(int exitCode = 0);
    bool QuitRequested() const { return quitRequested; }
    int ExitCode() const { return exitCode; }

    // From the backend: the platform paused or resumed the application, or it gained or lost focus.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    // Ends the application: OnApplicationQuit and the quitting event, then every scene is unloaded and
    // changed preferences are saved. Once only; no frame runs afterwards.
    void Shutdown();
    bool IsShutDown() const { return shutDown; }

private:
    void DestroyEverything();

    RuntimeSettings settings;
    int targetFrameRate;
    FrameClock clock;
    Lifecycle lifecycle;
    std::unique_ptr<ComponentTypes> types;
    std::unique_ptr<NamedCalls> calls;
    std::unique_ptr<CastCache> casts;
    std::unique_ptr<AssetCache> assets;
    std::unique_ptr<DataFolder> data;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<DeviceIdentifier> device;
    SteadyClock steady;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;
    Event<> updated;
    std::unique_ptr<FrameQueue> frames;
    std::unique_ptr<InputSystem> input;
    std::unique_ptr<UiSystem> ui;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<PlatformServices> platform;
    std::unique_ptr<AnimationSystem> animation;
    std::unique_ptr<WorldSystem> world;
    std::unique_ptr<AssetSystem> addressables;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<Backend> backend;
    int lastInstanceId = 0;
    bool inFrame = false;
    bool quitRequested = false;
    bool shutDown = false;
    int exitCode = 0;
};

} // namespace Engine
