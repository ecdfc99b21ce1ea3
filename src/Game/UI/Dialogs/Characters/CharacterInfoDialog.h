#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/GameData/FnPetsCardsInfo.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/CharacterUI/CharacterUIAdapter.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Elements/Stats/CharacterInfoDialogRows.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"
#include "Game/UI/Widgets/Common/GroupTween.h"
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Game {
class ObjectColorsCollection;
class Pet;
class PetSlot;
namespace BattleLogic {
class IAbilityData;
class IPassiveStateData;
class State;
} // namespace BattleLogic
namespace Elements {
class SimpleProgressbarView;
}
} // namespace Game

namespace Game::Dialogs {

class SkillUnlockedScript;

namespace CharacterInfoDialogTypes {

using ProgressGetter = std::function<std::optional<Game::SimpleProgressbarView::Model>()>;
using StatModel = Elements::CharacterInfoDialogStatView::Model;
using IntRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;

enum class BottomPanelMode : int { Unset = 0, Abilities = 1, AbilityUpgrade = 2, PetUpgrade = 3 };

struct AbilitiesPanel {
    std::vector<Game::CardView::Model> Abilities;
    std::vector<Game::CardView::Model> Passives;
};

// What one refresh shows: built anew by `CreateModel` at every refresh.
struct Model {
    IntRP UserCoins;
    std::shared_ptr<CharacterUIAdapter> CharacterAdapter;
    std::string Kind;
    std::string Race;
    IntRP Level;
    ProgressGetter LevelProgressPanel;
    IntRP Stars;
    ProgressGetter StarsProgressPanel;
    std::vector<std::shared_ptr<const StatModel>> Stats;
    std::optional<CharacterInfoDialogTypes::AbilitiesPanel> AbilitiesPanel;
    std::optional<PetCharacteristics> NextCharacteristics;
    // The amount of the next star's price; none when the star card has no cost.
    std::optional<int> UpgradeStarCost;
};

// The pet as it was before an upgrade, for the effect after it.
struct PetData {
    int Level = 0;
    int Stars = 0;
    PetCharacteristics Characteristics{0, 0, 0, 0, 0, 0};
    std::optional<Game::SimpleProgressbarView::Model> LevelProgressPanel;
    std::optional<Game::SimpleProgressbarView::Model> StarsProgressPanel;
    std::vector<std::shared_ptr<const StatModel>> Stats;
};

} // namespace CharacterInfoDialogTypes

// The pet dialog: one pet of the player (or a locked preview of a kind not owned) with its 3D model, stats,
// stars, level and cards; the bottom panel shows its cards, one card's upgrade or the star upgrade.
class CharacterInfoDialog final : public BaseGameDialog<std::shared_ptr<const CharacterInfoDialogTypes::Model>> {
    using Base = BaseGameDialog<std::shared_ptr<const CharacterInfoDialogTypes::Model>>;

public:
    using Model = CharacterInfoDialogTypes::Model;
    using PetData = CharacterInfoDialogTypes::PetData;
    using BottomPanelMode = CharacterInfoDialogTypes::BottomPanelMode;
    using IntRP = CharacterInfoDialogTypes::IntRP;
    static constexpr int statsCount = 5;
    static constexpr float minFirstStarPartFill = 0.1f;
    static constexpr const char* levelUpState = "level_up";
    static constexpr int levelUpLayer = 1;

    struct Settings {
        float delayBeforeLevelUp = 1.0f;
        float statDescriptionsDuration = 0.5f;
        float bottomPanelDuration = 0.5f;
        float enhanceButtonDuration = 0.5f;
        float abilitiesPanelDuration = 0.5f;
        float upgradeStarPanelDuration = 0.5f;
        float upgradeAbilityPanelDuration = 0.5f;
        std::string defaultUpgradeButtonIconName = "btn_green.common.ui";
        std::string disabledUpgradeButtonIconName = "btn_gray.common.ui";
        std::string defaultUpgradeButtonTextMaterial = "text_default";
        std::string disabledUpgradeButtonTextMaterial = "text_disabled";
    };

    // The star panel or the ability panel: the same elements, filled from their card.
    struct UpgradePanel {
        Engine::Ref<Engine::RectTransform> panel;
        Engine::Ref<Engine::RectTransform> area;
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Image> buttonImage;
        Engine::Ref<Engine::Text> buttonText;
        Engine::Ref<Engine::Text> priceText;
        Engine::Ref<Engine::Image> priceIcon;
        Engine::Ref<ObjectColorsCollection> priceTextColors;
        Engine::Ref<ObjectColorsCollection> priceIconColors;
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Text> valueText;
        Engine::Ref<Engine::Text> descriptionText;
        // Star panel only.
        Engine::Ref<Engine::Text> fromText;
        Engine::Ref<Engine::Text> toText;
        // Ability panel only.
        Engine::Ref<Engine::Text> levelLabelText;
        Engine::Ref<Engine::Text> typeText;
        Engine::Ref<Engine::Text> valuesText;
        Engine::Ref<Engine::GameObject> nextLevelPanel;
        Engine::Ref<Engine::Text> nextLevelText;
        Engine::Ref<Engine::RectTransform> infoScrollContent;
    };

    struct Parts {
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<Engine::GameObject> locker;
        Engine::Ref<Engine::GameObject> bottomPanelMask;
        Engine::Ref<SkillUnlockedScript> upgradeNotice;
        // Main.
        Engine::Ref<Engine::Text> nameText;
        Engine::Ref<Engine::Text> fighterWayText;
        Engine::Ref<Engine::Text> starsText;
        Engine::Ref<Engine::Image> avatarImage;
        Engine::Ref<Engine::Button> prevButton;
        Engine::Ref<Engine::Button> nextButton;
        Engine::Ref<Engine::GameObject> prevGlow;
        Engine::Ref<Engine::GameObject> nextGlow;
        Engine::Ref<Engine::GameObject> lockedPetContainer;
        Engine::Ref<Engine::Text> howGetText;
        Engine::Ref<Engine::Text> lockedDescText;
        // Level and stars panels.
        Engine::Ref<Engine::GameObject> levelContainer;
        Engine::Ref<Engine::Button> levelPanelButton;
        Engine::Ref<Engine::Text> levelTitleText;
        Engine::Ref<Engine::Text> levelValueText;
        Engine::Ref<Elements::SimpleProgressbarView> experienceBar;
        Engine::Ref<Engine::GameObject> starContainer;
        Engine::Ref<Engine::Image> starAvatarImage;
        Engine::Ref<Engine::Text> starProgressText;
        std::vector<Engine::Ref<Engine::Image>> starFillerParts;
        // Stats and their descriptions.
        Engine::Ref<Engine::Transform> statsContainer;
        std::array<Engine::Ref<Engine::Text>, statsCount> statDescriptionTexts;
        std::array<Engine::Ref<Engine::Text>, statsCount> nextStatTitleTexts;
        std::array<Engine::Ref<Engine::Text>, statsCount> nextStatValueTexts;
        std::vector<Engine::Ref<Engine::Text>> nextLevelLabels;
        Engine::Ref<Engine::Button> statDescriptionsButton;
        Engine::Ref<Engine::Text> statDescriptionsButtonText;
        Engine::Ref<Engine::GameObject> arrowIcon;
        Engine::Ref<Engine::GameObject> questionIcon;
        Engine::Ref<Engine::Button> statsHitArea;
        Engine::Ref<Engine::Text> jumperText;
        Engine::Ref<Engine::RectTransform> mainWidthRT;
        Engine::Ref<Engine::RectTransform> mainInfoContainer;
        Engine::Ref<Engine::RectTransform> statDescriptionContainer;
        Engine::Ref<Engine::RectTransform> petDescriptionScroll;
        Engine::Ref<Engine::Text> petDescriptionText;
        // Bottom panel.
        Engine::Ref<Engine::RectTransform> bottomPanel;
        Engine::Ref<Engine::RectTransform> emptyBottomPanelHeightRT;
        Engine::Ref<Engine::RectTransform> abilitiesBottomPanelHeightRT;
        Engine::Ref<Engine::RectTransform> upgradeAbilityBottomPanelHeightRT;
        Engine::Ref<Engine::RectTransform> abilitiesPanel;
        Engine::Ref<Engine::CanvasGroup> abilitiesPanelGroup;
        Engine::Ref<Engine::RectTransform> abilitiesPanelArea;
        Engine::Ref<CardViewPool> abilityPool;
        Engine::Ref<CardViewPool> passivePool;
        Engine::Ref<Engine::GameObject> enhanceButtonArea;
        Engine::Ref<Engine::RectTransform> enhanceButtonRect;
        Engine::Ref<Engine::RectTransform> enhanceButtonMoveArea;
        Engine::Ref<Engine::Button> enhanceButton;
        Engine::Ref<Engine::Text> enhanceButtonText;
        Engine::Ref<Engine::GameObject> enhanceIndicator;
        Engine::Ref<Engine::Button> aboveBottomPanelArea;
        UpgradePanel starPanel;
        UpgradePanel abilityPanel;
        // The player's gold.
        Engine::Ref<Engine::Button> userPanelButton;
        Engine::Ref<Engine::Text> userPanelText;
        // Shown by the debug setting, over the pet's card in the star panel; none in a build without debug
        // panels.
        std::shared_ptr<Elements::CardViewTypes::IDebugPetSlotPanel> petDebugPanel;
    };

    void Bind(Parts value) { parts = std::move(value); }
    void SetSettings(Settings value) { settings = std::move(value); }
    const Parts& GetParts() const { return parts; }
    const Settings& GetSettings() const { return settings; }

    using Base::Display;
    // Refused: the pet dialog opens only for a pet.
    void Display(bool refresh = true) override;
    // The pet of that kind, the player's when owned, else a locked preview of the kind.
    static Engine::Task<> DisplayForPet(Engine::Ref<CharacterInfoDialog> self, std::string kind);
    static Engine::Task<> Display(Engine::Ref<CharacterInfoDialog> self,
                                  std::shared_ptr<CharacterUIAdapter> characterUIAdapter);
    // Through the scene's holder.
    static Engine::Task<> DisplayForPetThroughHolder(std::string kind);

    std::shared_ptr<const Model> CreateModel(const std::shared_ptr<CharacterUIAdapter>& characterUIAdapter) const;

    Engine::Button* EnhanceButton() const { return parts.enhanceButton.Get(); }
    Engine::Button* UpgradeStarsButton() const { return parts.starPanel.button.Get(); }
    std::vector<Elements::CardView*> ActiveCards() const;
    Elements::CardView* GetActiveCard(const std::string& kind) const;

    void EnhanceButton_Clicked();
    void Call_RefreshProgress();
    void Call_RefreshStats();
    void Call_ShowLevelUpAlert();

    BottomPanelMode CurrentBottomPanelMode() const { return bottomPanelMode; }
    bool IsShowStatDescriptionsMode() const { return isShowStatDescriptionsMode; }
    bool IsLockerOn() const;
    std::shared_ptr<BaseCard> CurrentAbility() const { return currentAbilityFunc ? currentAbilityFunc() : nullptr; }
    const std::optional<PetData>& OldPetData() const { return oldPetData; }

    // The user's taps, as the bound buttons make them.
    void CardClicked(const Game::CardView::Model& model);
    void ClosePanelClicked(ClosePanel::State state);
    void AboveBottomPanelClicked();
    void StatDescriptionsClicked();
    // Previous (-1) or next (+1) pet; anything else is "unexpected dir=<value>".
    void SwitchPet(int dir);
    void StarUpgradeClicked();
    void AbilityUpgradeClicked();

    // A developer's switch, off at every set-up: a card click also opens the ability info dialog for the card.
    bool IsOpenAbilityInfoOnCardClick() const { return isOpenAbilityInfoOnCardClick; }
    void SetOpenAbilityInfoOnCardClick(bool value) { isOpenAbilityInfoOnCardClick = value; }

    // Slot cards of a character's battle data (kind and level from the data, no cards): ability i has the slot
    // id i + 1, passive i the slot id i + 4.
    static std::shared_ptr<PetSlot> AbilityToPetSlot(int i, const BattleLogic::IAbilityData& ability);
    static std::shared_ptr<PetSlot> PassiveStateToPetSlot(int i, const BattleLogic::IPassiveStateData& passive);
    // A state row: the state's kind, its colour of the colours bank ("state_" + kind, white without one) and
    // "Duration: " + its duration (0 without one).
    static std::shared_ptr<const Elements::CharacterInfoDialogStateView::Model>
    ConvertStateToViewModel(const BattleLogic::State& state);

    // The pets the arrows step through: the collection's sorted unlocked pets.
    static std::vector<std::string> NavigationKinds();
    static std::shared_ptr<BaseCard> GetAbility(const Pet& pet, const std::string& kind, int slotId);
    PetCharacteristics GetPetCharacteristics(const PetCharacteristics& delta) const;
    static std::vector<std::shared_ptr<const CharacterInfoDialogTypes::StatModel>>
    CreateStats(IntRP health, IntRP strength, IntRP endurance, IntRP intelligence, IntRP manaCapacity);

    bool IsDisableWorldRenderers() const override { return true; }
    bool IsOverlayable() const override { return false; }

    // Drags over the avatar image turn the 3D pet.
    void OnBeginDrag(const Engine::PointerEventData& eventData);
    void OnDrag(const Engine::PointerEventData& eventData);
    void OnEndDrag(const Engine::PointerEventData& eventData);
    float CharacterDragAccum() const { return characterDragAccum; }
    // One frame of the turn (the per-frame step calls it with the frame time): the degrees turned.
    float StepCharacterRotation(float deltaTime);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void PlayShow() override;
    void PreHide() override;
    void RefreshClosePanel(ClosePanel::State state, ClosePanel::IconType iconType) override;
    void Update() override;
    void OnDestroyInternal() override;
    void ClosePanel_Clicked(ClosePanel& sender, const ClosePanel::EventArgs& e) override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    // The running movements of the dialog's panels; a new one of an element replaces the running one.
    struct Tweens {
        std::unique_ptr<Widgets::GroupTween> statDescriptions;
        std::unique_ptr<Widgets::GroupTween> bottomPanel;
        std::unique_ptr<Widgets::GroupTween> enhanceButton;
        std::unique_ptr<Widgets::GroupTween> abilitiesPanel;
        std::unique_ptr<Widgets::GroupTween> upgradeStarPanel;
        std::unique_ptr<Widgets::GroupTween> upgradeAbilityPanel;

        // Moves from `from` to `to` over `duration` on the UI group, or at once.
        static void Run(std::unique_ptr<Widgets::GroupTween>& slot, float from, float to, float duration, bool zero,
                        const std::function<void(float)>& write, const std::function<void()>& onStart = {},
                        const std::function<void()>& onEnd = {})
        {
            slot.reset();
            if (onStart) onStart();
            if (zero || duration <= 0.0f || from == to) {
                write(to);
                if (onEnd) onEnd();
                return;
            }
            write(from);
            slot = Widgets::GroupTween::Start(GlobalTickableGroupIds::UI, from, to, std::fabs(to - from) / duration,
                                              write, onEnd);
        }
    };

    std::shared_ptr<const Pet> CurrentPet() const;
    bool IsPetLocked() const;
    void InitBottomPanelMode(BottomPanelMode mode);
    void RefreshBottomPanelHeight(bool zeroDuration);
    void RefreshPetUpgradeMode(bool zeroDuration);
    void RefreshAbilityUpgradeMode(bool zeroDuration);
    void RefreshAbilitiesPanelAlpha();
    void RefreshJumperText();
    void RefreshUpgradeButton(const BaseCard& card);
    void RefreshProgress(const Model& model, IntRP level, IntRP stars,
                         const CharacterInfoDialogTypes::ProgressGetter& levelPanel,
                         const CharacterInfoDialogTypes::ProgressGetter& starsPanel);
    void RefreshStats(const std::vector<std::shared_ptr<const CharacterInfoDialogTypes::StatModel>>& stats);
    void SetStatDescriptionsMode(bool show, bool zeroDuration);
    void FillOldPetData(bool isStar);
    void SetLocker(bool on);
    void SetAndRefreshAbilityUpgradeMode(BottomPanelMode mode, std::function<std::shared_ptr<BaseCard>()> getter,
                                         std::optional<int> slotId, bool zeroDuration);
    // Changes at every display and hide: a routine that finds another value after an await belongs to a
    // display that has ended.
    bool IsSameDisplay(std::uint64_t display) const { return display == displays && IsVisibleState(); }

    static Engine::Task<> Upgrade(Engine::Ref<CharacterInfoDialog> self, bool isStar);
    static Engine::Task<> ShowPostUpgradeEffect(Engine::Ref<CharacterInfoDialog> self, std::string msgKey);
    static Engine::Task<> SwitchPetRoutine(Engine::Ref<CharacterInfoDialog> self, int dir);

    Parts parts;
    Settings settings;
    std::vector<Engine::Ref<Elements::CharacterInfoDialogStatView>> statViews;
    std::shared_ptr<CharacterUIAdapter> adapter;
    BottomPanelMode bottomPanelMode = BottomPanelMode::Unset;
    float bottomPanelFromHeight = 0.0f;
    float bottomPanelToHeight = 0.0f;
    bool isShowStatDescriptionsMode = false;
    bool isOpenAbilityInfoOnCardClick = false;
    std::function<std::shared_ptr<BaseCard>()> currentAbilityFunc;
    std::optional<int> currentAbilitySlotId;
    std::optional<PetData> oldPetData;
    std::unique_ptr<Engine::CancellationTokenSource> waitTokenSource;
    float characterDragAccum = 0.0f;
    bool isCharacterDragging = false;
    bool isRotating = false;
    // Whether the locker waits for the level-up animation of layer 1 to end.
    bool lockerFollowsLevelUp = false;
    std::uint64_t displays = 0;
    std::uint64_t petSwitches = 0;
    std::unique_ptr<Tweens> tweens;
    std::vector<Engine::Subscription> displaySubscriptions;
    Engine::Subscription levelSubscription;
    Engine::Subscription starsSubscription;
    std::vector<Engine::Subscription> cardClicks;
    std::vector<Engine::Subscription> lifetime;
    Elements::LatestSpriteRequest starAvatarSprite;
    Elements::LatestSpriteRequest starButtonSprite;
    Elements::LatestSpriteRequest abilityButtonSprite;
};

// Hands the drags over the avatar image to the pet dialog.
class CharacterDragRelay final : public Engine::Component,
                                 public Engine::IBeginDrag,
                                 public Engine::IDrag,
                                 public Engine::IEndDrag {
public:
    Engine::Ref<CharacterInfoDialog> dialog;
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

class CharacterInfoDialogSingleton final
    : public ComponentMonoSingleton<CharacterInfoDialogSingleton, CharacterInfoDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<CharacterInfoDialogSingleton>();
    }
};

} // namespace Game::Dialogs
