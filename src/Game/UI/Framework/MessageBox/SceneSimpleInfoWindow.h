#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UIBase/SimpleInfoWindow/SimpleInfoWindow.h"

namespace Game {

// The message box of the scene: one message on screen with its buttons, the others waiting in order. It opens
// and closes through the animator's states "show" and "hide"; the state behaviour tells it when "hide" is left.
// While installed it is the back end of the game server's message window.
//
// Every message takes one answer: from the first press of an answer, the close or the back key until the next
// message is applied, the buttons do nothing, so a purchase or the quit never runs twice. A callback that throws
// gives the answer back (the box stays open).
class SceneSimpleInfoWindow final : public Engine::Component {
public:
    using Model = SimpleInfoWindow::Model;
    using IconType = SimpleInfoWindow::IconType;

    enum class ActionType : int { Unset = 0, PlayHideAnim = 1, Deactivate = 2 };

    static constexpr std::string_view show = "show";
    static constexpr std::string_view hide = "hide";
    static constexpr std::size_t IconCount = 9;

    struct Parts {
        Engine::Ref<Engine::GameObject> congratulationContent;
        Engine::Ref<CommonElements> congratulationCommonElements;
        Engine::Ref<Engine::Image> icon_Congratulation;
        Engine::Ref<Engine::GameObject> defaultContent;
        Engine::Ref<CommonElements> defaultCommonElements;
        Engine::Ref<Engine::GameObject> typeIconContainer_Default;
        // Credits, crystals, team, attack team, defence team, booster charges, elixir, energy, pet fragment.
        std::array<Engine::Ref<Engine::Image>, IconCount> typeIcons_Default;
        Engine::Ref<Engine::Text> numberTypeText_Default;
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<Engine::Button> closeButton;
    };

    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    // Shows the message, or queues it while the box is open (the message on screen is then applied again with
    // its "show" restarted).
    void Display(std::shared_ptr<const Model> model);
    // Closes the current message: its pre-hide callback, then the next waiting one at once, else "hide".
    void Hide();
    void CloseButton_Clicked();
    // The end of an animator state; only "hide" matters.
    void OnStateExit(std::string_view stateName);

    const Model* CurrentModel() const { return currentModel.get(); }
    std::size_t WaitingCount() const { return nextModels.size(); }
    CommonElements* CurrentCommonElements() const { return currentCommonElements.Get(); }
    // An error with a yes callback and no no-callback.
    bool IsOnlyYesEnabled() const;
    bool IsBlockCancel() const { return currentModel && currentModel->BlockCancelButton; }
    bool IsActiveSelfGO() const;
    // Raised with the box each time its object is enabled.
    Engine::Event<SceneSimpleInfoWindow&>& Enabled() { return enabled; }

    // Makes this box the back end of the game server's message window until it is destroyed.
    void Install();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void DisplayInternal(std::shared_ptr<const Model> model, bool isQueueAllowed);
    void ApplyCurrent();
    bool ApplyButton(CommonElements::ButtonType buttonType, CommonElements::ButtonSubType buttonSubType);
    void RefreshCustom(const SimpleInfoWindow::IArgs& args);
    void HideBy(ActionType actionType);
    void ShowNext();
    void PlayState(std::string_view state);
    // Runs an answer once per message: the callback, then `Hide`.
    void Answer(const SimpleInfoWindow::Callback& callback);

    Parts parts;
    std::deque<std::shared_ptr<const Model>> nextModels;
    std::shared_ptr<const Model> currentModel;
    Engine::Ref<CommonElements> currentCommonElements;
    Engine::Event<SceneSimpleInfoWindow&> enabled;
    std::vector<Engine::Subscription> buttonHandlers;
    Engine::Subscription closeHandler;
    std::shared_ptr<SimpleInfoWindow::IBackend> installed;
    bool answered = false;
    // Inside the box's own `Play`: the animator leaves "hide" from there, and the state to come is "show"
    // already, so the exit must not play again.
    bool playing = false;
    bool inStateExit = false;
};

// Tells the box when an animator state ends; on the states "show" and "hide" only.
class SimpleInfoWindowSMB final : public Engine::AnimatorStateBehaviour {
public:
    static constexpr std::string_view Name = "SimpleInfoWindowSMB";
    static constexpr std::string_view BadName = "ERR, BAD NAME";
    static void Register(Engine::Runtime& runtime);

    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;
    // "show" or "hide"; any other state logs "ERR, BAD NAME" and gives that text.
    static std::string GetStateName(const Engine::AnimatorStateInfo& state);
};

// The scene's way to the box; the box must sit on the holder's object, it is never added.
class SimpleInfoWindowSingleton final
    : public ComponentMonoSingleton<SimpleInfoWindowSingleton, SceneSimpleInfoWindow> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<SimpleInfoWindowSingleton>();
    }
};

} // namespace Game
