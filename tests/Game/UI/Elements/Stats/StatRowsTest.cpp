/*
 * Checks three kinds of stat rows: a four-number row that can fold, a titled stat that follows a
 * property, and a state with an optional count. Each is built from JSON, shown through Display
 * with a model, and read back through its text, colour, scale and active children. Several tests
 * display twice on one row, since anything left from the earlier model, such as a pending fold or
 * a hidden delimiter, has to be cleared.
 */
#include <gmock/gmock.h>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/UI/Elements/Stats/CharacterInfoDialogRows.h"
#include "Game/UI/Elements/Stats/StatItem.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Engine::Color;
using Game::Elements::CharacterInfoDialogStateView;
using Game::Elements::CharacterInfoDialogStatView;
using Game::Elements::StatItem;

// Makes the JSON of one text child, so the scenes below can join as many labels as they need. The
// caller supplies the commas between them.
std::string Label(const char* name)
{
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
}

const std::string rowJson = R"({"name": "Row", "components": [{"type": "RectTransform"},
    {"type": "StatItem", "settings": {"value1Text": {"ref": "V1", "component": "Text"},
        "value2Text": {"ref": "V2", "component": "Text"}, "value3Text": {"ref": "V3", "component": "Text"},
        "value4Text": {"ref": "V4", "component": "Text"},
        "defaultTextSettings": {"color": "#FFFFFF", "fontSize": 30},
        "highlightedTextSettings": {"color": "#FFD700", "fontSize": 40}}}],
  "children": [)" + Label("V1") +
                            "," + Label("V2") + "," + Label("V3") + "," + Label("V4") + "]}";

class StatRowsTest : public ElementsTest {
protected:
    StatItem& MakeRow() { return *Build(rowJson).GetComponent<StatItem>(); }
    static float ScaleY(const Engine::Component& c) { return c.GetGameObject().GetTransform().LocalScale().y; }
};

TEST_F(StatRowsTest, ARowDrawsEachNumberInItsStyleAndEndsUnfolded)
{
    StatItem& row = MakeRow();
    // The row starts folded flat, with odd x and z scales. Display must set only y back to 1, so
    // the end scale is 2, 1, 3.
    row.GetGameObject().GetTransform().SetLocalScale({2, 0, 3});
    // Each pair is a number and whether it is highlighted; the flags in labels below repeat these
    // in the same order. A zero is drawn as "0" and not left blank.
    row.Display(StatItem::Model({120, true}, {7, false}, {0, false}, {3, true}));
    const std::pair<const char*, bool> labels[] = {{"V1", true}, {"V2", false}, {"V3", false}, {"V4", true}};
    const char* texts[] = {"120", "7", "0", "3"};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto* text = Part(row, labels[i].first).GetComponent<Engine::Text>();
        EXPECT_EQ(text->GetText(), texts[i]);
        // ToHex adds the alpha, so the "#FFD700" of the settings comes back as "#FFD700FF".
        EXPECT_EQ(text->GetColor().ToHex(), labels[i].second ? "#FFD700FF" : "#FFFFFFFF") << labels[i].first;
        EXPECT_EQ(text->FontSizeMax(), labels[i].second ? 40.0f : 30.0f) << labels[i].first;
    }
    EXPECT_EQ(row.GetGameObject().GetTransform().LocalScale(), (Engine::Vector3{2, 1, 3}));
}

TEST_F(StatRowsTest, FoldingWaitsItsDelayThenShrinksAndANewFoldReplacesThePendingOne)
{
    StatItem& row = MakeRow();
    row.Display(StatItem::Model({1, false}, {2, false}, {3, false}, {4, false}));
    // The fold waits 0.1 seconds and then shrinks for 0.1. At about 0.02 seconds a frame, 4 frames
    // (0.08) are still in the delay, 7 (0.14) are partway through the shrink, and 12 (0.24) are
    // past its end.
    row.RefreshScale(false, 0.1f, 0.1f);
    Frames(4);
    EXPECT_FLOAT_EQ(ScaleY(row), 1.0f) << "still in its delay";
    Frames(3);
    EXPECT_GT(ScaleY(row), 0.0f);
    EXPECT_LT(ScaleY(row), 1.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(ScaleY(row), 0.0f);

    row.RefreshScale(true, 0.1f, 0.1f);
    Frames(2);
    // Comes about 0.04 seconds into the unfold's delay, with no delay or duration of its own. The
    // 12 frames after it would be enough for the unfold to finish, so a scale of 0 shows that it
    // never ran.
    row.RefreshScale(false, 0.0f, 0.0f);
    Frames(12);
    EXPECT_FLOAT_EQ(ScaleY(row), 0.0f) << "the pending unfold was cancelled";
    EXPECT_THROW(MakeRow().Display(), Game::NotImplementedException) << "a row is never shown without a model";
}

const std::string statJson = R"({"name": "Stat", "components": [{"type": "RectTransform"},
    {"type": "CharacterInfoDialogStatView", "settings": {"titleText": {"ref": "Title", "component": "Text"},
        "valueText": {"ref": "Value", "component": "Text"}, "defaultValueColor": "#FFFFFF",
        "increasedValueColor": "#00FF00", "decreasedValueColor": "#FF0000"}}],
  "children": [)" + Label("Title") +
                             "," + Label("Value") + "]}";

TEST_F(StatRowsTest, AStatFollowsItsValueInTheColourOfItsChange)
{
    using Kind = CharacterInfoDialogStatView::ModifiedValueType;
    const std::pair<std::optional<Kind>, const char*> cases[] = {
        {std::nullopt, "#FFFFFFFF"}, {Kind::Increased, "#00FF00FF"}, {Kind::Decreased, "#FF0000FF"}};
    auto& stat = *Build(statJson).GetComponent<CharacterInfoDialogStatView>();
    auto value = std::make_shared<Engine::ReactiveProperty<int>>(12);
    // One row and one property serve all three cases, so each Display also has to replace the
    // colour of the case before. No kind at all gives the default colour.
    for (const auto& [kind, colour] : cases) {
        stat.Display(std::make_shared<CharacterInfoDialogStatView::Model>("strength", value, kind));
        EXPECT_EQ(TextOf(stat, "Title"), "Strength");
        EXPECT_EQ(TextOf(stat, "Value"), "12");
        EXPECT_EQ(Part(stat, "Value").GetComponent<Engine::Text>()->GetColor().ToHex(), colour);
    }
    value->SetValue(15);
    EXPECT_EQ(TextOf(stat, "Value"), "15");
    // A kind outside the known ones is refused with an exception and does not fall back to the
    // default colour.
    EXPECT_THROW(stat.Display(std::make_shared<CharacterInfoDialogStatView::Model>("x", value, static_cast<Kind>(7))),
                 Game::ArgumentOutOfRangeException);
    // Hide has to end the subscription: the property goes to 20, but the label keeps the 15 it
    // last showed.
    stat.Hide();
    value->SetValue(20);
    EXPECT_EQ(TextOf(stat, "Value"), "15") << "a hidden row follows nothing";
}

// The count's text sits inside its own container, so switching off Count hides the number with
// everything around it.
const std::string stateJson = R"({"name": "State", "components": [{"type": "RectTransform"},
    {"type": "CharacterInfoDialogStateView", "settings": {"nameText": {"ref": "Name", "component": "Text"},
        "icon": {"ref": "Icon", "component": "Image"}, "countTextContainer": {"ref": "Count"},
        "countText": {"ref": "Count/Text", "component": "Text"},
        "descriptionText": {"ref": "Desc", "component": "Text"}, "statsText": {"ref": "Stats", "component": "Text"},
        "delimiter": {"ref": "Line", "component": "Image"}}}],
  "children": [)" + Label("Name") +
                              "," + Label("Desc") + "," + Label("Stats") +
                              R"(, {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Line", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Count", "components": [{"type": "RectTransform"}], "children": [)" +
                              Label("Text") + "]}]}";

TEST_F(StatRowsTest, AStateShowsItsCountOnlyWhenItHasOne)
{
    using Model = CharacterInfoDialogStateView::Model;
    auto& state = *Build(stateJson).GetComponent<CharacterInfoDialogStateView>();
    state.Display(std::make_shared<Model>("poison", 3, "hurts", "-5 hp", Color{0, 1, 0, 1}));
    EXPECT_EQ(TextOf(state, "Name"), "Poison");
    // The model's colour paints the name: 0, 1, 0, 1 is full green.
    EXPECT_EQ(Part(state, "Name").GetComponent<Engine::Text>()->GetColor().ToHex(), "#00FF00FF");
    EXPECT_TRUE(Part(state, "Count").ActiveSelf());
    EXPECT_EQ(TextOf(state, "Count/Text"), "3");
    EXPECT_EQ(TextOf(state, "Desc"), "Hurts");
    EXPECT_EQ(TextOf(state, "Stats"), "-5 hp");
    // Hiding the delimiter lasts only until the next Display, so a caller that wants it hidden has
    // to ask again each time.
    state.HideDelimiter();
    EXPECT_FALSE(Part(state, "Line").ActiveSelf());

    LogCapture log;
    // No count switches the container off, though the display before it had it on; the empty
    // description and stats are accepted.
    state.Display(std::make_shared<Model>("stun", std::nullopt, "", "", Color::White()));
    Frames(2);
    EXPECT_FALSE(Part(state, "Count").ActiveSelf());
    EXPECT_TRUE(Part(state, "Line").ActiveSelf()) << "each display shows the delimiter again";
    EXPECT_EQ(Game::GlobalUIConstants::GetStateIconName("stun"), "stun.states.ui");
    EXPECT_EQ(Model("a", 2, "d", "s", Color::White()).ToString(),
              "[Model: Kind=a, Count=2, Description=d, Stats=s, Color=#FFFFFFFF]");
    // The kind is the one text that may not be empty: the same empty description and stats passed
    // above with "stun".
    EXPECT_THROW(state.Display(std::make_shared<Model>("", std::nullopt, "", "", Color::White())),
                 Game::ArgumentException);
}

} // namespace
} // namespace TestSupport
