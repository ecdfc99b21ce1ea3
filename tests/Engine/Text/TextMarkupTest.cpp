/*
 * Checks the rich text markup by feeding it source strings and comparing what comes out. Strip
 * gives the visible text, while Parse gives characters that each carry an index into a list of
 * styles and an offset into the source. A character's look therefore takes two steps,
 * characters[i].style and then styles at that index. Escape is tested through Parse, by putting
 * its result inside other markup and reading back what shows.
 */
#include <gmock/gmock.h>

#include "Engine/Text/TextMarkup.h"

namespace TestSupport {
namespace {

using Engine::Color;
using Engine::TextMarkup;

TEST(TextMarkupTest, TagsGoAndWhatDoesNotReadAsATagStaysAsWritten)
{
    // Each pair is the markup and the text left of it. A tag is judged on its own: in
    // "<color=nocolour>x</color>" the opening tag does not read and stays, yet the closing one is
    // known, has nothing to close and goes. In "<<b>x" the first bracket is text and the tag
    // starts at the second.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>bold</b> and <i>it</i>", "bold and it"},
        {"<color=red>r</color><color=\"green\">g</color><color=#0000FF>b</color><#FF000080>a</color>", "rgba"},
        {"<COLOR=RED>x</Color>", "x"},
        {"<size=20>big</size><size=12.5>small</size>", "bigsmall"},
        {"<size=70%>small print</size>", "small print"},
        // Unknown tags and tags that do not read are text.
        {"vector<int> v;", "vector<int> v;"},
        {"<color=nocolour>x</color>", "<color=nocolour>x"},
        {"<color=#12>x", "<color=#12>x"},
        {"<#GG0000>x", "<#GG0000>x"},
        {"<size=abc>x</size>", "<size=abc>x"},
        {"<size=0>x", "<size=0>x"},
        {"<size=-3>x", "<size=-3>x"},
        {"<size=%>x", "<size=%>x"},
        {"<size=0%>x", "<size=0%>x"},
        {"<size=5%%>x", "<size=5%%>x"},
        {"<b", "<b"},
        {"a < b > c", "a < b > c"},
        {"<<b>x", "<x"},
        {"<>", "<>"},
        // A closing tag with nothing open is dropped; an unknown closing tag stays.
        {"</b>x</color></size>", "x"},
        {"x</u>", "x</u>"},
        {"<noparse><b>as written</b></noparse><b>!</b>", "<b>as written</b>!"},
        {"<noparse><b>to the end", "<b>to the end"},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "Привет"},
        {"bad \xFF byte", "bad \xEF\xBF\xBD byte"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(TextMarkup::Strip(in), out) << in;
}

TEST(TextMarkupTest, StylesNestAndCloseInnermostFirst)
{
    // The red style must come back for d once the inner green closes, so closing a tag restores
    // the style around it rather than the plain one.
    const auto marked = TextMarkup::Parse("a<color=red>b<#00FF00>c</color>d</color><b><size=20>e</size></b>f");
    ASSERT_EQ(marked.Characters(), U"abcdef");
    auto style = [&](std::size_t i) { return marked.styles[marked.characters[i].style]; };
    EXPECT_FALSE(style(0).color);
    EXPECT_EQ(style(1).color, Color::Red());
    EXPECT_EQ(style(2).color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(style(3).color, Color::Red());
    EXPECT_TRUE(style(4).bold);
    EXPECT_EQ(style(4).size, 20.0f);
    EXPECT_FALSE(style(5).bold);
    // Text after the last closing tag shares the style entry of the text before the first tag; the
    // index is the same, not just the look.
    EXPECT_EQ(marked.characters[0].style, marked.characters[5].style);
    // Where each character came from in the source text.
    EXPECT_EQ(marked.characters[1].source, 12u);
    // Offsets count bytes of the source, tags included: "a" and "<color=red>" take 12, so b is at
    // 12, and f sits right after everything before it.
    EXPECT_EQ(marked.characters[5].source, std::string_view("a<color=red>b<#00FF00>c</color>d</color><b><size=20>e"
                                                            "</size></b>")
                                               .size());
}

// A percentage scales the size around it: a size in units, else the label's own (a factor for the layout).
TEST(TextMarkupTest, PercentSizesScaleTheSizeAroundThem)
{
    // Worked through: a has factor 0.7; b has 40 units, which replaces the factor; c is 50% of 40,
    // so 20 units; d is back under the 70%, so 2.0 * 0.7 = 1.4.
    const auto marked = TextMarkup::Parse("<size=70%>a<size=40>b<size=50%>c</size></size><size=200%>d</size></size>e");
    ASSERT_EQ(marked.Characters(), U"abcde");
    auto style = [&](std::size_t i) { return marked.styles[marked.characters[i].style]; };
    EXPECT_FALSE(style(0).size);
    // The 0.0f stands in for an absent factor, so a missing one fails the comparison.
    EXPECT_FLOAT_EQ(style(0).sizeScale.value_or(0.0f), 0.7f);
    EXPECT_EQ(style(1).size, 40.0f);
    EXPECT_FALSE(style(1).sizeScale);
    EXPECT_EQ(style(2).size, 20.0f);
    EXPECT_FLOAT_EQ(style(3).sizeScale.value_or(0.0f), 1.4f);
    // Index 0 is the style of text outside any tag.
    EXPECT_EQ(marked.characters[4].style, 0u);
}

TEST(TextMarkupTest, WithoutRichTextEveryCharacterShows)
{
    const auto marked = TextMarkup::Parse("<b>x</b>", false);
    EXPECT_EQ(marked.Characters(), U"<b>x</b>");
    // With rich text off no tag adds a style, so just the plain entry is left.
    EXPECT_EQ(marked.styles.size(), 1u);
}

TEST(TextMarkupTest, EscapedTextShowsAsWrittenWhateverItHolds)
{
    // The names try to open a tag, to close a noparse block early, to leave a bracket dangling and
    // to open a noparse block of their own.
    for (const char* nickname : {"<color=red>Boss</color>", "</noparse><b>x", "a<b", "<noparse>", "plain"}) {
        const std::string line = "<b>" + TextMarkup::Escape(nickname) + "</b> joined";
        const auto marked = TextMarkup::Parse(line);
        std::string shown;
        // Narrowing to char loses nothing here, as the names and the line are plain ASCII. That
        // also makes a byte count equal a character count in the bold check below.
        for (const auto& c : marked.characters) shown += static_cast<char>(c.character);
        EXPECT_EQ(shown, std::string(nickname) + " joined") << nickname;
        // The nickname can neither end the bold of the line around it nor colour anything.
        for (std::size_t i = 0; i < marked.characters.size(); ++i) {
            const auto& style = marked.styles[marked.characters[i].style];
            EXPECT_EQ(style.bold, i < std::string_view(nickname).size()) << nickname << " at " << i;
            EXPECT_FALSE(style.color) << nickname;
        }
    }
}

} // namespace
} // namespace TestSupport
