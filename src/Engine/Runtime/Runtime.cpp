/*
 * Builds the engine's subsystems, advances them frame by frame in a fixed order and takes them
 * down again. A finished runtime enters a process-wide list, which the static lookups search from
 * the newest end. RunFrame is guarded by two flags: it refuses to nest inside itself and to run
 * after Shutdown. Shutdown and the destructor share DestroyEverything, and the shutDown flag keeps
 * the destructor from repeating it.
 */
#include "Engine/Runtime/Runtime.h"

#include <exception>
#include <vector>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Input/InputState.h"
#include "Engine/Objects/ComponentCast.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/BuiltInTypes.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Platform/PlatformServices.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/DeviceIdentifier.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {

namespace {
// The runtimes alive, oldest first; the last is the current one. A list rather than a link to the one
// before: runtimes may go in any order, and none may leave a dead one current.
std::vector<Runtime*>& Alive()
{
    // Made on first use, at the latest inside the first runtime's constructor, so even a runtime
    // with static storage still finds the list when it is destroyed.
    static std::vector<Runtime*> alive;
    return alive;
}

constexpr const char* preferencesFile = "PlayerPrefs.json";
constexpr const char* deviceIdentifierFile = "device_id";

// Application events are raised from the frame loop's side: a throwing handler is logged, not let loose.
template <class... Args>
void RaiseLogged(Event<Args...>& event, Args... args)
{
    try {
        event.Raise(args...);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}
} // namespace

// Members are built in the order the header declares them, not the order written here: settings
// comes first, so the clock reads the stored copy. Subsystems that receive *this get a runtime
// still under construction, and their constructors must not reach for Scenes() or Platform(),
// which are made in the body. The two path lambdas ask the data folder for its path only when
// called.
Runtime::Runtime(RuntimeSettings settingsIn)
    : settings(std::move(settingsIn)), targetFrameRate(settings.targetFrameRate),
      clock(settings.fixedDeltaTime, settings.maximumDeltaTime), types(std::make_unique<ComponentTypes>()),
      calls(std::make_unique<NamedCalls>()), casts(std::make_unique<CastCache>()),
      assets(std::make_unique<AssetCache>(*this)), data(std::make_unique<DataFolder>(settings.dataPath)),
      prefs(std::make_unique<PreferenceStore>([this] { return data->Path() / preferencesFile; })),
      device(std::make_unique<DeviceIdentifier>([this] { return data->Path() / deviceIdentifierFile; })),
      frames(std::make_unique<FrameQueue>()), input(std::make_unique<InputSystem>()),
      ui(std::make_unique<UiSystem>(*this)), animation(std::make_unique<AnimationSystem>(*this)),
      world(std::make_unique<WorldSystem>()), addressables(std::make_unique<AssetSystem>(*this)),
      backend(std::make_unique<HeadlessBackend>(*this))
{
    scenes = std::make_unique<SceneManager>(*this);
    platform = std::make_unique<PlatformServices>();
    RegisterBuiltInTypes(*this);
    // Last, because a constructor that throws gets no destructor call: an earlier entry would stay
    // in the list and point at a dead runtime.
    Alive().push_back(this);
}

Runtime::~Runtime()
{
    // First, while everything the dropped coroutines' locals may refer to still exists.
    if (http) http->Close();
    // After Shutdown the scenes are already unloaded, so this covers only a runtime dropped
    // without one.
    if (!shutDown) DestroyEverything();
    // While this runtime is still whole: what a cancelled wait runs next may read it.
    frames->Close();
    addressables->Close();
    // Removes this runtime wherever it stands: with A, B and C alive, destroying B leaves C
    // current. Until here the callbacks run by the teardown can still find it.
    std::erase(Alive(), this);
}

Runtime& Runtime::Current()
{
    if (Alive().empty()) throw std::logic_error("There is no engine runtime: create an Engine::Runtime first");
    return *Alive().back();
}

Runtime* Runtime::TryCurrent()
{
    return Alive().empty() ? nullptr : Alive().back();
}

Runtime& Runtime::Active()
{
    // With A made before B, and only A inside a frame, this gives A while Current() gives B.
    for (auto it = Alive().rbegin(); it != Alive().rend(); ++it)
        if ((*it)->IsInFrame()) return **it;
    return Current();
}

HttpClient& Runtime::Http()
{
    if (!http) {
        http = std::make_unique<HttpClient>();
        // No frame will pump a client made after the shutdown, so it is handed out already closed.
        if (shutDown) http->Close();
    }
    return *http;
}

Backend& Runtime::SetBackend(std::unique_ptr<Backend> value)
{
    if (!value) throw std::invalid_argument("A runtime needs a backend");
    // Destroys the previous backend, so references to it end here and this must not be called from
    // within its Run.
    backend = std::move(value);
    return *backend;
}

int Runtime::Run()
{
    return backend->Run();
}

void Runtime::RunFrame(float deltaTime)
{
    if (shutDown) {
        Debug::LogError("No frame runs after the application has shut down");
        return;
    }
    if (inFrame) {
        Debug::LogError("A frame cannot be run from inside a frame");
        return;
    }
    inFrame = true;
    // Clears the flag on every way out. The clock, scene and lifecycle calls below stand outside
    // the try blocks, and an exception from one must not leave the runtime refusing later frames.
    struct FrameGuard {
        bool& flag;
        ~FrameGuard() { flag = false; }
    } guard{inFrame};

    clock.BeginFrame(deltaTime);
    scenes->RunPendingLoads();
    // Before the fixed steps, so they and Update work from the same latched input. The loop below
    // may then run several fixed passes in one frame, or none.
    input->Latch();
    while (clock.NextFixedStep()) lifecycle.RunFixedUpdates();
    // Each subsystem has its own try block, so a failure in one is logged and the rest of the
    // frame still runs.
    try {
        frames->RunFrame();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    // After the frame waits: a wait that an answer's code registers is first checked next frame.
    if (http) http->Pump();
    try {
        addressables->RunFrame();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    // After the waits, answers and asset operations, so components these enable can get Start
    // before this frame's Update.
    lifecycle.RunStarts();
    try {
        ui->DispatchEvents();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    lifecycle.RunUpdates();
    try {
        updated.Raise();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    try {
        animation->RunFrame();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    try {
        world->RunParticles();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    lifecycle.RunLateUpdates();
    try {
        ui->UpdateCanvases();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    // The frame flag is still set here, so a destruction callback cannot start another frame.
    lifecycle.FlushDestroys();
}

// Only records the request; whoever drives the frames has to look at QuitRequested. The first call
// wins: RequestQuit(3) followed by RequestQuit(0) leaves exit code 3.
void Runtime::RequestQuit(int code)
{
    if (quitRequested) return;
    quitRequested = true;
    exitCode = code;
}

void Runtime::NotifyPause(bool paused)
{
    if (shutDown) return;
    lifecycle.BroadcastPause(paused);
    RaiseLogged(pauseChanged, paused);
}

void Runtime::NotifyFocus(bool focused)
{
    if (shutDown) return;
    lifecycle.BroadcastFocus(focused);
    RaiseLogged(focusChanged, focused);
}

void Runtime::Shutdown()
{
    if (shutDown) return;
    lifecycle.BroadcastQuit();
    RaiseLogged(quitting);
    // No frame comes to complete them.
    if (http) http->Close();
    DestroyEverything();
    // After the destruction, so that preferences changed in OnDisable or OnDestroy are saved too.
    prefs->SaveIfChanged();
    shutDown = true;
}

// The first flush carries out destructions already requested before the scenes go; the second
// takes those requested by callbacks during the unloading.
void Runtime::DestroyEverything()
{
    lifecycle.FlushDestroys();
    scenes->UnloadAll();
    lifecycle.FlushDestroys();
}

} // namespace Engine
