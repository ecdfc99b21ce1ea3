#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Dialogs/Characters/AbilityInfoDialogModels.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"

namespace Game::Dialogs {

// One card of the ability family: its icon, name, level and progress, its description now, its characteristics,
// what the next level brings and the upgrade. Its statics are the user interface's one upgrade check and the
// upgrade area other dialogs share.
class AbilityInfoDialog final : public BaseGameDialog<std::shared_ptr<IAbilityInfoModel>> {
public:
    using IModel = IAbilityInfoModel;
    using CardGetter = std::function<std::shared_ptr<BaseCard>()>;

    struct Parts {
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::Text> nameText;
        Engine::Ref<Elements::SimpleProgressbarView> progressbar;
        Engine::Ref<Engine::Text> levelTitleText;
        Engine::Ref<Engine::Text> levelText;
        Engine::Ref<Engine::Text> descriptionText;
        Engine::Ref<Engine::Text> nowTitleText;
        Engine::Ref<Engine::Text> characteristicsText;
        Engine::Ref<Engine::Text> whatsNewTitleText;
        Engine::Ref<Engine::Text> whatsNewText;
        Engine::Ref<Engine::GameObject> upgradeArea;
        Engine::Ref<Engine::Text> upgradeCostTitleText;
        Engine::Ref<Engine::Text> upgradeCostText;
        Engine::Ref<Engine::Button> upgradeButton;
        Engine::Ref<Engine::Image> upgradeButtonImage;
        Engine::Ref<Engine::Text> upgradeButtonText;
        Engine::Ref<Engine::Image> upgradeOkGradientImage;
        std::string lockedMaterial = "locked";
        std::string locked2Material = "locked2";
        // Shown by the debug setting, over the card; none in a build without debug panels.
        std::shared_ptr<Elements::CardViewTypes::IDebugPetSlotPanel> debugPetSlotPanel;
    };
    Parts& GetParts() { return parts; }

    bool IsOverlayable() const override { return true; }

    // The card's upgrade check against the current player's resources.
    static BaseCard::UpgradeResult CalcUpgradeResult(const BaseCard& card);
    static BaseCard::UpgradeResultType CalcUpgradeResultType(const BaseCard& card);
    // The upgrade button's look for the card: no material on Success, else `lockedMaterial`; the text "upgrade";
    // the gradient `lockedMaterial` only while resources are missing. Any part may be absent.
    static BaseCard::UpgradeResultType RefreshUpgradeArea(const BaseCard& card, Engine::Image* upgradeButton,
                                                          Engine::Text* upgradeButtonText,
                                                          Engine::Image* upgradeOkGradientImage,
                                                          const std::string& lockedMaterial);

    // The getter is called once. A pet slot gives its ability or passive adapter (another slot type:
    // ArgumentException "Unexpected petSlot.Type=<type>"), a skill card its adapter (the character adapter is
    // not used); no card or another card: ArgumentException "Unexpected card:<card>".
    static std::shared_ptr<IModel> CreateModel(const CardGetter& cardGetter,
                                               const std::shared_ptr<CharacterUIAdapter>& characterUIAdapter);

    // Shows the card the getter gives, rebuilt at every refresh.
    void Display(CardGetter cardGetter, std::shared_ptr<CharacterUIAdapter> characterUIAdapter);
    // Both are required (ArgumentNullException of "cardGetter" or "characterUIAdapter").
    void DisplayForAbility(std::function<std::shared_ptr<PetSlot>()> cardGetter,
                           std::shared_ptr<CharacterUIAdapter> characterUIAdapter);
    // The getter is required (ArgumentNullException of "cardGetter").
    void DisplayForSkill(std::function<std::shared_ptr<Skill>()> cardGetter);
    // Refused: the dialog shows only what a getter gives (NotSupportedException).
    void Display(bool refresh) override;
    void Display(std::shared_ptr<IModel> model) override;

    // The upgrade button's routine, not awaited by the click.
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
    Parts parts;
    Elements::LatestSpriteRequest iconSprite;
    std::vector<Engine::Subscription> buttons;
};

class AbilityInfoDialogSingleton final : public ComponentMonoSingleton<AbilityInfoDialogSingleton, AbilityInfoDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<AbilityInfoDialogSingleton>();
    }
};

} // namespace Game::Dialogs
