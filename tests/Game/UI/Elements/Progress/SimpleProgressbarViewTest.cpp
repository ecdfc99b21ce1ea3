/*
 * Tests the general bar view together with the trail that follows its filler. Display binds a
 * model whose numbers may be live, Refresh draws it again, and AnimateFilling adds a growing
 * amount on top of the model's current value, frame by frame, until something stops it. Hide ends
 * both the following and the filling. Frame lengths are passed in by hand wherever timing matters,
 * so shown values can be computed exactly. The last tests cover missing parts and templates that
 * must not load.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "Engine/Runtime/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Images/ExImage.h"
#include "Game/UI/Elements/Progress/ExtraFiller1.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Support/LogCapture.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Game::CurMaxProgress;
using Game::Elements::ExtraFiller1;
using Game::Elements::SimpleProgressbarView;
using Model = SimpleProgressbarView::Model;
using IntRP = std::shared_ptr<Engine::ReactiveProperty<int>>;

// The template switches the text colour on but names none, so this is the colour the view uses
// when nothing else is set.
constexpr Engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};

// The filler type fills two places, the reference and the component on the child, because the
// reference only resolves when they agree. Passing "Image" gives a bar that loads but whose filler
// is not an ExImage.
std::string BarJson(bool usePercent, const char* fillerType = "ExImage")
{
    return fmt::format(R"({{"name": "Bar", "components": [
        {{"type": "RectTransform", "settings": {{"sizeDelta": [400, 40]}}}},
        {{"type": "SimpleProgressbarView", "settings": {{
            "filler": {{"ref": "Filler", "component": "{1}"}},
            "hasText": true, "text": {{"ref": "Label", "component": "Text"}}, "usePercentForText": {0},
            "useTextColor": true, "hasGlow": true, "glow": {{"ref": "Glow", "component": "Image"}},
            "useCustomUpgradePossibleFillerSprite": true, "customUpgradePossibleFillerSpriteStr": "filler_up.icons.ui",
            "hasExtraFiller1": true, "extraFiller1": {{"ref": "Trail", "component": "ExtraFiller1"}}}}}}],
      "children": [
        {{"name": "Filler", "components": [
            {{"type": "RectTransform", "settings": {{"anchorMin": [0, 0], "anchorMax": [1, 1]}}}},
            {{"type": "{1}", "settings": {{"sprite": "filler.icons.ui"}}}}]}},
        {{"name": "Trail", "components": [
            {{"type": "RectTransform", "settings": {{"anchorMin": [0, 0], "anchorMax": [1, 1]}}}},
            {{"type": "Image"}}, {{"type": "ExtraFiller1", "settings": {{"duration": 1}}}}]}},
        {{"name": "Label", "components": [{{"type": "RectTransform"}}, {{"type": "Text"}}]}},
        {{"name": "Glow", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}}]}}]}})",
                       usePercent ? "true" : "false", fillerType);
}

class SimpleProgressbarViewTest : public ElementsTest {
protected:
    SimpleProgressbarView& MakeBar(bool usePercent = false)
    {
        Engine::GameObject& root = Build(BarJson(usePercent));
        return *root.GetComponent<SimpleProgressbarView>();
    }
    static std::string Text(SimpleProgressbarView& bar) { return TextOf(bar, "Label"); }
    // The filler's left anchor is 0, so the x of its right anchor is the shown fraction itself.
    // The trail is set up the same way and read the same way.
    static float Fill(SimpleProgressbarView& bar)
    {
        return Part(bar, "Filler").GetComponent<Engine::RectTransform>()->AnchorMax().x;
    }
    static float Trail(SimpleProgressbarView& bar)
    {
        return Part(bar, "Trail").GetComponent<Engine::RectTransform>()->AnchorMax().x;
    }
};

TEST_F(SimpleProgressbarViewTest, RefreshShowsNumbersUpgradeLookAndFullMax)
{
    struct Case {
        const char* name;
        int cur;
        int max;
        bool fullMax;
        bool percent;
        const char* overrideSprite;
        const char* text;
        float fill;
        bool glow;
        bool upgradeColour;
        const char* fillerSprite;
    };
    // The fill is clamped while the text is not: 12 of 10 shows "12/10" over a full bar. The
    // full-maximum flag changes only the text and blocks the upgrade look, so 3 of 8 still fills
    // 0.375. In percent mode 1/8 is 12.5, which rounds to the even 12.
    const Case cases[] = {
        {"Half", 5, 10, false, false, "", "5/10", 0.5f, false, false, "filler.icons.ui"},
        {"UpgradePossible", 12, 10, false, false, "", "12/10", 1.0f, true, true, "filler_up.icons.ui"},
        {"FullMaxKeepsTheFraction", 3, 8, true, false, "", "Max", 0.375f, false, false, "filler.icons.ui"},
        {"FullMaxAtTheTop", 10, 10, true, false, "", "Max", 1.0f, false, false, "filler.icons.ui"},
        {"PercentHalvesToEven", 1, 8, false, true, "", "12%", 0.125f, false, false, "filler.icons.ui"},
        {"PercentFullMax", 3, 8, true, true, "", "Max", 0.375f, false, false, "filler.icons.ui"},
        {"ModelSprite", 5, 10, false, false, "second.icons.ui", "5/10", 0.5f, false, false, "second.icons.ui"},
    };
    for (const Case& c : cases) {
        SimpleProgressbarView& bar = MakeBar(c.percent);
        bar.Display(Model(c.cur, c.max, c.fullMax, c.overrideSprite));
        Frames(5);
        EXPECT_EQ(Text(bar), c.text) << c.name;
        EXPECT_EQ(Fill(bar), c.fill) << c.name;
        EXPECT_EQ(Part(bar, "Glow").ActiveSelf(), c.glow) << c.name;
        EXPECT_EQ(Part(bar, "Label").GetComponent<Engine::Text>()->GetColor(),
                  c.upgradeColour ? green : Engine::Color::White())
            << c.name;
        EXPECT_EQ(Shown(*Part(bar, "Filler").GetComponent<Engine::Image>()), c.fillerSprite) << c.name;
        // The trail normally needs its template duration of 1 s to arrive, but a first play has no
        // earlier position to move from.
        EXPECT_FLOAT_EQ(Trail(bar), c.fill) << c.name << ": the trail's first play jumps";
    }
}

TEST_F(SimpleProgressbarViewTest, ALiveModelIsFollowedForOneDisplayOnly)
{
    SimpleProgressbarView& bar = MakeBar();
    IntRP cur = std::make_shared<Engine::ReactiveProperty<int>>(2);
    IntRP max = std::make_shared<Engine::ReactiveProperty<int>>(8);
    auto fullMax = std::make_shared<Engine::ReactiveProperty<bool>>(false);
    bar.Display(Model(cur, max, fullMax, ""));
    EXPECT_EQ(Text(bar), "2/8");
    // The text is checked without a frame in between, so the view must redraw during SetValue.
    cur->SetValue(6);
    EXPECT_EQ(Text(bar), "6/8");
    // Lowering the maximum to 6 makes the current value reach it, which turns the glow on without
    // any change to the count.
    max->SetValue(6);
    EXPECT_EQ(Text(bar), "6/6");
    EXPECT_TRUE(Part(bar, "Glow").ActiveSelf());
    // Hide ends the following but leaves the last text in place, so a later change to 1 must not
    // appear.
    bar.Hide();
    cur->SetValue(1);
    EXPECT_EQ(Text(bar), "6/6");
}

TEST_F(SimpleProgressbarViewTest, FillingPoursWithEachFramesDeltaAndNeverEndsByItself)
{
    SimpleProgressbarView& bar = MakeBar();
    IntRP cur = std::make_shared<Engine::ReactiveProperty<int>>(0);
    // The full-maximum property may be null and then counts as not full.
    bar.Display(Model(cur, std::make_shared<Engine::ReactiveProperty<int>>(10), nullptr, ""));
    // This frame sets the delta that the immediate first step uses: 10 per second times 0.1 s is
    // 1.
    Frame(0.1f);
    std::vector<int> ticks;
    bar.AnimateFilling(10.0f, nullptr, true, [&](const CurMaxProgress& shown) { ticks.push_back(shown.Cur()); });
    EXPECT_THAT(ticks, testing::ElementsAre(1)) << "one step at once with this frame's delta";
    // The poured amount is kept as a fraction and rounded only for display. From 1 it goes to 1.5,
    // 4, 6, 7.5 and 10, shown as 2, 4, 6, 8 and 10. Rounding at each step instead would let the
    // error build up.
    for (float delta : {0.05f, 0.25f, 0.2f, 0.15f, 0.25f}) Frame(delta);
    EXPECT_THAT(ticks, testing::ElementsAre(1, 2, 4, 6, 8, 10));
    EXPECT_EQ(Text(bar), "10/10");
    // The pour has reached 10 and this frame adds 1, so the shown value is 3 + 11 = 14. The number
    // may pass the maximum, but the fill stays at 1.
    cur->SetValue(3);
    Frame(0.1f);
    EXPECT_EQ(ticks.back(), 14) << "the base stays live and the shown value goes past the maximum";
    EXPECT_EQ(Fill(bar), 1.0f);
    EXPECT_TRUE(bar.IsAnimatingFilling());

    // A new speed keeps the amount poured so far. Each frame now takes away 40 * 0.25 = 10, so 14
    // becomes 4 and then -6, while the fill stops at 0.
    bar.SetAnimateFillingSpeed(-40.0f);
    Frame(0.25f);
    EXPECT_EQ(ticks.back(), 4);
    Frame(0.25f);
    EXPECT_EQ(ticks.back(), -6);
    EXPECT_EQ(Fill(bar), 0.0f);

    // Refresh drops the poured amount and the speed along with the animation, so the text is back
    // at the model's own 3/10.
    bar.Refresh();
    EXPECT_FALSE(bar.IsAnimatingFilling());
    EXPECT_EQ(bar.AnimateFillingSpeed(), 0.0f);
    EXPECT_EQ(Text(bar), "3/10");
    const std::size_t before = ticks.size();
    Frames(3);
    EXPECT_EQ(ticks.size(), before);
}

TEST_F(SimpleProgressbarViewTest, FillingStopsWithHideDisableAndDestruction)
{
    for (int way = 0; way < 3; ++way) {
        SimpleProgressbarView& bar = MakeBar();
        bar.Display(Model(0, 10, false, ""));
        int ticks = 0;
        // With false as third argument the first step waits for the next frame, so one frame makes
        // exactly one tick. The test above passes true and gets a tick before any frame.
        bar.AnimateFilling(10.0f, nullptr, false, [&](const CurMaxProgress&) { ++ticks; });
        Frame();
        ASSERT_EQ(ticks, 1) << way;
        if (way == 0) bar.Hide();
        if (way == 1) bar.GetGameObject().SetActive(false);
        // A destruction waits for the end of the frame, whose step still belongs to a live bar.
        if (way == 2) Engine::Object::Destroy(&bar.GetGameObject());
        Frame();
        const int settled = ticks;
        // Hiding and disabling stop the steps at once, so the count stays at 1. Destruction lets
        // one more step through, which makes it 2.
        EXPECT_EQ(settled, way == 2 ? 2 : 1) << way;
        Frames(3);
        EXPECT_EQ(ticks, settled) << way;
    }
    LogCapture log;
    SimpleProgressbarView& bar = MakeBar();
    // This bar was never given a model, so there is no base value to add to and the animation must
    // not start.
    bar.AnimateFilling(10.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because no model"));
    EXPECT_FALSE(bar.IsAnimatingFilling());
}

TEST_F(SimpleProgressbarViewTest, TheTrailJumpsFirstThenMovesFromWhereItStands)
{
    SimpleProgressbarView& bar = MakeBar();
    auto* trail = Part(bar, "Trail").GetComponent<ExtraFiller1>();
    trail->Play(0.4f);
    EXPECT_EQ(Trail(bar), 0.4f);
    Frame();
    trail->Play(0.9f);
    // The trail moves from 0.4 to 0.9 in 1 s, so it stands near 0.65 after 0.5 s. One frame covers
    // 0.05, and the tolerance allows for being one frame early or late.
    Frames(5, 0.1f);
    EXPECT_NEAR(Trail(bar), 0.65f, 0.051f);
    // Overtaken: the first play's end (at 1 s) must not stop the second.
    const float standing = Trail(bar);
    // The second argument replaces the template's duration for this play, and the start is
    // wherever the trail stands now, so it does not jump.
    trail->Play(0.2f, 2.0f);
    EXPECT_EQ(trail->From(), standing);
    // These 0.8 s come on top of the 0.5 s before, so 1.3 s have passed since the overtaken play
    // began and its end lies behind. The new play still has 1.2 s to go, which the next 15 frames
    // cover.
    Frames(8, 0.1f);
    EXPECT_TRUE(trail->IsPlaying());
    Frames(15, 0.1f);
    EXPECT_FALSE(trail->IsPlaying());
    EXPECT_EQ(Trail(bar), 0.2f);
    // Passing true also forgets the position, so the next play counts as a first one.
    trail->Stop(true);
    trail->Play(0.7f);
    EXPECT_EQ(Trail(bar), 0.7f) << "after a clearing stop the next play jumps";
}

TEST_F(SimpleProgressbarViewTest, MissingPartsAreLoggedAndChangeNothing)
{
    LogCapture log;
    // The method is static and takes its filler as an argument, so it must cope with null by
    // itself, with a log entry in place of a crash.
    SimpleProgressbarView::RefreshProgressbar(0.5f, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "stop because filler null or destroyed"));

    SimpleProgressbarView& bar = MakeBar();
    // Immediate destruction is needed because no frame runs before SetText, and a deferred one
    // would leave the label alive for that call.
    Engine::Object::DestroyImmediate(&Part(bar, "Label"));
    bar.SetText("x");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "stop because null text, this=Bar"));

    Engine::GameObject& plain = Build(BarJson(false, "Image"));
    auto* view = plain.GetComponent<SimpleProgressbarView>();
    // Only a warning is expected. The plain Image still takes part, as its sprite is picked up as
    // the default one.
    view->Display(Model(1, 2, false, ""));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Need ExImage for filler=Filler \n filler hierarchy=Filler"));
    EXPECT_EQ(view->DefaultFillerSprite(), "filler.icons.ui");
}

TEST_F(SimpleProgressbarViewTest, TemplatesNeedTheFillerAndTheReferencesOfTheirFlags)
{
    struct Case {
        const char* name;
        const char* settings;
        const char* place;
    };
    // Each row names the text that the error must contain. A flag such as hasText makes the
    // matching reference required, and a misspelt setting is refused rather than ignored.
    const Case cases[] = {
        {"NoFiller", R"({})", "settings.filler"},
        {"TextFlagWithoutText", R"({"filler": {"ref": ".", "component": "Image"}, "hasText": true})", "settings.text"},
        {"GlowFlagWithoutGlow", R"({"filler": {"ref": ".", "component": "Image"}, "hasGlow": true})", "settings.glow"},
        {"UnknownSetting", R"({"filler": {"ref": ".", "component": "Image"}, "hasTxt": true})", "hasTxt"},
    };
    for (const Case& c : cases) {
        try {
            Build(fmt::format(R"({{"name": "Bad", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}},
                {{"type": "SimpleProgressbarView", "settings": {0}}}]}})",
                              c.settings));
            // Reached only when the template loads without an exception. The failure is recorded
            // and not thrown, so the handler below cannot swallow it.
            ADD_FAILURE() << c.name << " loads";
        } catch (const Engine::SceneFormatError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.place)) << c.name;
        }
    }
    // The counterpart to the refused templates: a filler alone is enough when no flag is set. It
    // also shows that the common part of those templates is not what makes them fail.
    EXPECT_NO_THROW(Build(R"({"name": "Good", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "SimpleProgressbarView", "settings": {"filler": {"ref": ".", "component": "Image"}}}]})"));
}

} // namespace
} // namespace TestSupport
