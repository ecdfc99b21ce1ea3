#pragma once

#include <optional>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Game/UI/Tutorial/TutorialBlackoutTarget.h"
#include "Game/UI/Tutorial/TutorialPanelModel.h"

namespace Engine {
class Button;
class Text;
class GameObject;
class RectTransform;
} // namespace Engine

namespace Game::Tutorial {

// The overlay every lesson speaks through: a message box at an edge or beside the lit hole, an arrow animation,
// and a touch blocker (whole screen, the HUD, or all but one target). Other parts use it as a plain blocker.
class TutorialPanel final : public AbstractView<TutorialPanelModelPtr> {
public:
    using Model = TutorialPanelModel;
    using TypeBlock = TutorialTypeBlock;
    using AlignMessage = TutorialAlignMessage;

    // The scene's overlay, or null when the scene has none (headless runs without the main UI).
    static TutorialPanel* Find();

    using AbstractView<TutorialPanelModelPtr>::Display;
    void Display(Model model) { Display(std::make_shared<const Model>(std::move(model))); }

    // A pure full-screen blocker: no message, no arrow, `All`.
    void BlockTouches();
    // `Selection3D` round the object with the given blocking and message, no arrow animation.
    void Show3DArrow(Engine::Ref<Engine::Transform> gameObjectTarget, bool isBlockedTouches, std::string msg = {});
    // Puts the overlay away and keeps its model, only when it is shown; a second call replaces the kept model.
    void ForceHide();
    // Shows the kept model again and forgets it; nothing when none is kept.
    void ReturnLastModel();
    bool IsActive() const;
    Engine::Button* AllScreenBt() const;

    void ShowMessage(const std::string& text);
    // Places the message box at an edge (no rectangle) or against the rectangle; throws std::out_of_range
    // "Unknown aligment : {0}" for an alignment other than `Top` and `Bottom`.
    void RefreshPositionText(const Engine::RectTransform* targetRect = nullptr);
    void RefreshBlocks();
    void SetActiveArrow(bool isActive);
    float DefaultOffsetY();
    bool HasLastModel() const { return lastModel != nullptr; }

    // Set by the template's build.
    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::RectTransform> textTransform;
    Engine::Ref<Engine::GameObject> arrowAnimation;
    Engine::Ref<Engine::Button> allScreenButton;
    Engine::Ref<Engine::GameObject> HudBlock;
    Engine::Ref<Engine::GameObject> AllBlock;
    Engine::Ref<TutorialBlackoutTarget> blackoutTarget;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::optional<float> defaultOffestY;
    TutorialPanelModelPtr lastModel;
};

// The holder of the scene's one overlay; the scene must contain it (it is never added on demand).
class TutorialPanelSingleton final : public ComponentMonoSingleton<TutorialPanelSingleton, TutorialPanel> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<TutorialPanelSingleton>();
    }
};

} // namespace Game::Tutorial
