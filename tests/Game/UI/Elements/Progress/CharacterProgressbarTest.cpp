/*
 * Drives a segmented bar, built from a JSON template, through models that hold observable
 * integers. Init binds a model to the bar, a later SetValue on one of the integers moves the
 * anchors during that same call, and Clear or the bar's destruction ends the link. The fixture
 * builds a bar for each request, gives the models one fixed skin and reads results from the bar's
 * own child references. Segments are child objects that are replaced on a new Init, and the old
 * ones leave the hierarchy only at a frame's end, so some checks need a Frame first.
 */
#include <gmock/gmock.h>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Elements/Progress/CharacterProgressbar.h"
#include "Support/LogCapture.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Game::Elements::CharacterProgressbar;
using Property = Engine::ReactiveProperty<int>;

// The root is 1000 units wide and Items stretches over it, so segment widths can be worked out by
// hand. The layout controls child width without forcing expansion, which leaves the flexible
// weights of the segments to decide how the 1000 units are shared.
constexpr const char* barJson = R"({"name": "Bar", "components": [{"type": "RectTransform",
        "settings": {"sizeDelta": [1000, 20]}}, {"type": "Image"},
    {"type": "CharacterProgressbar", "settings": {"background": {"ref": ".", "component": "Image"},
        "barMask": {"ref": "Mask", "component": "RectTransform"},
        "barBackground": {"ref": "Mask/Fill", "component": "Image"},
        "extraFiller": {"ref": "Mask/Extra", "component": "RectTransform"},
        "barItems": {"ref": "Items", "component": "RectTransform"}, "separatorWidth": 4}}],
  "children": [
    {"name": "Mask", "components": [{"type": "RectTransform"}], "children": [
        {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Extra", "components": [{"type": "RectTransform"}]}]},
    {"name": "Items", "components": [{"type": "RectTransform", "settings": {"anchorMin": [0, 0], "anchorMax": [1, 1],
        "sizeDelta": [0, 0]}}, {"type": "HorizontalLayout", "settings": {"childForceExpandWidth": false,
        "childControlWidth": true}}]}]})";

class CharacterProgressbarTest : public ElementsTest {
protected:
    CharacterProgressbar& MakeBar() { return *Build(barJson).GetComponent<CharacterProgressbar>(); }
    // The defaults describe a plain bar without segments. The extra property may be null, which
    // stands for a bar with no extra part.
    static CharacterProgressbar::Model Model(const std::shared_ptr<Property>& cur, std::shared_ptr<Property> extra,
                                             int max, int segment = 0, bool bars = false)
    {
        return CharacterProgressbar::Model(cur, std::move(extra), max, segment, bars,
                                           Game::CharacterProgressbarSkin{"first.icons.ui", "second.icons.ui"});
    }
    // The shown segments (those that are still active) with their weights.
    static std::vector<float> Segments(CharacterProgressbar& bar)
    {
        std::vector<float> weights;
        Engine::Transform& items = bar.barItems->GetGameObject().GetTransform();
        for (std::size_t i = 0; i < items.ChildCount(); ++i) {
            Engine::GameObject& item = items.GetChild(i)->GetGameObject();
            // Segments of an earlier model can still be children until the frame ends, so counting
            // inactive ones would mix two models.
            if (!item.ActiveSelf()) continue;
            EXPECT_EQ(item.Name(), CharacterProgressbar::BarItemName);
            weights.push_back(item.GetComponent<Engine::LayoutElement>()->FlexibleWidth());
        }
        return weights;
    }
    static Engine::Vector2 MaskMax(CharacterProgressbar& bar) { return bar.barMask->AnchorMax(); }
    static Engine::Vector2 ExtraMin(CharacterProgressbar& bar) { return bar.extraFiller->AnchorMin(); }
};

TEST_F(CharacterProgressbarTest, TheMaskFollowsTheValueAndTheExtraPartEndsAtItsEdge)
{
    auto& bar = MakeBar();
    auto health = std::make_shared<Property>(300);
    auto armour = std::make_shared<Property>(100);
    bar.Init(Model(health, armour, 1000));
    Frames(2);
    // The mask's right anchor is 300/1000 = 0.3. The extra part is 100/1000 = 0.1 long and ends at
    // that edge, so it starts at 0.3 - 0.1 = 0.2.
    EXPECT_FLOAT_EQ(MaskMax(bar).x, 0.3f);
    EXPECT_FLOAT_EQ(MaskMax(bar).y, 1.0f);
    EXPECT_FLOAT_EQ(ExtraMin(bar).x, 0.2f);
    EXPECT_TRUE(bar.extraFiller->GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown(*bar.background), "first.icons.ui");
    EXPECT_EQ(Shown(*bar.barBackground), "second.icons.ui");
    // No frame runs between the change and the check, so the bar has to react inside SetValue. The
    // start becomes 0.3 - 0.4 = -0.1 and is not clamped to zero.
    armour->SetValue(400);
    EXPECT_FLOAT_EQ(ExtraMin(bar).x, -0.1f) << "more armour than health starts before the bar";
    health->SetValue(500);
    EXPECT_FLOAT_EQ(MaskMax(bar).x, 0.5f);

    // Init is called again without Clear, so it has to drop the armour subscription of the former
    // model by itself.
    bar.Init(Model(health, nullptr, 1000));
    EXPECT_FALSE(bar.extraFiller->GetGameObject().ActiveSelf());
    EXPECT_FALSE(armour->HasObservers()) << "only the current value is followed";
}

TEST_F(CharacterProgressbarTest, SegmentsCutTheMaximumIntoUnitsWithASeparatorEach)
{
    struct Case {
        int max, size;
        std::vector<float> weights;
    };
    // Each weight is the number of units the segment covers, and the last one takes the remainder:
    // 1000 by 300 gives three of 300 and one of 100. An exact division such as 200 by 100 adds no
    // empty segment, and a maximum below the size gives one short segment.
    const Case cases[] = {
        {1000, 300, {300, 300, 300, 100}}, {250, 100, {100, 100, 50}}, {200, 100, {100, 100}}, {50, 100, {50}}};
    auto& bar = MakeBar();
    auto health = std::make_shared<Property>(10);
    // One bar serves all rounds with no frame between them, so each Init must also retire the
    // segments of the round before.
    for (const Case& c : cases) {
        bar.Init(Model(health, nullptr, c.max, c.size, true));
        EXPECT_EQ(Segments(bar), c.weights) << c.max << "/" << c.size;
    }
    // The last child is taken because leftovers of earlier rounds may stand before it. The final
    // round, 50 by 100, made just one segment, so this is that one.
    Engine::Transform& first = *bar.barItems->GetGameObject().GetTransform().GetChild(
        bar.barItems->GetGameObject().GetTransform().ChildCount() - 1);
    Engine::Transform* separator = first.Find(CharacterProgressbar::BarItemSeparatorName);
    ASSERT_NE(separator, nullptr);
    auto* line = separator->GetGameObject().GetComponent<Engine::RectTransform>();
    // Both anchors have x = 1, which pins the line to the segment's right edge, and y runs from 0
    // to 1 for full height. The size then adds only the width, the 4 set as separatorWidth in the
    // template.
    EXPECT_EQ(line->AnchorMin(), (Engine::Vector2{1, 0}));
    EXPECT_EQ(line->AnchorMax(), (Engine::Vector2{1, 1}));
    EXPECT_EQ(line->SizeDelta(), (Engine::Vector2{4, 0}));
    EXPECT_FLOAT_EQ(separator->GetGameObject().GetComponent<Engine::Image>()->GetColor().a, 80.0f / 255.0f);

    bar.Init(Model(health, nullptr, 1000));
    EXPECT_TRUE(Segments(bar).empty()) << "a model without segments leaves none of the earlier ones";
}

TEST_F(CharacterProgressbarTest, NewSegmentsAreLaidOutWithoutTheOldOnes)
{
    auto& bar = MakeBar();
    auto health = std::make_shared<Property>(10);
    // Four segments are laid out first and then replaced by two, so stale children would show in
    // the widths.
    bar.Init(Model(health, nullptr, 400, 100, true));
    Frame();
    bar.Init(Model(health, nullptr, 200, 100, true));
    Frame();
    Engine::Transform& items = bar.barItems->GetGameObject().GetTransform();
    // This has to be an assertion that stops the test, because the loop below reads children 0 and
    // 1.
    ASSERT_EQ(items.ChildCount(), 2u) << "the old segments are gone by the frame's end";
    // Two weights of 100 share 1000 units, so each gets 500. If the four old segments still took
    // part, each would get only about 167.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_FLOAT_EQ(items.GetChild(i)->GetGameObject().GetComponent<Engine::RectTransform>()->GetRect().width,
                        500.0f);
}

TEST_F(CharacterProgressbarTest, ClearForgetsTheModelAndAnEmptyBarStaysAsItIs)
{
    auto& bar = MakeBar();
    // The anchor is set by hand to a value no model produced, which shows that Clear without a
    // model leaves the mask alone.
    bar.barMask->SetAnchorMax({0.8f, 1.0f});
    bar.Clear();
    EXPECT_FLOAT_EQ(MaskMax(bar).x, 0.8f);
    auto health = std::make_shared<Property>(300);
    bar.Init(Model(health, nullptr, 1000, 100, true));
    // With a model bound, Clear puts the mask at 0.5, neither at zero nor at the 0.3 the model had
    // given.
    bar.Clear();
    EXPECT_FALSE(bar.CurrentModel().has_value());
    EXPECT_FLOAT_EQ(MaskMax(bar).x, 0.5f);
    EXPECT_TRUE(Segments(bar).empty());
    // A subscription that survived Clear would move the mask to 0.9 here.
    health->SetValue(900);
    EXPECT_FLOAT_EQ(MaskMax(bar).x, 0.5f);
}

TEST_F(CharacterProgressbarTest, ANonPositiveMaximumOrSegmentIsRefusedWithAnError)
{
    auto& bar = MakeBar();
    auto health = std::make_shared<Property>(300);
    // The first two pairs have a bad maximum, the last two a good maximum with a bad segment size.
    const std::pair<int, int> cases[] = {{0, 100}, {-5, 100}, {1000, 0}, {1000, -3}};
    for (const auto& [max, size] : cases) {
        // A new capture for each round lets the count prove exactly one error per refused model.
        LogCapture log;
        bar.Init(Model(health, std::make_shared<Property>(50), max, size, true));
        EXPECT_TRUE(Segments(bar).empty()) << max << "/" << size;
        EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u) << max << "/" << size;
        // A fraction of a non-positive maximum has no meaning, so both anchors must rest at 0. For
        // a bad segment size only the missing segments and the error are checked.
        if (max <= 0) {
            EXPECT_FLOAT_EQ(MaskMax(bar).x, 0.0f) << max;
            EXPECT_FLOAT_EQ(ExtraMin(bar).x, 0.0f) << max;
        }
    }
}

TEST_F(CharacterProgressbarTest, EachBarEndsItsOwnSubscriptionsEvenOverCopiesOfOneModel)
{
    auto& first = MakeBar();
    auto& second = MakeBar();
    auto health = std::make_shared<Property>(300);
    // Both bars are initialised from this one object and observe the same health property, so a
    // subscription kept in shared model state would be ended for both by the first Clear.
    const CharacterProgressbar::Model model = Model(health, nullptr, 1000);
    first.Init(model);
    second.Init(model);
    first.Clear();
    health->SetValue(600);
    EXPECT_FLOAT_EQ(MaskMax(second).x, 0.6f) << "clearing one bar leaves the other following";
    // Destruction takes effect at the end of the frame, so the observers can be checked only after
    // Frame. The first bar was cleared earlier, which leaves this one as the last follower.
    Engine::Object::Destroy(&second.GetGameObject());
    Frame();
    EXPECT_FALSE(health->HasObservers()) << "a destroyed bar follows nothing";
}

} // namespace
} // namespace TestSupport
