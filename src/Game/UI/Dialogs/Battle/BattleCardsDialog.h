#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Model/User/CurMaxProgress.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dialogs/Battle/BattleCardsRules.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "Game/UI/Elements/Cards/CardMenuViews.h"
#include "Game/UI/Framework/CardSelection/BaseCardSelectionDialog.h"
#include "Game/UI/Widgets/DragAndDrop/DragAndDropPanels.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
class Transform;
} // namespace Engine

namespace Game::Elements {
class SimpleProgressbarView;
}

namespace Game::Dialogs {

// What the battle team dialog asks outside the UI: the local notification of the team's full health after a
// heal. Until the start-up installs its own nothing is scheduled.
class BattleCardsDialogServices final : public ObjectSingleton<BattleCardsDialogServices> {
public:
    static void ScheduleRecoverTeamHP()
    {
        if (Singleton().scheduleRecoverTeamHP) Singleton().scheduleRecoverTeamHP();
    }
    static void SetScheduleRecoverTeamHP(std::function<void()> value)
    {
        Singleton().scheduleRecoverTeamHP = std::move(value);
    }

private:
    std::function<void()> scheduleRecoverTeamHP;
};

namespace BattleCardsDialogTypes {

using TabType = Widgets::TabsPanel::TabType;

// One of the player's two bottles as the dialog reads it.
class Bottle {
public:
    using IntRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;
    using EndTimeRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<std::optional<double>>>;
    // Each missing argument is an ArgumentNullException naming it.
    Bottle(IntRP cur, std::function<CurMaxProgress()> progress, EndTimeRP recoveryEndTime);

    IntRP Cur;
    std::function<CurMaxProgress()> Progress;
    EndTimeRP RecoveryEndTime;
};

class Model final : public ICardSelectionModel {
public:
    // Each missing argument is an ArgumentNullException naming it.
    Model(std::shared_ptr<Widgets::TabsPanel::Model> tabsPanel, CardSelectionItemsModel pets,
          CardSelectionItemsModel userSkills, std::shared_ptr<Bottle> elixirBottle,
          std::shared_ptr<Bottle> energyCrystalBottle, bool isPatrol);

    std::shared_ptr<Widgets::TabsPanel::Model> TabsPanel;
    std::shared_ptr<Bottle> ElixirBottle;
    std::shared_ptr<Bottle> EnergyCrystalBottle;
    bool IsPatrol;

    TabType CurrentType() const { return TabsPanel->CurrentType; }
    // "Unexpected CurrentType:<tab>" on another tab.
    CardSelectionItemsModel& CurrentItems() override;
    CardSelectionItemsModel& Pets() override { return pets; }
    CardSelectionItemsModel& UserSkills() { return userSkills; }
    Bottle& CurrentBottle() const;

private:
    CardSelectionItemsModel pets;
    CardSelectionItemsModel userSkills;
};

// The dialog's card tile as the card selection base sees it.
class CardTile final : public ICardTile {
public:
    explicit CardTile(Engine::Ref<Elements::CardView> view) : view(std::move(view)) {}
    void Refresh(const Game::CardView::Model& model) override;
    const std::string& Kind() const override { return kind; }
    void SetClicked(std::function<void(ICardTile&)> handler) override;
    void HideDebugPanel() override;
    Elements::CardView* View() const { return view.Get(); }

private:
    Engine::Ref<Elements::CardView> view;
    std::string kind;
    Engine::Subscription click;
};

class MemberTile final : public IMemberTile {
public:
    explicit MemberTile(Engine::Ref<Elements::MemberCardView> view);
    void Display(const Game::MemberCardView::Model& model) override;
    void Hide() override;
    const Game::MemberCardView::Model& CurrentModel() const override { return model; }
    void SetClicked(std::function<void(IMemberTile&)> handler) override;
    ICardTile& CardTile() override { return card; }
    Elements::MemberCardView* View() const { return view.Get(); }
    Elements::CardView* CardView() const { return card.View(); }

private:
    Engine::Ref<Elements::MemberCardView> view;
    Game::MemberCardView::Model model;
    BattleCardsDialogTypes::CardTile card;
    Engine::Subscription click;
};

class CardTilePool final : public ICardTilePool {
public:
    explicit CardTilePool(Engine::Ref<CardViewPool> pool) : pool(std::move(pool)) {}
    ICardTile& Take() override;
    void ReturnAll() override;
    std::deque<BattleCardsDialogTypes::CardTile>& Taken() { return taken; }

private:
    Engine::Ref<CardViewPool> pool;
    std::deque<BattleCardsDialogTypes::CardTile> taken;
};

} // namespace BattleCardsDialogTypes

// The battle team before a battle: up to five pets and the skill cards that fight, in two tabs, healed from the
// elixir bottle and recharged from the energy crystal bottle, by holding a card's heal button, by a tap on a
// skill card (up to its next whole charge) or for the whole team at once. The skill cards all fight, in the
// order the player gives them. Hiding saves the team.
class BattleCardsDialog final : public BaseCardSelectionDialog<std::shared_ptr<BattleCardsDialogTypes::Model>> {
    using Base = BaseCardSelectionDialog<std::shared_ptr<BattleCardsDialogTypes::Model>>;

public:
    using Model = BattleCardsDialogTypes::Model;
    using TabType = BattleCardsDialogTypes::TabType;
    using ItemType = CardMenuView::ItemType;

    struct TabDependentSettings {
        TabType tabType = TabType::Unset;
        std::string bottleProgressbarFillerIcon;
        std::string applyToAllButtonIcon;
        std::string cardProgressbarFillerIcon;
    };

    struct Parts {
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Button> petsTabButton;
        Engine::Ref<Engine::Text> petsTabText;
        Engine::Ref<Engine::Button> skillsTabButton;
        Engine::Ref<Engine::Text> skillsTabText;
        Engine::Ref<Engine::RectTransform> mainPanel;
        Engine::Ref<Engine::RectTransform> tabsBackground;
        Engine::Ref<Engine::Transform> petMembersContainer;
        std::vector<Engine::Ref<Elements::MemberCardView>> petMembers;
        Engine::Ref<Engine::Transform> skillMembersContainer;
        std::vector<Engine::Ref<Elements::MemberCardView>> skillMembers;
        Engine::Ref<Engine::ScrollRect> petScrollRect;
        Engine::Ref<CardViewPool> petCardViewPool;
        Engine::Ref<Engine::ScrollRect> skillScrollRect;
        Engine::Ref<CardViewPool> skillCardViewPool;
        // The skill cards' places while they all fight: dragging a card moves it among them.
        Engine::Ref<Subsystems::DragAndDropItemsPanel::CardItemsPanel> skillDragAndDropItemsPanel;
        Engine::Ref<Engine::Canvas> canvas;
        Engine::Ref<Engine::Text> membersTitleText;
        Engine::Ref<Engine::Text> skillCandidatesDescText;
        Engine::Ref<Engine::Transform> noSkillsHintContainer;
        Engine::Ref<Engine::Text> noSkillsHintText;
        Engine::Ref<Engine::Transform> bottlePanel;
        Engine::Ref<Elements::SimpleProgressbarView> bottleProgressbar;
        Engine::Ref<Engine::Text> bottleTimeTitleText;
        Engine::Ref<Engine::Text> bottleTimeValueText;
        Engine::Ref<Engine::Transform> bottleTimeValueLoadingBar;
        Engine::Ref<Engine::Transform> petsBottleIcon;
        Engine::Ref<Engine::Transform> skillsBottleIcon;
        Engine::Ref<Engine::Transform> hiddenBottlePanelSpacer;
        Engine::Ref<Engine::Transform> patrolBottlePanel;
        Engine::Ref<Engine::Text> patrolBottleLabel;
        Engine::Ref<Engine::Button> applyToAllButton;
        Engine::Ref<Engine::Image> applyToAllButtonImage;
        Engine::Ref<Engine::Text> applyToAllButtonText;
        Engine::Ref<Engine::Toggle> debugUnhealToggle;
        Engine::Ref<Engine::Animator> toPetMembersAnimator;
        Engine::Ref<Engine::Animator> toPetCandidatesAnimator;
        Engine::Ref<Engine::Animator> toSkillMembersAnimator;
        Engine::Ref<Engine::Animator> toSkillCandidatesAnimator;
        Engine::Color openedApplyToAllButtonTextColor = Engine::Color::White();
        Engine::Color closedApplyToAllButtonTextColor{0.6f, 0.6f, 0.6f, 1.0f};
        std::string disabled1Material;
        // Exactly one entry per tab.
        std::vector<TabDependentSettings> tabDependentSettings;
    };
    // Fails naming "tabDependentSettings" when a tab has no entry or more than one.
    void Bind(Parts value);
    const Parts& GetParts() const { return parts; }

    using Base::Display;
    void Display(TabType tab);
    // Refused: the team opens only on a tab.
    void Display(bool refresh = true) override;

    // The first candidate tile of the current tab, or none.
    Elements::CardView* Candidate();
    Engine::Button* ApplyToAllButton() const { return parts.applyToAllButton.Get(); }
    // The member places of the current tab (the skill cards' in all-skills mode).
    std::vector<Elements::CardView*> MemberCardViews();
    TabType CurType() const;

    bool IsUseAllSkillsAsMembers() const { return isUseAllSkillsAsMembers; }
    void SetIsUseAllSkillsAsMembers(bool value) { isUseAllSkillsAsMembers = value; }

    void SwitchTab(TabType tab);
    // A card's heal button: pressed, released and clicked.
    void HandlePointerDown(Elements::CardView& card);
    void HandlePointerUp(Elements::CardView& card);
    void HandlePointerClick(Elements::CardView& card);
    // The skill cards in the order the player dropped them.
    void ReorderSkills(const std::vector<std::string>& kinds);
    void ApplyToAllButton_Clicked();
    // Sends the edited team when it differs from the player's.
    Engine::Task<> SaveTeam();

    // Routines still running (for the callers' tests).
    int RunningRoutines() const { return runningRoutines; }
    bool IsHolding() const { return hold.IsRunning(); }
    bool IsApplyToAllRunning() const { return transfer != nullptr; }

    bool IsDisableWorldRenderers() const override { return true; }
    bool IsOverlayable() const override { return false; }

    // The energy a tap pours into the skill card now; none for a card that cannot be charged.
    static std::optional<int> CalcSkillDeltaValueToOneCharge(const std::string& kind, bool isCheat);

protected:
    int MaxMembersCount() const override { return Game::User::MaxPetMembersCount; }
    int CurMaxMembersCount() const override;
    bool GetNewItemsForSave(std::vector<PBattleTeamItems>& items) override;
    void HandleClick(ICardTile& target, ItemType itemType) override;
    std::vector<const Game::CardView::Model*>
    GetSortedCandidateModels(const std::vector<Game::CardView::Model>& models) const override;
    void RefreshMembers(const std::vector<Game::MemberCardView::Model>& memberModels) override;
    void RefreshCandidates(const std::vector<Game::CardView::Model>& candidateModels) override;
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void PostDisplay(bool refresh) override;
    void PreHide() override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::shared_ptr<Model> CreateModel(TabType tab) const;
    CardSelectionItemsModel CreateItemsModel(TabType tab, bool isPatrol) const;
    static Game::CardView::Model CandidateMapper(const std::string& kind, TabType tab, bool isPatrol);
    const TabDependentSettings& CurrentTabSettings() const;
    void ApplyLayout();
    void RefreshBottle();
    void RefreshBottleTime(double now, std::optional<double> end);
    void RefreshApplyToAllButtonInteractable(std::optional<bool> override = std::nullopt);
    void FillHealButton(Elements::CardView& card);
    void PlayShowState(float normalizedTime);
    ItemType HealItemType() const;
    Elements::CardView* FindCardView(const std::string& kind);
    float CalcValueSpeed(const std::string& kind) const;
    bool TryShowNotEnoughFillerAlert(int amount = 1);
    void StopAnimateFilling(Elements::CardView* card);
    void EndHold(Elements::CardView* card, ItemType itemType);
    void StartTrySync();
    void RefreshSkillsPanel(bool withItems);
    void SkillsPanel_DragEnded();
    void StepApplyToAll();

    static Engine::Task<> SyncRoutine(Engine::Ref<BattleCardsDialog> self, bool isResetFlag, int display);
    static Engine::Task<> ChargeRoutine(Engine::Ref<BattleCardsDialog> self, std::string kind, int delta, bool isCheat,
                                        int display);
    static Engine::Task<> HoldEndRoutine(Engine::Ref<BattleCardsDialog> self, PRegenerableObjectType type,
                                         std::string kind, int change, bool isCheat, int display);
    static Engine::Task<> ApplyToAllRoutine(Engine::Ref<BattleCardsDialog> self, int display);
    static Engine::Task<> ReorderNextFrame(Engine::Ref<BattleCardsDialog> self, std::vector<std::string> kinds,
                                           int display);

    Parts parts;
    bool isUseAllSkillsAsMembers = true;
    std::vector<std::unique_ptr<BattleCardsDialogTypes::MemberTile>> petMemberTiles;
    std::vector<std::unique_ptr<BattleCardsDialogTypes::MemberTile>> skillMemberTiles;
    std::unique_ptr<BattleCardsDialogTypes::CardTilePool> petPool;
    std::unique_ptr<BattleCardsDialogTypes::CardTilePool> skillPool;
    std::optional<float> tabsBackgroundTop;
    std::optional<float> skillScrollTop;
    bool wasSkillMembersSync = false;
    BattleCards::RegenSyncFlags regenSync;
    BattleCards::HealHold hold;
    std::unique_ptr<BattleCards::ApplyToAllTransfer> transfer;
    Engine::Subscription transferFrames;
    Engine::Subscription bottleTime;
    Engine::Subscription bottleCur;
    std::vector<Engine::Subscription> wiring;
    // Counts displays: a routine that outlives its display stops instead of refreshing a hidden dialog.
    int displayNumber = 0;
    int syncFlagsDisplay = -1;
    int runningRoutines = 0;
};

class BattleCardsDialogSingleton final : public ComponentMonoSingleton<BattleCardsDialogSingleton, BattleCardsDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<BattleCardsDialogSingleton>();
    }
};

} // namespace Game::Dialogs
