/*
 * Runs the start-up checks and reports each finding to the log first and then to an optional
 * window callback. CheckExtra looks at the screen before the game mode; neither check returns a
 * result, so a finding in one does not hold back the other.
 */
#include "Game/Global/ExtraChecker.h"

#include <fmt/format.h>

#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime/Application.h"
#include "Game/Global/GameConfig.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

Logger& Log()
{
    return Logger::Create<ExtraChecker>();
}

ExtraChecker::InfoWindow& Window()
{
    static ExtraChecker::InfoWindow window;
    return window;
}

void Show(const std::string& title, const std::string& text, bool isError)
{
    // Calling an empty std::function throws, so without a window the message stays in the log
    // alone.
    if (Window()) Window()(title, text, isError);
}

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

} // namespace

ExtraChecker::InfoWindow ExtraChecker::SetInfoWindow(InfoWindow window)
{
    return std::exchange(Window(), std::move(window));
}

void ExtraChecker::CheckExtra()
{
    CheckScreenOrientation();
    CheckGameMode();
}

void ExtraChecker::CheckScreenOrientation()
{
    // 1080 by 1920 passes, while a square 1000 by 1000 screen is reported.
    if (Engine::Screen::Width() < Engine::Screen::Height()) return;
    const std::string message = "Wrong screen aspect ratio. Need portrait orientation.";
    Log().LogError(message);
    Show("<color=red>Error</color>", "<color=red>" + message + "</color>", true);
}

void ExtraChecker::CheckGameMode()
{
    const bool developmentBuild = Engine::Application::IsDevelopmentBuild();
    // Development builds may use any game mode. The custom session id below is checked separately,
    // so it is reported in development and release builds alike, and both messages can appear in
    // one run.
    if (!developmentBuild &&
        (GameConfig::GameMode() != Game::GameMode::Default || GameConfig::ManualSelectGameMode())) {
        const std::string message = fmt::format("For release build need other Game Mode. See "
                                                "conditions...\nisDebugBuild={0}\nGameMode={1}\nManual Select={2}",
                                                BoolText(developmentBuild), ToString(GameConfig::GameMode()),
                                                BoolText(GameConfig::ManualSelectGameMode()));
        Log().LogError(message);
        Show("Bad Game Mode", message, true);
    }
    if (GameConfig::IsUseCustomSid()) {
        const std::string message = fmt::format("{0}:{1}\n{2}:{3}", "IsUseCustomSid", BoolText(true), "CustomSid",
                                                MaskSecret(GameConfig::CustomSid()));
        Log().LogWarning(message);
        Show("<color=yellow>Warning</color>", message, false);
    }
}

std::string ExtraChecker::MaskSecret(std::string_view secret)
{
    constexpr std::size_t shown = 4;
    constexpr std::size_t minimumForShowing = 12;
    // The result keeps the secret's length: 11 characters give 11 stars, and 12 give eight stars
    // and the last four characters. The early return also keeps the subtraction below from
    // wrapping around for short input.
    if (secret.size() < minimumForShowing) return std::string(secret.size(), '*');
    return std::string(secret.size() - shown, '*') + std::string(secret.substr(secret.size() - shown));
}

} // namespace Game
