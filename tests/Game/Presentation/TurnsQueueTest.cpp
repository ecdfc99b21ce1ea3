/*
 * Checks how the turns panel turns a flat order of characters into entries on screen. A string of
 * letters becomes a fixed turn source, the panel is initialized with it, and the tests read back
 * either the computed groups or the views in use in the panel's pool. The first turn is the one in
 * progress and gets no entry; the rest are merged into runs of the same character. Scrolling,
 * pointer handling and a missing source are checked on the same panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Game/Presentation/Overlay/CharacterTurnsQueuePanel.h"
#include "Game/Utils/Exceptions.h"
#include "OverlayTestSupport.h"

namespace {

using Game::Presentation::CharacterTurnsQueuePanel;
using Game::Presentation::CharacterTurnView;

// A turn order given as it stands.
class FixedTurns final : public Game::Presentation::ITurnsSource {
public:
    // Returns a copy, so later changes to the public field are seen at the next call but never
    // alter a queue already handed out.
    std::vector<std::shared_ptr<const void>> TurnsQueue() const override { return order; }
    std::vector<std::shared_ptr<const void>> order;
};

class TurnsQueueTest : public TestSupport::OverlayTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the panel is made with the base fixture's
        // helper.
        OverlayTest::SetUp();
        panel = &Make<CharacterTurnsQueuePanel>("CharacterTurnsQueuePanel");
    }
    std::shared_ptr<FixedTurns> Order(const std::string& letters)
    {
        auto source = std::make_shared<FixedTurns>();
        // 'A' and 'B' give their characters and any other letter gives the current one, so "cAAB"
        // is current, a, a, b. Equal letters share one pointer, which is what lets them count as
        // the same character.
        for (const char c : letters) source->order.push_back(c == 'A' ? a : c == 'B' ? b : current);
        return source;
    }
    std::vector<CharacterTurnView*> Shown() const
    {
        std::vector<CharacterTurnView*> views;
        // Collects only the views in use, in the pool's order; the tests rely on that being the
        // order of the turns.
        for (const auto& view : panel->itemsPool->InUse()) views.push_back(view.Get());
        return views;
    }

    // The three characters are told apart by pointer alone; the numbers inside are never read.
    std::shared_ptr<const void> current = std::make_shared<int>(0);
    std::shared_ptr<const void> a = std::make_shared<int>(1);
    std::shared_ptr<const void> b = std::make_shared<int>(2);
    CharacterTurnsQueuePanel* panel = nullptr;
};

TEST_F(TurnsQueueTest, RunsAfterTheTurnInProgressBecomeGroups)
{
    struct Case {
        const char* order;
        std::vector<std::pair<char, int>> groups;
    };
    // The first turn is dropped whoever holds it: "AAAA" leaves a group of 3, not 4. Runs are not
    // merged across another character, so in "cAABA" the last A is a group of its own. An order of
    // one turn or none gives no groups.
    const Case cases[] = {
        {"cAABA", {{'A', 2}, {'B', 1}, {'A', 1}}}, {"c", {}}, {"", {}}, {"AAAA", {{'A', 3}}}, {"cBBBBB", {{'B', 5}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        panel->Init(Order(c.order), false);
        const auto groups = panel->GetGroupedTurnsQueue();
        // The sizes must match before the loop, since it indexes both lists by the same number.
        ASSERT_EQ(groups.size(), c.groups.size());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].Character, c.groups[i].first == 'A' ? a : b);
            EXPECT_EQ(groups[i].Turns, c.groups[i].second);
        }
    }
}

TEST_F(TurnsQueueTest, EntriesCountFromTwoAndLaterOnesTakeTheLastBlackoutColour)
{
    // After the leading c the runs are AA, B, AA, BBB and A, which makes five entries.
    panel->Init(Order("cAABAABBBA"), true);
    const std::vector<CharacterTurnView*> views = Shown();
    ASSERT_EQ(views.size(), 5u);
    // A null stands for a run of one, whose counter is hidden instead of showing "x1".
    const char* counts[] = {"x2", nullptr, "x2", "x3", nullptr};
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(views[i]->CurrentModel().Index, static_cast<int>(i));
        EXPECT_EQ(Part(*views[i], "Turns").GetGameObject().ActiveSelf(), counts[i] != nullptr);
        // The text is compared only where the counter is visible; a hidden one may hold anything.
        if (counts[i]) {
            EXPECT_EQ(TextOf(*views[i], "Turns"), counts[i]);
        }
        // The index stops at 2, so entries 2, 3 and 4 share the third colour.
        EXPECT_EQ(views[i]->CurrentModel().AvatarBlackoutColor,
                  panel->avatarBlackoutColors[std::min<std::size_t>(i, 2)]);
        EXPECT_EQ(views[i]->CurrentModel().Avatar, "un_bear.avatars.ui");
    }
}

TEST_F(TurnsQueueTest, ANewQueueScrollsPastTheTopOnceThenStaysAtIt)
{
    panel->Init(Order("cAB"), true);
    // The first request after Init is 3, beyond the 1 that the refresh below asks for, so a new
    // queue and a redrawn one can be told apart.
    EXPECT_FLOAT_EQ(panel->LastScrollRequest(), 3.0f);
    EXPECT_FALSE(panel->CurrentModel()->WithAnimation);
    // The same model is shown again: the count of entries must stay 2 and not grow to 4.
    panel->Refresh(panel->CurrentModel());
    EXPECT_FLOAT_EQ(panel->LastScrollRequest(), 1.0f);
    EXPECT_EQ(Shown().size(), 2u) << "the entries go back to the pool at each refresh";
}

TEST_F(TurnsQueueTest, PressingTintsTheAvatarAndDraggingOffRestoresItWithoutAClick)
{
    panel->Init(Order("cAB"), true);
    CharacterTurnView& view = *Shown().front();
    std::vector<int> clicks;
    auto watch = view.Clicked().Subscribe(
        [&](CharacterTurnView&, const CharacterTurnView::ClickedEventArgs& e) { clicks.push_back(e.CharacterId); });
    Engine::PointerEventData data;
    const auto avatar = [&] { return PartOf<Engine::Image>(view, "Avatar").GetColor(); };

    view.OnPointerDown(data);
    EXPECT_EQ(avatar(), CharacterTurnView::PressedColor);
    // Leaving the view while pressed must restore the colour by itself, as no release follows
    // here.
    view.OnPointerExit(data);
    EXPECT_EQ(avatar(), Engine::Color::White());
    EXPECT_TRUE(clicks.empty());

    // The test calls press, release and click itself, in the order of a full click. Only this
    // second round may report one, so the list holds a single id, 0, for the front entry.
    view.OnPointerDown(data);
    view.OnPointerUp(data);
    view.OnPointerClick(data);
    EXPECT_EQ(avatar(), Engine::Color::White());
    EXPECT_EQ(clicks, std::vector<int>{0});
}

TEST_F(TurnsQueueTest, WithoutATurnSourceTheQueueIsEmptyAndAMissingBattleIsRefused)
{
    // Displayed without any Init, so there is no source to ask; the panel must show nothing and
    // not fail.
    panel->Display(true);
    EXPECT_TRUE(panel->GetGroupedTurnsQueue().empty());
    EXPECT_TRUE(Shown().empty());
    try {
        panel->Init(nullptr, true);
        // Reached only if Init accepts the null, which would otherwise let the test pass without a
        // check.
        ADD_FAILURE();
    } catch (const Game::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "battle");
    }
}

} // namespace
