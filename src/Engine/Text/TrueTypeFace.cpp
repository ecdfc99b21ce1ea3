/*
 * Reads glyph measures, kerning and glyph images from a font file through SDL_ttf. Open starts the
 * library, opens the face at the reference size and fills in the family name and line metrics.
 * Glyph and Kerning measure on that one face and divide by its size, while Render gets further
 * faces at whole pixel sizes through AtSize. The const methods fill mutable caches without a lock,
 * so calls on one face must not overlap between threads.
 */
#include "Engine/Text/TrueTypeFace.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// What the library said went wrong, or a generic text when it said nothing.
std::string LibraryError(const char* what)
{
    const char* reason = TTF_GetError();
    return std::string(what) + (reason && *reason ? std::string(": ") + reason : std::string());
}

// The caller owns the font and has to close it; null when it cannot be opened.
_TTF_Font* OpenAt(const std::filesystem::path& file, int pixels)
{
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixels);
    if (!font) return nullptr;
    // Unhinted outlines scale linearly: the measures at one size are those of every size.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    TTF_SetFontKerning(font, 1);
    return font;
}
} // namespace

std::unique_ptr<TrueTypeFace> TrueTypeFace::Open(const std::filesystem::path& file, std::string& error)
{
    // The constructor is private, so std::make_unique cannot be used. On an early return the
    // destructor undoes just the steps that `libraryStarted` and `reference` record.
    std::unique_ptr<TrueTypeFace> face(new TrueTypeFace());
    // The library counts its starts and stops: each face holds one start for as long as it lives.
    if (TTF_Init() != 0) {
        error = LibraryError("the font library did not start");
        return nullptr;
    }
    face->libraryStarted = true;
    face->file = file;
    face->reference = OpenAt(file, referenceSize);
    if (!face->reference) {
        error = LibraryError(("cannot read the font file " + file.string()).c_str());
        return nullptr;
    }
    const char* family = TTF_FontFaceFamilyName(face->reference);
    face->family = family ? family : file.stem().string();
    const float size = static_cast<float>(referenceSize);
    face->metrics.ascent = static_cast<float>(TTF_FontAscent(face->reference)) / size;
    // The library gives the descent as a negative height below the baseline; the sign is turned to
    // make it a length. -64 pixels at the reference size of 256 becomes 0.25.
    face->metrics.descent = -static_cast<float>(TTF_FontDescent(face->reference)) / size;
    face->metrics.lineHeight = static_cast<float>(TTF_FontLineSkip(face->reference)) / size;
    return face;
}

TrueTypeFace::~TrueTypeFace()
{
    // Fonts have to be closed before TTF_Quit, while the library is still up.
    for (auto& [pixels, font] : sized) TTF_CloseFont(font);
    if (reference) TTF_CloseFont(reference);
    if (libraryStarted) TTF_Quit();
}

// Measures are per unit of font size: an advance of 128 pixels at the reference size of 256 is
// 0.5. The result is cached even when the library has no measures for the character, so the failed
// lookup is not repeated.
GlyphMetrics TrueTypeFace::Glyph(char32_t c) const
{
    if (c < common.size() && common[c]) return *common[c];
    if (c >= common.size())
        if (auto found = others.find(c); found != others.end()) return found->second;

    GlyphMetrics glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    const auto code = static_cast<Uint32>(c);
    glyph.provided = TTF_GlyphIsProvided32(reference, code) != 0;
    if (TTF_GlyphMetrics32(reference, code, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        const float size = static_cast<float>(referenceSize);
        glyph.advance = static_cast<float>(advance) / size;
        // A blank or an empty box leaves min and max at their defaults, while the advance still
        // counts.
        if (!IsBlankCharacter(c) && maxX > minX && maxY > minY) {
            glyph.min = {static_cast<float>(minX) / size, static_cast<float>(minY) / size};
            glyph.max = {static_cast<float>(maxX) / size, static_cast<float>(maxY) / size};
        }
    }
    if (c < common.size()) {
        common[c] = glyph;
    } else {
        others.emplace(c, glyph);
    }
    return glyph;
}

float TrueTypeFace::Kerning(char32_t left, char32_t right) const
{
    // The left character takes the high half, so that AV and VA stay apart: AV gives
    // 0x0000004100000056.
    const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
    if (auto found = kerning.find(key); found != kerning.end()) return found->second;
    const int pixels = TTF_GetFontKerningSizeGlyphs32(reference, static_cast<Uint32>(left), static_cast<Uint32>(right));
    const float value = static_cast<float>(pixels) / static_cast<float>(referenceSize);
    kerning.emplace(key, value);
    return value;
}

// Fonts opened here stay open until the destructor closes them. A failure is not stored, so the
// next call tries again.
_TTF_Font* TrueTypeFace::AtSize(int pixels) const
{
    if (auto found = sized.find(pixels); found != sized.end()) return found->second;
    TTF_Font* font = OpenAt(file, pixels);
    if (font) sized.emplace(pixels, font);
    return font;
}

GlyphBitmap TrueTypeFace::Render(char32_t c, float pixelSize) const
{
    GlyphBitmap bitmap;
    // Glyphs are drawn at whole pixel sizes: 23.6 becomes 24, and 0.3 would round to 0 but is
    // raised to 1.
    const int pixels = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, 1024);
    TTF_Font* font = AtSize(pixels);
    if (!font) return bitmap;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!rendered) return bitmap;
    // A known format lets the loop below rely on 32-bit pixels with alpha in the top byte:
    // 0x80FFFFFF gives a coverage of 0x80.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    // The library lays a glyph out on a line of the face's height, its top at the ascent.
    bitmap.origin = {0.0f, static_cast<float>(TTF_FontDescent(font))};
    bitmap.coverage.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by the pitch, in bytes, since a surface may pad them; `coverage` is
        // packed with no padding.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            bitmap.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w) +
                            static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return bitmap;
}

} // namespace Engine
