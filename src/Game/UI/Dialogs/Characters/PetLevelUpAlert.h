#pragma once

#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class Animator;
class Button;
class Text;
class Transform;
} // namespace Engine

namespace Game::Dialogs {

namespace PetLevelUpAlertTypes {

struct StatItemModel {
    std::string NameKey;
    int DeltaValue = 0;
    int TotalValue = 0;
};

// One changed characteristic of the alert: its translated name, the signed gain and the new total.
class StatItem final : public AbstractView<StatItemModel> {
public:
    using Model = StatItemModel;

    struct Parts {
        Engine::Ref<Engine::Text> nameText;
        Engine::Ref<Engine::Text> deltaText;
        Engine::Ref<Engine::Text> totalText;
    };
    void Bind(Parts value) { parts = std::move(value); }

    // "+5", "-3", "0".
    static std::string FormatDelta(int value);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
};

} // namespace PetLevelUpAlertTypes

// The overlay that tells a pet reached a new level, with a row per characteristic that changed. It is no dialog
// of the stack: it stays up until one of its close buttons plays "hide", whose start event takes it down.
class PetLevelUpAlert final : public Engine::Component {
public:
    using StatItem = PetLevelUpAlertTypes::StatItem;
    static constexpr const char* showState = "show";
    static constexpr const char* hideState = "hide";
    static constexpr const char* hideEvent = "Call_AnimationStarted";

    struct Parts {
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Text> levelText;
        Engine::Ref<Engine::Transform> statsPanel;
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Text> closeButtonText;
        Engine::Ref<Engine::Button> bgCloseButton;
    };
    void Bind(Parts value) { parts = std::move(value); }

    void Display(int level, const std::vector<StatItem::Model>& statItemModels);
    // Without an animation, or with an animator that cannot take the alert down by itself, the alert goes at once.
    void Hide(bool withAnim);
    void Call_AnimationStarted();

    const std::vector<Engine::Ref<StatItem>>& StatItems() const { return statItems; }

protected:
    void Awake() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void InitOnce();

    Parts parts;
    bool isInitialized = false;
    std::vector<Engine::Ref<StatItem>> statItems;
    std::vector<Engine::Subscription> closeListeners;
};

class PetLevelUpAlertSingleton final : public ComponentMonoSingleton<PetLevelUpAlertSingleton, PetLevelUpAlert> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<PetLevelUpAlertSingleton>();
    }
};

// The short line shown after an upgrade; it plays "show" once and its end event hides it.
class SkillUnlockedScript final : public Engine::Component {
public:
    static constexpr const char* showState = "show";
    static constexpr const char* showEndEvent = "Call_ShowAnimCompleted";

    struct Parts {
        Engine::Ref<Engine::Text> messageText;
        Engine::Ref<Engine::Animator> animator;
    };
    void Bind(Parts value) { parts = std::move(value); }

    // An animator whose "show" never ends in the event would leave the line up for ever: it is hidden at once,
    // with a warning.
    void Display(const std::string& msg);
    void Hide();
    void Call_ShowAnimCompleted() { Hide(); }

protected:
    void Awake() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
};

} // namespace Game::Dialogs
