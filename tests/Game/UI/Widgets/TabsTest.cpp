/*
 * Exercises the tab header and the shop tab through their models, with the widgets built in code
 * instead of loaded from a scene. The fixture wires a panel to two tab views and a tail, wakes it,
 * then listens to its click event and records the count and the model it carried. A test hands a
 * model to Display or Refresh and reads back which parts are active, where the tail sits and
 * whether a button takes input. Two shared flags feed the models, so a test can change a marker
 * after the panel is already displayed.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Widgets/Tabs/Tabs.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

using Game::Widgets::ShopTab;
using Game::Widgets::TabsPanel;
using Game::Widgets::TabView;
using TabType = TabsPanel::TabType;
using Result = Game::BaseCard::UpgradeResultType;

// A header with two tabs 300 wide side by side (pets at x -150, skills at x 150) and the tail.
class TabsTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        // Singletons are dropped before the runtime is set up and again after it is torn down, so
        // no test works on state left by another.
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::SetUp();
        // Wakes once its parts are set, as a template would.
        Engine::GameObject& root = *Engine::GameObject::Create("Header");
        root.SetActive(false);
        root.AddComponent<Engine::RectTransform>();
        Engine::GameObject& container = Game::UiBuild::Child(root, "Tabs");
        pets = Tab(container, "Pets", -150.0f);
        skills = Tab(container, "Skills", 150.0f);
        tail = Game::UiBuild::Child(root, "Tail").GetComponent<Engine::RectTransform>();
        // The panel is added while the root is inactive and gets its three references before the
        // root is switched on.
        panel = root.AddComponent<TabsPanel>();
        panel->bgTail = Engine::Ref<Engine::RectTransform>(tail);
        panel->petsTabView = Engine::Ref<TabView>(pets);
        panel->skillsTabView = Engine::Ref<TabView>(skills);
        root.SetActive(true);
        // The handler captures the fixture and writes to its members, so the subscription is held
        // in the fixture next to them.
        subscription = panel->TabClicked().Subscribe([this](TabsPanel&, const TabsPanel::ClickedEventArgs& e) {
            ++clicks;
            clickedModel = e.Model;
        });
    }
    void TearDown() override
    {
        // The runtime goes first and the singletons after it, so they are still there while the
        // runtime shuts down.
        RuntimeTest::TearDown();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    // Builds one tab with a child object for each part the view refers to. The button sits on the
    // tab's own object and is not assigned to the view here; tests reach it through TabButton().
    TabView* Tab(Engine::GameObject& parent, const char* name, float x)
    {
        // With all anchors in the middle, x is measured from the container's centre: at -150 a tab
        // 300 wide covers -300 to 0, and at 150 it covers 0 to 300, so the two meet without
        // overlapping.
        Engine::GameObject& object =
            Game::UiBuild::Child(parent, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {300, 100}});
        object.AddComponent<Engine::Button>();
        auto* tab = object.AddComponent<TabView>();
        tab->normalBg = Engine::Ref<Engine::Transform>(&Game::UiBuild::Child(object, "Normal").GetTransform());
        tab->selectedBg = Engine::Ref<Engine::Transform>(&Game::UiBuild::Child(object, "Selected").GetTransform());
        tab->frame = Engine::Ref<Engine::Transform>(&Game::UiBuild::Child(object, "Frame").GetTransform());
        tab->titleText = Game::UiBuild::Label(Game::UiBuild::Child(object, "Title"), 30, "#FFFFFF");
        tab->lockIcon = Engine::Ref<Engine::Image>(Game::UiBuild::Child(object, "Lock").AddComponent<Engine::Image>());
        tab->upgradeIcon = Engine::Ref<Engine::GameObject>(&Game::UiBuild::Child(object, "Upgrade"));
        tab->upgrade2Icon = Engine::Ref<Engine::GameObject>(&Game::UiBuild::Child(object, "Upgrade2"));
        return tab;
    }
    // An empty object reference counts as not shown, while the overload for transforms needs its
    // reference set. Both read the part's own flag, so an inactive parent does not change the
    // answer.
    static bool Shown(const Engine::Ref<Engine::GameObject>& part) { return part.Get() && part->ActiveSelf(); }
    static bool Shown(const Engine::Ref<Engine::Transform>& part) { return part->GetGameObject().ActiveSelf(); }
    // The pets tab gets an empty upgrade check and the skills tab the one passed in, empty by
    // default. Both fixture flags go in as shared pointers, so setting one later reaches a model
    // that is already on display.
    std::shared_ptr<TabsPanel::Model> Model(TabType type, PStage stage,
                                            Game::Widgets::TabViewTypes::UpgradeCheck skillCheck = {})
    {
        return std::make_shared<TabsPanel::Model>(type, Engine::Ref<Engine::RectTransform>(), stage, petUpgrade,
                                                  skillUpgrade, Game::Widgets::TabViewTypes::UpgradeCheck{},
                                                  std::move(skillCheck));
    }

    // Both flags start false, so a marker seen right after Display cannot come from them.
    std::shared_ptr<Engine::ReactiveProperty<bool>> petUpgrade =
        std::make_shared<Engine::ReactiveProperty<bool>>(false);
    std::shared_ptr<Engine::ReactiveProperty<bool>> skillUpgrade =
        std::make_shared<Engine::ReactiveProperty<bool>>(false);
    TabsPanel* panel = nullptr;
    TabView* pets = nullptr;
    TabView* skills = nullptr;
    Engine::RectTransform* tail = nullptr;
    Engine::Subscription subscription;
    int clicks = 0;
    std::shared_ptr<TabsPanel::Model> clickedModel;
};

TEST_F(TabsTest, TheSkillsTabOpensPastStage604)
{
    struct Case {
        PStage stage;
        bool open;
    };
    // Stage 604 itself still keeps the tab locked, which pins the comparison as strictly greater.
    // It is written as a cast number to hit that edge exactly.
    const Case cases[] = {{PStage_Level5Get, false},
                          {static_cast<PStage>(604), false},
                          {PStage_OpenQuestOnyraCards, true},
                          {static_cast<PStage>(670), true}};
    for (const Case& c : cases) {
        // The same panel is displayed again with a new model for each case, so the lock has to
        // open on a panel that was showing it closed. The pets tab must stay unlocked throughout.
        panel->Display(Model(TabType::Pets, c.stage));
        EXPECT_EQ(skills->TabButton()->IsInteractable(), c.open) << c.stage;
        EXPECT_EQ(skills->lockIcon->GetGameObject().ActiveSelf(), !c.open) << c.stage;
        EXPECT_FALSE(pets->lockIcon->GetGameObject().ActiveSelf());
    }
}

TEST_F(TabsTest, AClickSetsTheTypeOfTheSameModelAndTellsTheOwnerOnce)
{
    const auto model = Model(TabType::Skills, PStage_OpenQuestOnyraCards);
    panel->Display(model);
    EXPECT_TRUE(Shown(skills->selectedBg));
    EXPECT_FALSE(Shown(skills->frame));
    pets->TabButton()->Click();
    EXPECT_EQ(clicks, 1);
    // This compares shared pointers, so an equal copy of the model would fail. The owner's own
    // model is changed in place, and its type is already Pets when the owner looks at it.
    EXPECT_EQ(clickedModel, model);
    EXPECT_EQ(model->CurrentType, TabType::Pets);
    // Nothing else changes until the owner refreshes.
    EXPECT_TRUE(Shown(skills->selectedBg));
}

TEST_F(TabsTest, TheMarkersFollowTheFlagOrTheUpgradeCheck)
{
    // The skills tab gets a check that reports too few resources, and both flags are false. That
    // result must light the second marker and leave the first one dark.
    panel->Display(Model(TabType::Pets, PStage_OpenQuestOnyraCards,
                         [] { return Game::BaseCard::UpgradeResult(Result::Err_NotEnoughResources); }));
    EXPECT_FALSE(Shown(pets->upgradeIcon));
    // No Refresh follows the change: the displayed tab has to react to the flag by itself, both
    // when it rises and when it falls.
    petUpgrade->SetValue(true);
    EXPECT_TRUE(Shown(pets->upgradeIcon));
    EXPECT_FALSE(Shown(pets->upgrade2Icon));
    petUpgrade->SetValue(false);
    EXPECT_FALSE(Shown(pets->upgradeIcon));
    EXPECT_FALSE(Shown(skills->upgradeIcon));
    EXPECT_TRUE(Shown(skills->upgrade2Icon));

    // A tab without its first marker still shows the second.
    skills->upgradeIcon = {};
    // Refresh without a model draws again from the one given to Display, so the skills check still
    // reports too few resources here.
    panel->Refresh();
    EXPECT_TRUE(Shown(skills->upgrade2Icon));
}

TEST_F(TabsTest, TheTailPointsAtTheSelectedTabMirroredUnderSkills)
{
    panel->Display(Model(TabType::Skills, PStage_OpenQuestOnyraCards));
    // A scale of -1 flips the tail horizontally under the skills tab, and 1 restores it under the
    // pets tab. The positions are compared in world space, since the tail and the tabs have
    // different parents.
    EXPECT_FLOAT_EQ(tail->GetTransform().LocalScale().x, -1.0f);
    EXPECT_FLOAT_EQ(tail->GetTransform().Position().x, skills->GetTransform().Position().x);
    // Refresh with a model replaces the displayed one, so the selection moves from skills to pets
    // without a new Display.
    panel->Refresh(Model(TabType::Pets, PStage_OpenQuestOnyraCards));
    EXPECT_FLOAT_EQ(tail->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(tail->GetTransform().Position().x, pets->GetTransform().Position().x);

    // Placed again a frame later, where the layout has put the tab by then.
    pets->GetTransform().SetPosition({42.0f, 0.0f, 0.0f});
    // Nothing calls the panel between the move and this frame, so the tail can reach 42 only
    // through the placement left pending by the Refresh above.
    Frame();
    EXPECT_FLOAT_EQ(tail->GetTransform().Position().x, 42.0f);
}

TEST_F(TabsTest, TheLaterPlacementStopsWithTheDisplay)
{
    panel->Display(Model(TabType::Pets, PStage_OpenQuestOnyraCards));
    // Taken before Hide, as the reference for a tail that must not move. If the pending placement
    // survived Hide, the next frame would carry the tail to 42.
    const float placed = tail->GetTransform().Position().x;
    panel->Hide();
    pets->GetTransform().SetPosition({42.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_FLOAT_EQ(tail->GetTransform().Position().x, placed);
}

TEST_F(TabsTest, AnUnsetTypeIsRefused)
{
    // The panel must refuse a model whose type names no tab, and the event arguments must refuse a
    // null model, so a click handler can read the model without checking it.
    EXPECT_THROW(panel->Display(Model(TabType::Unset, PStage_OpenQuestOnyraCards)), std::exception);
    EXPECT_THROW(TabsPanel::ClickedEventArgs(nullptr), std::invalid_argument);
}

TEST_F(TabsTest, AnActiveShopTabStandsHigherInItsActiveColour)
{
    Engine::GameObject& object = *Engine::GameObject::Create("ShopTab");
    object.AddComponent<Engine::RectTransform>();
    auto* tab = object.AddComponent<ShopTab>();
    tab->button = Engine::Ref<Engine::Button>(object.AddComponent<Engine::Button>());
    tab->icon = Engine::Ref<Engine::Image>(Game::UiBuild::Child(object, "Icon").AddComponent<Engine::Image>());
    tab->bgImage = Engine::Ref<Engine::Image>(Game::UiBuild::Child(object, "Bg").AddComponent<Engine::Image>());
    tab->text = Game::UiBuild::Label(Game::UiBuild::Child(object, "Text"), 30, "#FFFFFF");
    tab->activeColor = Engine::Color(1, 0, 0, 1);
    // The rect stays the same through both displays, so one pointer serves to compare the raised
    // icon at y 15 with the resting one at 0.
    const auto* iconRect = tab->icon->GetGameObject().GetComponent<Engine::RectTransform>();

    tab->Display(std::make_shared<ShopTab::Model>("boosters", true, "icon.others.ui"));
    EXPECT_FLOAT_EQ(iconRect->AnchoredPosition().y, 15.0f);
    EXPECT_EQ(tab->icon->GetColor(), tab->activeColor);
    EXPECT_TRUE(tab->bgImage->GetGameObject().ActiveSelf());
    // The expected title is computed with the same translator, so the check holds for whatever
    // text the key has: "shop_tab_" plus the id "boosters", with its first letter raised.
    EXPECT_EQ(tab->text->GetText(),
              Engine::Text::FirstCharToUpper(Game::Translator::Singleton().Translate("shop_tab_boosters")));

    tab->Refresh(std::make_shared<ShopTab::Model>("boosters", false, "icon.others.ui"));
    EXPECT_FLOAT_EQ(iconRect->AnchoredPosition().y, 0.0f);
    EXPECT_EQ(tab->icon->GetColor(), tab->defaultColor);
    EXPECT_FALSE(tab->bgImage->GetGameObject().ActiveSelf());

    int clicked = 0;
    // The subscription is held until the end of the test, so a count of 0 comes from ClearEvents
    // and not from a subscription that ended early.
    auto watch = tab->Clicked().Subscribe([&clicked](ShopTab&, const ShopTab::EventArgs&) { ++clicked; });
    tab->ClearEvents();
    tab->button->Click();
    EXPECT_EQ(clicked, 0);
}

} // namespace
} // namespace TestSupport
