/*
 * Turns marked-up text into positioned characters and lines inside a rectangle, with y growing
 * upwards. Characters first become pieces with a face, size and scaled measures; the pieces are
 * broken into spans, and the spans are set as lines from x 0 with the block's top at y 0. Overflow
 * handling and measuring work in those local coordinates, so alignment, which moves everything
 * into the rectangle, has to come last. Measure shares the same steps but stops before overflow
 * and alignment.
 */
#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "Engine/Text/Font.h"
#include "Engine/Text/Unicode.h"

namespace Engine {

namespace {
// Measures within this much of a limit count as fitting it (sums of floats drift).
constexpr float tolerance = 0.001f;
constexpr char32_t ellipsisCharacter = 0x2026;

// U+00A0 and U+202F are not listed and U+2007 is excluded, so no-break spaces hold words together;
// the zero-width space U+200B does allow a break. Line feeds are handled apart, in BreakLines.
bool IsBreakingSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200B && c != 0x2007) || c == 0x205F ||
           c == 0x3000;
}

// A character ready to be set: its face and size chosen, its measures scaled.
struct Piece {
    char32_t character;
    std::uint32_t source;
    std::uint16_t style;
    bool bold;
    bool italic;
    float size;
    // Points into the Font, which must outlive the pieces.
    const FontFace* face;
    // Still in ems, unlike `advance` and `kerning`, which are already multiplied by `size`.
    GlyphMetrics glyph;
    float advance;
    // Against the character before it, when both are set in one face and size.
    float kerning;
};

// A line as the half-open piece range [first, end). The line feed that ends a line is in no span.
struct Span {
    std::size_t first;
    std::size_t end;
    // True before a line feed and at the end of the text, false where wrapping broke the line;
    // justified text leaves such lines unstretched.
    bool endsParagraph;
};

// Without a font in the settings, `keep` owns the fixed one made here, so the caller must hold
// `keep` as long as it uses the returned reference or any piece's face.
const Font& FontOf(const TextSettings& settings, std::shared_ptr<const Font>& keep)
{
    if (settings.font) return *settings.font;
    keep = Font::Fixed();
    return *keep;
}

void MakePieces(const MarkedText& text, const TextSettings& settings, const Font& font, std::vector<Piece>& pieces)
{
    pieces.clear();
    pieces.reserve(text.characters.size());
    for (const MarkupCharacter& each : text.characters) {
        // A style index past the end of the list reads as the default style.
        const MarkupStyle& style = each.style < text.styles.size() ? text.styles[each.style] : MarkupStyle{};
        Piece piece{};
        piece.character = settings.upperCase ? Unicode::ToUpper(each.character) : each.character;
        piece.source = each.source;
        piece.style = each.style;
        piece.bold = settings.bold || style.bold;
        piece.italic = settings.italic || style.italic;
        // An absolute size wins over a scale: with a settings size of 20, a scale of 1.5 gives 30,
        // while a style size of 12 gives 12 whatever the scale.
        piece.size = style.size.value_or(settings.size * style.sizeScale.value_or(1.0f));
        piece.face = &font.Face(piece.bold);
        piece.glyph = piece.face->Glyph(piece.character);
        piece.advance = piece.glyph.advance * piece.size;
        if (!pieces.empty()) {
            const Piece& before = pieces.back();
            // Kerning is worked out before lines are known, so whoever adds up a line must leave
            // out the kerning of its first piece, as Travel, BreakLines and SetLines do.
            if (before.character != U'\n' && before.face == piece.face && before.size == piece.size)
                piece.kerning = piece.face->Kerning(before.character, piece.character) * piece.size;
        }
        pieces.push_back(piece);
    }
}

// The pen's travel over pieces [first, end) set on one line.
float Travel(const std::vector<Piece>& pieces, std::size_t first, std::size_t end)
{
    float x = 0.0f;
    for (std::size_t k = first; k < end; ++k) x += pieces[k].advance + (k > first ? pieces[k].kerning : 0.0f);
    return x;
}

// Greedy breaking, at the last space or, in a word with no space before it on the line, right
// before the piece that does not fit. With advances of 10 and a width of 40, "ab cd" overflows at
// "d" (50), breaks after the space into [0, 3) and [3, 5), and "c" is carried over with x 10.
void BreakLines(const std::vector<Piece>& pieces, float width, bool wrap, std::vector<Span>& spans)
{
    spans.clear();
    std::size_t lineStart = 0;
    float x = 0.0f;
    std::ptrdiff_t lastSpace = -1;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.character == U'\n') {
            // Two line feeds in a row give an empty span here, which becomes a blank line.
            spans.push_back({lineStart, i, true});
            lineStart = i + 1;
            x = 0.0f;
            lastSpace = -1;
            continue;
        }
        const bool space = IsBreakingSpace(piece.character);
        auto step = [&] { return piece.advance + (i > lineStart ? piece.kerning : 0.0f); };
        // Spaces hang past the edge; anything else that does not fit starts a new line.
        while (wrap && !space && i > lineStart && x + step() > width + tolerance) {
            if (lastSpace >= static_cast<std::ptrdiff_t>(lineStart)) {
                const auto breakAt = static_cast<std::size_t>(lastSpace) + 1;
                spans.push_back({lineStart, breakAt, false});
                lineStart = breakAt;
            } else {
                spans.push_back({lineStart, i, false});
                lineStart = i;
            }
            lastSpace = -1;
            // The pieces carried over are measured again, now without the first one's kerning. If
            // piece `i` still does not fit behind them, the loop goes round once more and cuts
            // right before it; a piece alone on its line stays there however wide it is.
            x = Travel(pieces, lineStart, i);
        }
        if (space) lastSpace = static_cast<std::ptrdiff_t>(i);
        x += step();
    }
    // Text ending in a line feed gets an empty last line here; text with no pieces gets no lines
    // at all.
    if (!pieces.empty()) spans.push_back({lineStart, pieces.size(), true});
}

struct LineMeasure {
    float ascent = 0.0f;
    float descent = 0.0f;
    float gap = 0.0f;
};

// Takes the largest ascent, descent and gap separately, so they may come from different pieces.
// Pieces of sizes 20 and 40 in the fixed-metrics face give ascent 32, descent 8 and gap 0.
LineMeasure MeasureLine(const std::vector<Piece>& pieces, const Span& span, const TextSettings& settings,
                        const Font& font)
{
    LineMeasure line;
    auto include = [&line](const FontFace& face, float size) {
        const FaceMetrics metrics = face.Metrics();
        line.ascent = std::max(line.ascent, metrics.ascent * size);
        line.descent = std::max(line.descent, metrics.descent * size);
        line.gap = std::max(line.gap, (metrics.lineHeight - metrics.ascent - metrics.descent) * size);
    };
    // A blank line has no pieces to measure and takes its height from the settings' own font and
    // size.
    if (span.first == span.end) include(font.Face(settings.bold), settings.size);
    for (std::size_t k = span.first; k < span.end; ++k) include(*pieces[k].face, pieces[k].size);
    return line;
}

LaidOutCharacter Place(const Piece& piece, int line, Vector2 origin)
{
    LaidOutCharacter c;
    c.character = piece.character;
    c.source = piece.source;
    c.style = piece.style;
    c.line = line;
    c.bold = piece.bold;
    c.italic = piece.italic;
    c.size = piece.size;
    c.origin = origin;
    c.advance = piece.advance;
    // A glyph without an ink area is not visible, and its four corners collapse onto the origin.
    c.visible = piece.glyph.max.x > piece.glyph.min.x && piece.glyph.max.y > piece.glyph.min.y;
    const Vector2 min = c.visible ? origin + piece.glyph.min * piece.size : origin;
    const Vector2 max = c.visible ? origin + piece.glyph.max * piece.size : origin;
    // Italics are sheared about the baseline: a corner 10 above it moves sideways by 10 times the
    // slant, one 5 below it by -5 times, and the pen position does not change.
    const float lean = piece.italic ? TextLayout::italicSlant : 0.0f;
    c.bottomLeft = {min.x + lean * (min.y - origin.y), min.y};
    c.topLeft = {min.x + lean * (max.y - origin.y), max.y};
    c.topRight = {max.x + lean * (max.y - origin.y), max.y};
    c.bottomRight = {max.x + lean * (min.y - origin.y), min.y};
    return c;
}

void Shift(LaidOutCharacter& c, Vector2 by)
{
    c.origin = c.origin + by;
    c.bottomLeft = c.bottomLeft + by;
    c.topLeft = c.topLeft + by;
    c.topRight = c.topRight + by;
    c.bottomRight = c.bottomRight + by;
}

// Sets the text with its lines starting at x 0 and the first line's top at y 0; no alignment, no overflow.
void SetLines(const std::vector<Piece>& pieces, const std::vector<Span>& spans, const TextSettings& settings,
              const Font& font, TextLayoutResult& out, std::vector<bool>& endsParagraph)
{
    float baseline = 0.0f;
    LineMeasure previous;
    for (std::size_t index = 0; index < spans.size(); ++index) {
        const Span& span = spans[index];
        const LineMeasure measure = MeasureLine(pieces, span, settings, font);
        // The first baseline lies one ascent below y 0. For two lines of size 20 in the
        // fixed-metrics face with a line spacing of 2, the baselines are -16 and -16 - (4 + 16 + 0
        // + 2) = -38.
        baseline = index == 0 ? -measure.ascent
                              : baseline - (previous.descent + measure.ascent + std::max(previous.gap, measure.gap) +
                                            settings.lineSpacing);
        previous = measure;

        LaidOutLine line;
        line.firstCharacter = out.characters.size();
        line.baseline = baseline;
        line.ascent = measure.ascent;
        line.descent = measure.descent;
        float pen = 0.0f;
        for (std::size_t k = span.first; k < span.end; ++k) {
            if (k > span.first) pen += pieces[k].kerning;
            out.characters.push_back(Place(pieces[k], static_cast<int>(index), {pen, baseline}));
            pen += pieces[k].advance;
            // The width stops at the last character that is not a space, so hanging spaces affect
            // neither fitting nor alignment.
            if (!IsBreakingSpace(pieces[k].character)) line.width = pen;
        }
        line.characterCount = out.characters.size() - line.firstCharacter;
        out.lines.push_back(line);
        endsParagraph.push_back(span.endsParagraph);
    }
}

// From the top of the first line to the bottom of line `count` - 1, which must exist. Baselines
// -16 and -38 with ascent 16 and descent 4 give 16 + 22 + 4 = 42.
float BlockHeight(const std::vector<LaidOutLine>& lines, std::size_t count)
{
    if (count == 0) return 0.0f;
    return lines.front().ascent + (lines.front().baseline - lines[count - 1].baseline) + lines[count - 1].descent;
}

void MeasureBlock(TextLayoutResult& out)
{
    out.size = {};
    for (const LaidOutLine& line : out.lines) out.size.x = std::max(out.size.x, line.width);
    out.size.y = BlockHeight(out.lines, out.lines.size());
}

// Ends line `index` in "…" within `width`, dropping characters from its end as needed.
void EndInEllipsis(TextLayoutResult& out, std::size_t index, float width, const Font& font,
                   const TextSettings& settings, std::uint32_t sourceAfter)
{
    LaidOutLine& line = out.lines[index];
    std::vector<LaidOutCharacter>& chars = out.characters;
    const std::size_t first = line.firstCharacter;
    std::size_t end = first + line.characterCount;
    // The dots take the look of the character they follow.
    const bool hasLast = end > first;
    // The look is copied out before the loop and the erase below, which may remove the character
    // it comes from.
    const bool bold = hasLast ? chars[end - 1].bold : settings.bold;
    const bool italic = hasLast ? chars[end - 1].italic : settings.italic;
    const std::uint16_t style = hasLast ? chars[end - 1].style : 0;
    const float size = hasLast ? chars[end - 1].size : settings.size;
    const FontFace& face = font.Face(bold);
    const GlyphMetrics glyph = face.Glyph(ellipsisCharacter);
    const float dots = glyph.advance * size;
    std::uint32_t source = sourceAfter;
    while (end > first) {
        const LaidOutCharacter& c = chars[end - 1];
        // Spaces before the dots go even when they would fit. With advances of 10, dots of 10 and
        // a width of 40, "ab cd" loses "d", "c" and the space and becomes "ab…", 30 wide.
        if (!IsBreakingSpace(c.character) && c.origin.x + c.advance + dots <= width + tolerance) break;
        // The dots end up with the source position of the first character dropped, or
        // `sourceAfter` if none was.
        source = c.source;
        --end;
    }
    chars.erase(chars.begin() + static_cast<std::ptrdiff_t>(end),
                chars.begin() + static_cast<std::ptrdiff_t>(first + line.characterCount));
    // If nothing fits beside the dots they stand alone at x 0, even when wider than `width`.
    const float pen = end > first ? chars[end - 1].origin.x + chars[end - 1].advance : 0.0f;
    Piece piece{};
    piece.character = ellipsisCharacter;
    piece.source = source;
    piece.style = style;
    piece.bold = bold;
    piece.italic = italic;
    piece.size = size;
    piece.face = &face;
    piece.glyph = glyph;
    piece.advance = dots;
    chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(end),
                 Place(piece, static_cast<int>(index), {pen, line.baseline}));
    line.characterCount = end + 1 - first;
    line.width = pen + dots;
    // Lines index one shared character list without gaps, so a changed count moves the start of
    // each later line.
    for (std::size_t later = index + 1; later < out.lines.size(); ++later)
        out.lines[later].firstCharacter = out.lines[later - 1].firstCharacter + out.lines[later - 1].characterCount;
}

void ApplyOverflow(TextLayoutResult& out, const TextSettings& settings, const Font& font, Rect rect)
{
    if (settings.overflow == TextOverflow::Overflow || out.lines.empty()) return;
    // Lines below the rectangle go; the first one always stays.
    std::size_t shown = out.lines.size();
    while (shown > 1 && BlockHeight(out.lines, shown) > rect.height + tolerance) --shown;
    std::uint32_t sourceAfter = 0;
    if (shown < out.lines.size()) {
        const LaidOutLine& next = out.lines[shown];
        // Has to be read before the resize below removes that character.
        sourceAfter = next.characterCount > 0 ? out.characters[next.firstCharacter].source : 0;
        out.characters.resize(next.firstCharacter);
        out.lines.resize(shown);
        out.truncated = true;
        // The last line kept gets dots even if it fits the width, because text below it was
        // dropped.
        if (settings.overflow == TextOverflow::Ellipsis)
            EndInEllipsis(out, shown - 1, rect.width, font, settings, sourceAfter);
    }
    for (std::size_t index = 0; index < out.lines.size(); ++index) {
        LaidOutLine& line = out.lines[index];
        // Reached without wrapping, and also with it when a single character is wider than the
        // rectangle.
        if (line.width <= rect.width + tolerance) continue;
        out.truncated = true;
        if (settings.overflow == TextOverflow::Ellipsis) {
            const std::size_t end = line.firstCharacter + line.characterCount;
            const std::uint32_t after = end < out.characters.size() ? out.characters[end].source : sourceAfter;
            EndInEllipsis(out, index, rect.width, font, settings, after);
            continue;
        }
        float width = 0.0f;
        for (std::size_t k = line.firstCharacter; k < line.firstCharacter + line.characterCount; ++k) {
            LaidOutCharacter& c = out.characters[k];
            if (c.origin.x + c.advance > rect.width + tolerance) {
                // Hidden characters stay in the list, so counts and later lines' indices hold.
                // Five advances of 10 in a width of 35 leave three visible and a line width of 30.
                c.visible = false;
            } else if (!IsBreakingSpace(c.character)) {
                width = c.origin.x + c.advance;
            }
        }
        line.width = width;
    }
}

// Adds the rectangle's offset to lines set from (0, 0). For a rectangle at y 0 of height 100 and a
// block 42 high, `top` is 100 for top alignment, 71 for middle and 42 for bottom.
void Align(TextLayoutResult& out, const TextSettings& settings, Rect rect, const std::vector<bool>& endsParagraph)
{
    const float height = BlockHeight(out.lines, out.lines.size());
    float top = rect.Max().y;
    if (settings.vertical == VerticalTextAlignment::Middle) top = rect.Center().y + height / 2.0f;
    if (settings.vertical == VerticalTextAlignment::Bottom) top = rect.y + height;
    for (std::size_t index = 0; index < out.lines.size(); ++index) {
        LaidOutLine& line = out.lines[index];
        // Negative for a line wider than the rectangle: centred text then sticks out equally on
        // both sides, right-aligned text on the left.
        const float free = rect.width - line.width;
        float offset = 0.0f;
        float perSpace = 0.0f;
        switch (settings.horizontal) {
        case HorizontalTextAlignment::Left:
            break;
        case HorizontalTextAlignment::Center:
            offset = free / 2.0f;
            break;
        case HorizontalTextAlignment::Right:
            offset = free;
            break;
        case HorizontalTextAlignment::Justified: {
            // Overflow may have removed lines from the end, but the remaining ones keep their
            // index into `endsParagraph`.
            if (endsParagraph[index] || free <= 0.0f) break;
            int spaces = 0;
            for (std::size_t k = line.firstCharacter; k < line.firstCharacter + line.characterCount; ++k) {
                const LaidOutCharacter& c = out.characters[k];
                // Hanging spaces begin at or after the line's width and do not count. In "ab cd "
                // with advances of 10 the width is 50, so a rectangle of 60 puts all 10 spare
                // units on the one inner space.
                if (IsBreakingSpace(c.character) && c.origin.x + c.advance < line.width) ++spaces;
            }
            if (spaces > 0) perSpace = free / static_cast<float>(spaces);
            break;
        }
        }
        float spread = 0.0f;
        for (std::size_t k = line.firstCharacter; k < line.firstCharacter + line.characterCount; ++k) {
            LaidOutCharacter& c = out.characters[k];
            // Must be tested before Shift changes the origin, since the line's width is still in
            // local coordinates.
            const bool inner = IsBreakingSpace(c.character) && c.origin.x + c.advance < line.width;
            Shift(c, {rect.x + offset + spread, top});
            // Added after the space itself is placed, so the extra room opens behind it.
            if (perSpace > 0.0f && inner) spread += perSpace;
        }
        // Set only after the loop, which compares against the old width.
        if (perSpace > 0.0f) line.width = rect.width;
        line.baseline += top;
    }
}
} // namespace

// Clearing the vectors keeps their capacity, so a result reused for many layouts allocates less.
void TextLayoutResult::Clear()
{
    characters.clear();
    lines.clear();
    styles.clear();
    size = {};
    truncated = false;
}

void TextLayout::Run(const MarkedText& text, const TextSettings& settings, Rect rect, TextLayoutResult& out)
{
    out.Clear();
    out.styles = text.styles;
    std::shared_ptr<const Font> keep;
    const Font& font = FontOf(settings, keep);
    std::vector<Piece> pieces;
    MakePieces(text, settings, font, pieces);
    std::vector<Span> spans;
    BreakLines(pieces, rect.width, settings.wrap, spans);
    std::vector<bool> endsParagraph;
    SetLines(pieces, spans, settings, font, out, endsParagraph);
    ApplyOverflow(out, settings, font, rect);
    // Measured after overflow, so dropped lines do not count, and before Align, so justified lines
    // count with their unstretched width.
    MeasureBlock(out);
    Align(out, settings, rect, endsParagraph);
}

Vector2 TextLayout::Measure(const MarkedText& text, const TextSettings& settings, float width)
{
    std::shared_ptr<const Font> keep;
    const Font& font = FontOf(settings, keep);
    std::vector<Piece> pieces;
    MakePieces(text, settings, font, pieces);
    std::vector<Span> spans;
    // A width that is not finite turns wrapping off, giving one line per paragraph.
    BreakLines(pieces, width, settings.wrap && std::isfinite(width), spans);
    TextLayoutResult result;
    std::vector<bool> endsParagraph;
    SetLines(pieces, spans, settings, font, result, endsParagraph);
    MeasureBlock(result);
    return result.size;
}

} // namespace Engine
