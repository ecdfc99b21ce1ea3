/*
 * Checks the menu that opens at a card tile, the slot that shows a team member's card, and the
 * tile of a skill. The trees come partly from inline JSON and partly from the shipped tile, so a
 * change to that layout can affect these tests. Each test displays a model, then reads which parts
 * are active, where they are, or what the callbacks reported. Whether cheats are on is a static
 * hook shared by all menus, which the fixture saves and puts back around each test.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Elements/Cards/CardMenuViews.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Game::Elements::CardMenuView;
using Game::Elements::CardView;
using Game::Elements::MemberCardView;
using Game::Elements::SkillCardScript;
using Item = Game::Elements::CardMenuTypes::ItemType;
using BarModel = Game::SimpleProgressbarView::Model;

// Loads the tile the game ships and drops the top-level "kind" key, leaving a plain node that
// serves as a root in MakeTile and as a child in the member test. If the file can't be read, parse
// throws and the test fails there.
nlohmann::json TileNode()
{
    std::ifstream file(ShippedResources() / "UI" / "Elements" / "CardTile.json");
    nlohmann::json node = nlohmann::json::parse(file);
    node.erase("kind");
    return node;
}

// Only the progress varies. With nullopt the tile has no progress bar, which also changes where a
// menu is placed under it.
Game::CardView::Model TileModel(std::optional<BarModel> progress)
{
    return Game::CardView::Model(PBaseCardType_Star, std::string("un_cat"), "un_cat", 0, "un_cat.avatars.ui",
                                 std::make_shared<Engine::ReactiveProperty<int>>(1), nullptr, nullptr, std::nullopt,
                                 progress, std::nullopt, false, false, std::nullopt, nullptr, nullptr, false);
}

// A component written as a bare string, such as "Button", has no settings. Every button has its
// own child T for its label, so the four labels can't be mixed up.
constexpr const char* menuJson = R"({"name": "Menu", "components": [{"type": "RectTransform"},
    {"type": "CardMenuView", "settings": {
        "healButton": {"ref": "Heal", "component": "Button"}, "healButtonText": {"ref": "Heal/T", "component": "Text"},
        "selectButton": {"ref": "Select", "component": "Button"}, "selectButtonText": {"ref": "Select/T", "component": "Text"},
        "unselectButton": {"ref": "Unselect", "component": "Button"}, "unselectButtonText": {"ref": "Unselect/T", "component": "Text"},
        "debugUnhealButton": {"ref": "Debug", "component": "Button"}, "debugUnhealButtonText": {"ref": "Debug/T", "component": "Text"}}}],
  "children": [
    {"name": "Heal", "components": [{"type": "RectTransform"}, {"type": "Image"}, "Button"], "children": [{"name": "T", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "Select", "components": [{"type": "RectTransform"}, {"type": "Image"}, "Button"], "children": [{"name": "T", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "Unselect", "components": [{"type": "RectTransform"}, {"type": "Image"}, "Button"], "children": [{"name": "T", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "Debug", "components": [{"type": "RectTransform"}, {"type": "Image"}, "Button"], "children": [{"name": "T", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

class CardMenuViewsTest : public ModelElementsTest {
protected:
    void TearDown() override
    {
        // The hook is static and would outlast the test, so the saved function goes back before
        // the base class tears down.
        CardMenuView::CheatsEnabled() = previousCheats;
        ModelElementsTest::TearDown();
    }
    CardView& MakeTile(float height)
    {
        nlohmann::json node = TileNode();
        // Replaces the whole settings object of the first component, which must therefore be the
        // RectTransform. Other settings it had in the shipped file are lost, leaving a tile 220
        // wide and as high as asked.
        node["components"][0]["settings"] = {{"sizeDelta", {220, height}}};
        return *Build(node.dump()).GetComponent<CardView>();
    }
    CardMenuView& MakeMenu() { return *Build(menuJson).GetComponent<CardMenuView>(); }
    void SetCheats(bool on)
    {
        // CheatsEnabled returns a reference, so this assigns the hook itself. The flag is captured
        // by value because the function outlives this call.
        CardMenuView::CheatsEnabled() = [on] { return on; };
    }

    // The initialiser copies the hook when the fixture is constructed, before a test body can
    // replace it.
    std::function<bool()> previousCheats = CardMenuView::CheatsEnabled();
};

TEST_F(CardMenuViewsTest, TheMenuOffersItsActionsAndTheDebugOneOnlyWithCheats)
{
    struct Case {
        Item items;
        bool cheats;
        // In the order Heal, Select, Unselect, Debug, matching the array read back below.
        std::array<bool, 4> shown;
    };
    // The debug button needs cheats even when it is asked for by name. With cheats on it also
    // joins Heal and Select without being asked for, but it doesn't join Unselect.
    const Case cases[] = {
        {Item::Heal | Item::Select, false, {true, true, false, false}},
        {Item::Heal | Item::Select, true, {true, true, false, true}},
        {Item::DebugUnheal, false, {false, false, false, false}},
        {Item::DebugUnheal, true, {false, false, false, true}},
        {Item::Unselect, true, {false, false, true, false}},
    };
    CardView& tile = MakeTile(200);
    tile.Display(TileModel(std::nullopt));
    for (const Case& c : cases) {
        // Set before the menu is made and displayed, so that the whole life of the menu sees one
        // value. A new menu for each case keeps buttons from staying active from the row before.
        SetCheats(c.cheats);
        CardMenuView& menu = MakeMenu();
        // The three callbacks may be null, here and in the placement test.
        menu.Display(Engine::Ref<CardView>(&tile), c.items, nullptr, nullptr, nullptr);
        const std::array<bool, 4> shown{Part(menu, "Heal").ActiveSelf(), Part(menu, "Select").ActiveSelf(),
                                        Part(menu, "Unselect").ActiveSelf(), Part(menu, "Debug").ActiveSelf()};
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.items) << " cheats " << c.cheats;
    }
    // A menu can't be displayed without a model, and a model can't be made without a tile. Both
    // throw instead of leaving an empty menu.
    EXPECT_THROW(MakeMenu().Display(), Game::NotSupportedException);
    EXPECT_THROW(Game::Elements::CardMenuTypes::Model(nullptr, Item::Heal, nullptr, nullptr, nullptr),
                 Game::ArgumentNullException);
}

TEST_F(CardMenuViewsTest, TheMenuSitsUnderItsTileLoweredByTheBottomPanel)
{
    SetCheats(false);
    for (bool progress : {true, false}) {
        CardView& tile = MakeTile(200);
        tile.GetTransform().SetPosition({100, 500, 0});
        tile.Display(TileModel(progress ? std::optional<BarModel>(BarModel(1, 5, false, "")) : std::nullopt));
        CardMenuView& menu = MakeMenu();
        menu.Display(Engine::Ref<CardView>(&tile), Item::Heal, nullptr, nullptr, nullptr);
        const Engine::Vector3 at = menu.GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, 100.0f);
        // The tile is centred at y 500 and is 200 high, so its lower edge is at 400, where the
        // menu goes. With a progress bar the menu drops a further 17 to clear the panel, to 383.
        EXPECT_FLOAT_EQ(at.y, progress ? 400.0f - 17.0f : 400.0f) << progress;
    }
}

TEST_F(CardMenuViewsTest, AReleaseReportsTheTimeSinceThePressAndNoneWithoutOne)
{
    SetCheats(false);
    CardView& tile = MakeTile(200);
    tile.Display(TileModel(std::nullopt));
    CardMenuView& menu = MakeMenu();
    std::vector<std::string> seen;
    // Makes a callback that records its name, the item and the duration, with -1.0 for an event
    // that has none. The inner lambda copies what, a parameter that is gone once note returns, and
    // refers to seen, which lives as long as the test.
    auto note = [&](const char* what) {
        return [&seen, what](const Game::Elements::CardMenuTypes::EventArgs& e) {
            seen.push_back(fmt::format("{}:{}:{:.1f}", what, static_cast<int>(e.Item), e.Duration.value_or(-1.0f)));
        };
    };
    menu.Display(Engine::Ref<CardView>(&tile), Item::Heal | Item::Select, note("click"), note("down"), note("up"));
    // Lets a full second pass before a release without a press. That release must report 0.0,
    // which shows that time isn't counted from the opening of the menu.
    Frames(10, 0.1f);
    menu.ItemPointerUp(Item::Heal);
    menu.ItemPointerDown(Item::Select);
    // Eight frames of 0.1 s between press and release give the 0.8 expected for Select.
    Frames(8, 0.1f);
    menu.ItemPointerUp(Item::Select);
    Part(menu, "Heal").GetComponent<Engine::Button>()->Click();
    // Heal is 1 and Select is 2. Only a release carries a duration; the press and the click are
    // recorded with -1.0.
    EXPECT_THAT(seen, testing::ElementsAre("up:1:0.0", "down:2:-1.0", "up:2:0.8", "click:1:-1.0"));
}

TEST_F(CardMenuViewsTest, AMemberSlotShowsItsCardOrTheEmptyLookAndReportsBoth)
{
    nlohmann::json node = nlohmann::json::parse(R"({"name": "Member", "components": [{"type": "RectTransform"},
        {"type": "MemberCardView", "settings": {"cardView": {"ref": "CardTile", "component": "CardView"},
            "emptyCardView": {"ref": "Empty"}, "emptyCardViewButton": {"ref": "Empty", "component": "Button"},
            "emptyCardViewText": {"ref": "Empty/T", "component": "Text"}}}],
      "children": [{"name": "Empty", "components": [{"type": "RectTransform"}, {"type": "Image"}, "Button"],
                    "children": [{"name": "T", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
    // The settings refer to this child as CardTile, so the shipped node has to carry that name for
    // the ref to resolve.
    node["children"].push_back(TileNode());
    auto& member = *Build(node.dump()).GetComponent<MemberCardView>();
    std::vector<bool> clicks;
    // The event hands over the displayed member, so an empty slot reports no card and a filled one
    // reports its card.
    auto subscription = member.Clicked().Subscribe([&](MemberCardView&, const MemberCardView::ClickedEventArgs& e) {
        clicks.push_back(e.Member.Card.has_value());
    });
    member.Display(MemberCardView::Model{});
    EXPECT_TRUE(Part(member, "Empty").ActiveSelf());
    EXPECT_FALSE(Part(member, "CardTile").ActiveSelf());
    // The clicks reach the slot by two routes, the button of the empty look here and the tile's
    // own OnClicked below, and both must come out as the one Clicked event.
    Part(member, "Empty").GetComponent<Engine::Button>()->Click();
    member.Display(MemberCardView::Model{TileModel(std::nullopt)});
    EXPECT_FALSE(Part(member, "Empty").ActiveSelf());
    EXPECT_TRUE(Part(member, "CardTile").ActiveSelf());
    member.GetCardView()->OnClicked();
    EXPECT_THAT(clicks, testing::ElementsAre(false, true));
}

TEST_F(CardMenuViewsTest, TheSkillTileShowsWhichUpgradeIconFitsThePlayersResources)
{
    PUser record = FixtureUserRecord();
    // Emptying the first resource takes the player's gold away, so that the cards alone can meet
    // the price.
    record.mutable_resources(0)->set_count(0);
    auto user = MakeUser(std::move(record));
    Game::UserHolder::ReplaceUser(user);
    auto skill = std::make_shared<Game::Skill>(FixtureSkillRecord("oc_fire", 1, 9, 0));
    user->AddSkill(skill);
    const std::string json = R"({"name": "Skill", "components": [{"type": "RectTransform"},
        {"type": "SkillCardScript", "settings": {"avatar": {"ref": "Avatar", "component": "Image"},
            "progressbarFiller": {"ref": "Bar/Filler", "component": "Image"}, "progressbarText": {"ref": "Text", "component": "Text"},
            "progressPanel": {"ref": "Bar", "component": "SimpleProgressbarView"}, "icon": {"ref": "Icon", "component": "Image"},
            "upgrade1Icon": {"ref": "Up1"}, "upgrade2Icon": {"ref": "Up2"}, "glow": {"ref": "Glow", "component": "Image"},
            "levelText": {"ref": "Level", "component": "Text"}, "fullBarText": "#00FF00"}}],
      "children": [
        {"name": "Avatar", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "SimpleProgressbarView", "settings": {"filler": {"ref": "Filler", "component": "Image"}}}],
         "children": [{"name": "Filler", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
        {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Up1", "components": [{"type": "RectTransform"}]}, {"name": "Up2", "components": [{"type": "RectTransform"}]},
        {"name": "Glow", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
    auto& tile = *Build(json).GetComponent<SkillCardScript>();
    // Level 1 to 2 takes 5 cards and 50 gold; the player has no gold.
    tile.Display(SkillCardScript::Model(9, 5, true, 1, "oc_fire", skill));
    EXPECT_EQ(TextOf(tile, "Text"), "9/5");
    EXPECT_TRUE(Part(tile, "Glow").ActiveSelf());
    EXPECT_FALSE(Part(tile, "Up1").ActiveSelf());
    EXPECT_TRUE(Part(tile, "Up2").ActiveSelf());
    // Displays on the same tile, so Up2 and Glow must be switched off again and not just left
    // unset. With 3 of 5 cards neither upgrade icon fits.
    tile.Display(SkillCardScript::Model(3, 5, false, 1, "oc_fire", skill));
    EXPECT_FALSE(Part(tile, "Up1").ActiveSelf());
    EXPECT_FALSE(Part(tile, "Up2").ActiveSelf());
    EXPECT_FALSE(Part(tile, "Glow").ActiveSelf());
    // With nothing required, 0 of 0 counts as a full bar, where a plain division would give NaN.
    EXPECT_EQ(SkillCardScript::Model(0, 0, false, 1, "oc_fire", skill).NormalizedProgress(), 1.0f);
}

} // namespace
} // namespace TestSupport
