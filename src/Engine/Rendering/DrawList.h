#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Rect.h"

namespace Engine {

class Font;

// A point of a triangle on the screen: position in screen pixels from the bottom-left corner, texture
// coordinates (0..1 across the sprite or texture, bottom-left origin) and colour (straight alpha).
struct DrawVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

// One character of a glyph run, placed on the screen: the box of its ink (before an italic lean) and its colour,
// or, for a gradient, one colour per corner (lower left, upper left, upper right, lower right). Spaces come as
// glyphs with an empty box at the pen, so that a run reads as its text; they draw nothing.
struct PlacedGlyph {
    char32_t character = 0;
    Vector2 min;
    Vector2 max;
    Color color;
    std::optional<std::array<Color, 4>> cornerColors;
};

// Text as a run of placed glyphs in one face and size. `face` is the font to rasterise them with (`font` its name,
// for dumps); italic runs lean their glyphs, bold ones use the font's bold face when it has one.
struct GlyphRun {
    std::string font;
    std::shared_ptr<const Font> face;
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
    // The material the text is drawn with (outline, glow, ...), by name; empty for the plain one.
    std::string material;
    // The line round each glyph (a width of 0: none), as a share of the glyph's size.
    Color outlineColor;
    float outlineWidth = 0.0f;
    std::vector<PlacedGlyph> glyphs;
};

// What one frame shows, in drawing order (later items on top), as the window would draw it. It is built only
// when someone asks (a window, a snapshot, a test), and it is a pure function of the scene.
class DrawList {
public:
    enum class CommandKind { Triangles, Glyphs, Copy };

    struct Command {
        CommandKind kind = CommandKind::Triangles;
        // Triangles: the range of `Indices()`; the sprite the texture coordinates map (none: plain colour, unless
        // `texture` names one).
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::shared_ptr<const Sprite> sprite;
        std::string texture;
        // Glyphs: the run.
        std::size_t glyphRun = 0;
        // Copy: one texture resampled into another (a camera's image included), by name.
        std::string copyFrom;
        std::string copyTo;
        // Nothing outside the clip rectangle shows; a soft edge fades over this many pixels inside it.
        std::optional<Rect> clip;
        Vector2 clipSoftness;
        // The path of the object that drew it ("Canvas/Panel/Icon"), for dumps and debugging.
        std::string source;
    };

    // A stretch of commands that belongs to one canvas (or, later, one camera's view of the world).
    struct Section {
        std::string name;
        std::string mode;
        int sortingOrder = 0;
        Vector2 size;
        float scaleFactor = 1.0f;
        std::size_t firstCommand = 0;
        std::size_t commandCount = 0;
    };

    void BeginSection(Section section);
    // Adds triangles from vertices and local indices (0-based into `vertices`) as one command.
    Command& AddTriangles(const std::vector<DrawVertex>& vertices, const std::vector<std::uint32_t>& indices);
    Command& AddGlyphs(GlyphRun run);
    // A texture copied into another, resampled to the destination's size: "copy A -> B" in the dump.
    Command& AddCopy(std::string from, std::string to);

    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Command>& Commands() const { return commands; }
    const std::vector<Section>& Sections() const { return sections; }
    const std::vector<GlyphRun>& GlyphRuns() const { return glyphRuns; }
    void Clear();

    // A readable text of the list, one line per section and command, numbers rounded to 0.01: what snapshots
    // and golden tests compare.
    std::string Dump() const;

private:
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Command> commands;
    std::vector<Section> sections;
    std::vector<GlyphRun> glyphRuns;
};

} // namespace Engine
