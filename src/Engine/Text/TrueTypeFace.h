#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "Engine/Text/FontFace.h"

struct _TTF_Font;

namespace Engine {

// A face read from a TrueType or OpenType file through the SDL font library (which needs no window and no video
// set-up). Measures are taken once at a large reference size and scaled, so a label measures the same at every
// size and on every backend; glyph images are rasterised at the size asked for.
class TrueTypeFace final : public FontFace {
public:
    // The pixel size the measures are read at.
    static constexpr int referenceSize = 256;

    // Null, with the reason in `error`, when the file cannot be read as a font.
    static std::unique_ptr<TrueTypeFace> Open(const std::filesystem::path& file, std::string& error);
    ~TrueTypeFace() override;

    const std::string& FamilyName() const override { return family; }
    FaceMetrics Metrics() const override { return metrics; }
    GlyphMetrics Glyph(char32_t c) const override;
    float Kerning(char32_t left, char32_t right) const override;
    GlyphBitmap Render(char32_t c, float pixelSize) const override;

private:
    TrueTypeFace() = default;
    _TTF_Font* AtSize(int pixels) const;

    std::filesystem::path file;
    std::string family;
    FaceMetrics metrics;
    _TTF_Font* reference = nullptr;
    bool libraryStarted = false;
    // Caches: the faces rasterise at, the first 256 characters' measures, the rest, and kerning pairs.
    mutable std::map<int, _TTF_Font*> sized;
    mutable std::array<std::optional<GlyphMetrics>, 256> common;
    mutable std::unordered_map<char32_t, GlyphMetrics> others;
    mutable std::unordered_map<std::uint64_t, float> kerning;
};

} // namespace Engine
