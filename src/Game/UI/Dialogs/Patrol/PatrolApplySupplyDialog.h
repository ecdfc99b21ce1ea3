#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Model/User/CurMaxProgress.h"
#include "Game/Net/Controllers/IPatrolSupplyDialog.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Dialogs/Battle/BattleCardsDialog.h"
#include "Game/UI/Dialogs/Patrol/PatrolSupplyBottle.h"
#include "Game/UI/Dialogs/Patrol/PatrolSupplyRules.h"
#include "Game/UI/Framework/CardSelection/BaseCardSelectionDialog.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
} // namespace Engine

namespace Game::Dialogs {

namespace PatrolApplySupplyDialogTypes {

using TabType = Widgets::TabsPanel::TabType;

// One supply of a patrol room, poured into the patrol team: its pets' health (elixir) or its special cards'
// energy (energy). Both sides are built whatever the supply.
class Model : public ICardSelectionModel {
public:
    Model(Widgets::TabsPanel::TabType tabType, PPatrolSupplyKind supplyKind, int supplyValue,
          CardSelectionItemsModel pets, CardSelectionItemsModel userSkills);
    Widgets::TabsPanel::TabType TabType;
    PPatrolSupplyKind SupplyKind;
    int SupplyValue;
    // What is left in the bottle; lowered by every pour.
    int CurrentSupplyValue;
    // "Unexpected TabType:<tab>" on another tab.
    CardSelectionItemsModel& CurrentItems() override;
    CardSelectionItemsModel& Pets() override { return pets; }
    CardSelectionItemsModel& UserSkills() { return userSkills; }

private:
    CardSelectionItemsModel pets;
    CardSelectionItemsModel userSkills;
};

} // namespace PatrolApplySupplyDialogTypes

// A patrol room's supply chest, opened: the bottle's amount poured into the patrol team. On the pets side the
// heal button of a pet pours while held; on the special cards' side a tap tops a card up to its next whole
// charge. The pours change the patrol team at once; the apply button sends them and hides the dialog. Choosing
// cards does nothing here, and closing saves no team.
class PatrolApplySupplyDialog final
    : public BaseCardSelectionDialog<std::shared_ptr<PatrolApplySupplyDialogTypes::Model>> {
    using Base = BaseCardSelectionDialog<std::shared_ptr<PatrolApplySupplyDialogTypes::Model>>;

public:
    using Model = PatrolApplySupplyDialogTypes::Model;
    using TabType = PatrolApplySupplyDialogTypes::TabType;
    using TabDependentSettings = PatrolApplySupplyDialogTypes::TabDependentSettings;
    using ItemType = CardMenuView::ItemType;

    struct Parts {
        Engine::Ref<Engine::Transform> petMembersContainer;
        std::vector<Engine::Ref<Elements::MemberCardView>> petMembers;
        Engine::Ref<Engine::Transform> skillMembersContainer;
        Engine::Ref<Engine::ScrollRect> petScrollRect;
        Engine::Ref<CardViewPool> petCardViewPool;
        Engine::Ref<Engine::ScrollRect> skillScrollRect;
        Engine::Ref<CardViewPool> skillCardViewPool;
        Engine::Ref<Engine::RectTransform> candidatesContainer;
        Engine::Ref<Engine::Image> bootleImage;
        Engine::Ref<Engine::Text> labelBootleKind;
        Engine::Ref<Engine::Text> labelBottleValue;
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Text> titleText;
        std::vector<TabDependentSettings> tabDependentSettings;
    };
    void Bind(Parts value);
    const Parts& GetParts() const { return parts; }

    using Base::Display;
    // Elixir opens the pets side, energy the special cards' side; another kind fails before anything shows.
    void Display(const PPatrolSupply& supply);
    // Refused: the dialog opens on a supply.
    void Display(bool refresh = true) override;

    TabType CurType() const;
    // The heal buttons' three callbacks (the pets' press and release, the special cards' tap). The buttons pass
    // Heal; the cheat's DebugUnheal takes from the card instead (a charge a tap, the bar's fall a hold) and gives
    // it back to the bottle.
    void HandlePointerClick(Elements::CardView& card, ItemType itemType);
    void HandlePointerDown(Elements::CardView& card, ItemType itemType);
    void HandlePointerUp(Elements::CardView& card, ItemType itemType);
    // Sends the poured supply (not awaited) and hides.
    void ClickButton();
    bool IsPouring() const { return pour.IsRunning(); }
    // The candidate tiles of the current side, in the order shown.
    std::vector<Elements::CardView*> CandidateViews();
    std::vector<Elements::CardView*> MemberViews();

    bool IsOverlayable() const override { return false; }

protected:
    int MaxMembersCount() const override { return Game::User::MaxPetMembersCount; }
    int CurMaxMembersCount() const override;
    // Pours are sent by the apply button alone: closing saves no team.
    bool GetNewItemsForSave(std::vector<PBattleTeamItems>& items) override;
    void HandleClick(ICardTile& target, ItemType itemType) override;
    std::vector<const Game::CardView::Model*>
    GetSortedCandidateModels(const std::vector<Game::CardView::Model>& models) const override;
    void RefreshMembers(const std::vector<Game::MemberCardView::Model>& memberModels) override;
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void OnDestroyInternal() override;

private:
    std::shared_ptr<Model> CreateModel(TabType tab, PPatrolSupplyKind kind, int value) const;
    void FillHealButton(Elements::CardView& card);
    void EndPour(Elements::CardView* card, ItemType itemType);
    BattleCardsDialogTypes::CardTilePool* CurrentPool() const;

    Parts parts;
    std::vector<std::unique_ptr<BattleCardsDialogTypes::MemberTile>> petMemberTiles;
    std::unique_ptr<BattleCardsDialogTypes::CardTilePool> petPool;
    std::unique_ptr<BattleCardsDialogTypes::CardTilePool> skillPool;
    std::vector<Engine::Subscription> wiring;
    PatrolSupplyBottle bottle;
    SupplyPour pour;
    Engine::Ref<Elements::CardView> pouringCard;
    std::optional<float> candidatesTop;
};

// The scene's patrol supply dialog; it is part of the scene and never added on demand.
class PatrolApplySupplyDialogSingleton final
    : public ComponentMonoSingleton<PatrolApplySupplyDialogSingleton, PatrolApplySupplyDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }
};

// The dialog as the room views open it.
class ScenePatrolSupplyDialog final : public IPatrolSupplyDialog {
public:
    void Display(const PPatrolSupply& supply) override;
};

} // namespace Game::Dialogs
