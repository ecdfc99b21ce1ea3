#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time/SteadyClock.h"
#include "Engine/UI/Canvas.h"
#include "Game/Global/GameMode.h"
#include "Game/Main/LoadingScreen.h"
#include "game_proto.pb.h"

namespace Engine {
class Button;
class RenderTexture;
} // namespace Engine

namespace Game::Camera {
class TapSurface;
}

namespace Game {

class GlobalBlockingOverlay;
class LoadingView;
class MainUI;
class SceneSimpleInfoWindow;

class GameModeScreens;
class IRequest;
class User;

// The entry object: the component the main scene ("Main") starts the program with. When the scene starts it
// builds the ordered list of loading phases, runs them on the loading screen, waits until every phase has
// succeeded and then starts the configured game mode (or waits for a tap on one of its mode buttons): the normal
// game opens the first screen the player's stage, quests and dungeon call for; the standalone modes load the
// battle scene. It watches the application's pause and resume: back after more than 10 seconds, once the
// finishing phase has run, the game restarts itself softly, which loads the main scene again and with it a new
// entry object. It keeps nothing across a restart, and none of its waits resumes into a gone one.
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
    // The mode buttons on `canvas`, for a mode chosen by hand; the room map's touch surface; the preview camera's
    // target (none: the camera keeps its own).
    Engine::Ref<Engine::Button> defaultModeButton;
    Engine::Ref<Engine::Button> standaloneBattleModeButton;
    Engine::Ref<Camera::TapSurface> floor;
    std::shared_ptr<Engine::RenderTexture> simple3DViewRenderTexture;

    // How the entry object reaches the game server: its connection start-up and one request. The game server's
    // own unless a tool or a test puts others in (process-wide: it outlives the soft restart). Returns the one
    // installed before; an empty function goes back to the game server's.
    struct ServerLink {
        std::function<Engine::Task<>(bool isLocalMode)> initialize;
        std::function<Engine::Task<PResponse>(std::shared_ptr<IRequest>)> sendRequest;
    };
    static ServerLink SetServerLink(ServerLink link);

    // Progress of the local-data phases, of the sign-in, of the notification, special-card and finishing phases.
    const std::shared_ptr<Engine::ReactiveProperty<float>> localDataPhase_NormalizedProgressRP =
        std::make_shared<Engine::ReactiveProperty<float>>(0.0f);
    const std::shared_ptr<Engine::ReactiveProperty<float>> googleServiceInitPhase_NormalizedProgressRP =
        std::make_shared<Engine::ReactiveProperty<float>>(0.0f);
    const std::shared_ptr<Engine::ReactiveProperty<float>> mobileNotifcaiotnsPhase_NormalizedProgressRP =
        std::make_shared<Engine::ReactiveProperty<float>>(0.0f);
    const std::shared_ptr<Engine::ReactiveProperty<float>> preloadOnyraSkillsPhase_NormalizedProgressRP =
        std::make_shared<Engine::ReactiveProperty<float>>(0.0f);
    const std::shared_ptr<Engine::ReactiveProperty<float>> finishStaffPhase_NormalizedProgressRP =
        std::make_shared<Engine::ReactiveProperty<float>>(0.0f);

    // Sets up the translator, builds the phase list and runs it on the loading screen; completes when every
    // phase has succeeded.
    Engine::Task<> DisplayAndRunLoadingScreen();
    // The tutorial's downloads after the intro, behind this loading screen.
    void InstallAfterIntroDownloads();
    // The phases in order, their texts translated now.
    std::vector<LoadingScreen::PhasePtr> BuildPhases();
    void ZeroPhase();
    // The network phase's check: `NoInternet` when the device cannot reach the internet.
    static std::optional<LoadingScreen::Error> NetworkError();
    // The server phase's check: `Other` with the text of every start-up error, one a line.
    static std::optional<LoadingScreen::Error> ServerError();
    // For a first error of a bad protocol version: the store page in place of the try-again.
    static std::optional<LoadingScreen::CustomTryAgainLogic> ServerCustomTryAgain();

    // In local mode only: the patrol documents and the local quest definitions, which the local server's start
    // needs.
    static Engine::Task<> InitForLocalMode();
    // The fighters' start positions (a failure is the phase's).
    static void LocalDataPhase(const std::shared_ptr<Engine::ReactiveProperty<float>>& progress);
    // Reads the start positions of the fighters into the battle settings; throws when they cannot be read.
    static void InitBattleSettings();
    static Engine::Task<> GoogleServiceInitPhase(std::shared_ptr<Engine::ReactiveProperty<float>> progress);
    static Engine::Task<> InitServerPhase();
    static Engine::Task<> MobileNotificationsPhase(std::shared_ptr<Engine::ReactiveProperty<float>> progress);
    // Loads each of the player's special-card effects once (and gives it back), so a battle finds them ready. An
    // effect the catalogue does not hold is an error naming the card, which is skipped.
    static Engine::Task<> PreloadOnyraSkillsPhase(std::shared_ptr<Engine::ReactiveProperty<float>> progress);
    // The services the game needs before its first screen; sets `IsInitializedFinish` before the quests start.
    Engine::Task<> FinishStaffPhase();
    // Sends the stage change and waits for its answer; a refusal is the request's failure.
    static Engine::Task<> SetStage(PStage newStage);

    // Starts the game mode: once per entry object (a later call warns and does nothing). Started without
    // awaiting: a mode outside the four fails with "Unexpected mode:<n>", which the log of unobserved tasks writes.
    Engine::Task<> RunMode(GameMode mode);
    // Aborts a battle the player model still holds open.
    static Engine::Task<> TryHandleUserInBattle();
    // The waiting view's text, with " (LOCAL)" after it in local mode.
    void RefreshLoadingView(bool isLocal);
    // The floating texts' manager, where the main UI has their canvas.
    static void InitExtraFeatures();
    // kept-empty: ChangeCanvasSizeForDevice no safe-area component simulates a device here.
    static void ChangeCanvasSizeForDevice() {}
    // The screens the game mode's start acts on (process-wide, see `GameModeScreens::Set`).
    static std::shared_ptr<GameModeScreens> SetScreens(std::shared_ptr<GameModeScreens> screens);

    // The loading screen's version line: the application version (with the build's debug version information on
    // a debug device) in the translated text; a fixed text when there is no translator.
    static std::string GetEarlyAccessText();
    // The time pauses are measured with: steady, so a change of date, time or zone does not count.
    static Engine::SteadyClock::TimePoint NowTime();

    bool IsInitializedFinish() const { return isInitializedFinish; }
    // The start routine has run to its end (the game mode started, or its buttons shown): what runs after the
    // start-up waits for this.
    bool IsStartUpDone() const { return isStartUpDone; }
    bool IsModeStarted() const { return modeStarted; }
    // The game mode's start has run to its end (its first screen chosen, or its failure logged).
    bool IsModeDone() const { return modeDone; }
    bool IsPauseRemembered() const { return timeOnPaused.has_value(); }
    // "hh:mm:ss.fffffff", with "d." in front from a day on.
    static std::string DurationText(Engine::SteadyClock::Duration duration);
    // Public beside the engine's call: the developer panel plays the application's pause to this object alone.
    void OnApplicationPause(bool paused) override;

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    Engine::Task<> StartRoutine();
    // The UI modes' texts go to the floating-messages manager of the main UI's canvas.
    static void StartFlyingMessages();
    // The one-character preview's scene, beside the main one, hidden until a dialog shows it.
    Engine::Task<> LoadSimple3DView(GameModeScreens& screens, Engine::CancellationToken token);
    Engine::Task<> RunDefaultMode(std::shared_ptr<GameModeScreens> screens, Engine::CancellationToken token);
    // The first screen by the player's stage, quests and dungeon.
    Engine::Task<> ShowFirstScreen(std::shared_ptr<GameModeScreens> screens, User& user,
                                   Engine::CancellationToken token);
    // Ends a wait of this object once it is gone, or going with a soft restart.
    void ThrowIfGone(const Engine::CancellationToken& token) const;
    void BindModeButtons();
    // The HUD for the UI modes and what the main UI's dialogs open through.
    void InstallScreenServices();

    bool isInitializedFinish = false;
    bool isStartUpDone = false;
    bool modeStarted = false;
    bool modeDone = false;
    int restartCallsAtStart = 0;
    std::vector<Engine::Subscription> modeButtonClicks;
    std::optional<Engine::SteadyClock::TimePoint> timeOnPaused;
    // Cancelled when the component goes, ending the start routine's waits.
    Engine::CancellationTokenSource lifetime;
};

} // namespace Game
