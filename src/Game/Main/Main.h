#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time/SteadyClock.h"
#include "Engine/UI/Canvas.h"
#include "Game/Main/LoadingScreen.h"
#include "game_proto.pb.h"

namespace Game {

class GlobalBlockingOverlay;
class LoadingView;
class MainUI;
class SceneSimpleInfoWindow;

class IRequest;

// The entry object: the component the main scene ("Main") starts the program with. When the scene starts it
// builds the ordered list of loading phases, runs them on the loading screen and waits until every phase has
// succeeded. It watches the application's pause and resume: back after more than 10 seconds, once the start-up
// has finished, the game restarts itself softly, which loads the main scene again and with it a new entry
// object. It keeps nothing across a restart.
//
// The phases so far: the zero phase (assertions, the logger, the error reports of production builds, system
// settings, the server variant, the log of failed tasks nobody awaited), the network check, the local mode's
// own data (the local quest definitions), the local data (the fighters' start positions), the game-service
// sign-in, the server's start-up and the notification phase. The later phases join in their order as their
// services arrive; until the finishing phase is there, the start-up counts as finished when the loading screen
// completes.
class Main final : public Engine::Component {
public:
    // A resume after strictly longer than this restarts the game.
    static constexpr double RestartAfterPauseSeconds = 10.0;
    // The floating-message views the main UI makes ahead of its first texts.
    static constexpr int FlyingMessagesPrewarmCount = 15;

    // Scene settings. The loading screen is the main UI's once that exists.
    Engine::Ref<LoadingScreen> loadingScreen;
    // The entry object's own canvas, found among its children in the zero phase.
    Engine::Ref<Engine::Canvas> canvas;
    // The main UI root and the scene's input blocker (the blocker is installed on the game server in the zero
    // phase); either may be absent in scenes built for tests.
    Engine::Ref<MainUI> mainUI;
    Engine::Ref<GlobalBlockingOverlay> globalBlockingUI;
    Engine::Ref<SceneSimpleInfoWindow> simpleInfoWindow;

    // How the entry object reaches the game server: its connection start-up and one request. The game server's
    // own unless a tool or a test puts others in (process-wide: it outlives the soft restart). Returns the one
    // installed before; an empty function goes back to the game server's.
    struct ServerLink {
        std::function<Engine::Task<>(bool isLocalMode)> initialize;
        std::function<Engine::Task<PResponse>(std::shared_ptr<IRequest>)> sendRequest;
    };
    static ServerLink SetServerLink(ServerLink link);

    // Progress of the local-data phases, of the sign-in and of the notification phase.
    const std::shared_ptr<Engine::ReactiveProperty<float>> localDataPhase_NormalizedProgressRP =
        std::make_shared<Engine::ReactiveProperty<float>>(0.0f);
    const std::shared_ptr<Engine::ReactiveProperty<float>> googleServiceInitPhase_NormalizedProgressRP =
        std::make_shared<Engine::ReactiveProperty<float>>(0.0f);
    const std::shared_ptr<Engine::ReactiveProperty<float>> mobileNotifcaiotnsPhase_NormalizedProgressRP =
        std::make_shared<Engine::ReactiveProperty<float>>(0.0f);

    // Sets up the translator, builds the phase list and runs it on the loading screen; completes when every
    // phase has succeeded.
    Engine::Task<> DisplayAndRunLoadingScreen();
    // The tutorial's downloads after the intro, behind this loading screen.
    void InstallAfterIntroDownloads();
    static Engine::Task<> ReleaseWaitingViewAfter(Engine::Task<> loading, Engine::Ref<LoadingView> waiting);
    // The phases in order, their texts translated now.
    std::vector<LoadingScreen::PhasePtr> BuildPhases();
    void ZeroPhase();
    // The network phase's check: `NoInternet` when the device cannot reach the internet.
    static std::optional<LoadingScreen::Error> NetworkError();
    // The server phase's check: `Other` with the text of every start-up error, one a line.
    static std::optional<LoadingScreen::Error> ServerError();
    // For a first error of a bad protocol version: the store page in place of the try-again.
    static std::optional<LoadingScreen::CustomTryAgainLogic> ServerCustomTryAgain();

    // In local mode only: the local quest definitions, which the local server's start needs.
    static Engine::Task<> InitForLocalMode();
    // The fighters' start positions (a failure is the phase's).
    static void LocalDataPhase(const std::shared_ptr<Engine::ReactiveProperty<float>>& progress);
    // Reads the start positions of the fighters into the battle settings; throws when they cannot be read.
    static void InitBattleSettings();
    static Engine::Task<> GoogleServiceInitPhase(std::shared_ptr<Engine::ReactiveProperty<float>> progress);
    static Engine::Task<> InitServerPhase();
    static Engine::Task<> MobileNotificationsPhase(std::shared_ptr<Engine::ReactiveProperty<float>> progress);
    // Sends the stage change and waits for its answer; a refusal is the request's failure.
    static Engine::Task<> SetStage(PStage newStage);

    // The loading screen's version line: the application version (with the build's debug version information on
    // a debug device) in the translated text; a fixed text when there is no translator.
    static std::string GetEarlyAccessText();
    // The time pauses are measured with: steady, so a change of date, time or zone does not count.
    static Engine::SteadyClock::TimePoint NowTime();

    bool IsInitializedFinish() const { return isInitializedFinish; }
    // The start routine has run to its end (the start-up's last line is written): what runs after the start-up
    // waits for this.
    bool IsStartUpDone() const { return isStartUpDone; }
    bool IsPauseRemembered() const { return timeOnPaused.has_value(); }
    // "hh:mm:ss.fffffff", with "d." in front from a day on.
    static std::string DurationText(Engine::SteadyClock::Duration duration);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    Engine::Task<> StartRoutine();
    // The UI modes' texts go to the floating-messages manager of the main UI's canvas.
    static void StartFlyingMessages();
    // The one-character preview's scene, beside the main one, hidden until a dialog shows it.
    static Engine::Task<> LoadSimple3DView(Engine::CancellationToken token);
    void ShowDefaultUIMode();

    bool isInitializedFinish = false;
    bool isStartUpDone = false;
    std::optional<Engine::SteadyClock::TimePoint> timeOnPaused;
    // Cancelled when the component goes, ending the start routine's waits.
    Engine::CancellationTokenSource lifetime;
};

} // namespace Game
