/*
 * Follows a font from its asset or JSON document to metrics, kerning, pixels and laid-out text.
 * The cases get a Font from the runtime's assets, from Font::Read or from the built-in fixed font,
 * then question its FontFace, whose glyph and line metrics are in ems. Sizes enter only when a
 * glyph is rendered or a text is measured. The fixed face doubles as the fallback, so its known
 * advance shows when a font file was not found.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "Engine/Resources/AssetCache.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using namespace Engine;
using ::testing::HasSubstr;

using FontTest = RuntimeTest;

// The fixture's "Fonts/Sans" is DejaVu Sans from the system's fonts, with its bold face.
TEST_F(FontTest, ATrueTypeFontMeasuresLatinAndCyrillicAndKerns)
{
    const auto font = runtime->Assets().Load<Font>("Fonts/Sans");
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->IsStandIn());
    EXPECT_EQ(font->Name(), "DejaVu Sans");
    ASSERT_TRUE(font->HasBoldFace());

    const FontFace& face = font->Face();
    const FaceMetrics metrics = face.Metrics();
    EXPECT_NEAR(metrics.ascent, 0.93f, 0.02f);
    EXPECT_NEAR(metrics.descent, 0.24f, 0.02f);
    // A face may add a gap between lines, so the line height only has a lower bound; 0.01 em is
    // left for rounding.
    EXPECT_GE(metrics.lineHeight, metrics.ascent + metrics.descent - 0.01f);
    for (char32_t c : {U'A', U'g', U'Ж', U'ё', U'Щ', U'…'}) {
        const GlyphMetrics glyph = face.Glyph(c);
        EXPECT_TRUE(glyph.provided) << static_cast<int>(c);
        EXPECT_GT(glyph.advance, 0.2f) << static_cast<int>(c);
        EXPECT_LT(glyph.min.x, glyph.max.x) << static_cast<int>(c);
    }
    EXPECT_LT(face.Glyph(U'g').min.y, 0.0f);
    // U+E000 is a private use code point with no standard character, so the face has to report it
    // as not provided.
    EXPECT_FALSE(face.Glyph(0xE000).provided);
    // A space has an empty box but still moves the pen, so an empty box must not be taken for a
    // missing glyph.
    EXPECT_EQ(face.Glyph(U' ').max, face.Glyph(U' ').min);
    EXPECT_GT(face.Glyph(U' ').advance, 0.0f);
    EXPECT_LT(face.Kerning(U'A', U'V'), 0.0f);
    EXPECT_EQ(face.Kerning(U'o', U'o'), 0.0f);
    EXPECT_GT(font->Face(true).Glyph(U'm').advance, face.Glyph(U'm').advance);

    // Measures scale with the size, so a label measures the same whatever draws it.
    TextSettings settings;
    // The settings hold a plain pointer; the local shared pointer keeps the font alive while they
    // are used.
    settings.font = font.get();
    settings.size = 10;
    const Vector2 small = TextLayout::Measure(TextMarkup::Parse("Привет, AVATAR"), settings);
    settings.size = 40;
    const Vector2 big = TextLayout::Measure(TextMarkup::Parse("Привет, AVATAR"), settings);
    // 40 / 10 = 4. The text contains the kerned pair "AV", so kerning has to scale along with the
    // advances.
    EXPECT_NEAR(big.x, small.x * 4, 0.01f);
    EXPECT_NEAR(big.y, small.y * 4, 0.01f);
}

TEST_F(FontTest, GlyphsRasteriseWithoutAWindow)
{
    const auto font = runtime->Assets().Load<Font>("Fonts/Sans");
    ASSERT_NE(font, nullptr);
    const GlyphBitmap bitmap = font->Face().Render(U'Ж', 32);
    ASSERT_GT(bitmap.width, 10);
    ASSERT_GT(bitmap.height, 20);
    EXPECT_EQ(bitmap.coverage.size(), static_cast<std::size_t>(bitmap.width * bitmap.height));
    EXPECT_EQ(*std::max_element(bitmap.coverage.begin(), bitmap.coverage.end()), 255);
    EXPECT_LT(bitmap.origin.y, 0.0f);
    // The fixed cell is half an em wide and one em high, so size 20 gives 10 x 20 coverage values.
    EXPECT_EQ(Font::Fixed()->Face().Render(U'x', 20).coverage.size(), 10u * 20u);
}

TEST_F(FontTest, AMissingFileDrawsWithTheFixedFaceAndFileNamesCannotLeaveTheFontFolders)
{
    // The capture has to exist before the read, because the warning is logged while the document
    // is read.
    LogCapture log;
    const auto missing = Font::Read(nlohmann::json::parse(R"({"kind": "font", "file": "NoSuchFont.ttf"})"), "F");
    EXPECT_TRUE(missing->IsStandIn());
    EXPECT_EQ(missing->Face().Glyph(U'W').advance, FixedFace::advance);
    EXPECT_TRUE(log.Contains(LogType::Warning, "'NoSuchFont.ttf' is in none of the font folders"));

    // In order: a parent path, an absolute path, a bare "..", a folder in the bold name, a file
    // together with "fixed", neither of the two, an extra key, and a name that is not a string.
    const char* refused[] = {
        R"({"kind": "font", "file": "../DejaVuSans.ttf"})",
        R"({"kind": "font", "file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})",
        R"({"kind": "font", "file": ".."})",
        R"({"kind": "font", "file": "DejaVuSans.ttf", "boldFile": "dejavu/DejaVuSans-Bold.ttf"})",
        R"({"kind": "font", "file": "DejaVuSans.ttf", "fixed": true})",
        R"({"kind": "font"})",
        R"({"kind": "font", "fixed": true, "size": 3})",
        R"({"kind": "font", "file": 7})",
    };
    // A malformed document throws, while a well-formed one naming an absent file only warns and
    // falls back.
    for (const char* document : refused)
        EXPECT_THROW(Font::Read(nlohmann::json::parse(document), "F"), AssetError) << document;
}

TEST_F(FontTest, LabelsWithoutAFontShareTheDefaultOne)
{
    // The test resources make the default the fixed-metrics font.
    const auto font = Font::Default(*runtime);
    EXPECT_EQ(font->Name(), "Fixed");
    // Compares the pointers, so a second font with the same name would not pass.
    EXPECT_EQ(Font::Default(*runtime), font);
}

} // namespace
} // namespace TestSupport
