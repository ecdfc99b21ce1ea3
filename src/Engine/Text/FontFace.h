#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"

namespace Engine {

// A face's vertical measures, in ems (multiply by the font size for canvas units): above and below the baseline
// (both positive) and from one baseline to the next.
struct FaceMetrics {
    float ascent = 0.8f;
    float descent = 0.2f;
    float lineHeight = 1.0f;
};

// One character's measures in ems, from the pen on the baseline: how far the pen moves on, and the box the
// glyph's ink covers (empty for spaces). `provided` is false when the face has no glyph for it (it then draws
// the face's stand-in glyph).
struct GlyphMetrics {
    float advance = 0.0f;
    Vector2 min;
    Vector2 max;
    bool provided = true;
};

// A glyph as coverage bytes (0 none, 255 full), rows from the top; `origin` is where the bitmap's bottom-left
// corner lies from the pen on the baseline, in pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    Vector2 origin;
    std::vector<std::uint8_t> coverage;
};

// A typeface at no particular size: its metrics scale with the font size, so that text measures the same at every
// size, with or without a window. Used on the main thread only.
class FontFace {
public:
    FontFace() = default;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    virtual ~FontFace() = default;

    virtual const std::string& FamilyName() const = 0;
    virtual FaceMetrics Metrics() const = 0;
    virtual GlyphMetrics Glyph(char32_t c) const = 0;
    // The extra advance (usually negative) between two characters set side by side, in ems.
    virtual float Kerning(char32_t left, char32_t right) const = 0;
    // The glyph rasterised at a size in pixels (for a window; layout never needs it).
    virtual GlyphBitmap Render(char32_t c, float pixelSize) const = 0;
};

// A face of fixed measures for tests and as the stand-in for a font file that is missing: every character is
// half an em wide, ascent 0.8, descent 0.2, one em from baseline to baseline; its ink is the whole cell, except
// for white space and control characters, which have none. No kerning.
class FixedFace final : public FontFace {
public:
    static constexpr float advance = 0.5f;

    const std::string& FamilyName() const override { return name; }
    FaceMetrics Metrics() const override { return {}; }
    GlyphMetrics Glyph(char32_t c) const override;
    float Kerning(char32_t, char32_t) const override { return 0.0f; }
    GlyphBitmap Render(char32_t c, float pixelSize) const override;

private:
    std::string name = "Fixed";
};

// Whether a character takes space but shows nothing (spaces, tabs, line breaks and other control characters).
bool IsBlankCharacter(char32_t c);

} // namespace Engine
