#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/UI/Dialogs/Battle/BattleCardsDialog.h"
#include "Game/UI/Dialogs/Patrol/PatrolApplySupplyDialog.h"
#include "Game/UI/Dialogs/Patrol/PatrolSupplyBottle.h"
#include "Game/UI/Dialogs/Patrol/PatrolSupplyRules.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"

namespace Engine {
class Text;
}

namespace Game::Dialogs {

namespace OLDPatrolApplySupplyDialogTypes {

// The supply and both sides of the older dialog, as the newer dialog keeps them.
class Model final : public PatrolApplySupplyDialogTypes::Model {
public:
    using PatrolApplySupplyDialogTypes::Model::Model;
    // kept-name: CurrentSuppluValue, spelled so on purpose.
    int& CurrentSuppluValue() { return CurrentSupplyValue; }
};

} // namespace OLDPatrolApplySupplyDialogTypes

// The earlier form of the patrol supply dialog: a member row on both sides (five pets, four special cards) above
// the rest of the collection, and only the members' heal buttons pour, held on both sides. A hold runs on until
// the bar is full and pours at its end what the bar rose, clamped to the bottle. An empty bottle says so. Hiding
// sends the supply when something was poured. The game opens the newer dialog; this one is shown by the
// developers' shop scene.
class OLDPatrolApplySupplyDialog final
    : public BaseGameDialog<std::shared_ptr<OLDPatrolApplySupplyDialogTypes::Model>> {
    using Base = BaseGameDialog<std::shared_ptr<OLDPatrolApplySupplyDialogTypes::Model>>;

public:
    using Model = OLDPatrolApplySupplyDialogTypes::Model;
    using TabType = PatrolApplySupplyDialogTypes::TabType;
    using ItemType = CardMenuView::ItemType;

    struct Parts {
        // The newer dialog's pieces; its apply button stays empty here.
        PatrolApplySupplyDialog::Parts supply;
        std::vector<Engine::Ref<Elements::MemberCardView>> skillMembers;
        Engine::Ref<Engine::Text> subTitle;
    };
    void Bind(Parts value);
    const Parts& GetParts() const { return parts; }

    using Base::Display;
    // Elixir opens the pets side, energy the special cards' side; another kind fails before anything shows.
    void Display(const PPatrolSupply& supply);

    TabType CurType() const;
    // `Unselect` empties the card's slot and makes it a candidate again, `Select` moves a candidate into the first
    // empty slot, `Heal` does nothing; another type is an ArgumentException. Nothing in the dialog calls it.
    void HandleClick(const std::string& kind, ItemType itemType);
    // A member's heal button, held and lifted: Heal pours from the bottle, the cheat's DebugUnheal takes from
    // the card and gives it back to the bottle.
    void HandlePointerDown(Elements::CardView& card, ItemType itemType);
    void HandlePointerUp(Elements::CardView& card, ItemType itemType);
    void StopAnimateFilling(Elements::CardView* card);
    // True when the bottle holds nothing, after the message that says so.
    bool TryShowNotEnoughFillerAlert();
    bool IsPouring() const { return pour.IsRunning(); }
    std::vector<Elements::CardView*> MemberViews();
    std::vector<Elements::CardView*> CandidateViews();

    bool IsOverlayable() const override { return false; }

protected:
    bool IsDefaultModelSupported() const override { return true; }
    std::shared_ptr<Model> DefaultModel() const override;
    void InternalRefresh() override;
    void StopExecutableInternal() override;
    void PostHide() override;

private:
    std::shared_ptr<Model> CreateModel(TabType tab, PPatrolSupplyKind kind, int value) const;
    std::vector<std::unique_ptr<BattleCardsDialogTypes::MemberTile>>& CurrentMembers();
    BattleCardsDialogTypes::CardTilePool& CurrentPool();
    Engine::ScrollRect* CurrentScroll() const;
    void SetScrollEnabled(bool value);
    void RefreshMembers();
    void RefreshCandidates();
    void FillHealButton(Elements::CardView& card);
    void EndPour(Elements::CardView* card, ItemType itemType);

    Parts parts;
    std::vector<std::unique_ptr<BattleCardsDialogTypes::MemberTile>> petMemberTiles;
    std::vector<std::unique_ptr<BattleCardsDialogTypes::MemberTile>> skillMemberTiles;
    std::unique_ptr<BattleCardsDialogTypes::CardTilePool> petPool;
    std::unique_ptr<BattleCardsDialogTypes::CardTilePool> skillPool;
    PatrolSupplyBottle bottle;
    SupplyPour pour;
    Engine::Ref<Elements::CardView> pouringCard;
    // Something went into (or, by the cheat, out of) the patrol team during this display.
    bool isPoured = false;
};

} // namespace Game::Dialogs
