/*
 * Fills rectangles and copies images straight into the pixels of an ARGB8888 surface, blending as
 * it goes. Fill and Copy first cut their area down with Clipped, then walk the remaining rows
 * through Row, so the inner loops need no bounds tests. Copy works out which texel belongs to
 * which pixel and passes one row at a time to CopyRow, which applies the modulation and blends
 * with Over. Written pixels get alpha 255, which keeps the destination opaque, as Over expects.
 */
#include "Engine/Backends/Sdl/SoftwareRaster.h"

#include <algorithm>

namespace Engine {

namespace {

// x * y / 255 for bytes, close enough for colours (exact at 0 and 255).
inline std::uint32_t Scale(std::uint32_t x, std::uint32_t y)
{
    // Adding 255 before the shift makes 255 neutral: Scale(200, 255) = (51000 + 255) >> 8 = 200.
    // It also keeps a product of two non-zero bytes from reaching 0: Scale(1, 1) = 256 >> 8 = 1.
    return (x * y + 255) >> 8;
}

// Source colour `s` (its alpha ignored) over an opaque destination by `a` (0..255): each channel
// d + (s - d) * a, two channels at a time.
inline std::uint32_t Over(std::uint32_t d, std::uint32_t s, std::uint32_t a)
{
    // Stretches 255 to 256 so that the shift by 8 gives exactly the source colour at full alpha;
    // 127 stays 127 and 128 becomes 129.
    const std::uint32_t k = a + (a >> 7); // 0..256
    const std::uint32_t drb = d & 0x00FF00FFu;
    const std::uint32_t dg = d & 0x0000FF00u;
    // Red and blue have eight empty bits between them, which take the fraction of the product. A
    // negative difference wraps around, and the addition and mask undo that: blue 200 under 100
    // with a = 128 gives 200 + ((-100 * 129) >> 8) = 200 - 51 = 149.
    const std::uint32_t rb = (drb + ((((s & 0x00FF00FFu) - drb) * k) >> 8)) & 0x00FF00FFu;
    const std::uint32_t g = (dg + ((((s & 0x0000FF00u) - dg) * k) >> 8)) & 0x0000FF00u;
    return 0xFF000000u | rb | g;
}

} // namespace

bool SoftwareRaster::Accepts(const SDL_Surface* surface)
{
    return surface && surface->format && surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
           (surface->flags & SDL_RLEACCEL) == 0 && surface->pixels;
}

SDL_Rect SoftwareRaster::Clipped(const SDL_Rect& area, const SDL_Rect& clip) const
{
    // Intersects area, clip and surface. An area from x = -10 with width 30, in a clip from 0 to
    // 100, leaves x = 0 and width 20. Where nothing overlaps the size is 0, not negative, but the
    // position may then lie outside the surface, so callers test the size before calling Row.
    const int x0 = std::max({area.x, clip.x, 0});
    const int y0 = std::max({area.y, clip.y, 0});
    const int x1 = std::min({area.x + area.w, clip.x + clip.w, target->w});
    const int y1 = std::min({area.y + area.h, clip.y + clip.h, target->h});
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

std::uint32_t* SoftwareRaster::Row(int y) const
{
    // The pitch is in bytes and may include padding, so the offset is added to a byte pointer
    // before the cast to pixels.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * target->pitch);
}

void SoftwareRaster::Fill(const SDL_Rect& area, const SDL_Rect& clip, SDL_Color color)
{
    const SDL_Rect r = Clipped(area, clip);
    if (r.w <= 0 || r.h <= 0 || color.a == 0) return;
    const std::uint32_t pixel = 0xFF000000u | (static_cast<std::uint32_t>(color.r) << 16) |
                                (static_cast<std::uint32_t>(color.g) << 8) | color.b;
    for (int y = r.y; y < r.y + r.h; ++y) {
        std::uint32_t* row = Row(y) + r.x;
        if (color.a == 255) {
            // Over would give the same pixel at alpha 255; this only avoids reading and blending
            // the old one.
            std::fill_n(row, r.w, pixel);
            continue;
        }
        for (int x = 0; x < r.w; ++x) row[x] = Over(row[x], pixel, color.a);
    }
}

namespace {
// One row of a copy: `column(x)` gives the texel of pixel x. The choices that hold for the whole copy are template
// arguments, so the loop carries no test it does not need.
template <bool Tinted, bool Faded, class Column>
void CopyRow(std::uint32_t* row, const std::uint32_t* texels, int count, SDL_Color modulation, Column column)
{
    for (int x = 0; x < count; ++x) {
        std::uint32_t texel = texels[column(x)];
        std::uint32_t a = texel >> 24;
        if constexpr (Faded) a = Scale(a, modulation.a);
        // Tested after fading, so a fully transparent texel leaves the destination untouched and
        // skips the tint.
        if (a == 0) continue;
        if constexpr (Tinted)
            texel = (Scale((texel >> 16) & 0xFF, modulation.r) << 16) |
                    (Scale((texel >> 8) & 0xFF, modulation.g) << 8) | Scale(texel & 0xFF, modulation.b);
        // The tint has dropped the texel's alpha bits, so they are set again here; Over sets them
        // itself.
        row[x] = a == 255 ? (0xFF000000u | texel) : Over(row[x], texel, a);
    }
}

template <bool Tinted, bool Faded>
void CopyRow(std::uint32_t* row, const std::uint32_t* texels, int count, SDL_Color modulation, const int* columns,
             int firstColumn)
{
    // Copied one to one (glyphs): the texels follow the pixels.
    if (!columns) {
        CopyRow<Tinted, Faded>(row, texels + firstColumn, count, modulation, [](int x) { return x; });
        return;
    }
    CopyRow<Tinted, Faded>(row, texels, count, modulation, [columns](int x) { return columns[x]; });
}
} // namespace

void SoftwareRaster::Copy(const RasterImage& image, const SDL_Rect& source, const SDL_Rect& area, const SDL_Rect& clip,
                          SDL_Color modulation, bool flipX, bool flipY)
{
    const SDL_Rect r = Clipped(area, clip);
    if (r.w <= 0 || r.h <= 0 || source.w <= 0 || source.h <= 0 || modulation.a == 0) return;
    // A source that reaches outside the image drops the whole copy instead of being trimmed,
    // because the texel reads below are not checked again.
    if (source.x < 0 || source.y < 0 || source.x + source.w > image.width || source.y + source.h > image.height) return;
    const bool tinted = modulation.r != 255 || modulation.g != 255 || modulation.b != 255;
    const bool faded = modulation.a != 255;
    // Only the width matters here: rows are looked up one by one below, so a copy may be scaled or
    // flipped vertically and still read its columns in sequence.
    const bool oneToOne = source.w == area.w && !flipX;
    // The texel column of each pixel column, sampled at pixel centres.
    if (!oneToOne) {
        columns.resize(static_cast<std::size_t>(r.w));
        for (int x = 0; x < r.w; ++x) {
            // Measured from area.x, not from the clipped r.x, so clipping does not shift the
            // picture. Doubling keeps the half-pixel centre in whole numbers: 2 texels over 4
            // pixels give 1*2/8, 3*2/8, 5*2/8 and 7*2/8, that is columns 0, 0, 1, 1.
            const std::int64_t centre = 2 * static_cast<std::int64_t>(r.x + x - area.x) + 1;
            int tx = static_cast<int>(centre * source.w / (2 * static_cast<std::int64_t>(area.w)));
            tx = std::clamp(tx, 0, source.w - 1);
            columns[static_cast<std::size_t>(x)] = source.x + (flipX ? source.w - 1 - tx : tx);
        }
    }
    const int* mapped = oneToOne ? nullptr : columns.data();
    // Used only without a column table: skips the texels whose pixels were clipped off on the
    // left.
    const int firstColumn = source.x + (r.x - area.x);
    for (int y = r.y; y < r.y + r.h; ++y) {
        const std::int64_t centre = 2 * static_cast<std::int64_t>(y - area.y) + 1;
        int ty =
            std::clamp(static_cast<int>(centre * source.h / (2 * static_cast<std::int64_t>(area.h))), 0, source.h - 1);
        const int sy = source.y + (flipY ? source.h - 1 - ty : ty);
        const std::uint32_t* texels =
            image.pixels.data() + static_cast<std::size_t>(sy) * static_cast<std::size_t>(image.width);
        std::uint32_t* row = Row(y) + r.x;
        if (tinted && faded)
            CopyRow<true, true>(row, texels, r.w, modulation, mapped, firstColumn);
        else if (tinted)
            CopyRow<true, false>(row, texels, r.w, modulation, mapped, firstColumn);
        else if (faded)
            CopyRow<false, true>(row, texels, r.w, modulation, mapped, firstColumn);
        else
            CopyRow<false, false>(row, texels, r.w, modulation, mapped, firstColumn);
    }
}

} // namespace Engine
