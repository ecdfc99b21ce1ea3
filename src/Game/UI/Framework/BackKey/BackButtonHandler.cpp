/*
 * Checks the back key on each runtime update and turns a press into one action: close the
 * information window, close the current dialog, or ask whether to quit. While the tutorial runs, a
 * press does nothing. A shared flag drops presses that arrive while an earlier one is still being
 * handled, as closing a dialog is awaited.
 */
#include "Game/UI/Framework/BackKey/BackButtonHandler.h"

#include <fmt/format.h>

#include "Engine/Input/Input.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

Logger& BackLogger()
{
    static Logger& logger = Logger::Create<BackButtonHandler>();
    return logger;
}

} // namespace

void BackButtonHandler::Init()
{
    Close();
    // A fresh flag separates this run from a handling begun before, which will reset only its own.
    isClickRunning = std::make_shared<bool>(false);
    disposable = Engine::Runtime::Current().Updated().Subscribe([this] {
        if (Engine::Input::GetKeyDown(Engine::backKey)) OnBackPressed();
    });
}

void BackButtonHandler::Close()
{
    disposable.Dispose();
}

void BackButtonHandler::ClearSingleton()
{
    // The update subscription captures a bare this, so it has to end before the singleton is
    // cleared.
    Close();
    ObjectSingleton<BackButtonHandler>::ClearSingleton();
}

void BackButtonHandler::OnBackPressed()
{
    if (!isClickRunning) isClickRunning = std::make_shared<bool>(false);
    if (*isClickRunning) {
        BackLogger().LogWarning(fmt::format("stop because {0}={1}", "isClickRunning", "True"));
        return;
    }
    Press(isClickRunning).Forget();
}

// Holds its own share of the flag, which stays valid across the await even if Init replaces the
// member.
Engine::Task<void> BackButtonHandler::Press(std::shared_ptr<bool> isClickRunning)
{
    *isClickRunning = true;
    try {
        co_await HandleBackClicked();
    } catch (...) {
        // A failed handling must not leave every later press dropped.
        *isClickRunning = false;
        BackLogger().LogException(std::current_exception());
        co_return;
    }
    *isClickRunning = false;
}

// One press closes one thing: with the window over two dialogs, three presses close them and the
// fourth asks about quitting.
Engine::Task<void> BackButtonHandler::HandleBackClicked()
{
    if (GameControllers::Tutorial().IsRun()) co_return;
    SimpleInfoWindow& window = GameServer::Singleton().SimpleInfoWindow();
    if (window.IsShown()) {
        window.CloseButton_Clicked();
        co_return;
    }
    DialogsManager& dialogs = DialogsManager::Singleton();
    if (dialogs.HasDisplayedDialogs()) {
        co_await dialogs.CloseCurrentDialog();
        co_return;
    }
    const Translator& translator = Translator::Singleton();
    window.Display(
        translator.Translate("alert_app_quit_title"), translator.Translate("alert_app_quit_message"), false,
        translator.Translate("alert_app_quit_ok_btn"), [] { ApplicationExtension::QuitApp(); },
        translator.Translate("alert_app_quit_no_btn"));
}

} // namespace Game
