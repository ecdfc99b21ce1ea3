/*
 * Declares the tab widgets together with the models they display and the arguments their click
 * events carry. TabView takes its model by value, while TabsPanel and ShopTab share theirs with
 * the owner through a shared_ptr, so a change made on one side is seen on the other. Button and
 * tab listeners are kept in wiring until destruction, whereas whatever belongs to one display goes
 * into the base view's per-display set. Public fields are settings that must be filled before
 * initialization, when the listeners are attached.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "game_proto.user.pb.h"

namespace Game::Widgets {

class TabView;

namespace TabViewTypes {
using BoolRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<bool>>;
using UpgradeCheck = std::function<BaseCard::UpgradeResult()>;

// Both upgrade sources may be left empty. With a null flag and no function the markers stay
// hidden; with a function alone the result is worked out once per refresh.
struct Model {
    std::string Title;
    bool IsSelected = false;
    bool IsEnabled = false;
    BoolRP ExistUpgradeItem;
    UpgradeCheck CalcUpgradeResult;
};
struct EventArgs {
    // The type is written with its namespace because the member takes over the name Model inside
    // the struct.
    TabViewTypes::Model Model;
};
} // namespace TabViewTypes

// One tab of the card dialogs' header: title, the selected or normal look, a lock while disabled, and the two
// upgrade markers that follow a reactive flag.
class TabView final : public AbstractView<TabViewTypes::Model> {
public:
    using Model = TabViewTypes::Model;
    using EventArgs = TabViewTypes::EventArgs;

    Engine::Ref<Engine::Transform> normalBg;
    Engine::Ref<Engine::Transform> selectedBg;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Transform> frame;
    Engine::Ref<Engine::Image> lockIcon;
    Engine::Ref<Engine::GameObject> upgradeIcon;
    Engine::Ref<Engine::GameObject> upgrade2Icon;
    Engine::Color normalTitleTextColor{1, 1, 1, 1};
    Engine::Color selectedTitleTextColor{1, 1, 1, 1};
    // Both sizes start equal, so without further settings a selected title differs from a normal
    // one only by sitting at the bottom instead of the middle.
    float normalTitleTextSize = 41.5f;
    float selectedTitleTextSize = 41.5f;
    Engine::HorizontalTextAlignment normalTitleTextAlignment = Engine::HorizontalTextAlignment::Center;
    Engine::VerticalTextAlignment normalTitleTextVerticalAlignment = Engine::VerticalTextAlignment::Middle;
    Engine::HorizontalTextAlignment selectedTitleTextAlignment = Engine::HorizontalTextAlignment::Center;
    Engine::VerticalTextAlignment selectedTitleTextVerticalAlignment = Engine::VerticalTextAlignment::Bottom;

    Engine::Event<TabView&, const EventArgs&>& Clicked() { return clicked; }
    Engine::Button* TabButton() const { return button.Get(); }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void ShowUpgrade(bool exists);

    // Not a setting: OnInitialization fills it from the tab's own object, so it is empty before
    // that.
    Engine::Ref<Engine::Button> button;
    // Emptied only on destruction, so the button listener outlives refreshes.
    Engine::CompositeDisposable wiring;
    Engine::Event<TabView&, const EventArgs&> clicked;
};

class TabsPanel;

namespace TabsPanelTypes {
// Unset is no valid choice for display: refreshing a panel with it throws
// ArgumentOutOfRangeException.
enum class TabType { Unset = 0, Pets = 1, Skills = 2 };

struct Model {
    // The two result functions may be omitted; each tab then shows its marker from its boolean
    // flag alone.
    Model(TabType currentType, Engine::Ref<Engine::RectTransform> externalContent, PStage currentStage,
          TabViewTypes::BoolRP existUpgradePet, TabViewTypes::BoolRP existUpgradeSkill,
          TabViewTypes::UpgradeCheck calcUpgradeResultPet = {}, TabViewTypes::UpgradeCheck calcUpgradeResultSkill = {})
        : CurrentType(currentType), ExternalContent(std::move(externalContent)), CurrentStage(currentStage),
          ExistUpgradePet(std::move(existUpgradePet)), ExistUpgradeSkill(std::move(existUpgradeSkill)),
          CalcUpgradeResultPet(std::move(calcUpgradeResultPet)),
          CalcUpgradeResultSkill(std::move(calcUpgradeResultSkill))
    {
    }
    // Changed by the panel itself on a click, so the owner's copy of the pointer sees the new tab
    // as well.
    TabType CurrentType;
    Engine::Ref<Engine::RectTransform> ExternalContent;
    PStage CurrentStage;
    TabViewTypes::BoolRP ExistUpgradePet;
    TabViewTypes::BoolRP ExistUpgradeSkill;
    TabViewTypes::UpgradeCheck CalcUpgradeResultPet;
    TabViewTypes::UpgradeCheck CalcUpgradeResultSkill;
};

struct ClickedEventArgs {
    // Throws ArgumentNullException of "model" on null, so handlers can use Model without a test.
    explicit ClickedEventArgs(std::shared_ptr<TabsPanelTypes::Model> model);
    std::shared_ptr<TabsPanelTypes::Model> Model;
};
} // namespace TabsPanelTypes

// The pets and skills header of the card dialogs, with a background tail that points at the selected tab. The
// skills tab opens past stage 604. A click sets the model's type and tells the owner, who refreshes the panel.
class TabsPanel final : public AbstractView<std::shared_ptr<TabsPanelTypes::Model>> {
public:
    using TabType = TabsPanelTypes::TabType;
    using Model = TabsPanelTypes::Model;
    using ClickedEventArgs = TabsPanelTypes::ClickedEventArgs;
    // The bound is inclusive, since the panel enables the tab with a strict greater-than.
    static constexpr int skillsLockedUpToStage = 604;

    Engine::Ref<Engine::RectTransform> bg;
    Engine::Ref<Engine::RectTransform> bgTail;
    Engine::Ref<Engine::LayoutGroup> tabsContainer;
    Engine::Ref<TabView> petsTabView;
    Engine::Ref<TabView> skillsTabView;
    Engine::LayoutAlignment petsTabsAlignment = Engine::LayoutAlignment::MiddleLeft;
    Engine::LayoutAlignment skillsTabsAlignment = Engine::LayoutAlignment::MiddleRight;
    // Multiplies the selected tab's x to give the tail's x; 1 puts the tail at the same x as the
    // tab, and smaller positive values pull it towards zero.
    float xPosFactorBgTail = 1.0f;

    Engine::Event<TabsPanel&, const ClickedEventArgs&>& TabClicked() { return tabClicked; }
    Engine::RectTransform* Bg() const { return bg.Get(); }
    // Null when no container is set, which is allowed, so callers have to test the result.
    Engine::Transform* TabsContainerTransform() const;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Select(TabType type);
    // Needs up-to-date tab positions, so it runs after the layout rebuild. Does nothing if the
    // tail or the selected tab is missing.
    void PlaceTail(TabType type);
    // The tail again once the layout has settled; it belongs to the display and stops with it.
    static Engine::Task<> PlaceTailNextFrame(Engine::Ref<TabsPanel> self, TabType type,
                                             Engine::CancellationToken token);

    Engine::CompositeDisposable wiring;
    Engine::Event<TabsPanel&, const ClickedEventArgs&> tabClicked;
};

// Declared ahead because EventArgs below stores a pointer to the class before it is defined.
class ShopTab;

namespace ShopTabTypes {
class Model {
public:
    Model(std::string kind, bool isActive, std::string icon);
    std::string Kind;
    bool IsActive;
    std::string Icon;
};
class EventArgs {
public:
    // Throws ArgumentNullException of "sender" on null, which is what lets Sender() dereference
    // without a test.
    explicit EventArgs(ShopTab* sender);
    ShopTab& Sender() const { return *sender; }

private:
    // Not owned: the arguments keep no tab alive, so a handler should not store them beyond the
    // call.
    ShopTab* sender;
};
} // namespace ShopTabTypes

// One tab button of the shop: an icon loaded by sprite name, the active look and the translated title.
class ShopTab final : public AbstractView<std::shared_ptr<ShopTabTypes::Model>> {
public:
    using Model = ShopTabTypes::Model;
    using EventArgs = ShopTabTypes::EventArgs;
    // Height of the active tab's icon as an anchored position; an inactive icon sits at 0.
    static constexpr float activeIconY = 15.0f;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> bgImage;
    Engine::Ref<Engine::Text> text;
    Engine::Color defaultColor{1, 1, 1, 1};
    Engine::Color activeColor{1, 1, 1, 1};

    Engine::Event<ShopTab&, const EventArgs&>& Clicked() { return clicked; }
    // Drops outside subscribers only. The button listener stays in wiring, so the tab goes on
    // raising Clicked for whoever subscribes next.
    void ClearEvents() { clicked.Clear(); }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::CompositeDisposable wiring;
    Engine::Event<ShopTab&, const EventArgs&> clicked;
    Elements::LatestSpriteRequest iconRequest;
};

} // namespace Game::Widgets
