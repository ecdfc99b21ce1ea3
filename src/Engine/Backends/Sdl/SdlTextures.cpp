/*
 * Makes the SDL textures a frame draws with and keeps them for reuse: one per sprite key, plus
 * pages that pack the glyphs of one face at one pixel size. Both kinds are built as bytes in
 * memory and created through `Upload`, which can also keep a copy in `images` for drawing without
 * SDL. `BeginFrame` has to run before a frame's lookups: it moves the frame counter on and
 * destroys sprite textures left unused too long, so a pointer handed out during a frame holds
 * until the next call. Glyph pages stay until destruction.
 */
#include "Engine/Backends/Sdl/SdlTextures.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include <fmt/format.h>

#include "Engine/Text/Unicode.h"

namespace Engine {

namespace {

// Clamps first, so out-of-range colours saturate instead of wrapping: 1.2 gives 255, and 0.5 gives
// 127.5, rounded to 128.
std::uint8_t Byte(float value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Whether a point (0..1 across, 0..1 down) lies inside the shape.
bool Inside(SpritePlaceholder::Shape shape, float x, float y, float aspect)
{
    switch (shape) {
    case SpritePlaceholder::Shape::Rect:
        return true;
    case SpritePlaceholder::Shape::Circle: {
        // Distance from the centre against a radius of one half, both as fractions of the sides,
        // so a sprite that is not square shows an ellipse.
        const float dx = x - 0.5f;
        const float dy = y - 0.5f;
        return dx * dx + dy * dy <= 0.25f;
    }
    case SpritePlaceholder::Shape::Triangle:
        // Pointing up: the apex at the top middle, the base along the bottom.
        return std::abs(x - 0.5f) <= 0.5f * y;
    case SpritePlaceholder::Shape::RoundRect: {
        // Corners of a fifth of the shorter side, kept round on a stretched rectangle.
        const float rx = aspect >= 1.0f ? 0.2f / aspect : 0.2f;
        // At 200 by 100 the aspect is 2, so rx is 0.1 and ry 0.2: 20 pixels each way, hence a
        // round corner.
        const float ry = aspect >= 1.0f ? 0.2f : 0.2f * aspect;
        // The nearest point of the inner rectangle. Away from the corners at least one difference
        // is zero and the other at most one radius, so the test below only cuts at the corners.
        const float cx = std::clamp(x, rx, 1.0f - rx);
        const float cy = std::clamp(y, ry, 1.0f - ry);
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    }
    }
    return true;
}

// RGBA bytes as ARGB8888 pixels.
std::vector<std::uint32_t> ToArgb(const std::vector<std::uint8_t>& rgba)
{
    // The bytes 10, 20, 30, 40 (red, green, blue, alpha) become 0x280A141E. Packing by shifts
    // gives the same value on either byte order, as SDL defines ARGB8888 on the whole 32-bit
    // number.
    std::vector<std::uint32_t> pixels(rgba.size() / 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (static_cast<std::uint32_t>(rgba[i * 4 + 3]) << 24) |
                    (static_cast<std::uint32_t>(rgba[i * 4]) << 16) |
                    (static_cast<std::uint32_t>(rgba[i * 4 + 1]) << 8) | static_cast<std::uint32_t>(rgba[i * 4 + 2]);
    return pixels;
}

// Two sprites with equal keys share one texture, so whatever changes a placeholder's pixels has to
// be part of its key. Four decimals of colour are finer than the 1/255 step of the finished bytes.
std::string SourceKey(const Sprite& sprite, int width, int height)
{
    return std::visit(
        [&](const auto& source) -> std::string {
            using S = std::decay_t<decltype(source)>;
            if constexpr (std::is_same_v<S, SpritePlaceholder>) {
                return fmt::format("placeholder {} {:.4f} {:.4f} {:.4f} {:.4f} {}x{} {}",
                                   static_cast<int>(source.shape), source.color.r, source.color.g, source.color.b,
                                   source.color.a, width, height, source.label);
            } else {
                return fmt::format("image {} {} {} {} {}", source.file, source.region.x, source.region.y,
                                   source.region.width, source.region.height);
            }
        },
        sprite.GetSource());
}

} // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer, const FontFace* labelFace, bool keepImages)
    : renderer(renderer), labelFace(labelFace), keepImages(keepImages)
{
}

// Null unless the texture was uploaded with `keepImages` on; the presenter then draws that batch
// through SDL instead of its own raster.
const RasterImage* SdlTextures::ImageOf(SDL_Texture* texture) const
{
    const auto found = images.find(texture);
    return found == images.end() ? nullptr : &found->second;
}

// SDL frees a renderer's textures together with the renderer, so this object has to be destroyed
// while the renderer still exists.
SdlTextures::~SdlTextures()
{
    for (auto& [key, entry] : sprites) SDL_DestroyTexture(entry.texture);
    for (SDL_Texture* page : pages) SDL_DestroyTexture(page);
}

void SdlTextures::BeginFrame()
{
    ++frame;
    for (auto it = sprites.begin(); it != sprites.end();) {
        if (frame - it->second.lastUsed > keepFrames) {
            // The pixel copy goes along with its texture: `images` is keyed by the pointer, and
            // SDL may give the same address to a later texture.
            images.erase(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = sprites.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SdlTextures::Upload(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    // Kept in the software target's own layout (ARGB8888), which SDL blends fastest.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // With no bytes the texture is created but its contents are left unset, nothing is counted and
    // no copy is kept.
    if (!rgba.empty()) {
        std::vector<std::uint32_t> pixels = ToArgb(rgba);
        // The pitch is in bytes, four a pixel. SDL copies the data during the call, which is why
        // the vector can be moved into `images` afterwards.
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        ++uploads;
        if (keepImages) images[texture] = RasterImage{width, height, std::move(pixels)};
    }
    return texture;
}

std::vector<std::uint8_t> SdlTextures::RasterisePlaceholder(const SpritePlaceholder& placeholder, int width, int height,
                                                            const FontFace* labelFace)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const Color color = placeholder.color;
    auto at = [&](int x, int y) {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Four samples a pixel smooth the edges.
            int inside = 0;
            for (int s = 0; s < 4; ++s) {
                // The samples sit at 0.25 and 0.75 of the pixel each way: s = 0 to 3 gives upper
                // left, upper right, lower left, lower right.
                const float u =
                    (static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(s % 2)) / static_cast<float>(width);
                const float v =
                    (static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(s / 2)) / static_cast<float>(height);
                inside += Inside(placeholder.shape, u, v, aspect) ? 1 : 0;
            }
            if (inside == 0) continue;
            const std::size_t i = at(x, y);
            pixels[i] = Byte(color.r);
            pixels[i + 1] = Byte(color.g);
            pixels[i + 2] = Byte(color.b);
            // Only alpha carries the coverage, since the blending uses straight alpha: an opaque
            // shape covering two of four samples gets 0.5, byte 128, with its colour unchanged.
            pixels[i + 3] = Byte(color.a * static_cast<float>(inside) / 4.0f);
        }
    }
    if (!labelFace || placeholder.label.empty()) return pixels;

    // The label, centred, light on dark colours and dark on light ones.
    std::u32string text;
    // The loop has no step of its own: `DecodeAt` moves `offset` past each character it reads.
    for (std::size_t offset = 0; offset < placeholder.label.size();)
        text.push_back(Unicode::DecodeAt(placeholder.label, offset));
    const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    // Pure red has a luminance of 0.299 and gets white ink; yellow, at 0.886, gets the dark one.
    const std::uint8_t ink = luminance < 0.6f ? 255 : 24;
    float advance = 0.0f;
    for (const char32_t c : text) advance += labelFace->Glyph(c).advance;
    if (advance <= 0.0f) return pixels;
    // Advances are per em, so the width limit is divided by their sum. On 200 by 100, a 5 em label
    // is held by height (28 against 32), a 10 em one by width (16).
    const float size = std::min(static_cast<float>(height) * 0.28f, static_cast<float>(width) * 0.8f / advance);
    if (size < 4.0f) return pixels;
    const FaceMetrics metrics = labelFace->Metrics();
    float penX = (static_cast<float>(width) - advance * size) / 2.0f;
    // Baseline in rows from the top, so that ascent and descent sit around the middle.
    const float baseline = static_cast<float>(height) / 2.0f + (metrics.ascent - metrics.descent) * size / 2.0f;
    for (const char32_t c : text) {
        const GlyphBitmap glyph = labelFace->Render(c, size);
        const int left = static_cast<int>(std::lround(penX + glyph.origin.x));
        // The glyph's origin is measured upwards from the baseline to the bitmap's bottom edge
        // while rows count down, hence the subtraction and then the height.
        const int top = static_cast<int>(std::lround(baseline - glyph.origin.y)) - glyph.height;
        for (int gy = 0; gy < glyph.height; ++gy) {
            for (int gx = 0; gx < glyph.width; ++gx) {
                const int x = left + gx;
                const int y = top + gy;
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                const float cover =
                    static_cast<float>(
                        glyph.coverage[static_cast<std::size_t>(gy) * static_cast<std::size_t>(glyph.width) +
                                       static_cast<std::size_t>(gx)]) /
                    255.0f;
                if (cover <= 0.0f) continue;
                const std::size_t i = at(x, y);
                for (int k = 0; k < 3; ++k)
                    pixels[i + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(
                        std::lround(static_cast<float>(pixels[i + static_cast<std::size_t>(k)]) * (1.0f - cover) +
                                    static_cast<float>(ink) * cover));
                // Taking the larger alpha keeps the shape's opacity under the ink, and lets ink
                // that falls outside the shape show by its own coverage.
                pixels[i + 3] = std::max(pixels[i + 3], Byte(cover * color.a));
            }
        }
        penX += labelFace->Glyph(c).advance * size;
    }
    return pixels;
}

SDL_Texture* SdlTextures::ForSprite(const Sprite& sprite)
{
    const Vector2 size = sprite.Size();
    // The lower bound keeps tiny or empty sprites from asking for a texture without pixels, and
    // the rasteriser from dividing by zero.
    const int width = std::clamp(static_cast<int>(std::lround(size.x)), 4, maxSpriteSide);
    const int height = std::clamp(static_cast<int>(std::lround(size.y)), 4, maxSpriteSide);
    const std::string key = SourceKey(sprite, width, height);
    if (auto found = sprites.find(key); found != sprites.end()) {
        found->second.lastUsed = frame;
        return found->second.texture;
    }
    std::vector<std::uint8_t> pixels;
    if (const auto* placeholder = std::get_if<SpritePlaceholder>(&sprite.GetSource())) {
        pixels = RasterisePlaceholder(*placeholder, width, height, labelFace);
    } else {
        // Image files are not decoded here (no image library): a checker in magenta and grey stands in.
        pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Squares of 8 pixels: (0, 0) is grey, (8, 0) magenta, (8, 8) grey again.
                const bool odd = ((x / 8) + (y / 8)) % 2 != 0;
                const std::size_t i =
                    (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
                pixels[i] = odd ? 255 : 128;
                pixels[i + 1] = odd ? 0 : 128;
                pixels[i + 2] = odd ? 255 : 128;
                pixels[i + 3] = 255;
            }
    }
    SDL_Texture* texture = Upload(pixels, width, height);
    sprites.emplace(key, SpriteEntry{texture, frame});
    return texture;
}

// Fills a page in rows from left to right, and tries only the face's newest page. The returned
// pointer goes into `facePages`, so it holds only until another page is added there.
SdlTextures::Page* SdlTextures::PageWithRoom(std::vector<Page>& facePages, int width, int height)
{
    // Changes the page as it tests: a glyph too wide for the rest of the row starts a new one
    // below the tallest glyph so far. The extra texel keeps neighbours apart.
    auto fits = [&](Page& page) {
        if (page.cursorX + width + 1 > pageSize) {
            page.cursorX = 1;
            page.cursorY += page.rowHeight + 1;
            page.rowHeight = 0;
        }
        return page.cursorY + height + 1 <= pageSize;
    };
    if (!facePages.empty() && fits(facePages.back())) return &facePages.back();
    // A new page starts clear (one upload of the empty page).
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(pageSize) * pageSize * 4, 0);
    SDL_Texture* texture = Upload(clear, pageSize, pageSize);
    if (!texture) return nullptr;
    pages.push_back(texture);
    facePages.push_back(Page{texture});
    return &facePages.back();
}

const SdlTextures::GlyphSlot* SdlTextures::ForGlyph(const FontFace& face, int pixelSize, char32_t c)
{
    // Keyed by the face's address and the pixel size, so the same character at another size is
    // rasterised anew.
    FaceSize& entry = faces[{&face, pixelSize}];
    if (auto found = entry.glyphs.find(c); found != entry.glyphs.end()) return &found->second;
    if (entry.blank.count(c)) return nullptr;
    const GlyphBitmap bitmap = face.Render(c, static_cast<float>(pixelSize));
    const bool hasInk = std::any_of(bitmap.coverage.begin(), bitmap.coverage.end(), [](auto v) { return v != 0; });
    // The margin of 2 leaves a texel free on each side, so whatever passes here fits on an empty
    // page. Inkless characters such as spaces are remembered as blank and not rendered again.
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.width > pageSize - 2 || bitmap.height > pageSize - 2 ||
        !hasInk) {
        entry.blank[c] = true;
        return nullptr;
    }
    Page* page = PageWithRoom(entry.pages, bitmap.width, bitmap.height);
    // Not marked blank, so the glyph is tried again at its next use.
    if (!page) return nullptr;
    // White ink whose alpha is the coverage.
    std::vector<std::uint32_t> argb(bitmap.coverage.size());
    for (std::size_t i = 0; i < bitmap.coverage.size(); ++i)
        argb[i] = (static_cast<std::uint32_t>(bitmap.coverage[i]) << 24) | 0x00FFFFFFu;
    const SDL_Rect place{page->cursorX, page->cursorY, bitmap.width, bitmap.height};
    SDL_UpdateTexture(page->texture, &place, argb.data(), bitmap.width * 4);
    // The kept copy of the page has to follow the texture, as direct drawing reads its glyphs from
    // there.
    if (auto image = images.find(page->texture); image != images.end())
        for (int y = 0; y < bitmap.height; ++y)
            std::copy_n(argb.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width, bitmap.width,
                        image->second.pixels.begin() + static_cast<std::ptrdiff_t>(place.y + y) * image->second.width +
                            place.x);
    ++uploads;
    page->cursorX += bitmap.width + 1;
    page->rowHeight = std::max(page->rowHeight, bitmap.height);
    const float side = static_cast<float>(pageSize);
    GlyphSlot slot;
    slot.texture = page->texture;
    // Texture coordinates run down from the top, so `uvMin` is the glyph's upper left corner, as
    // `AddGlyphs` expects.
    slot.uvMin = {static_cast<float>(place.x) / side, static_cast<float>(place.y) / side};
    slot.uvMax = {static_cast<float>(place.x + place.w) / side, static_cast<float>(place.y + place.h) / side};
    slot.width = static_cast<float>(bitmap.width);
    slot.height = static_cast<float>(bitmap.height);
    slot.originX = bitmap.origin.x;
    slot.originY = bitmap.origin.y;
    return &entry.glyphs.emplace(c, slot).first->second;
}

} // namespace Engine
