#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time/SteadyClock.h"
#include "Engine/UI/Canvas.h"
#include "Game/Main/LoadingScreen.h"

namespace Game {

// The entry object: the component the main scene ("Main") starts the program with. When the scene starts it
// builds the ordered list of loading phases, runs them on the loading screen and waits until every phase has
// succeeded. It watches the application's pause and resume: back after more than 10 seconds, once the start-up
// has finished, the game restarts itself softly, which loads the main scene again and with it a new entry
// object. It keeps nothing across a restart.
//
// The phases so far: the zero phase (assertions, the logger, system settings, the server variant, the log of
// failed tasks nobody awaited) and the network check. The later phases join in their order as their services
// arrive; until the finishing phase is there, the start-up counts as finished when the loading screen completes.
class Main final : public Engine::Component {
public:
    // A resume after strictly longer than this restarts the game.
    static constexpr double RestartAfterPauseSeconds = 10.0;

    // Scene settings. The loading screen is the main UI's once that exists.
    Engine::Ref<LoadingScreen> loadingScreen;
    // The entry object's own canvas, found among its children in the zero phase.
    Engine::Ref<Engine::Canvas> canvas;

    // Sets up the translator, builds the phase list and runs it on the loading screen; completes when every
    // phase has succeeded.
    Engine::Task<> DisplayAndRunLoadingScreen();
    // The phases in order, their texts translated now.
    std::vector<LoadingScreen::PhasePtr> BuildPhases();
    void ZeroPhase();
    // The network phase's check: `NoInternet` when the device cannot reach the internet.
    static std::optional<LoadingScreen::Error> NetworkError();

    // The loading screen's version line: the application version (with the build's debug version information on
    // a debug device) in the translated text; a fixed text when there is no translator.
    static std::string GetEarlyAccessText();
    // The time pauses are measured with: steady, so a change of date, time or zone does not count.
    static Engine::SteadyClock::TimePoint NowTime();

    bool IsInitializedFinish() const { return isInitializedFinish; }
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

    bool isInitializedFinish = false;
    std::optional<Engine::SteadyClock::TimePoint> timeOnPaused;
    // Cancelled when the component goes, ending the start routine's waits.
    Engine::CancellationTokenSource lifetime;
};

} // namespace Game
