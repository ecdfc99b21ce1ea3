/*
 * Checks how a label lays out, measures, fits and draws its text. Most tests build a canvas with
 * one label from JSON settings, then compare the label's own measurements or the draw list, often
 * in its text dump. The fixed font metrics let the expected numbers be worked out by hand from
 * character counts. Where a label is cloned, the original or the copy is switched off before
 * drawing, so that the list holds just one of them.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Engine::Text;
using Engine::Vector2;
using ::testing::HasSubstr;

// Labels set in the fixed-metrics font (the test resources' default): at size 10 each character is 5 wide,
// 8 above and 2 below the baseline.
class LabelTest : public UiTest {
protected:
    // The settings are a whole JSON object for the Text component. The rectangle is centred on the
    // canvas, so the default 100 x 40 gives 20 characters of size 10 to a line.
    Text* LoadLabel(const std::string& settings, float width = 100, float height = 40)
    {
        LoadUi(R"([{"name": "C", "components": ["Canvas"], "children": [{"name": "L", "components": [)" +
               RectAt(0, 0, width, height) + R"(, {"type": "Text", "settings": )" + settings + "}]}]}]");
        return Get<Text>("C/L");
    }
};

TEST_F(LabelTest, DrawsGlyphRunsOfItsStylesInItsRectangle)
{
    // The larger X sets the line's baseline: 16 above it puts it at 980 - 16 = 964, so size 10
    // text spans 962 to 972. "Hi " starts at 490 and advances 15, so "you" starts at 505, and X
    // starts at 525. Bounds leave out a trailing space: "Hi " ends at 500, not 505. The space
    // after the bold tag is listed with the bold run.
    LoadLabel(R"({"text": "Hi <b>you</b> <size=20>X</size>", "fontSize": 10, "color": "#FFFFFF80"})");
    // The rectangle is 100 x 40 round the screen's centre (540, 960): its top-left corner is (490, 980).
    EXPECT_EQ(Dump(), "section \"C\" overlay order=0 size=1080x1920 scale=1\n"
                      "  glyphs \"C/L\" font=\"Fixed\" size=10 text=\"Hi \" bounds=(490,962)-(500,972) "
                      "color=#FFFFFF80\n"
                      "  glyphs \"C/L\" font=\"Fixed\" size=10 bold text=\"you \" bounds=(505,962)-(520,972) "
                      "color=#FFFFFF80\n"
                      "  glyphs \"C/L\" font=\"Fixed\" size=20 text=\"X\" bounds=(525,960)-(535,980) "
                      "color=#FFFFFF80\n");
}

TEST_F(LabelTest, ColourTagsGradientsAndTheMaterialReachTheGlyphs)
{
    // The label's colour is half-transparent green and the gradient's corners are red, white,
    // white and black, so each factor can be told apart in the products below.
    Text* label = LoadLabel(R"({"text": "a<color=#FF0000>b</color>", "fontSize": 10, "color": "#00FF0080",
        "fontMaterial": "Outline", "enableVertexGradient": true,
        "colorGradient": {"topLeft": "red", "topRight": "white", "bottomLeft": "white", "bottomRight": "black"}})");
    const Engine::DrawList list = Draw();
    // A change of colour does not split a run, since colours are kept with each glyph; the dump
    // reports such a run as mixed.
    ASSERT_EQ(list.GlyphRuns().size(), 1u);
    const Engine::GlyphRun& run = list.GlyphRuns()[0];
    EXPECT_EQ(run.material, "Outline");
    EXPECT_EQ(run.face.get(), &label->ResolvedFont());
    // The tag's colour replaces the label's, keeping the label's alpha; the corners tint it.
    EXPECT_EQ(run.glyphs[1].color.ToHex(), "#FF000080");
    ASSERT_TRUE(run.glyphs[1].cornerColors);
    EXPECT_EQ((*run.glyphs[1].cornerColors)[1].ToHex(), "#FF000080");
    // Corner 3 is the black one: black times red gives black, and the alpha of 80 is untouched.
    EXPECT_EQ((*run.glyphs[1].cornerColors)[3].ToHex(), "#00000080");
    // Corner 0 has a white tint and leaves the label's green as it is; a red one would have turned
    // it black.
    EXPECT_EQ((*run.glyphs[0].cornerColors)[0].ToHex(), "#00FF0080");
    EXPECT_THAT(list.Dump(), HasSubstr("material=Outline text=\"ab\" bounds=(490,970)-(500,980) color=mixed"));
}

TEST_F(LabelTest, AnOutlineIsKeptWithEveryRunOfTheLabelAndInItsCopies)
{
    Text* label =
        LoadLabel(R"({"text": "a<b>b</b>", "fontSize": 10, "outlineColor": "#000000", "outlineWidth": 0.15})");
    const Engine::DrawList list = Draw();
    // The bold tag splits the text into two runs, so the outline has to be put on both and not
    // just on the first.
    ASSERT_EQ(list.GlyphRuns().size(), 2u);
    for (const Engine::GlyphRun& run : list.GlyphRuns()) {
        EXPECT_EQ(run.outlineColor.ToHex(), "#000000FF");
        EXPECT_FLOAT_EQ(run.outlineWidth, 0.15f);
    }
    EXPECT_THAT(list.Dump(), HasSubstr("size=10 outline=#000000FF/0.15 text=\"a\""));

    // A width that cannot be is refused and the outline stays as it was.
    for (float width : {-0.1f, 1.5f, std::nanf("")}) EXPECT_THROW(label->SetOutlineWidth(width), std::invalid_argument);
    EXPECT_FLOAT_EQ(label->OutlineWidth(), 0.15f);

    Engine::GameObject& copy = Engine::ObjectCloner::Clone(*Engine::GameObject::Find("C"));
    const Text* copied = copy.GetTransform().Find("L")->GetGameObject().GetComponent<Text>();
    EXPECT_FLOAT_EQ(copied->OutlineWidth(), 0.15f);
    EXPECT_EQ(copied->OutlineColor().ToHex(), "#000000FF");

    // Without a width nothing of an outline reaches the list.
    label->SetOutlineWidth(0.0f);
    Engine::GameObject::Find("C")->SetActive(true);
    // The copy still has its width of 0.15 and would put an outline into the dump.
    copy.SetActive(false);
    EXPECT_THAT(Draw().Dump(), ::testing::Not(HasSubstr("outline=")));
}

TEST_F(LabelTest, TextFromOtherPlayersShowsAsWritten)
{
    Text* label = LoadLabel(R"({"text": "", "fontSize": 10})");
    const std::string nickname = "<color=red>Admin</color>";
    // Escape makes the name's own tags show as text while the bold tags around it still work, so
    // those are missing from the shown text.
    label->SetText("<b>" + Text::Escape(nickname) + "</b>: hi");
    EXPECT_EQ(label->ShownText(), nickname + ": hi");
    label->SetText(nickname);
    // Switching markup off after the text was set has to affect the text already there.
    label->SetRichText(false);
    EXPECT_EQ(label->ShownText(), nickname);
    EXPECT_THAT(Dump(), HasSubstr("text=\"<color=red>Admin</color>\""));
}

TEST_F(LabelTest, ATextChangeIsLaidOutByTheNextFrame)
{
    // A column that fits its height to a wrapping label 50 wide.
    LoadUi(R"([{"name": "C", "components": ["Canvas"], "children": [{"name": "Col", "components": [)" +
           RectAt(0, 0, 50, 10) + R"(, {"type": "VerticalLayout", "settings": {"childControlHeight": true}},
           {"type": "SizeFitter", "settings": {"verticalFit": "preferredSize"}}],
        "children": [{"name": "L", "components": [{"type": "Text", "settings": {"text": "one", "fontSize": 10}}]}]}]}])");
    Frame();
    auto* column = Get<Engine::RectTransform>("C/Col");
    auto* label = Get<Text>("C/Col/L");
    // One line of size 10 is 8 above and 2 below the baseline, so 10 high.
    EXPECT_FLOAT_EQ(column->GetRect().height, 10);

    label->SetText("one two three four five");
    Frame();
    // At 50 wide a line holds ten characters. "one two" takes 35 and "three" no longer fits;
    // "three four" takes exactly 50 and does; "five" is left over. Three lines of 10 make 30,
    // which has to pass from the label through the layout to the fitter.
    EXPECT_FLOAT_EQ(column->GetRect().height, 30);
    ASSERT_EQ(label->TextInfo().lines.size(), 3u);
    // The first character's top-left corner, in the label's space: the label's top-left corner.
    const Engine::Rect rect = label->GetRectTransform()->GetRect();
    EXPECT_EQ(label->TextInfo().characters[0].topLeft, (Vector2{rect.x, rect.Max().y}));
}

TEST_F(LabelTest, ALabelWouldLikeItsUnwrappedWidthAndItsWrappedHeight)
{
    Text* label = LoadLabel(R"({"text": "aaa bbb ccc", "fontSize": 10})", 40, 100);
    // Eleven characters of 5 make 55, although the label is only 40 wide: the preferred width
    // ignores wrapping.
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 55);
    // At 40 wide "aaa bbb" takes 35 and "ccc" goes to a second line, so two lines of 10.
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 20);
    label->SetWordWrapping(false);
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 10);
    label->SetFontSize(20);
    // Size 20 doubles the character width: 11 x 10 = 110.
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 110);
    // A label asks for no least width.
    EXPECT_EQ(label->MinWidth(), 0.0f);

    // Side by side in a row that sizes its children: each as wide as its text.
    LoadUi(R"([{"name": "C", "components": ["Canvas"], "children": [{"name": "Row", "components": [)" +
           RectAt(0, 0, 300, 20) + R"(, {"type": "HorizontalLayout", "settings": {"childForceExpandWidth": false}}],
        "children": [
            {"name": "A", "components": [{"type": "Text", "settings": {"text": "ab", "fontSize": 10}}]},
            {"name": "B", "components": [{"type": "Text", "settings": {"text": "Привет", "fontSize": 10}}]}]}]}])");
    Frame();
    // Two characters of 5, and six below: the Cyrillic text is measured by characters and not by
    // its twelve bytes. Together they leave 260 of the row's 300 unused.
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>("C/Row/A")->GetRect().width, 10);
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>("C/Row/B")->GetRect().width, 30);
}

TEST_F(LabelTest, ACopyShowsTheSameTextInTheSameWay)
{
    Text* label = LoadLabel(R"({"text": "x", "fontSize": 12, "fontStyle": ["bold", "upperCase"],
        "horizontalAlignment": "right", "verticalAlignment": "bottom", "wordWrapping": false, "overflow": "ellipsis",
        "lineSpacing": 2, "richText": false, "fontMaterial": "Glow", "enableVertexGradient": true,
        "colorGradient": {"topLeft": "red"}})");
    // Changed after loading, so a copy built from the content's settings alone would show "x".
    label->SetText("changed <b>at run time</b>");
    const std::string before = Dump();
    Engine::GameObject& copy = Engine::ObjectCloner::Clone(*Engine::GameObject::Find("C"));
    // With the original off, the dump holds the copy alone. The dump names each run by its
    // object's path, so equality also needs the copy to keep its names.
    Engine::GameObject::Find("C")->SetActive(false);
    Frame();
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(copy.GetTransform().Find("L")->GetGameObject().GetComponent<Text>()->GetText(),
              "changed <b>at run time</b>");
}

// For ten characters the width limits the size to width / 5 and the height limits it to the height
// itself. In 100 x 40 the width gives 20; in 400 x 15 the height gives 15. If even the smallest
// size is too wide, as 30 is with 150 in 100, it is shown all the same. A smallest of 50 with a
// largest of 20 gives 20.
TEST_F(LabelTest, AutoSizingTakesTheLargestSizeThatFitsBetweenItsBounds)
{
    struct Case {
        const char* name;
        const char* settings;
        float width, height;
        float shown;
    };
    // Ten characters at size s are 0.5 s wide each and s high; the smallest bound is 4 unless a case sets it.
    const Case cases[] = {
        {"FitsAtTheLargest", R"("text": "abcdefghij", "fontSizeMax": 12)", 100, 40, 12},
        {"TheWidthDecides", R"("text": "abcdefghij", "wordWrapping": false)", 100, 40, 20},
        {"TheHeightDecides", R"("text": "abcdefghij")", 400, 15, 15},
        {"NothingFitsTheSmallestShows", R"("text": "abcdefghij", "fontSizeMin": 30, "wordWrapping": false)", 100, 40,
         30},
        {"ASmallestAboveTheLargestIsTheLargest", R"("text": "ab", "fontSizeMin": 50, "fontSizeMax": 20)", 100, 40, 20},
        {"OffKeepsTheFontSize", R"("text": "abcdefghij", "enableAutoSizing": false)", 100, 40, 30},
    };
    for (const Case& c : cases) {
        std::string settings = std::string("{") + c.settings + R"(, "fontSize": 30)";
        // The defaults are added only where the case does not name the setting itself, so that no
        // key stands twice in the object.
        if (settings.find("enableAutoSizing") == std::string::npos) settings += R"(, "enableAutoSizing": true)";
        if (settings.find("fontSizeMin") == std::string::npos) settings += R"(, "fontSizeMin": 4)";
        settings += "}";
        Text* label = LoadLabel(settings, c.width, c.height);
        // The fitted size is compared within 0.02 and need not be exact.
        EXPECT_NEAR(label->ShownFontSize(), c.shown, 0.02f) << c.name;
        const Engine::DrawList list = Draw();
        ASSERT_EQ(list.GlyphRuns().size(), 1u) << c.name;
        // The run that is drawn has to carry the fitted size too, not just the label's report of
        // it.
        EXPECT_NEAR(list.GlyphRuns()[0].size, c.shown, 0.02f) << c.name;
    }
}

TEST_F(LabelTest, AnAutoSizedLabelIsMeasuredAtItsLargestSizeAndCopiedWithItsBounds)
{
    Text* label = LoadLabel(R"({"text": "abcd", "fontSize": 10, "enableAutoSizing": true, "fontSizeMin": 6,
        "fontSizeMax": 30, "wordWrapping": false})",
                            20, 40);
    // Measured at the largest size: four characters of 15 make 60. At the fitted size it would be
    // 20, which is merely the width the label already has.
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 60);
    // Four characters at size s are 2s wide, so 20 allows size 10.
    EXPECT_NEAR(label->ShownFontSize(), 10, 0.02f);
    Engine::GameObject& copy = Engine::ObjectCloner::Clone(*Engine::GameObject::Find("C"));
    const Text& copied = *copy.GetTransform().Find("L")->GetGameObject().GetComponent<Text>();
    EXPECT_TRUE(copied.EnableAutoSizing());
    EXPECT_EQ(copied.FontSizeMin(), 6);
    EXPECT_EQ(copied.FontSizeMax(), 30);
    LogCapture log;
    // A bound of 0 is refused with one logged error and the old value stays; unlike
    // SetOutlineWidth, it does not throw.
    label->SetFontSizeMin(0);
    EXPECT_EQ(label->FontSizeMin(), 6);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    label->SetText("ab");
    // Two characters at size s are s wide, so 20 now allows size 20. No frame is run: the size is
    // fitted again when asked for.
    EXPECT_NEAR(label->ShownFontSize(), 20, 0.02f) << "a new text is fitted again";
}

TEST_F(LabelTest, SettingsThatDoNotReadFailTheLoadWithTheirPlace)
{
    // Each pair is a settings object and a part of the error it must cause. An unknown key inside
    // the gradient is reported at the gradient's place.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"fontSize": 0})", "settings.fontSize"},
        {R"({"fontStyle": "heavy"})", "settings.fontStyle"},
        {R"({"overflow": "scroll"})", "settings.overflow"},
        {R"({"font": {"asset": "Fonts/Nothing"}})", "settings.font"},
        {R"({"colorGradient": {"top": "red"}})", "settings.colorGradient: unknown setting"},
        {R"({"enableAutoSizing": true, "fontSizeMax": -1})", "settings.fontSizeMax"},
    };
    for (const auto& [settings, place] : cases) {
        // Made anew for each case, so that an error from an earlier one cannot satisfy this one's
        // check.
        LogCapture log;
        runtime->Scenes().RegisterDescription(
            "Bad", Engine::SceneDescription::ParseText(R"({"objects": [{"name": "L", "components": [
                {"type": "Text", "settings": )" + std::string(settings) +
                                                       "}]}]}"));
        // One bad setting fails the whole load, which gives null and does not throw.
        EXPECT_EQ(runtime->Scenes().LoadScene("Bad"), nullptr) << settings;
        EXPECT_THAT(log.Messages(Engine::LogType::Error), ::testing::Contains(HasSubstr(place))) << settings;
    }
}

} // namespace
} // namespace TestSupport
