/*
 * Stands in for a real typeface by drawing every visible character as one solid box. Glyph gives
 * the box in fractions of the pixel size, and Render scales it to pixels.
 */
#include <algorithm>
#include <cmath>

#include "Engine/Text/FontFace.h"

namespace Engine {

bool IsBlankCharacter(char32_t c)
{
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

GlyphMetrics FixedFace::Glyph(char32_t c) const
{
    const FaceMetrics metrics = Metrics();
    GlyphMetrics glyph;
    glyph.advance = advance;
    if (!IsBlankCharacter(c)) {
        glyph.min = {0.0f, -metrics.descent};
        glyph.max = {advance, metrics.ascent};
    }
    return glyph;
}

GlyphBitmap FixedFace::Render(char32_t c, float pixelSize) const
{
    const GlyphMetrics glyph = Glyph(c);
    GlyphBitmap bitmap;
    // A negative size becomes zero, so that width and height can't go negative and wrap to a huge
    // count in the casts below. A box 0.6 wide at size 20 gives 12 columns.
    const float size = std::max(pixelSize, 0.0f);
    bitmap.width = static_cast<int>(std::lround((glyph.max.x - glyph.min.x) * size));
    bitmap.height = static_cast<int>(std::lround((glyph.max.y - glyph.min.y) * size));
    bitmap.origin = glyph.min * size;
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), 255);
    return bitmap;
}

} // namespace Engine
