/*
 * Drives a text field with queued taps, keys and typed text, and checks what it holds, shows and
 * reports. The fixture loads a small scene from JSON, and its input helpers queue an event and
 * then run frames, so an expectation may directly follow a helper call. Two listeners attached
 * after loading record values in order, one list for changes and one for finished edits. A test
 * has to call LoadField before it touches the field, whose pointer is null until then.
 */
#include <gmock/gmock.h>

#include "Engine/Input/Input.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/UiTestSupport.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Engine::Key;
using Engine::TextField;
using Engine::Vector2;
using ::testing::ElementsAre;

// A field of 400x200 in the middle of the screen, its label and placeholder in a viewport filling it, a caret
// and a scrollbar; a button-sized image far from it to press elsewhere.
class TextFieldTest : public UiTest {
protected:
    // The field is centred on a 1080x1920 screen, so its middle is (540, 960).
    static constexpr Vector2 onField{540, 960};
    // The middle of the other image: offset (-440, -860) from the centre gives 540 - 440 = 100 and
    // 960 - 860 = 100.
    static constexpr Vector2 elsewhere{100, 100};

    // Both arguments are pasted into the JSON as they stand. The extra text lands inside the
    // field's settings, straight after the scrollbar entry, so it has to begin with a comma when
    // it is not empty.
    void LoadField(const std::string& lineType = "singleLine", const std::string& extra = "")
    {
        LoadUi(R"([{"name": "Events", "components": ["EventSystem", "InputModule"]},
            {"name": "Ui", "components": ["Canvas", "CanvasRaycaster"], "children": [
              {"name": "Other", "components": [)" +
               RectAt(-440, -860, 100, 100) + R"(, "Image"]},
              {"name": "Field", "components": [)" +
               RectAt(0, 0, 400, 200) + R"(, "Image",
                {"type": "TextField", "settings": {"lineType": ")" +
               lineType + R"(", "textComponent": {"ref": "Viewport/Text", "component": "Text"},
                  "placeholder": {"ref": "Viewport/Placeholder", "component": "Text"},
                  "caret": {"ref": "Caret", "component": "Image"},
                  "verticalScrollbar": {"ref": "Scrollbar", "component": "Slider"})" +
               extra + R"(}}],
               "children": [
                {"name": "Viewport", "components": [)" +
               stretch + R"(, "RectMask"], "children": [
                  {"name": "Text", "components": [)" +
               stretch + R"(, "Text"]},
                  {"name": "Placeholder", "components": [)" +
               stretch + R"(, {"type": "Text", "settings": {"text": "Enter e-mail"}}]}]},
                {"name": "Caret", "components": [)" +
               RectAt(0, 0, 4, 40) + R"(, "Image"]},
                {"name": "Scrollbar", "components": [)" +
               RectAt(210, 0, 20, 200) + R"(, {"type": "Slider", "settings": {"direction": "topToBottom"}}]}]}]}])");
        // The listeners are added after this frame, so a text that comes from the content leaves
        // no entry in the recorded changes.
        Frame();
        field = Get<TextField>("Ui/Field");
        field->OnValueChanged().AddListener([this](std::string value) { changes.push_back(std::move(value)); });
        field->OnEndEdit().AddListener([this](std::string value) { ended.push_back(std::move(value)); });
    }
    Engine::InputQueue& Queue() { return Engine::Input::Queue(); }
    // A tap and a key press are given two frames, typed text one; the tests rely on the effect
    // being there on return.
    void Tap(Vector2 at)
    {
        Queue().Tap(0, at);
        Frame();
        Frame();
    }
    void Type(const std::string& typed)
    {
        Queue().Text(typed);
        Frame();
    }
    void Press(Key key)
    {
        Queue().Press(key);
        Frame();
        Frame();
    }
    Engine::Text* Label() { return Get<Engine::Text>("Ui/Field/Viewport/Text"); }
    Engine::Text* Hint() { return Get<Engine::Text>("Ui/Field/Viewport/Placeholder"); }

    // Set by LoadField, which also adds the listeners that fill the two lists below.
    TextField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(TextFieldTest, ATapFocusesItAndItTakesTypedTextAndBackspaceUntilAPressElsewhere)
{
    LoadField();
    // Unfocused, typing goes nowhere.
    Type("lost");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(field->IsFocused());

    Tap(onField);
    ASSERT_TRUE(field->IsFocused());
    Type("ab");
    // Each of these letters takes two bytes in UTF-8, so the text is now six bytes long and the
    // backspace below has to bring it to four.
    Type("Жё");
    EXPECT_EQ(field->GetText(), "abЖё");
    // Backspace takes a whole character, never a byte of one.
    Press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "abЖ");
    EXPECT_EQ(Label()->GetText(), "abЖ");
    // There is one entry for each piece of typed text, not for each character: "ab" arrived as one
    // change.
    EXPECT_THAT(changes, ElementsAre("ab", "abЖё", "abЖ"));

    // A tap on the field itself keeps the focus; a press elsewhere ends the editing once.
    Tap(onField);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(ended.empty());
    Tap(elsewhere);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_THAT(ended, ElementsAre("abЖ"));
    // Once the focus is gone, neither typed text nor a backspace may reach the field, so the text
    // stays as the edit left it.
    Type("x");
    Press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "abЖ");

    // A field that takes no input is not focused by a tap, and loses the focus when switched off.
    field->SetInteractable(false);
    Tap(onField);
    EXPECT_FALSE(field->IsFocused());
    field->SetInteractable(true);
    Tap(onField);
    // Switched off while it holds the focus; the frame run by the typing that follows must find it
    // unfocused already or drop the focus without taking the "y".
    field->SetInteractable(false);
    Type("y");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "abЖ");
}

// One text put through a field's rules. A limit of 0 means no limit, as the cases with 0 keep
// their whole length, and the limit counts characters, not bytes.
struct FitCase {
    std::string name;
    TextField::LineType lineType;
    int limit;
    std::string given;
    std::string kept;
};

class TextFieldFitTest : public TextFieldTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(TextFieldFitTest, TheTextIsCutToTheFieldsRules)
{
    LoadField();
    const FitCase& c = GetParam();
    // The rules are set before the text, so it is SetText that has to apply them to what it is
    // given.
    field->SetLineType(c.lineType);
    field->SetCharacterLimit(c.limit);
    field->SetText(c.given);
    EXPECT_EQ(field->GetText(), c.kept);
    // The field starts empty, so a text that ends up empty is no change and must not be reported,
    // while a kept text must be.
    EXPECT_EQ(changes.empty(), c.kept.empty());
}

using Line = TextField::LineType;
// A break written as \r\n becomes a single \n in a multi-line field and vanishes in a single-line
// one. Tab and the delete character are dropped even where breaks are kept. A limit of 3 keeps
// three Cyrillic letters, which are six bytes. The byte FF can never occur in UTF-8 and turns into
// the replacement character U+FFFD, whose bytes are EF BF BD.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFieldFitTest,
    ::testing::Values(FitCase{"SingleLineDropsBreaks", Line::SingleLine, 0, "one\r\ntwo\n", "onetwo"},
                      FitCase{"MultiLineKeepsBreaks", Line::MultiLine, 0, "one\r\ntwo\n", "one\ntwo\n"},
                      FitCase{"ControlCharactersDropped", Line::MultiLine, 0, "a\tb\x7f", "ab"},
                      FitCase{"LimitCountsCharacters", Line::SingleLine, 3, "Привет", "При"},
                      FitCase{"LimitAboveLength", Line::SingleLine, 10, "short", "short"},
                      FitCase{"BrokenUtf8Replaced", Line::SingleLine, 0, "a\xff", "a\xEF\xBF\xBD"},
                      FitCase{"Empty", Line::SingleLine, 4, "", ""}),
    NamedCase{});

TEST_F(TextFieldTest, ReturnEndsASingleLineAndBreaksAMultiLine)
{
    LoadField();
    Tap(onField);
    Type("one");
    // In a single line Return finishes the edit and adds nothing to the text, so the value
    // reported is the bare "one".
    Press(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_THAT(ended, ElementsAre("one"));

    field->SetLineType(TextField::LineType::MultiLine);
    // Focusing the field again keeps its text, and the break and "two" go after the "one" that is
    // already there.
    Tap(onField);
    Press(Key::Return);
    Type("two");
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "one\ntwo");
    // Switching back to a single line takes the break out.
    field->SetLineType(TextField::LineType::SingleLine);
    EXPECT_EQ(field->GetText(), "onetwo");
}

TEST_F(TextFieldTest, PlaceholderCaretAlignmentAndMarkupShowAsTheFieldSays)
{
    LoadField();
    auto* caret = Get<Engine::Image>("Ui/Field/Caret");
    // With no text the placeholder shows, and the caret stays hidden until the field has the
    // focus.
    EXPECT_TRUE(Hint()->Enabled());
    EXPECT_FALSE(caret->Enabled());
    EXPECT_EQ(field->PlaceholderText(), Hint());

    Tap(onField);
    EXPECT_TRUE(caret->Enabled());
    // A player's text shows as written, tags and all.
    Type("<b>me</b>");
    EXPECT_FALSE(Hint()->Enabled());
    // ShownText leaves out tags that were read as markup, so finding them here proves that the
    // label did not interpret them.
    EXPECT_EQ(Label()->ShownText(), "<b>me</b>");
    // Emptied without telling: the placeholder is back.
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(Hint()->Enabled());
    // One entry for the typed text and none for the silent emptying, even though the placeholder
    // did react to it.
    EXPECT_THAT(changes, ElementsAre("<b>me</b>"));

    field->SetHorizontalAlignment(Engine::HorizontalTextAlignment::Center);
    field->SetVerticalAlignment(Engine::VerticalTextAlignment::Middle);
    // An alignment set on the field has to reach both the label and the placeholder, or the text
    // would jump when one replaces the other.
    for (Engine::Text* each : {Label(), Hint()}) {
        EXPECT_EQ(each->HorizontalAlignment(), Engine::HorizontalTextAlignment::Center);
        EXPECT_EQ(each->VerticalAlignment(), Engine::VerticalTextAlignment::Middle);
    }
    EXPECT_THROW(field->SetCharacterLimit(-1), std::invalid_argument);
}

TEST_F(TextFieldTest, AMultiLineTextTallerThanTheBoxScrollsWithItsScrollbar)
{
    LoadField("multiLine");
    auto* bar = Get<Engine::Slider>("Ui/Field/Scrollbar");
    auto* rect = Label()->GetGameObject().GetComponent<Engine::RectTransform>();
    // The label's place with nothing scrolled; the offsets below are measured from it.
    const float rest = rect->AnchoredPosition().y;

    Tap(onField);
    Type("short");
    EXPECT_EQ(field->VerticalScrollPosition(), 0.0f);
    EXPECT_EQ(rect->AnchoredPosition().y, rest);

    // Nine breaks after "short" make ten lines, more than the 200 high box can show.
    Type("\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    // The viewport fills the field, so the box is 200 high and the rest of the text's height is
    // the scrolling distance. Position 0 shows the top, 1 the end, and the label moves up by
    // position times overflow: an overflow of 80 at 0.5 would lift it by 40.
    const float overflow = Label()->PreferredHeight() - 200.0f;
    ASSERT_GT(overflow, 0.0f);
    // Typing shows the end.
    EXPECT_EQ(field->VerticalScrollPosition(), 1.0f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, rest + overflow);
    // The scrollbar moves the text; the field keeps its place inside 0..1.
    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, rest + overflow / 2);
    // Out of range values are clamped, not refused: 7 becomes 1.
    field->SetVerticalScrollPosition(7.0f);
    EXPECT_FLOAT_EQ(field->VerticalScrollPosition(), 1.0f);
    // Once the text fits again there is nothing to scroll.
    field->SetText("one line");
    EXPECT_EQ(field->VerticalScrollPosition(), 0.0f);
    EXPECT_EQ(rect->AnchoredPosition().y, rest);
}

TEST_F(TextFieldTest, ContentSetsItUpAndACopyWorksOnItsOwnParts)
{
    // The limit of 5 applies to the content's text too and cuts "hello world" to "hello".
    LoadField("multiLine", R"(, "characterLimit": 5, "text": "hello world", "horizontalAlignment": "center")");
    EXPECT_EQ(field->GetText(), "hello");
    EXPECT_TRUE(field->IsMultiLine());
    EXPECT_EQ(Label()->HorizontalAlignment(), Engine::HorizontalTextAlignment::Center);

    Engine::GameObject& copy = Engine::ObjectCloner::Clone(field->GetGameObject());
    auto* copied = copy.GetComponent<TextField>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetText(), "hello");
    EXPECT_EQ(copied->CharacterLimit(), 5);
    ASSERT_NE(copied->TextComponent(), nullptr);
    // The reference to the label lies inside the cloned tree, so the copy has to point at its own
    // label; otherwise the two fields would write into the same one.
    EXPECT_NE(copied->TextComponent(), Label());
    copied->SetText("bye");
    EXPECT_EQ(copied->TextComponent()->GetText(), "bye");
    EXPECT_EQ(Label()->GetText(), "hello");
    // Loading happened before the listener was added, and the copy's SetText does not reach the
    // listener on the original.
    EXPECT_TRUE(changes.empty());
}

} // namespace
} // namespace TestSupport
