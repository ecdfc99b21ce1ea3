#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/GameData/FnPetsCardsInfo.h"
#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Elements/Rewards/ResourceView.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"

namespace Game {
class Pet;
}

namespace Game::Dialogs {

namespace CharacterStatsInfoTypes {
enum class Mode : int { Level = 0, Stars = 1 };

struct Model {
    // An empty kind or avatar is an ArgumentNullException naming it.
    Model(CharacterStatsInfoTypes::Mode mode, std::shared_ptr<BaseCard> card, std::string kind, std::string avatar,
          int level, SimpleProgressbarView::Model progress,
          std::shared_ptr<const Elements::ResourceViewTypes::IModel> upgradeCost,
          std::optional<PetCharacteristics> nextCharacteristics);

    CharacterStatsInfoTypes::Mode Mode;
    // The pet's star slot in Stars; none in Level.
    std::shared_ptr<BaseCard> Card;
    std::string Kind;
    std::string Avatar;
    // The pet's level, or its star count.
    int Level;
    SimpleProgressbarView::Model Progress;
    std::shared_ptr<const Elements::ResourceViewTypes::IModel> UpgradeCost;
    std::optional<PetCharacteristics> NextCharacteristics;
};
} // namespace CharacterStatsInfoTypes

// One of the player's pets toward its next level (experience) or its next star (cards, with the star's
// upgrade): avatar, name, count with its bar, what the next step adds.
class CharacterStatsInfoDialog final : public BaseGameDialog<std::shared_ptr<const CharacterStatsInfoTypes::Model>> {
public:
    using Mode = CharacterStatsInfoTypes::Mode;
    using Model = CharacterStatsInfoTypes::Model;

    struct Parts {
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Image> avatar;
        Engine::Ref<Elements::SimpleProgressbarView> progressbar;
        Engine::Ref<Engine::Text> nameText;
        Engine::Ref<Engine::Text> modeTitleText;
        Engine::Ref<Engine::Text> levelTitleText;
        Engine::Ref<Engine::Text> levelValueText;
        Engine::Ref<Engine::Text> descriptionText;
        Engine::Ref<Engine::Text> nextTitleText;
        Engine::Ref<Engine::Text> nextHealthText;
        Engine::Ref<Engine::Text> nextStrengthText;
        Engine::Ref<Engine::Text> nextEnduranceText;
        Engine::Ref<Engine::Text> nextIntelligenceText;
        Engine::Ref<Engine::Text> nextLuckText;
        Engine::Ref<Engine::GameObject> upgradePanel;
        Engine::Ref<Engine::Image> upgradeGradientImage;
        Engine::Ref<Engine::Text> upgradeTitleText;
        Engine::Ref<Engine::Image> costIcon;
        Engine::Ref<Engine::Text> costText;
        Engine::Ref<Engine::Button> upgradeButton;
        Engine::Ref<Engine::Image> upgradeButtonImage;
        Engine::Ref<Engine::Text> upgradeButtonText;
        std::string lockedMaterial = "locked";
        // Shown by the debug setting, over the pet's card; none in a build without debug panels.
        std::shared_ptr<Elements::CardViewTypes::IDebugPetSlotPanel> debugPetSlotPanel;
    };
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return true; }

    // The model of the player's pet of the kind; a pet the player lacks is an ArgumentException naming the
    // kind, another mode "Unexpected mode:<mode>".
    static std::shared_ptr<const Model> CreateModel(Mode mode, const std::string& kind);

    void Display(Mode mode, const std::string& kind);
    // Refused: the dialog shows a mode and a pet (NotSupportedException).
    void Display(bool refresh) override;
    void Display(std::shared_ptr<const Model> model) override;

    bool IsUpgradeSupported() const;
    // NotSupportedException "Upgrade Not Supported" in the level mode.
    Engine::Task<void> UpgradeButton_Clicked();

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override;
    void StopExecutableInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Task<void> Upgrade();
    std::shared_ptr<Pet> GetPet() const;
    std::shared_ptr<BaseCard> GetCard() const;

    Parts parts;
    Elements::LatestSpriteRequest avatarSprite;
    std::vector<Engine::Subscription> buttons;
};

class CharacterStatsInfoDialogSingleton final
    : public ComponentMonoSingleton<CharacterStatsInfoDialogSingleton, CharacterStatsInfoDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<CharacterStatsInfoDialogSingleton>();
    }
};

} // namespace Game::Dialogs
