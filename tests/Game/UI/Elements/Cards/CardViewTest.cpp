/*
 * Checks the card tile built from the shipped CardTile.json against models made from small setups.
 * MakeModel turns a TileSetup into a model and Display hands it to a tile; the state test then
 * runs a frame and reads the tile's named parts back. Two tests call the static width and fraction
 * calculations directly and need no tile. The last three act on a tile that is already displaying:
 * they press the heal button, let the time text run down to zero, and click before and after the
 * events are cleared.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "Engine/UI/RectTransform.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Support/LogCapture.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Game::Elements::CardView;
using Model = Game::CardView::Model;
using Locked = Game::CardView::LockedStateModel;
using Mode = Game::CardView::DisplayOpenPossibleMode;
using BarModel = Game::SimpleProgressbarView::Model;
using Delimiters = Game::ProgressbarDelimiters::Model;

std::string TileJson()
{
    std::ifstream file(ShippedResources() / "UI" / "Elements" / "CardTile.json");
    // The shipped template, as an object node.
    nlohmann::json node = nlohmann::json::parse(file);
    // Build parses its argument as an object node, so this one top-level key is dropped; children
    // and components pass through unchanged.
    node.erase("kind");
    return node.dump();
}

// T is deduced from the argument, so Live(3) holds an int while Live(setup.stars) holds an
// optional that may be empty.
template <class T>
std::shared_ptr<Engine::ReactiveProperty<T>> Live(T value)
{
    return std::make_shared<Engine::ReactiveProperty<T>>(std::move(value));
}

// The defaults give an ability card with two stars, no progress bar and no lock. Cases name just
// the fields they change, and designated initialisers must follow declaration order, so moving a
// field can break them, for example where heal is set before type.
struct TileSetup {
    std::optional<Locked> locked = std::nullopt;
    std::optional<BarModel> progress = std::nullopt;
    std::optional<Delimiters> delimiters = std::nullopt;
    std::optional<int> notifications = std::nullopt;
    bool heal = false;
    PBaseCardType type = PBaseCardType_Ability;
    // Left null, the tile is expected to hide its time part; the state table relies on this in
    // each of its cases.
    Model::TimeToFull timeToFull = nullptr;
    std::optional<int> stars = 2;
};

// The level is fixed at 3 and the kind at "ab_bite". The header check and the click test compare
// against these values, so change them together.
Model MakeModel(const TileSetup& setup)
{
    return Model(
        setup.type, std::string("un_dog"), "ab_bite", 1, "un_dog.avatars.ui", Live(3), Live(setup.stars),
        Live(setup.notifications), setup.locked, setup.progress, setup.delimiters, true, setup.heal, std::nullopt,
        setup.timeToFull, [] { return Game::BaseCard::UpgradeResult(Game::BaseCard::UpgradeResultType::Success); },
        false);
}

class CardViewTest : public ModelElementsTest {
protected:
    CardView& MakeTile() { return *Build(TileJson()).GetComponent<CardView>(); }
    // Reads the part's own flag, not whether its parents are shown: without progress, BottomBg
    // still counts as active although Progress/Bottom is off. A path that does not exist throws in
    // Part instead of reading as inactive.
    static bool Active(CardView& tile, const char* path) { return Part(tile, path).ActiveSelf(); }
};

TEST_F(CardViewTest, TheTileShowsEachStateOfItsModel)
{
    // Some expectations serve two parts: progressShown also fixes LockedBg and Icon/Overlay, which
    // show exactly when the bar does not, and heal also fixes BottomBg, which gives way to the
    // heal button.
    struct Case {
        const char* name;
        TileSetup setup;
        bool progressShown;
        bool header;
        bool lock;
        bool badge;
        bool heal;
        float bottomScale;
        float frameAlpha;
        const char* material;
        bool passive;
    };
    // The cases differ in what overrides what. A lock hides the header even when it is only
    // "nearly" openable, and that state also suppresses a badge of 3. The heal flag counts only
    // below the maximum: at 3 of 5 the button shows and the bottom is scaled to 1.25, while at 5
    // of 5 the same flag changes nothing.
    const Case cases[] = {
        {"NoProgress", {.notifications = 2}, false, true, false, true, false, 1.0f, 0.5f, "", false},
        {"LockedDark",
         {.locked = Locked(std::nullopt, true, true), .progress = BarModel(1, 5, false, "")},
         true,
         false,
         true,
         false,
         false,
         1.0f,
         1.0f,
         "greyscale",
         false},
        {"OpenableHidesTheBadge",
         {.locked = Locked(Mode::Nearly, false, false), .progress = BarModel(1, 5, false, ""), .notifications = 3},
         true,
         false,
         false,
         false,
         false,
         1.0f,
         1.0f,
         "",
         false},
        {"HealBelowMaximum",
         {.progress = BarModel(3, 5, false, ""), .notifications = 1, .heal = true, .type = PBaseCardType_Passive},
         true,
         true,
         false,
         true,
         true,
         1.25f,
         1.0f,
         "",
         true},
        {"NoHealWhenFull",
         {.progress = BarModel(5, 5, false, ""), .heal = true},
         true,
         true,
         false,
         false,
         false,
         1.0f,
         1.0f,
         "",
         false},
    };
    for (const Case& c : cases) {
        CardView& tile = MakeTile();
        tile.Display(MakeModel(c.setup));
        Frame();
        EXPECT_EQ(Active(tile, "Progress/Top"), c.progressShown) << c.name;
        EXPECT_EQ(Active(tile, "Progress/Bottom"), c.progressShown) << c.name;
        EXPECT_EQ(Active(tile, "LockedBg"), !c.progressShown) << c.name;
        EXPECT_EQ(Active(tile, "Icon/Overlay"), !c.progressShown) << c.name;
        EXPECT_EQ(Active(tile, "Header"), c.header) << c.name;
        EXPECT_EQ(Active(tile, "Icon/Lock"), c.lock) << c.name;
        EXPECT_EQ(Active(tile, "Badge"), c.badge) << c.name;
        EXPECT_EQ(Active(tile, "Progress/Bottom/Heal"), c.heal) << c.name;
        EXPECT_EQ(Active(tile, "Progress/Bottom/BottomBg"), !c.heal) << c.name;
        // Exact comparison works here because 1, 1.25 and 0.5 are all represented exactly as
        // floats.
        EXPECT_EQ(Part(tile, "Progress/Bottom").GetTransform().LocalScale().x, c.bottomScale) << c.name;
        EXPECT_EQ(Part(tile, "Frame").GetComponent<Engine::Image>()->GetColor().a, c.frameAlpha) << c.name;
        EXPECT_EQ(Part(tile, "Icon").GetComponent<Engine::Image>()->Material(), c.material) << c.name;
        EXPECT_EQ(Active(tile, "Passive"), c.passive) << c.name;
        EXPECT_FALSE(Active(tile, "Progress/Bottom/Time")) << c.name;
        if (c.header) {
            EXPECT_EQ(TextOf(tile, "Header/Level"), "3") << c.name;
        }
        // The optional may be dereferenced because each case that expects a badge also sets a
        // notification count.
        if (c.badge) {
            EXPECT_EQ(TextOf(tile, "Badge/Text"), std::to_string(*c.setup.notifications)) << c.name;
        }
    }
}

// The full width of 150 stands for five steps, and a count of n ticks takes n + 1 of them: 2 ticks
// give 3 * 30 = 90. Counts are held to the range 0 to 4, so -3 gives 30 and 9 gives 150, and no
// count at all gives the full width.
TEST_F(CardViewTest, TheFillerContainerFollowsTheTickCount)
{
    Engine::GameObject& object =
        Build(R"({"name": "C", "components": [{"type": "RectTransform", "settings": {"sizeDelta": [150, 20]}}]})");
    Engine::GameObject& other =
        Build(R"({"name": "A", "components": [{"type": "RectTransform", "settings": {"sizeDelta": [10, 20]}}]})");
    auto* container = object.GetComponent<Engine::RectTransform>();
    const std::vector<Engine::Ref<Engine::RectTransform>> adjustables{
        Engine::Ref<Engine::RectTransform>(other.GetComponent<Engine::RectTransform>())};
    struct Case {
        std::optional<int> ticks;
        float width;
    };
    // The same container is reused, so the order matters: going from 30 up to 90 and 150 shows
    // that the width comes from the 150 passed in, not from the current size.
    for (const Case& c : {Case{std::nullopt, 150.0f}, Case{0, 30.0f}, Case{2, 90.0f}, Case{4, 150.0f}, Case{9, 150.0f},
                          Case{-3, 30.0f}}) {
        std::optional<Delimiters> delimiters;
        if (c.ticks) delimiters = Delimiters{*c.ticks};
        CardView::RefreshProgressbarExtraElements(container, delimiters, 150.0f, 4.0f, adjustables);
        // The -100 is only a label for the case without a count, kept apart from the real counts
        // such as -3.
        EXPECT_FLOAT_EQ(container->SizeDelta().x, c.width) << c.ticks.value_or(-100);
        EXPECT_FLOAT_EQ(other.GetComponent<Engine::RectTransform>()->SizeDelta().x, c.width + 4.0f);
    }
}

// With d delimiters the bar has d + 1 segments and only filled ones count: 7 of 10 with one
// delimiter is 1.4 of 2 segments, so 1 / 2 = 0.5, and 3 of 10 with four is 1.5 of 5, so 0.2.
// Values outside the bar are clamped without an error. A maximum of zero gives a full bar and -1
// delimiters, which leave no segment, an empty one; both log an error.
TEST_F(CardViewTest, TheSecondBarCountsWholeSegmentsAndStaysWithinTheBar)
{
    struct Case {
        int cur;
        int max;
        int delimiters;
        float fraction;
        bool error;
    };
    const Case cases[] = {
        {7, 10, 1, 0.5f, false},  {10, 10, 1, 1.0f, false}, {3, 10, 4, 0.2f, false}, {25, 10, 1, 1.0f, false},
        {-4, 10, 1, 0.0f, false}, {3, 0, 1, 1.0f, true},    {0, 0, 2, 1.0f, true},   {5, 10, -1, 0.0f, true},
    };
    for (const Case& c : cases) {
        // A capture made for each case keeps an error logged by one case from counting for the
        // next.
        LogCapture log;
        EXPECT_EQ(CardView::SegmentedFraction(c.cur, c.max, c.delimiters), c.fraction) << c.cur << "/" << c.max;
        EXPECT_EQ(!log.Messages(Engine::LogType::Error).empty(), c.error) << c.cur << "/" << c.max;
    }
}

TEST_F(CardViewTest, AReleaseWithoutAPressReportsNoTime)
{
    CardView& tile = MakeTile();
    tile.Display(MakeModel({.progress = BarModel(3, 5, false, ""), .heal = true}));
    std::vector<float> released;
    int downs = 0;
    tile.FillHealButton(
        nullptr, [&](const CardView::HealButtonEventArgs&) { ++downs; },
        [&](const CardView::HealButtonEventArgs& e) { released.push_back(e.ElapsedTime.value_or(-1)); }, nullptr);
    // A second passes with no press, so that a time measured from anywhere but a press would show
    // up as more than zero.
    Frames(10, 0.1f);
    EXPECT_EQ(tile.CalcElapsedTime(), 0.0f);
    // This release has no press before it. It is still reported, with a time of 0; a missing time
    // would have been recorded as -1.
    tile.HealButtonPointerUp();
    tile.HealButtonPointerDown();
    Frames(15, 0.1f);
    EXPECT_NEAR(tile.CalcElapsedTime(), 1.5f, 1e-3f);
    tile.HealButtonPointerUp();
    EXPECT_EQ(tile.CalcElapsedTime(), 0.0f);
    ASSERT_EQ(released.size(), 2u);
    EXPECT_EQ(released[0], 0.0f) << "not the time since start-up";
    EXPECT_NEAR(released[1], 1.5f, 1e-3f);
    EXPECT_EQ(downs, 1);
    // The press is made before the refresh and the release after it, so the release would be
    // recorded if the subscriptions outlived Refresh.
    tile.HealButtonPointerDown();
    tile.Refresh();
    tile.HealButtonPointerUp();
    EXPECT_EQ(released.size(), 2u) << "a refresh ends the heal button's subscriptions";
}

// The text depends on two sources, the current value and the clock. The callback returns whatever
// left holds at the time, so the test moves the countdown by assigning to it.
TEST_F(CardViewTest, TheTimeTextIsWrittenOnceAFrameAndTheTileRefreshesOnceAtZero)
{
    CardView& tile = MakeTile();
    auto cur = Live(1);
    double left = 65.0;
    int calls = 0;
    TileSetup setup{.progress = BarModel(cur, Live(5), nullptr, "")};
    setup.timeToFull = [&](std::optional<int>) {
        ++calls;
        return left;
    };
    tile.Display(MakeModel(setup));
    Frame();
    EXPECT_TRUE(Active(tile, "Progress/Bottom/Time"));
    EXPECT_EQ(TextOf(tile, "Progress/Bottom/Time/T"), "01:05");
    calls = 0;
    // Stops at 4 of 5, so the bar never becomes full and the later refresh can be put down to the
    // time reaching zero.
    for (int i = 2; i <= 4; ++i) cur->SetValue(i);
    left = 30.0;
    Advance(1.0);
    Frame();
    EXPECT_EQ(calls, 1) << "two busy sources, one computation in the frame";
    EXPECT_EQ(TextOf(tile, "Progress/Bottom/Time/T"), "00:30");
    const int refreshes = tile.CurDisplayRefreshCount();
    left = 0.0;
    Advance(1.0);
    // Three frames rather than one, so that a tile refreshing again on each frame at zero would
    // exceed the single refresh allowed.
    Frames(3);
    EXPECT_EQ(tile.CurDisplayRefreshCount(), refreshes + 1);
    EXPECT_FALSE(Active(tile, "Progress/Bottom/Time"));
    EXPECT_FALSE(tile.IsTimeSubscribed());
}

TEST_F(CardViewTest, ClicksCarryTheModelUntilTheEventsAreCleared)
{
    CardView& tile = MakeTile();
    tile.Display(MakeModel({}));
    std::vector<std::string> kinds;
    auto subscription = tile.Clicked().Subscribe(
        [&](CardView&, const CardView::ClickedEventArgs& e) { kinds.push_back(e.Model.Kind); });
    tile.OnClicked();
    tile.ClearEvents();
    // This click comes after ClearEvents and must add nothing, which is why one kind is expected
    // for two clicks.
    tile.OnClicked();
    EXPECT_THAT(kinds, testing::ElementsAre("ab_bite"));
    LogCapture log;
    // A CardView described without any settings must be refused while building, not fail later
    // when it is displayed.
    EXPECT_THROW(Build(R"({"name": "Bad", "components": [{"type": "RectTransform"}, {"type": "CardView"}]})"),
                 Engine::SceneFormatError);
}

} // namespace
} // namespace TestSupport
