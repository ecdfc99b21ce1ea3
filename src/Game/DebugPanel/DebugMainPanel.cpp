/*
 * Sets the panel up, opens it on a gesture and turns clicks into changes of the debug settings.
 * Initialize binds the controls once and starts a frame loop that watches for the gesture; from
 * then on handlers fetch the settings anew through Settings() and must accept null. The tab and
 * the options live in the settings and not in the panel, so a change is written there first and
 * the view is refreshed from it. Destruction undoes the setup by cancelling the loop and dropping
 * the button subscriptions. CopyTo and RemapReferences carry the scene references over to a clone.
 */
#include "Game/DebugPanel/DebugMainPanel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Engine/Debug/DebugConsole.h"
#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Clipboard.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/Global/GameConfig.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::DebugPanel {

Logger& DebugMainPanel::logger()
{
    // Created on first use and shared by all panels. Being static, it can also be used from
    // coroutines and handlers that hold no panel.
    static Logger& instance = Logger::Create("DebugMainPanel");
    return instance;
}

void DebugMainPanel::LogCommandFailure(std::exception_ptr failure)
{
    logger().LogException(failure);
}

DebugConfig::Data* DebugMainPanel::Settings() const
{
    // The model under construction comes first, because the singleton cannot give it out yet.
    // Afterwards the result follows the singleton and may be null, so callers check it on each use
    // and do not keep the pointer.
    if (initializingModel) return initializingModel;
    const DebugConfig* config = DebugConfig::TryGetSinglton();
    return config ? config->CData() : nullptr;
}

DebugInputPanel& DebugMainPanel::Input() const
{
    DebugInputPanel* panel = inputPanel.Get();
    // Throws instead of returning null, so commands can use the row directly and a panel without
    // one fails with a clear message.
    if (!panel) throw InvalidOperationException("DebugMainPanel: no input row");
    return *panel;
}

Engine::Task<PResponse> DebugMainPanel::Send(std::shared_ptr<IRequest> request) const
{
    // A supplied service replaces the game server entirely, so the server singleton is not touched
    // in that case.
    if (services.sendRequest) return services.sendRequest(std::move(request));
    return GameServer::Singleton().SendRequest(std::move(request));
}

void DebugMainPanel::SendForget(std::shared_ptr<IRequest> request) const
{
    // The task is passed as a parameter and the panel is not captured, so the sending can outlive
    // the panel. Send itself runs while the argument is evaluated, outside the try: what it throws
    // directly reaches the caller, and failures of the awaited task are logged here.
    [](Engine::Task<PResponse> sending) -> Engine::Task<void> {
        try {
            co_await sending;
        } catch (...) {
            logger().LogException(std::current_exception());
        }
    }(Send(std::move(request)))
                                               .Forget();
}

void DebugMainPanel::ForceDeactivateBlocker() const
{
    // Asks for the server without demanding one, so the panel can open before a server exists.
    if (GameServer* server = GameServer::TryGetSinglton()) server->GlobalBlockingUI().ForceDeactivate();
}

void DebugMainPanel::Bind(const Engine::Ref<Engine::Button>& button, std::function<void()> action)
{
    Engine::Button* target = button.Get();
    // A button that is not set in the scene is skipped, so a panel with only some of the controls
    // still initializes.
    if (!target) return;
    // A command that fails fails alone: the panel stays open and keeps its state.
    bindings.push_back(target->AddListener([action = std::move(action)] {
        try {
            action();
        } catch (...) {
            logger().LogException(std::current_exception());
        }
    }));
}

void DebugMainPanel::Initialize(DebugConfig::Data& model)
{
    if (initialized) return;
    // Set before the work begins, so a call that arrives from inside the setup returns at once.
    initialized = true;
    // Refresh, RefreshSwitchServerButton and BindToggleWithDebugConfig all reach the model through
    // Settings(), so this must be set before the first of them runs.
    initializingModel = &model;
    Refresh(&model);

    RefreshSwitchServerButton();
    if (model.CanSwitchServers) {
        Bind(switchServerButton, [this] { SwitchServer_Clicked(); });
    } else if (Engine::Button* button = switchServerButton.Get()) {
        button->SetInteractable(false);
    }

    Bind(closeButton, [this] { Hide(); });
    // The index is captured by value and cast to the tab type, so the order of tabButtons must
    // match the order of the TabType values, as must that of tabContents.
    for (std::size_t i = 0; i < TabCount; ++i) Bind(tabButtons[i], [this, i] { SelectTab(static_cast<TabType>(i)); });
    Bind(pasteSecondsButton_Time, [this] { PasteSecondsButton_Time_Clicked(); });
    Bind(addTimeButton_Time, [this] { AddTimeButton_Time_Clicked(); });

    if (Engine::Slider* slider = alphaSlider.Get()) {
        // The slider and the toggles are the panel's own children: their listeners go with it.
        slider->OnValueChanged().AddListener([this](float value) { SetContentAlpha(value); });
        // Set after the listener is added, so that the starting value can reach SetContentAlpha.
        slider->SetValue(0.8f);
    }

    const std::string commit = GameConfig::Singleton().gitCommitID;
    if (Engine::Text* label = commitLabel.Get()) label->SetText(commit);
    Bind(commitButton, [commit] { Engine::Clipboard::SetText(commit); });

    for (std::size_t i = 0; i < DebugConfig::ShowOptionCount; ++i) {
        Engine::Toggle* toggle = optionToggles[i].Get();
        if (!toggle) continue;
        const auto kind = static_cast<DebugConfig::ShowOptionKind>(i);
        std::function<void()> post;
        // Only the frame-rate option has a follow-up action, and only when the service is
        // supplied; for the others post stays empty and is skipped.
        if (kind == DebugConfig::ShowOptionKind::IsShowFps && services.refreshFpsMeter) post = services.refreshFpsMeter;
        BindToggleWithDebugConfig(*toggle, kind, std::move(post));
    }

    // A dash is shown when no user id is set.
    if (Engine::Text* label = LogInUserId.Get()) label->SetText(model.LogInAsUserId().value_or("-"));
    Bind(LogInButton, [this] { LogInButton_Clicked(); });
    Bind(LogInResetButton, [this] { LogInResetButton_Clicked(); });

    // The setup is over, so Settings() goes back to the singleton. The listeners bound above look
    // the settings up when they fire and do not capture the model.
    initializingModel = nullptr;
    lifetime = std::make_unique<Engine::CancellationTokenSource>();
    WatchGesture(lifetime->Token()).Forget();
}

Engine::Task<void> DebugMainPanel::WatchGesture(Engine::CancellationToken token)
{
    // Watched from the frame loop, not from the panel's own update, which stops while the panel is hidden.
    try {
        while (true) {
            // Cancelling the token, which OnDestroyInternal does, is the way out of this loop; the
            // exception it raises is a normal end and is swallowed below.
            co_await Engine::NextFrame(token);
            // Handles failures of Display itself, so a failed opening does not end the watch.
            CheckGesture();
        }
    } catch (const Engine::OperationCanceledException&) {
    }
}

// Looks at the current frame only, so it stays true for as long as three fingers are held.
// CheckGesture adds the memory that turns this into a single opening.
bool DebugMainPanel::IsGestureDown()
{
    return (Engine::Input::GetKey(Engine::Key::LeftControl) && Engine::Input::GetKeyDown(Engine::Key::D)) ||
           Engine::Input::TouchCount() == 3;
}

void DebugMainPanel::CheckGesture()
{
    const bool keys = Engine::Input::GetKey(Engine::Key::LeftControl) && Engine::Input::GetKeyDown(Engine::Key::D);
    const bool touches = Engine::Input::TouchCount() == 3;
    // Three fingers held open the panel once, when they come down; Ctrl+D is a key press of its own.
    const bool begins = keys || (touches && !gestureWasDown);
    // Stored before the early return, so lifting a finger is noticed too. With touch counts 2, 3,
    // 3, 4, 3 over five frames the panel opens on the second and the fifth: the third is a held
    // gesture, and the fourth resets the memory.
    gestureWasDown = touches;
    if (!begins) return;
    try {
        Display(true);
    } catch (...) {
        logger().LogException(std::current_exception());
    }
}

std::optional<AbstractViewBase::InvalidDisplayError> DebugMainPanel::GetInvalidDisplayError() const
{
    // The base class's error takes precedence. After that either the editor or enabled cheats is
    // enough; with no isEditor service the panel counts as outside the editor, and with no
    // cheatsEnabled service the game server is asked.
    if (auto error = AbstractView<DebugConfig::Data*>::GetInvalidDisplayError()) return error;
    const bool editor = services.isEditor ? services.isEditor() : false;
    const bool cheats = services.cheatsEnabled ? services.cheatsEnabled() : GameServer::CheatsEnabled();
    if (!editor && !cheats) return InvalidDisplayError{Engine::LogType::Warning, "This feature is disabled"};
    return std::nullopt;
}

void DebugMainPanel::PreDisplay()
{
    // Being active already means the display was requested on an open panel. The slider then goes
    // up by 0.2, for example from 0.3 to 0.5, so repeating the gesture makes a faded panel
    // readable again.
    if (GetGameObject().ActiveInHierarchy()) {
        logger().Log(fmt::format("Fix alpha, this={0}", ToString()));
        if (Engine::Slider* slider = alphaSlider.Get()) slider->SetValue(slider->Value() + 0.2f);
    }
}

void DebugMainPanel::PostDisplay(bool refresh)
{
    AbstractView<DebugConfig::Data*>::PostDisplay(refresh);
    ForceDeactivateBlocker();
}

void DebugMainPanel::OnEnableInternal()
{
    ForceDeactivateBlocker();
}

void DebugMainPanel::OnDestroyInternal()
{
    // Cancelled first, so the gesture loop no longer works on a panel that is being taken apart.
    if (lifetime) lifetime->Cancel();
    // The button handlers capture a raw pointer to this panel, so their subscriptions must not
    // outlive it.
    bindings.clear();
    ultimateStopped.Dispose();
    // A saves answer that comes after the panel went finds nothing to fill.
    ++savesGeneration;
}

void DebugMainPanel::InternalRefresh()
{
    AbstractView<DebugConfig::Data*>::InternalRefresh();
    // All tabs are hidden before the settings are read: without settings none stays visible, and
    // otherwise exactly one is switched on below.
    for (const auto& tab : tabContents)
        if (Engine::GameObject* object = tab.Get()) object->SetActive(false);
    const DebugConfig::Data* settings = Settings();
    if (!settings) return;
    const auto tab = static_cast<std::int32_t>(settings->DebugPanelTab());
    // Checked before the value is used as an array index. With a TabCount of 5 the values 0 to 4
    // pass, while -1 and 5 throw.
    if (tab < 0 || tab >= static_cast<std::int32_t>(TabCount))
        throw ArgumentException(fmt::format("Unexpected {0}:{1}", "tabType", tab));
    if (Engine::GameObject* object = tabContents[static_cast<std::size_t>(tab)].Get()) object->SetActive(true);
    // The saves are requested only when their tab is the one shown, and the refresh does not wait
    // for them.
    if (settings->DebugPanelTab() == TabType::UserSaves) RefreshUserSaves().Forget();
}

void DebugMainPanel::SelectTab(TabType tab)
{
    DebugConfig::Data* settings = Settings();
    if (!settings) return;
    // The order matters: InternalRefresh reads the tab from the settings, so it must be stored
    // before Refresh is called.
    settings->SetDebugPanelTab(tab);
    settings->Save();
    Refresh();
}

void DebugMainPanel::RefreshSwitchServerButton()
{
    const DebugConfig::Data* settings = Settings();
    if (!settings) return;
    if (Engine::Text* label = switchServerLabel.Get()) label->SetText(Game::ToString(settings->ServerVariant));
    Engine::Button* button = switchServerButton.Get();
    Engine::Graphic* face = button ? button->TargetGraphic() : nullptr;
    // The label above is already updated at this point; a missing button or graphic costs only the
    // colour.
    if (!face) return;
    switch (settings->ServerVariant) {
    case GameConfig::ServerModeKind::Production:
        face->SetColor(Engine::Color::Red());
        break;
    case GameConfig::ServerModeKind::Dazaduror:
        face->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
        break;
    case GameConfig::ServerModeKind::Local:
        face->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
        break;
    }
}

void DebugMainPanel::SwitchServer_Clicked()
{
    DebugConfig::Data* settings = Settings();
    if (!settings) return;
    // The button is repainted from the new variant, and the restart comes last because the
    // application may close there. Without a restart service the variant changes and the game
    // keeps running.
    settings->SwitchServerVariant();
    RefreshSwitchServerButton();
    if (services.restartApp) services.restartApp();
}

float DebugMainPanel::ClampAlpha(float value)
{
    // The lower bound keeps the panel from becoming invisible: 0.0 gives 0.1, 0.8 stays as it is,
    // and 1.2 gives 1.0.
    return std::clamp(value, 0.1f, 1.0f);
}

void DebugMainPanel::SetContentAlpha(float value)
{
    if (Engine::CanvasGroup* group = content.Get()) group->SetAlpha(ClampAlpha(value));
}

void DebugMainPanel::BindToggleWithDebugConfig(Engine::Toggle& toggle, DebugConfig::ShowOptionKind kind,
                                               std::function<void()> postAction)
{
    // Set without notifying, so showing the stored state is not taken for a user's change and does
    // not run the follow-up action.
    if (const DebugConfig::Data* settings = Settings()) toggle.SetIsOnWithoutNotify(settings->GetShowOption(kind));
    toggle.OnValueChanged().AddListener([this, kind, post = std::move(postAction)](bool value) {
        DebugConfig::Data* settings = Settings();
        if (!settings) return;
        settings->SetShowOption(kind, value);
        // Runs after the option is stored, so an action that reads the settings sees the new
        // value.
        if (post) post();
    });
}

// Copies the scene references and the services but no running state: the clone starts
// uninitialized, without bindings or a gesture loop, and needs its own Initialize. Until
// RemapReferences runs, its references still point at the source's objects.
Engine::Component* DebugMainPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<DebugMainPanel>();
    copy->inputPanel = inputPanel;
    copy->content = content;
    copy->alphaSlider = alphaSlider;
    copy->closeButton = closeButton;
    copy->switchServerButton = switchServerButton;
    copy->switchServerLabel = switchServerLabel;
    copy->commitButton = commitButton;
    copy->commitLabel = commitLabel;
    copy->tabButtons = tabButtons;
    copy->tabContents = tabContents;
    copy->optionToggles = optionToggles;
    copy->LogInUserId = LogInUserId;
    copy->LogInButton = LogInButton;
    copy->LogInResetButton = LogInResetButton;
    copy->daysInputField_Time = daysInputField_Time;
    copy->hoursInputField_Time = hoursInputField_Time;
    copy->minutesInputField_Time = minutesInputField_Time;
    copy->secondsInputField_Time = secondsInputField_Time;
    copy->pasteSecondsButton_Time = pasteSecondsButton_Time;
    copy->addTimeButton_Time = addTimeButton_Time;
    copy->userSavePrototype = userSavePrototype;
    copy->userSavesContainer = userSavesContainer;
    copy->services = services;
    return copy;
}

// Covers each scene reference that CopyTo copies. A new reference field has to be added in both
// methods, or the clone loses it or keeps acting on the source's object.
void DebugMainPanel::RemapReferences(const Engine::CloneMap& map)
{
    inputPanel = map.Remap(inputPanel);
    content = map.Remap(content);
    alphaSlider = map.Remap(alphaSlider);
    closeButton = map.Remap(closeButton);
    switchServerButton = map.Remap(switchServerButton);
    switchServerLabel = map.Remap(switchServerLabel);
    commitButton = map.Remap(commitButton);
    commitLabel = map.Remap(commitLabel);
    for (auto& ref : tabButtons) ref = map.Remap(ref);
    for (auto& ref : tabContents) ref = map.Remap(ref);
    for (auto& ref : optionToggles) ref = map.Remap(ref);
    LogInUserId = map.Remap(LogInUserId);
    LogInButton = map.Remap(LogInButton);
    LogInResetButton = map.Remap(LogInResetButton);
    daysInputField_Time = map.Remap(daysInputField_Time);
    hoursInputField_Time = map.Remap(hoursInputField_Time);
    minutesInputField_Time = map.Remap(minutesInputField_Time);
    secondsInputField_Time = map.Remap(secondsInputField_Time);
    pasteSecondsButton_Time = map.Remap(pasteSecondsButton_Time);
    addTimeButton_Time = map.Remap(addTimeButton_Time);
    userSavePrototype = map.Remap(userSavePrototype);
    userSavesContainer = map.Remap(userSavesContainer);
}

} // namespace Game::DebugPanel
