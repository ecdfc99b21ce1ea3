/*
 * Walks the shop lesson from the shop button, through a free item if there is one, to the
 * containers tab, a purchase and the close panel. ShopStage keeps items and targets as plain
 * fields and offers clicks and dialog changes as events for the tests to raise, while the lesson's
 * replies come back as log lines through Take. Timing is part of what is checked, so frames or
 * milliseconds have to pass between a raise and the expectation it leads to.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Game/Tutorial/LessonFakes.h"
#include "Game/Tutorial/Lessons/TutorialShop.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ErrorText.h"

namespace TutorialTest {
namespace {

using Game::Tutorial::TutorialShop;
using Strings = std::vector<std::string>;

class ShopStage final : public FakeHud<TutorialShop::Stage> {
public:
    struct Item {
        bool free = false;
        Engine::Transform* buy = nullptr;
        // Each item has its own event, so a raise reaches only the handlers subscribed to that
        // item.
        Engine::Event<> clicks;
    };

    int ShopItemCount() override { return static_cast<int>(items.size()); }
    // at() throws for an index outside the list, so a lesson that asks beyond ShopItemCount gets
    // an exception instead of reading past the end.
    bool IsItemFree(int index) override { return items.at(static_cast<std::size_t>(index))->free; }
    Engine::Transform* ItemBuyButton(int index) override { return items.at(static_cast<std::size_t>(index))->buy; }
    Engine::Subscription OnItemBuyClicked(int index, LessonHandler handler) override
    {
        return items.at(static_cast<std::size_t>(index))->clicks.Subscribe(std::move(handler));
    }
    // Knows a single kind. Another kind gives null, and so does "containers" while the field is
    // unset, which is how a test plays a shop without the tab.
    Engine::Transform* ShopTab(const std::string& kind) override { return kind == "containers" ? containers : nullptr; }
    // The kind is ignored here: handlers for whatever tab share one event.
    Engine::Subscription OnShopTabClicked(const std::string&, LessonHandler handler) override
    {
        return tabClicks.Subscribe(std::move(handler));
    }
    Engine::Subscription OnBoosterDialogEnabled(LessonHandler handler) override
    {
        return boosterEnabled.Subscribe(std::move(handler));
    }
    Engine::Subscription OnShopEnabled(LessonHandler handler) override
    {
        return shopEnabled.Subscribe(std::move(handler));
    }
    bool IsPurchaseSettled() override { return settled; }
    Engine::Transform* ShopClosePanel() override { return closePanel; }
    Engine::Subscription OnShopClosePanelClicked(LessonHandler handler) override
    {
        return closeClicks.Subscribe(std::move(handler));
    }
    // Written to the log as a number and kept out of the stages list, so a test can tell a request
    // to the server from a stage the lesson raised itself.
    void SendStageRequest(PStage stage) override { Note(fmt::format("request stage {0}", static_cast<int>(stage))); }

    Item& AddItem(bool free, Engine::Transform* buy)
    {
        items.push_back(std::make_unique<Item>());
        items.back()->free = free;
        items.back()->buy = buy;
        return *items.back();
    }

    // Holds pointers so that the reference returned by AddItem stays valid when the vector grows:
    // only the pointers move, not the items.
    std::vector<std::unique_ptr<Item>> items;
    Engine::Transform* containers = nullptr;
    Engine::Transform* closePanel = nullptr;
    bool settled = false;
    Engine::Event<> tabClicks;
    Engine::Event<> boosterEnabled;
    Engine::Event<> shopEnabled;
    Engine::Event<> closeClicks;
};

class TutorialShopTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        stage->hudButtons[HudButtonKind::Shop] = Target("ShopButton");
        stage->containers = Target("Containers");
        stage->closePanel = Target("ClosePanel");
    }
    // Up to the highlight of the first free item, or of the containers tab without one.
    void ToTheShop()
    {
        Frames(2);
        stage->hudClicks[HudButtonKind::Shop].Raise();
        Milliseconds(440);
    }

    std::shared_ptr<ShopStage> stage = std::make_shared<ShopStage>();
    TutorialShop lesson{stage};
};

TEST_F(TutorialShopTest, AFreeItemAndItsBoosterComeBeforeTheContainers)
{
    // The paid item goes in first. The free one, at index 1, is therefore lit because it is free
    // and not because it heads the list.
    stage->AddItem(false, Target("Buy0"));
    ShopStage::Item& daily = stage->AddItem(true, Target("BuyDaily"));
    Engine::Task<bool> run = lesson.Run();
    Frames(2);
    EXPECT_EQ(stage->Take(), (Strings{"block", "panel Selection ShopButton Top 200 -45 ''"}));
    stage->hudClicks[HudButtonKind::Shop].Raise();
    Milliseconds(440);
    EXPECT_EQ(stage->Take(), (Strings{"hide", "block", "hide",
                                      "panel Selection BuyDaily Bottom 220 135 'T:tutorial_shop_get_daily'"}));

    daily.clicks.Raise();
    Frames(3);
    // Blocked until the booster dialog shows, free while the booster is opened.
    EXPECT_EQ(stage->Take(), (Strings{"block"}));
    stage->boosterEnabled.Raise();
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"hide"}));
    stage->shopEnabled.Raise();
    // Brackets a pause of about one second after the shop is back: at 980 ms the log is still
    // empty, and 40 ms later, at 1020 ms, the containers tab is lit.
    Milliseconds(980);
    EXPECT_TRUE(stage->Take().empty());
    Milliseconds(40);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection Containers Top 200 -45 'T:tutorial_shop_tab_container'"}));

    stage->tabClicks.Raise();
    Frames(2);
    EXPECT_EQ(stage->Take(),
              (Strings{"hide", "panel Selection Buy0 Bottom 200 135 'T:tutorial_shop_first_container_buy'"}));
    // Index 0 is the paid item. Its purchase goes through the same pair of events as the free one,
    // booster dialog first and shop second.
    stage->items[0]->clicks.Raise();
    Frames(1);
    // The server hears of the end at once; the lesson itself raises no stage.
    EXPECT_EQ(stage->Take(), (Strings{"request stage 580"}));
    stage->boosterEnabled.Raise();
    Frames(1);
    stage->shopEnabled.Raise();
    // There is no one-second pause this time: two frames after the shop returns the close panel is
    // lit.
    Frames(2);
    EXPECT_EQ(stage->Take(), (Strings{"hide", "panel Selection ClosePanel Top 500 45 ''"}));
    stage->closeClicks.Raise();
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_TRUE(stage->stages.empty());
}

TEST_F(TutorialShopTest, WithoutAFreeItemTheContainersTabFollowsTheShopButtonAtOnce)
{
    stage->AddItem(false, Target("Buy0"));
    Engine::Task<bool> run = lesson.Run();
    Frames(2);
    // Drops the lines of the shop button step, so that the next check starts from the tap.
    stage->Take();
    stage->hudClicks[HudButtonKind::Shop].Raise();
    Milliseconds(440);
    EXPECT_EQ(stage->Take(), (Strings{"hide", "block", "hide",
                                      "panel Selection Containers Top 200 -45 'T:tutorial_shop_tab_container'"}));
    // Stops the run while it waits for a click on the tab; the task then completes with false.
    lesson.Destroy();
    EXPECT_TRUE(Ended(run, false));
}

TEST_F(TutorialShopTest, APurchaseThatOpensNoBoosterDialogStillLetsTheLessonGoOn)
{
    stage->AddItem(false, Target("Buy0"));
    Engine::Task<bool> run = lesson.Run();
    ToTheShop();
    stage->tabClicks.Raise();
    Frames(2);
    stage->items[0]->clicks.Raise();
    Frames(3);
    stage->Take();
    EXPECT_FALSE(run.IsCompleted()) << "the purchase is still under way";
    // No booster event is raised in this test, so the settled purchase alone takes the lesson on
    // to the close panel.
    stage->settled = true;
    Frames(2);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection ClosePanel Top 500 45 ''"}));
}

TEST_F(TutorialShopTest, MissingTargetsFailTheLessonNamingThem)
{
    // Each case leaves out one target and keeps the other, so the expected error can come only
    // from the one that is absent.
    struct Case {
        const char* name;
        bool withTab;
        bool withItem;
        const char* error;
    };
    for (const Case& c : {Case{"no containers tab", false, true, "Not found shop tab containers"},
                          Case{"no shop item", true, false, "Not found shop item of the containers tab"}}) {
        SCOPED_TRACE(c.name);
        auto shopStage = std::make_shared<ShopStage>();
        shopStage->hudButtons[HudButtonKind::Shop] = Target("ShopButton");
        if (c.withTab) shopStage->containers = Target("Containers");
        if (c.withItem) shopStage->AddItem(false, Target("Buy0"));
        // A stage and a lesson of its own for each case, so that nothing of a faulted run carries
        // over into the next.
        TutorialShop shop{shopStage};
        Engine::Task<bool> run = shop.Run();
        Frames(2);
        shopStage->hudClicks[HudButtonKind::Shop].Raise();
        Milliseconds(440);
        // Needed by the case without an item, which gets as far as the tab and looks for the item
        // after this click.
        shopStage->tabClicks.Raise();
        Frames(2);
        ASSERT_TRUE(run.IsFaulted());
        // The text is compared in full, so a change to the lesson's wording has to be made here as
        // well.
        EXPECT_EQ(TestSupport::ErrorText<Game::NullReferenceException>([&run] { run.GetResult(); }), c.error);
    }
}

} // namespace
} // namespace TutorialTest
