#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"
#include "Game/UI/Widgets/Tabs/Tabs.h"

namespace Engine {
class Animator;
class ScrollRect;
class Text;
} // namespace Engine

namespace Game::Dialogs {

// The pool of card tiles of a dialog.
class CardViewPool final : public Subsystems::Pools::ComponentPool<Elements::CardView> {
protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

namespace CardsCollectionDialogTypes {

using TabType = Widgets::TabsPanel::TabType;

struct ItemsModel {
    // A missing setter is an argument-null error naming "itemIsNewSetter".
    ItemsModel(std::vector<Game::CardView::Model> items, std::function<void(const std::string&, bool)> itemIsNewSetter);
    std::vector<Game::CardView::Model> Items;
    std::function<void(const std::string&, bool)> ItemIsNewSetter;
};

class Model {
public:
    using Builder = std::function<ItemsModel()>;
    // Each missing field is an argument-null error naming it.
    Model(std::shared_ptr<Widgets::TabsPanel::Model> tabsPanel, Builder pets, Builder userSkills);

    std::shared_ptr<Widgets::TabsPanel::Model> TabsPanel;
    Builder Pets;
    Builder UserSkills;
    // "Unexpected CurrentType:<value>" for a tab other than pets and skills.
    ItemsModel CurrentItems() const;
};

} // namespace CardsCollectionDialogTypes

// Every pet and special card of the game as tiles in two tabs: the player's own first, then the kinds not owned
// yet as dark locked tiles. A tile opens the pet dialog or the skill dialog of its kind.
class CardsCollectionDialog final : public BaseGameDialog<std::shared_ptr<CardsCollectionDialogTypes::Model>> {
    using Base = BaseGameDialog<std::shared_ptr<CardsCollectionDialogTypes::Model>>;

public:
    using Model = CardsCollectionDialogTypes::Model;
    using ItemsModel = CardsCollectionDialogTypes::ItemsModel;
    using TabType = CardsCollectionDialogTypes::TabType;

    struct Parts {
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Widgets::TabsPanel> tabsPanel;
        Engine::Ref<Engine::Animator> scrollViewContainerAnimator;
        Engine::Ref<Engine::ScrollRect> petScrollRect;
        Engine::Ref<CardViewPool> petCardViewPool;
        Engine::Ref<Engine::ScrollRect> skillScrollRect;
        Engine::Ref<CardViewPool> skillCardViewPool;
        // The titles of plain tab buttons, in a layout without the tabs panel.
        Engine::Ref<Engine::Text> petsTabText;
        Engine::Ref<Engine::Text> skillsTabText;
    };
    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    using Base::Display;
    void Display(TabType cardType);
    // Refused: the collection opens only on a tab.
    void Display(bool refresh = true) override;

    // The tab chosen in the shown model, kept by later refreshes; the transition plays from its start.
    void SwitchTab(TabType tab);

    Elements::CardView* FirstPetCardView();
    std::vector<Elements::CardView*> UnlockedPetsView();
    // The pets' tiles built anew and sorted; before the dialog was ever shown, from the player alone.
    std::vector<Game::CardView::Model> SortedPets() const;
    TabType CurType() const;

    bool IsDisableWorldRenderers() const override { return true; }
    bool IsOverlayable() const override { return false; }

    // The tile builders, also used where the collection was never shown.
    static ItemsModel CreatePetsItems();
    static ItemsModel CreateSkillsItems();
    static Game::CardView::Model CreateLockedCardViewModel(const std::string& kind, PBaseCardType cardType);
    // Plain tab buttons of a layout without the tabs panel; kept as long as the dialog.
    void AddTabButtons(Engine::Subscription pets, Engine::Subscription skills)
    {
        tabButtons.push_back(std::move(pets));
        tabButtons.push_back(std::move(skills));
    }
    // Whether the tile tap routine is still running (for its caller's tests).
    int RunningTaps() const { return runningTaps; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void PostDisplay(bool refresh) override;
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::shared_ptr<Model> CreateModel(TabType cardType);
    std::pair<Engine::ScrollRect*, CardViewPool*> GetCurrentCardElements(TabType cardType) const;
    void RefreshItems();
    void PlayTransitionAnim(float normalizedTime);
    void CardView_Clicked(const Game::CardView::Model& model);
    static Engine::Task<> CardViewClickedRoutine(Engine::Ref<CardsCollectionDialog> self, TabType tab,
                                                 std::string kind);

    Parts parts;
    Engine::Subject<bool> petsCollection_ShowIndicator_Subject;
    Engine::Subject<bool> skillsCollection_ShowIndicator_Subject;
    Engine::Subscription tabClickedSubscription;
    std::vector<Engine::Subscription> tileClicks;
    std::vector<Engine::Subscription> tabButtons;
    int runningTaps = 0;
};

class CardsCollectionDialogSingleton final
    : public ComponentMonoSingleton<CardsCollectionDialogSingleton, CardsCollectionDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<CardsCollectionDialogSingleton>();
    }
};

} // namespace Game::Dialogs
