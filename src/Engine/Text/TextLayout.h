#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Text/TextMarkup.h"
#include "Engine/UI/Rect.h"

namespace Engine {

class Font;

enum class HorizontalTextAlignment { Left, Center, Right, Justified };
enum class VerticalTextAlignment { Top, Middle, Bottom };
// What happens to text that does not fit its rectangle:
//  - Overflow: it runs on past the edges;
//  - Truncate: lines below the rectangle are left out (the first line always shows), and without wrapping the
//    characters past the right edge;
//  - Ellipsis: the same, and the last line shown ends in "…" where text was left out.
enum class TextOverflow { Overflow, Truncate, Ellipsis };

// How a block of text is set; sizes in canvas units.
struct TextSettings {
    const Font* font = nullptr;
    float size = 36.0f;
    bool bold = false;
    bool italic = false;
    bool upperCase = false;
    HorizontalTextAlignment horizontal = HorizontalTextAlignment::Left;
    VerticalTextAlignment vertical = VerticalTextAlignment::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    // Extra room between one line's baseline and the next.
    float lineSpacing = 0.0f;
};

// One character as laid out, in the coordinates of the rectangle it was laid out in. The quad is the glyph's ink
// box (corners lower left, upper left, upper right, lower right; italic leans the upper corners to the right);
// characters without ink (spaces) have a quad of no area at the pen and are not visible, and neither are the
// ones an overflow setting left out.
struct LaidOutCharacter {
    char32_t character = 0;
    // The byte offset of the character in the source text (for "…", that of the first character it replaces).
    std::uint32_t source = 0;
    std::uint16_t style = 0;
    int line = 0;
    bool visible = false;
    bool bold = false;
    bool italic = false;
    float size = 0.0f;
    // The pen on the baseline, and how far it moved on.
    Vector2 origin;
    float advance = 0.0f;
    Vector2 bottomLeft;
    Vector2 topLeft;
    Vector2 topRight;
    Vector2 bottomRight;
};

struct LaidOutLine {
    std::size_t firstCharacter = 0;
    std::size_t characterCount = 0;
    // From the line's start to the end of its last character that is not white space.
    float width = 0.0f;
    float baseline = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
};

struct TextLayoutResult {
    std::vector<LaidOutCharacter> characters;
    std::vector<LaidOutLine> lines;
    // The size the shown lines take: the widest line, and from the first line's ascent to the last one's descent.
    Vector2 size;
    // Something was left out by the overflow setting.
    bool truncated = false;
    // The styles of the text the characters' style indexes point into.
    std::vector<MarkupStyle> styles;

    void Clear();
};

// Sets marked text into lines: breaks at line feeds and, with wrapping, at the last space that lets a line fit (a
// word wider than the line is broken between characters), kerns, aligns the lines and applies the overflow
// setting. The same text, settings and rectangle always give the same result.
class TextLayout {
public:
    // How far italic glyphs lean: units across per unit up from the baseline.
    static constexpr float italicSlant = 0.2f;

    static void Run(const MarkedText& text, const TextSettings& settings, Rect rect, TextLayoutResult& out);
    // The size the text takes when its lines may be `width` long (unlimited: never wrapped).
    static Vector2 Measure(const MarkedText& text, const TextSettings& settings,
                           float width = std::numeric_limits<float>::infinity());
};

} // namespace Engine
