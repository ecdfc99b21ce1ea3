#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Dialogs/Characters/AbilityInfoDialogModels.h"
#include "Game/UI/Elements/Cards/CardMenuViews.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"
#include "Game/UI/Widgets/Rows/OnyraSkillStatsPanel.h"

namespace Game::Dialogs {

namespace SkillDialogTypes {
// One special card as its dialog (and the special card's hint) shows it; built anew at every refresh.
struct Model {
    std::string SkillKind;
    std::shared_ptr<SkillInfoDialogAdapter> SkillAdapter;
    Elements::SkillCardTypes::Model Card;
    Widgets::OnyraSkillStatsPanelTypes::Model CurStatsPanel;
    // None at the maximum level.
    std::optional<Widgets::OnyraSkillStatsPanelTypes::Model> NextStatsPanel;

    std::string Description() const;
    bool IsLocked() const;
    // None when the card has no upgrade cost.
    std::shared_ptr<const Elements::ResourceViewTypes::IModel> UpgradePrice() const;
    // At least 1.
    int Level() const;
};
} // namespace SkillDialogTypes

// The dialog of one special skill card: name, level, tile with its collection progress, description, stats
// now and what the next level changes, arrows through the player's cards and the upgrade (or "open" when the
// player lacks the card, which then shows locked at level 0).
class SkillDialogScript final : public BaseGameDialog<std::shared_ptr<const SkillDialogTypes::Model>> {
public:
    using Model = SkillDialogTypes::Model;

    struct Parts {
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<Engine::GameObject> backgroundDecoration;
        Engine::Ref<Engine::GameObject> backgroundParticles;
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Text> descriptionTitleText;
        Engine::Ref<Engine::GameObject> levelPanel;
        Engine::Ref<Engine::Text> levelText;
        Engine::Ref<Elements::SkillCardScript> card;
        Engine::Ref<Widgets::OnyraSkillStatsPanel> curStatsPanel;
        Engine::Ref<Widgets::OnyraSkillStatsPanel> nextStatsPanel;
        Engine::Ref<Engine::GameObject> nextLevelContent;
        Engine::Ref<Engine::Text> nextLevelTitleText;
        Engine::Ref<Engine::Text> nextLevelDescriptionText;
        Engine::Ref<Engine::GameObject> lockedContent;
        Engine::Ref<Engine::Text> lockedDescriptionText;
        Engine::Ref<Engine::GameObject> lockedIcon;
        Engine::Ref<Engine::Button> leftArrow;
        Engine::Ref<Engine::Button> rightArrow;
        Engine::Color disabledArrow{0.5f, 0.5f, 0.5f, 1.0f};
        Engine::Color enabledArrow = Engine::Color::White();
        Engine::Ref<Engine::Button> upgradeButton;
        Engine::Ref<Engine::Image> upgradeButtonImage;
        Engine::Ref<Engine::Text> upgradeButtonText;
        Engine::Ref<Engine::Image> priceIcon;
        Engine::Ref<Engine::Text> priceText;
        Engine::Color priceEnabled = Engine::Color::White();
        Engine::Color priceDisabled{1.0f, 0.35f, 0.35f, 1.0f};
        // Sprite names; empty keeps the button's own image.
        std::string defaultUpgradeButtonIconName;
        std::string defaultUpgradeButtonTextMaterial;
        std::string disabledUpgradeButtonIconName;
        std::string disabledUpgradeButtonTextMaterial = "locked";
    };
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return true; }
    bool IsDisableWorldRenderers() const override { return true; }

    // The model of the player's card of the kind, or of a level-0 stand-in when the player lacks it.
    static std::shared_ptr<const Model> CreateModel(const std::string& kind);

    // An empty kind is an ArgumentNullException of "kind".
    void Display(const std::string& kind);
    // A literal would otherwise pick the refused Display(bool).
    void Display(const char* kind) { Display(std::string(kind ? kind : "")); }
    // Refused: the dialog shows a kind (NotSupportedException).
    void Display(bool refresh) override;
    void Display(std::shared_ptr<const Model> model) override;

    // -1 steps left, +1 right through the player's cards; another direction is an error.
    void RefreshForOtherSkill(int direction);
    void PlayHide() override;
    Engine::Task<void> UpgradeButton_Clicked();

    // The player's cards' position of the shown kind; -1 when not owned.
    int CurrentPosition() const;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;
    void StopExecutableInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void DisplayKind(const std::string& kind, bool display);
    void RefreshArrows();
    void RefreshUpgradeArea(const Model& model);
    void RefreshUpgradeButton(const Model& model);
    void PlayAnimatorState(const std::string& stateName);

    Parts parts;
    std::string shownKind;
    Elements::LatestSpriteRequest buttonSprite;
    std::vector<Engine::Subscription> buttons;
};

class SkillDialogScriptSingleton final : public ComponentMonoSingleton<SkillDialogScriptSingleton, SkillDialogScript> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<SkillDialogScriptSingleton>();
    }
};

} // namespace Game::Dialogs
