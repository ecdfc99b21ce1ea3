/*
 * Records one frame as flat arrays of vertices, indices, glyph runs and commands, and turns that
 * record into readable text. The Add methods append their data first and then a command that
 * refers to it by position, so the arrays grow together and are emptied together. A section is
 * only a starting position and a count: commands added after BeginSection belong to it until the
 * next one begins. Dump walks the commands once, slipping in section headers where they start, and
 * the helpers at the top give numbers, strings and sprites one fixed spelling.
 */
#include "Engine/Rendering/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include <fmt/format.h>

namespace Engine {

namespace {
// Two decimals at most, no trailing zeros, no negative zero: stable across platforms for golden texts.
std::string Num(float value)
{
    // Rounding comes before the zero test so that tiny negatives are caught: -0.001 rounds to
    // -0.0, which compares equal to 0.0 and is replaced by the positive one. Without that the text
    // would read "-0".
    double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    if (rounded == 0.0) rounded = 0.0;
    // Two decimals are written every time, so a finite number contains a point and the stripping
    // of zeros stops there: "100.00" becomes "100." and then "100", while "1.50" becomes "1.5".
    std::string text = fmt::format("{:.2f}", rounded);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Point(Vector2 p)
{
    return fmt::format("({},{})", Num(p.x), Num(p.y));
}

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Quotes and backslashes get a backslash in front, and a newline becomes the two
        // characters \n, so a label or text with line breaks still takes one line of the dump.
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string Utf8(char32_t c)
{
    // The lead byte carries the top bits and each following byte six more. For U+20AC the
    // three-byte branch gives 0xE2, 0x82, 0xAC.
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string Shape(SpritePlaceholder::Shape shape)
{
    // There is no default case; a value outside the enumerators falls through to the "?" below.
    switch (shape) {
    case SpritePlaceholder::Shape::RoundRect:
        return "roundRect";
    case SpritePlaceholder::Shape::Circle:
        return "circle";
    case SpritePlaceholder::Shape::Triangle:
        return "triangle";
    case SpritePlaceholder::Shape::Rect:
        return "rect";
    }
    return "?";
}

std::string SpriteText(const Sprite& sprite)
{
    // The source is a variant, and each branch uses members that only its own type has, so the
    // choice must be made at compile time with if constexpr.
    return std::visit(
        [&](const auto& source) -> std::string {
            using S = std::decay_t<decltype(source)>;
            if constexpr (std::is_same_v<S, SpritePlaceholder>) {
                return "sprite=" + sprite.FullName() + "(" + (sprite.IsGenerated() ? "generated " : "") +
                       Shape(source.shape) + " " + source.color.ToHex() + " " + Quoted(source.label) + ")";
            } else {
                return "sprite=" + sprite.FullName() + "(image " + source.file + " " + Point(source.region.Min()) +
                       "+" + Point(source.region.Size()) + ")";
            }
        },
        sprite.GetSource());
}
} // namespace

void DrawList::BeginSection(Section section)
{
    // The section starts at the next command to be added. Both fields are overwritten whatever the
    // caller put in them, since the Add methods do the counting from here.
    section.firstCommand = commands.size();
    section.commandCount = 0;
    sections.push_back(std::move(section));
}

DrawList::Command& DrawList::AddTriangles(const std::vector<DrawVertex>& newVertices,
                                          const std::vector<std::uint32_t>& newIndices)
{
    // Must be taken before the new vertices are appended: it shifts the caller's local indices to
    // their place in the shared array. With 4 vertices already stored, local 0, 1, 2 become 4, 5,
    // 6.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    Command command;
    command.kind = CommandKind::Triangles;
    command.firstIndex = static_cast<std::uint32_t>(indices.size());
    command.indexCount = static_cast<std::uint32_t>(newIndices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    for (const std::uint32_t index : newIndices) indices.push_back(base + index);
    commands.push_back(std::move(command));
    // Commands added before the first section are kept but counted in none.
    if (!sections.empty()) ++sections.back().commandCount;
    // The reference lets the caller fill in the sprite, clip and source. It points into a vector,
    // so use it before adding another command, which may move them all.
    return commands.back();
}

DrawList::Command& DrawList::AddGlyphs(GlyphRun run)
{
    Command command;
    command.kind = CommandKind::Glyphs;
    // The position the run is about to take. An index stays right when the vector of runs grows,
    // where a pointer could not.
    command.glyphRun = glyphRuns.size();
    glyphRuns.push_back(std::move(run));
    commands.push_back(std::move(command));
    if (!sections.empty()) ++sections.back().commandCount;
    return commands.back();
}

DrawList::Command& DrawList::AddCopy(std::string from, std::string to)
{
    Command command;
    command.kind = CommandKind::Copy;
    command.copyFrom = std::move(from);
    command.copyTo = std::move(to);
    commands.push_back(std::move(command));
    if (!sections.empty()) ++sections.back().commandCount;
    return commands.back();
}

void DrawList::Clear()
{
    // All five go together, because commands and sections hold positions in the other arrays and
    // would point at nothing if one were emptied alone.
    vertices.clear();
    indices.clear();
    commands.clear();
    sections.clear();
    glyphRuns.clear();
}

std::string DrawList::Dump() const
{
    std::string out;
    // The next section whose header has not been written. It only moves forward, which works
    // because sections are stored in the order of their first command. Several sections can start
    // at the same command when the earlier ones are empty, and those at the very end get their
    // headers after the loop.
    std::size_t section = 0;
    auto header = [&out](const Section& s) {
        out += "section " + Quoted(s.name) + " " + s.mode + " order=" + std::to_string(s.sortingOrder) +
               " size=" + Num(s.size.x) + "x" + Num(s.size.y) + " scale=" + Num(s.scaleFactor) + "\n";
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        while (section < sections.size() && sections[section].firstCommand == i) header(sections[section++]);
        const Command& command = commands[i];
        // The box starts inside out, so the first included point sets both corners.
        Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        auto include = [&](Vector2 p) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        };
        std::string line;
        if (command.kind == CommandKind::Copy) {
            // A copy has no geometry, so its line is complete here and skips the bounds and clip
            // parts below.
            out += "  copy " + command.copyFrom + " -> " + command.copyTo + "\n";
            continue;
        }
        if (command.kind == CommandKind::Triangles) {
            // Nothing has been included yet, so this copies the inside-out start values for the
            // texture coordinates too.
            Vector2 uvMin = min;
            Vector2 uvMax = max;
            std::optional<Color> color;
            bool mixed = false;
            // Goes through the indices rather than the vertices, so a vertex that no triangle uses
            // affects neither the bounds nor the colour.
            for (std::uint32_t k = command.firstIndex; k < command.firstIndex + command.indexCount; ++k) {
                const DrawVertex& v = vertices[indices[k]];
                include(v.position);
                uvMin = {std::min(uvMin.x, v.uv.x), std::min(uvMin.y, v.uv.y)};
                uvMax = {std::max(uvMax.x, v.uv.x), std::max(uvMax.y, v.uv.y)};
                if (!color) color = v.color;
                // Every vertex is compared with the first one's colour; a single difference makes
                // the whole command "mixed".
                mixed = mixed || !(v.color == *color);
            }
            line = "  triangles " + Quoted(command.source) + " ";
            if (command.sprite) {
                line += SpriteText(*command.sprite);
            } else if (!command.texture.empty()) {
                line += "texture=" + command.texture;
            } else {
                line += "plain";
            }
            line += " tris=" + std::to_string(command.indexCount / 3);
            if (command.indexCount > 0) {
                line += " bounds=" + Point(min) + "-" + Point(max);
                // Texture coordinates are left out when they cover the full 0..1. The comparison
                // uses the rounded text, so 0.004 to 0.998 also counts as full and adds nothing to
                // the line.
                if ((command.sprite || !command.texture.empty()) &&
                    !(Num(uvMin.x) == "0" && Num(uvMin.y) == "0" && Num(uvMax.x) == "1" && Num(uvMax.y) == "1"))
                    line += " uv=" + Point(uvMin) + "-" + Point(uvMax);
                line += mixed ? " color=mixed" : " color=" + color->ToHex();
            }
        } else {
            const GlyphRun& run = glyphRuns[command.glyphRun];
            std::string text;
            std::optional<Color> color;
            bool mixed = false;
            for (const PlacedGlyph& glyph : run.glyphs) {
                // Added before the empty-box test below, so spaces appear in the text although
                // they have no part in the bounds or colour.
                text += Utf8(glyph.character);
                // Spaces have no box: they do not count for the bounds.
                if (glyph.max.x <= glyph.min.x && glyph.max.y <= glyph.min.y) continue;
                include(glyph.min);
                include(glyph.max);
                if (!color) color = glyph.color;
                mixed = mixed || !(glyph.color == *color);
                // Corner colours are held against the first visible glyph's own colour, so a
                // gradient with four corners equal to it is still reported as one colour.
                if (glyph.cornerColors)
                    for (const Color& corner : *glyph.cornerColors) mixed = mixed || !(corner == *color);
            }
            // Bold, italic, material and outline are written only when set, which keeps the line
            // of plain text short.
            line =
                "  glyphs " + Quoted(command.source) + " font=" + Quoted(run.font) + " size=" + Num(run.size) +
                (run.bold ? " bold" : "") + (run.italic ? " italic" : "") +
                (run.material.empty() ? "" : " material=" + run.material) +
                (run.outlineWidth > 0.0f ? " outline=" + run.outlineColor.ToHex() + "/" + Num(run.outlineWidth) : "") +
                " text=" + Quoted(text);
            if (!run.glyphs.empty()) {
                line += " bounds=" + Point(min) + "-" + Point(max);
                line += mixed ? " color=mixed" : " color=" + color->ToHex();
            }
        }
        if (command.clip) {
            line += " clip=" + Point(command.clip->Min()) + "-" + Point(command.clip->Max());
            // Softness on one axis is enough to print both, for example "soft=8x0".
            if (command.clipSoftness.x > 0.0f || command.clipSoftness.y > 0.0f)
                line += " soft=" + Num(command.clipSoftness.x) + "x" + Num(command.clipSoftness.y);
        }
        out += line + "\n";
    }
    while (section < sections.size()) header(sections[section++]);
    return out;
}

} // namespace Engine
