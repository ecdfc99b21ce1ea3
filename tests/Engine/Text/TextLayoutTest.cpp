/*
 * Lays out marked-up text with easily computed metrics and checks where lines and characters land.
 * Run parses a string, applies the fixture's settings and returns the result, which Lines turns
 * back into strings for the wrapping and overflow cases. Y grows upwards, so later lines have
 * smaller baselines. Each test gets a new fixture, but a setting changed within a test stays in
 * force for its later runs.
 */
#include <gmock/gmock.h>

#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/Unicode.h"

namespace TestSupport {
namespace {

using namespace Engine;
using ::testing::ElementsAre;

// With the fixed face at size 10 every character is 5 wide, ascent 8, descent 2, 10 from baseline to baseline.
class TextLayoutTest : public ::testing::Test {
protected:
    TextLayoutTest()
    {
        // The font member is initialised before this body runs, and it owns what the settings
        // merely point to.
        settings.font = font.get();
        settings.size = 10;
    }

    // The default rectangle is 40 wide and 100 high, room for 8 characters a line and 10 lines at
    // size 10.
    TextLayoutResult Run(const std::string& text, Rect rect = {0, 0, 40, 100})
    {
        TextLayoutResult result;
        TextLayout::Run(TextMarkup::Parse(text), settings, rect, result);
        return result;
    }
    // Each line as the text it shows (its visible characters and spaces).
    static std::vector<std::string> Lines(const TextLayoutResult& result)
    {
        std::vector<std::string> lines;
        for (const LaidOutLine& line : result.lines) {
            std::string shown;
            // A line holds no text of its own, only a range in the result's shared character
            // array.
            for (std::size_t k = line.firstCharacter; k < line.firstCharacter + line.characterCount; ++k) {
                const LaidOutCharacter& c = result.characters[k];
                // Spaces are laid out but marked invisible, so they are let through by name;
                // without that, trailing spaces could not be checked.
                if (c.visible || c.character == U' ') Unicode::AppendUtf8(shown, c.character);
            }
            lines.push_back(shown);
        }
        return lines;
    }

    std::shared_ptr<Font> font = Font::Fixed();
    TextSettings settings;
};

TEST_F(TextLayoutTest, WrapsAtTheLastSpaceThatFitsAndBreaksWordsWiderThanTheLine)
{
    // The limit is inclusive: "aaa  bbb" is 8 characters, exactly 40. In "ab abcdefghijk" the
    // break at the space comes first, and only then is the long word cut after 8 letters. A final
    // newline opens an empty line, but an empty text has no lines at all.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"aaa bbb ccc", {"aaa bbb ", "ccc"}},
        {"aaa  bbb", {"aaa  bbb"}},
        {"abcdefghijk", {"abcdefgh", "ijk"}},
        {"ab abcdefghijk", {"ab ", "abcdefgh", "ijk"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n", {"a", ""}},
        {"", {}},
        // Spaces hang past the edge instead of starting a line.
        {"abcdefgh    x", {"abcdefgh    ", "x"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(Run(text)), lines) << text;

    settings.wrap = false;
    EXPECT_THAT(Lines(Run("aaa bbb ccc")), ElementsAre("aaa bbb ccc"));
}

TEST_F(TextLayoutTest, PlacesCharactersOnBaselinesFromTheTop)
{
    const TextLayoutResult result = Run("ab c\nd", {-20, -50, 40, 100});
    ASSERT_EQ(result.lines.size(), 2u);
    // The rectangle's top is -50 + 100 = 50, and the first baseline lies one ascent of 8 below it.
    EXPECT_FLOAT_EQ(result.lines[0].baseline, 50 - 8);
    EXPECT_FLOAT_EQ(result.lines[1].baseline, 50 - 8 - 10);
    EXPECT_FLOAT_EQ(result.lines[0].width, 20);
    EXPECT_EQ(result.size, (Vector2{20, 20}));
    const LaidOutCharacter& c = result.characters[3];
    EXPECT_EQ(c.character, U'c');
    // Three characters of 5 precede "c", so it starts at -20 + 15 = -5. Its box is the full cell,
    // 5 wide and 10 high, from 50 down to 40.
    EXPECT_EQ(c.topLeft, (Vector2{-5, 50}));
    EXPECT_EQ(c.bottomRight, (Vector2{0, 40}));
    EXPECT_FALSE(result.characters[2].visible);
    EXPECT_EQ(result.characters[4].line, 1);
    // The newline gets no laid-out character, so "d" is entry 4 although it stands at offset 5 in
    // the source.
    EXPECT_EQ(result.characters[4].source, 5u);
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlock)
{
    struct Case {
        HorizontalTextAlignment horizontal;
        VerticalTextAlignment vertical;
        float firstX;
        float secondX;
        float top;
    };
    // "aaa bbb " / "cc" in a 40 x 100 rectangle from (0, 0): widths 35 and 10, height 20.
    const Case cases[] = {
        {HorizontalTextAlignment::Left, VerticalTextAlignment::Top, 0, 0, 100},
        {HorizontalTextAlignment::Center, VerticalTextAlignment::Middle, 2.5f, 15, 60},
        {HorizontalTextAlignment::Right, VerticalTextAlignment::Bottom, 5, 30, 20},
    };
    // The space hanging at the end of the first line does not count: centred, it starts at (40 -
    // 35) / 2 = 2.5 and the second at (40 - 10) / 2 = 15. In the middle the block's top is 100 -
    // (100 - 20) / 2 = 60. Character 8 is the first "c".
    for (const Case& each : cases) {
        settings.horizontal = each.horizontal;
        settings.vertical = each.vertical;
        const TextLayoutResult result = Run("aaa bbb cc");
        EXPECT_FLOAT_EQ(result.characters[0].topLeft.x, each.firstX);
        EXPECT_FLOAT_EQ(result.characters[8].topLeft.x, each.secondX);
        EXPECT_FLOAT_EQ(result.characters[0].topLeft.y, each.top);
    }

    // Justified lines reach both edges, except the last of a paragraph.
    settings.horizontal = HorizontalTextAlignment::Justified;
    settings.vertical = VerticalTextAlignment::Top;
    const TextLayoutResult result = Run("a b cc dd\ne f");
    ASSERT_THAT(Lines(result), ElementsAre("a b cc ", "dd", "e f"));
    EXPECT_FLOAT_EQ(result.characters[0].topLeft.x, 0);
    // "a b cc" is 30 wide, which leaves 10 to share between its two inner spaces. Each grows by 5,
    // so "b" moves from 10 to 15 and the second "c" ends at 40.
    EXPECT_FLOAT_EQ(result.characters[2].topLeft.x, 15);
    EXPECT_FLOAT_EQ(result.characters[5].topRight.x, 40);
    // "e f" ends its paragraph, so its space keeps its plain width and "f" stays at 10.
    EXPECT_FLOAT_EQ(result.characters[11].topLeft.x, 10);
}

TEST_F(TextLayoutTest, OverflowSettingsCutWhatDoesNotFit)
{
    // Two lines take 20 of the 25 units; a third would need 30.
    const Rect box{0, 0, 40, 25};
    settings.overflow = TextOverflow::Overflow;
    EXPECT_EQ(Lines(Run("aaa bbb ccc ddd eee", box)).size(), 3u);

    settings.overflow = TextOverflow::Truncate;
    TextLayoutResult result = Run("aaa bbb ccc ddd eee", box);
    EXPECT_THAT(Lines(result), ElementsAre("aaa bbb ", "ccc ddd "));
    EXPECT_TRUE(result.truncated);
    // However small the rectangle, the first line shows.
    EXPECT_THAT(Lines(Run("aaa bbb ccc", {0, 0, 40, 1})), ElementsAre("aaa bbb "));

    settings.overflow = TextOverflow::Ellipsis;
    result = Run("aaa bbb ccc ddd eee", box);
    // "ccc ddd" and the dots are 8 characters, exactly 40 wide, so no letter has to give way.
    EXPECT_THAT(Lines(result), ElementsAre("aaa bbb ", "ccc ddd…"));
    // The dots stand for the text from the first character they replace, the space before the third word.
    EXPECT_EQ(result.characters.back().source, 15u);
    // Two lines fit the box, so the ellipsis setting alone changes nothing.
    EXPECT_FALSE(Run("aaa bbb ccc", box).truncated);

    settings.wrap = false;
    settings.overflow = TextOverflow::Truncate;
    // Without wrapping the width does the cutting: four characters take 20 of 22 units and a fifth
    // would need 25. The dots use one of those four places, leaving three letters.
    result = Run("abcdefghijk", {0, 0, 22, 25});
    EXPECT_THAT(Lines(result), ElementsAre("abcd"));
    EXPECT_FLOAT_EQ(result.lines[0].width, 20);
    settings.overflow = TextOverflow::Ellipsis;
    EXPECT_THAT(Lines(Run("abcdefghijk", {0, 0, 22, 25})), ElementsAre("abc…"));
    // Spaces just before the cut are dropped, so the dots follow "ab" directly.
    EXPECT_THAT(Lines(Run("ab    cd", {0, 0, 22, 25})), ElementsAre("ab…"));
}

TEST_F(TextLayoutTest, SizesStylesAndLineSpacingFromMarkupAndSettings)
{
    TextLayoutResult result = Run("a<size=20>B</size>\nc");
    // A line takes its ascent and descent from its largest text: at size 20 these are 16 and 4,
    // against 8 and 2 for the "a".
    EXPECT_FLOAT_EQ(result.lines[0].ascent, 16);
    EXPECT_FLOAT_EQ(result.lines[0].baseline, 100 - 16);
    // From the big line's descent to the small line's ascent, the big line's gap included.
    EXPECT_FLOAT_EQ(result.lines[1].baseline, 100 - 16 - 4 - 8);
    EXPECT_FLOAT_EQ(result.characters[1].advance, 10);
    EXPECT_EQ(result.size, (Vector2{15, 16 + 4 + 8 + 2}));
    // A percentage of the label's size.
    EXPECT_FLOAT_EQ(Run("a<size=70%>b</size>").characters[1].advance, 3.5f);

    settings.lineSpacing = 3;
    settings.upperCase = true;
    settings.italic = true;
    result = Run("ж\nq");
    // The result holds the converted character, and the conversion reaches beyond ASCII.
    EXPECT_EQ(result.characters[0].character, U'Ж');
    EXPECT_FLOAT_EQ(result.lines[1].baseline, 100 - 8 - 10 - 3);
    // Italic leans the upper corners to the right of the lower ones.
    const LaidOutCharacter& leaning = result.characters[0];
    // The lean is proportional to height, and the cell is 10 high at this size.
    EXPECT_FLOAT_EQ(leaning.topLeft.x - leaning.bottomLeft.x, TextLayout::italicSlant * 10);
}

// A face whose "A" before "V" moves 0.1 em closer, and whose bold face is wider.
class KerningFace final : public FontFace {
public:
    explicit KerningFace(float advance) : advance(advance) {}
    const std::string& FamilyName() const override { return name; }
    // Only horizontal places and widths are checked with this face, so default line metrics will
    // do.
    FaceMetrics Metrics() const override { return {}; }
    GlyphMetrics Glyph(char32_t) const override { return {advance, {0, 0}, {advance, 0.7f}, true}; }
    // The order matters: "V" before "A" is not kerned.
    float Kerning(char32_t a, char32_t b) const override { return a == U'A' && b == U'V' ? -0.1f : 0.0f; }
    GlyphBitmap Render(char32_t, float) const override { return {}; }

private:
    std::string name = "Kerning";
    float advance;
};

TEST_F(TextLayoutTest, KernsPairsOfOneFaceAndSizeAndTakesTheBoldFaceForBold)
{
    auto kerned = Font::FromFaces("K", std::make_unique<KerningFace>(0.5f), std::make_unique<KerningFace>(0.6f));
    // The local shared pointer must outlive the runs below, as the settings do not own the font.
    settings.font = kerned.get();
    TextLayoutResult result = Run("AVA");
    // The pair moves 0.1 * 10 = 1 closer, so "V" starts at 5 - 1 = 4. The last "A" starts at 9
    // unkerned and ends at 14.
    EXPECT_FLOAT_EQ(result.characters[1].origin.x, 4);
    EXPECT_FLOAT_EQ(result.lines[0].width, 14);
    // A change of face or size between the two: no kerning.
    result = Run("A<b>V</b>A<size=20>V</size>");
    EXPECT_FLOAT_EQ(result.characters[1].origin.x, 5);
    // The bold "V" starts at 5 and advances 0.6 * 10 = 6, which puts the next "A" at 11 and the
    // large "V" at 16.
    EXPECT_FLOAT_EQ(result.characters[2].origin.x, 11);
    EXPECT_FLOAT_EQ(result.characters[3].origin.x, 16);
    EXPECT_TRUE(result.characters[1].bold);
}

TEST_F(TextLayoutTest, MeasuresUnwrappedOrAtAWidth)
{
    const MarkedText text = TextMarkup::Parse("aaa bbb ccc");
    EXPECT_EQ(TextLayout::Measure(text, settings), (Vector2{55, 10}));
    // Without a width the text is one line of 11 * 5 = 55. At 40 it wraps in two, and the wider
    // line measures 35 because its hanging space is left out.
    EXPECT_EQ(TextLayout::Measure(text, settings, 40), (Vector2{35, 20}));
    EXPECT_EQ(TextLayout::Measure(TextMarkup::Parse(""), settings), (Vector2{0, 0}));
}

} // namespace
} // namespace TestSupport
