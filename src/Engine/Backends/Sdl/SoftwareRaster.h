#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace Engine {

// The pixels of a texture as the raster reads them: ARGB8888 (straight alpha), rows from the top.
struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Draws rectangles straight into an opaque ARGB8888 surface that a software renderer also draws into: fills and
// texture copies with nearest sampling, colour and alpha modulation, mirroring and a clip, blended with straight
// alpha as SDL blends (the result stays opaque). It is what the presenter uses for the axis-aligned quads of a software
// frame (nearly all of it): SDL's own software paths blend through temporary surfaces, or per pixel through a general
// blitter as soon as a colour modulates. The surface is not owned.
class SoftwareRaster {
public:
    explicit SoftwareRaster(SDL_Surface* target) : target(target) {}

    // Whether the surface can be drawn into directly (ARGB8888, not run-length encoded).
    static bool Accepts(const SDL_Surface* surface);

    void Fill(const SDL_Rect& area, const SDL_Rect& clip, SDL_Color color);
    // `source` in texels of `image`; `target` in surface pixels; a source of another size is scaled.
    void Copy(const RasterImage& image, const SDL_Rect& source, const SDL_Rect& target, const SDL_Rect& clip,
              SDL_Color modulation, bool flipX, bool flipY);

private:
    SDL_Rect Clipped(const SDL_Rect& area, const SDL_Rect& clip) const;
    std::uint32_t* Row(int y) const;

    SDL_Surface* target;
    std::vector<int> columns;
};

} // namespace Engine
