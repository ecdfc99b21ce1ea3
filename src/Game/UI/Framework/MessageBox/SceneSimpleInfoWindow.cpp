/*
 * Runs the scene's message box, from queueing a message through its buttons and answer to the hide
 * animation. Messages arrive through Display, directly or by way of the installed backend, and
 * DisplayInternal either queues them or makes them current for ApplyCurrent to put on screen. A
 * button or the close goes through Answer to Hide, which shows the next waiting message or plays
 * "hide". When the animator leaves "hide", SimpleInfoWindowSMB reports it and OnStateExit switches
 * the box off or shows what was queued meanwhile. The flags answered, playing and inStateExit keep
 * these paths from running into each other.
 */
#include "Game/UI/Framework/MessageBox/SceneSimpleInfoWindow.h"

#include <typeinfo>

#include <fmt/format.h>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Global/ExtraChecker.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Subsystems/AddressableSpriteLoader/AddressableSpriteLoader.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

Logger& BoxLogger()
{
    static Logger& logger = Logger::Create("SimpleInfoWindow");
    return logger;
}

using ButtonType = CommonElements::ButtonType;
using ButtonSubType = CommonElements::ButtonSubType;

// Editor tools run outside play mode and show the keys themselves.
std::string Translate(std::string_view key)
{
    if (!Engine::Application::IsPlaying()) return std::string(key);
    return Translator::Singleton().Translate(key);
}

void SetTextFixed(Engine::Text* label, std::string_view text)
{
    if (label) label->SetTextFixed(text);
}

void SetActive(Engine::GameObject* object, bool value)
{
    if (object) object->SetActive(value);
}

std::string ArgsName(const SimpleInfoWindow::IArgs& args)
{
    // For a reference to a polymorphic type, typeid gives the actual class, so the log names the
    // derived args; the spelling of the name depends on the compiler.
    return typeid(args).name();
}

const SimpleInfoWindow::DefaultArgs& NoArgs()
{
    // Static because ArgsOf returns a reference to it that must outlive the call.
    static const SimpleInfoWindow::DefaultArgs none(std::nullopt);
    return none;
}

// A message without a look has the default one with neither icon nor number.
const SimpleInfoWindow::IArgs& ArgsOf(const SimpleInfoWindow::Model& model)
{
    return model.Args ? *model.Args : NoArgs();
}

// The box's back end of the message window; once the box is gone the messages go to the log again.
class SceneBackend final : public SimpleInfoWindow::IBackend {
public:
    explicit SceneBackend(Engine::Ref<SceneSimpleInfoWindow> box) : box(std::move(box)) {}

    void Show(std::shared_ptr<const SimpleInfoWindow::Model> model) override
    {
        if (SceneSimpleInfoWindow* alive = box.Get()) {
            alive->Display(std::move(model));
        } else {
            fallback.Show(std::move(model));
        }
    }
    bool IsShown() const override
    {
        const SceneSimpleInfoWindow* alive = box.Get();
        // Stays true during the hide animation, since the object is switched off only once "hide"
        // is left.
        return alive && alive->IsActiveSelfGO();
    }
    void CloseButton_Clicked() override
    {
        if (SceneSimpleInfoWindow* alive = box.Get()) alive->CloseButton_Clicked();
    }

private:
    Engine::Ref<SceneSimpleInfoWindow> box;
    LoggingSimpleInfoWindowBackend fallback;
};

} // namespace

void SceneSimpleInfoWindow::Display(std::shared_ptr<const Model> model)
{
    if (!model) throw ArgumentNullException("model");
    DisplayInternal(std::move(model), true);
}

// Makes the message current, or queues it if the box is open and queueing is allowed. With A on
// screen, Display(B) leaves the queue at [B] and applies A again; answering A then takes B from
// the queue. ShowNext passes false, because the box is still active at that point and would put
// the message straight back into the queue.
void SceneSimpleInfoWindow::DisplayInternal(std::shared_ptr<const Model> model, bool isQueueAllowed)
{
    if (GetGameObject().ActiveInHierarchy() && isQueueAllowed) {
        nextModels.push_back(std::move(model));
    } else {
        // The look is chosen before anything is stored, so args of an unknown kind leave the
        // current message as it was. A queued message has its args checked only when its turn
        // comes.
        const SimpleInfoWindow::IArgs& args = ArgsOf(*model);
        Engine::Ref<CommonElements> look;
        if (dynamic_cast<const SimpleInfoWindow::DefaultArgs*>(&args)) {
            look = parts.defaultCommonElements;
        } else if (dynamic_cast<const SimpleInfoWindow::CongratulationArgs*>(&args)) {
            look = parts.congratulationCommonElements;
        } else {
            BoxLogger().LogError(fmt::format("unexpected {0}='{1}'", "args", ArgsName(args)));
            return;
        }
        currentModel = std::move(model);
        currentCommonElements = std::move(look);
    }
    ApplyCurrent();
}

// Puts the current message on screen, and can run more than once for the same message. Without a
// model or a look it does nothing.
void SceneSimpleInfoWindow::ApplyCurrent()
{
    CommonElements* elements = currentCommonElements.Get();
    if (!currentModel || !elements) return;
    const Model& model = *currentModel;
    SetTextFixed(elements->TitleText(), model.Title);
    SetTextFixed(elements->MessageText(), model.Message);
    // Cleared before the two ApplyButton calls, which add one handler for each button they
    // activate; a message with both yes and no ends with two.
    buttonHandlers.clear();
    const bool yes = ApplyButton(ButtonType::Yes, model.YesButtonSubType);
    const bool no = ApplyButton(ButtonType::No, model.NoButtonSubType);
    SetActive(elements->ButtonsContainer(), yes || no);
    RefreshCustom(ArgsOf(model));
    if (model.IsError) {
        BoxLogger().LogWarning(fmt::format("{0} -> Display Error, Title={1}, Message={2}", GetGameObject().Name(),
                                           model.Title, model.Message));
    }
    SetActive(elements->BgFiller(), model.IsShowBgFiller);
    // The message on screen takes its answer from here on.
    answered = false;
    // If the box was off, this leads to OnEnable and the Enabled event, so listeners find the
    // texts and buttons already in place.
    GetGameObject().SetActive(true);
    PlayState(show);
}

// Sets up the one button of this type that matches the subtype, hides the type's other variants,
// and returns whether the button is visible. ApplyCurrent hides the button container when both
// calls return false.
bool SceneSimpleInfoWindow::ApplyButton(ButtonType buttonType, ButtonSubType buttonSubType)
{
    const Model& model = *currentModel;
    CommonElements::Buttons buttons = currentCommonElements->GetButtons(buttonType, buttonSubType);
    for (const CommonElements::Entry& other : buttons.allOther) {
        // Buttons of the other type are left alone, since they have their own call; touching them
        // here would undo the yes button while the no button is set up.
        if (other.first.Type != buttonType) continue;
        if (Engine::Button* button = other.second.Button.Get()) {
            button->RemoveAllListeners();
            button->GetGameObject().SetActive(false);
        }
    }
    SimpleInfoWindow::Callback callback;
    std::string text;
    switch (buttonType) {
    case ButtonType::No:
        callback = model.NoCallback;
        // The model's own text wins. Otherwise the button says "no" when there is a callback to
        // refuse with, and "close" when it merely dismisses the message.
        text = !model.NoText.empty() ? model.NoText : Translate(model.NoCallback ? "no" : "close");
        break;
    case ButtonType::Yes:
        callback = model.YesCallback;
        text = !model.YesText.empty() ? model.YesText : Translate("yes");
        break;
    default:
        throw ArgumentException(fmt::format("bad {0}={1}", "buttonType", static_cast<int>(buttonType)));
    }
    Engine::Button* button = buttons.cur.Button.Get();
    if (!button) {
        throw InvalidOperationException(fmt::format("bad {0}={1}: no button for {2}", "buttonSubType",
                                                    static_cast<int>(buttonSubType), static_cast<int>(buttonType)));
    }
    button->RemoveAllListeners();
    bool isActive = static_cast<bool>(callback);
    // Without a callback only the no button stays, as a plain close, unless the error takes only "yes".
    if (!isActive && buttonType == ButtonType::No) isActive = !IsOnlyYesEnabled();
    if (isActive) {
        // The callback is captured by value, so the handler does not depend on the local variable.
        buttonHandlers.push_back(button->AddListener([this, callback] { Answer(callback); }));
        SetTextFixed(buttons.cur.ButtonText.Get(), text);
    }
    button->GetGameObject().SetActive(isActive);
    return isActive;
}

void SceneSimpleInfoWindow::RefreshCustom(const SimpleInfoWindow::IArgs& args)
{
    const auto* defaults = dynamic_cast<const SimpleInfoWindow::DefaultArgs*>(&args);
    const auto* congratulation = dynamic_cast<const SimpleInfoWindow::CongratulationArgs*>(&args);
    if (defaults) {
        if (defaults->IconType) {
            const int icon = static_cast<int>(*defaults->IconType);
            // Icon values count from 1 and the array from 0: an icon value of 3 shows index 2 and
            // hides the others.
            for (std::size_t i = 0; i < IconCount; ++i)
                if (Engine::Image* image = parts.typeIcons_Default[i].Get())
                    image->GetGameObject().SetActive(icon == static_cast<int>(i) + 1);
            if (Engine::Text* number = parts.numberTypeText_Default.Get()) {
                const bool isNumber = *defaults->IconType == IconType::Number;
                // A number icon without a number shows "0".
                if (isNumber) number->SetTextFixed(std::to_string(defaults->Number.value_or(0)));
                number->GetGameObject().SetActive(isNumber);
            }
        }
        // Without an icon type the whole container is hidden, so the icons inside can keep their
        // state from an earlier message.
        SetActive(parts.typeIconContainer_Default.Get(), defaults->IconType.has_value());
    } else if (congratulation) {
        // The load is asynchronous, so the content can be on screen before its sprite arrives.
        AddressableSpriteLoader::Singleton().LoadAsync(congratulation->IconName, parts.icon_Congratulation.Get());
    } else {
        BoxLogger().LogError(fmt::format("RefreshCustom: unexpected {0}='{1}'", "curArgs", ArgsName(args)));
    }
    SetActive(parts.defaultContent.Get(), defaults != nullptr);
    SetActive(parts.congratulationContent.Get(), congratulation != nullptr);
}

void SceneSimpleInfoWindow::Answer(const SimpleInfoWindow::Callback& callback)
{
    if (answered) return;
    // Set before the callback runs, so a second press that arrives while it is still running is
    // ignored.
    answered = true;
    try {
        if (callback) callback();
    } catch (...) {
        answered = false;
        throw;
    }
    // A callback that displays another message only queues it, as the box is still open; this call
    // then shows it at once instead of playing "hide".
    Hide();
}

// Acts like the no button, with two refusals first: an error that can only be answered with yes,
// and a message that blocks cancelling. With no current message it just hides the box.
void SceneSimpleInfoWindow::CloseButton_Clicked()
{
    if (currentModel && IsOnlyYesEnabled()) {
        BoxLogger().LogWarning(fmt::format("CloseButton_Clicked: stop because {0}={1}", "IsOnlyYesEnabled", "True"));
        return;
    }
    if (currentModel && currentModel->BlockCancelButton) return;
    Answer(currentModel ? currentModel->NoCallback : SimpleInfoWindow::Callback{});
}

void SceneSimpleInfoWindow::Hide()
{
    // Runs before the queue is looked at, so a message displayed by this callback on an open box
    // is shown next.
    if (currentModel && currentModel->PreHideCallback) currentModel->PreHideCallback();
    if (!nextModels.empty()) {
        ShowNext();
    } else {
        HideBy(ActionType::PlayHideAnim);
    }
}

// The queue must not be empty, as front() on an empty deque is undefined. The message is taken out
// before it is displayed, so a nested call sees only those still waiting.
void SceneSimpleInfoWindow::ShowNext()
{
    std::shared_ptr<const Model> next = std::move(nextModels.front());
    nextModels.pop_front();
    DisplayInternal(std::move(next), false);
}

void SceneSimpleInfoWindow::HideBy(ActionType actionType)
{
    switch (actionType) {
    case ActionType::PlayHideAnim:
        // The object stays active here; OnStateExit deactivates it when the animation is over.
        // Outside play mode, or without an animator, nothing would report that end, so the box is
        // switched off directly.
        if (Engine::Application::IsPlaying() && parts.animator) {
            PlayState(hide);
            return;
        }
        GetGameObject().SetActive(false);
        return;
    case ActionType::Deactivate:
        GetGameObject().SetActive(false);
        return;
    default:
        BoxLogger().LogError(fmt::format("bad {0}={1}", "actionType", static_cast<int>(actionType)));
    }
}

void SceneSimpleInfoWindow::PlayState(std::string_view state)
{
    Engine::Animator* animator = parts.animator.Get();
    // Leaving "hide" for "show" calls back into the box from inside this call; the state to come is set already.
    if (!animator || playing) return;
    playing = true;
    try {
        // Layer 0 from time 0, so a state that is already playing starts over.
        animator->Play(state, 0, 0.0f);
    } catch (...) {
        playing = false;
        throw;
    }
    playing = false;
}

// Finishes a hide. If B is displayed while A is fading out, B is queued and A applied again, which
// plays "show" and leaves "hide"; that exit lands here, finds B waiting and shows it. The nested
// PlayState returns early, because the outer one is already starting "show".
void SceneSimpleInfoWindow::OnStateExit(std::string_view stateName)
{
    if (stateName != hide || inStateExit) return;
    // Deactivating the box or showing the next message may end an animator state again; the flag
    // makes such a nested exit do nothing.
    inStateExit = true;
    try {
        if (nextModels.empty()) {
            HideBy(ActionType::Deactivate);
        } else {
            BoxLogger().LogWarning(fmt::format("fix because has {0}:{1}", "nextModels", nextModels.size()));
            ShowNext();
        }
    } catch (...) {
        inStateExit = false;
        throw;
    }
    inStateExit = false;
}

bool SceneSimpleInfoWindow::IsOnlyYesEnabled() const
{
    return currentModel && currentModel->IsError && currentModel->YesCallback && !currentModel->NoCallback;
}

bool SceneSimpleInfoWindow::IsActiveSelfGO() const
{
    return GetGameObject().ActiveSelf();
}

void SceneSimpleInfoWindow::Install()
{
    // Kept as a member so that OnDestroy can tell whether the window still uses this box's
    // backend.
    installed = std::make_shared<SceneBackend>(Engine::Ref<SceneSimpleInfoWindow>(this));
    GameServer::Singleton().SimpleInfoWindow().SetBackend(installed);
    // The start-up checks show their warnings through the same window.
    ExtraChecker::SetInfoWindow([](const std::string& title, const std::string& text, bool isError) {
        GameServer::Singleton().SimpleInfoWindow().Display(title, text, isError);
    });
}

void SceneSimpleInfoWindow::Start()
{
    // Kept apart from buttonHandlers, which ApplyCurrent clears for each message; the close
    // button's handler has to last as long as the box.
    if (Engine::Button* close = parts.closeButton.Get())
        closeHandler = close->AddListener([this] { CloseButton_Clicked(); });
}

void SceneSimpleInfoWindow::OnEnable()
{
    enabled.Raise(*this);
}

void SceneSimpleInfoWindow::OnDestroy()
{
    // A box that was never installed, such as a fresh clone, has nothing to undo and must not
    // clear the hook another box has set.
    if (!installed) return;
    ExtraChecker::SetInfoWindow({});
    // The window goes back to the log, unless someone else took it over meanwhile.
    if (auto* server = GameServer::TryGetSinglton(); server && &server->SimpleInfoWindow().Backend() == installed.get())
        server->SimpleInfoWindow().SetBackend(nullptr);
    // Released last, since the comparison above needs the pointer.
    installed.reset();
}

Engine::Component* SceneSimpleInfoWindow::CopyTo(Engine::GameObject& target) const
{
    // Only the parts are copied. The current message, the queue and the installed backend stay
    // with the source, so a copy starts empty and serves the server only after its own Install.
    auto* copy = target.AddComponent<SceneSimpleInfoWindow>();
    copy->parts = parts;
    return copy;
}

// Every reference in Parts is listed here; one left out would keep a clone working on the source's
// objects.
void SceneSimpleInfoWindow::RemapReferences(const Engine::CloneMap& map)
{
    parts.congratulationContent = map.Remap(parts.congratulationContent);
    parts.congratulationCommonElements = map.Remap(parts.congratulationCommonElements);
    parts.icon_Congratulation = map.Remap(parts.icon_Congratulation);
    parts.defaultContent = map.Remap(parts.defaultContent);
    parts.defaultCommonElements = map.Remap(parts.defaultCommonElements);
    parts.typeIconContainer_Default = map.Remap(parts.typeIconContainer_Default);
    for (auto& icon : parts.typeIcons_Default) icon = map.Remap(icon);
    parts.numberTypeText_Default = map.Remap(parts.numberTypeText_Default);
    parts.animator = map.Remap(parts.animator);
    parts.closeButton = map.Remap(parts.closeButton);
}

void SimpleInfoWindowSMB::Register(Engine::Runtime& runtime)
{
    // The check makes repeated calls harmless, as the behaviour is registered once per runtime.
    if (!runtime.Animation().HasStateBehaviour(Name))
        runtime.Animation().RegisterStateBehaviour<SimpleInfoWindowSMB>(std::string(Name));
}

void SimpleInfoWindowSMB::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& state, int)
{
    const std::string name = GetStateName(state);
    // An unknown state has already been logged by GetStateName and is not passed on. "show" is
    // passed on, but the box ignores it.
    if (name == BadName) return;
    SimpleInfoWindowSingleton::Component().OnStateExit(name);
}

std::string SimpleInfoWindowSMB::GetStateName(const Engine::AnimatorStateInfo& state)
{
    if (state.IsName(SceneSimpleInfoWindow::show)) return std::string(SceneSimpleInfoWindow::show);
    if (state.IsName(SceneSimpleInfoWindow::hide)) return std::string(SceneSimpleInfoWindow::hide);
    BoxLogger().LogError(std::string(BadName));
    return std::string(BadName);
}

} // namespace Game
