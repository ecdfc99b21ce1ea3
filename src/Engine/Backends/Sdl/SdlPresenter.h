#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <SDL.h>

#include "Engine/Backends/Sdl/Letterbox.h"
#include "Engine/Backends/Sdl/SdlTextures.h"
#include "Engine/Backends/Sdl/SoftwareRaster.h"
#include "Engine/Rendering/DrawList.h"

namespace Engine {

// Triangles that go to the renderer in one call: one texture (or none: plain colour), one clip rectangle in
// target pixels.
struct SdlBatch {
    SDL_Texture* texture = nullptr;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Rasterises a draw list exactly as it is: every triangle command and every glyph becomes triangles placed through
// the letterbox (y flipped, scaled, centred), clipped to its command's clip rectangle and always to the screen's
// area, so nothing reaches the bars. Consecutive commands with one texture and one clip share a batch, drawn with
// one SDL_RenderGeometry call. It makes no drawing decision of its own beyond that; textures come from
// `SdlTextures` and are made once.
//
// On SDL's software renderer (offscreen, or a window without acceleration) a textured triangle is blended through
// a temporary surface of its own, which costs more than the pixels it covers; there the batch's axis-aligned
// quads of one colour (glyphs, sprites, plain rectangles: nearly everything a frame holds) go as rectangles
// covering the same pixels, in the batch's order, and only the rest as geometry: into the target surface by
// `SoftwareRaster` when the presenter has it (offscreen), else as SDL's rectangle fills and copies.
class SdlPresenter {
public:
    static constexpr SDL_Color barColor{24, 24, 24, 255};
    static constexpr SDL_Color screenColor{0, 0, 0, 255};

    // `labelFace` draws placeholder labels and glyph runs that name no face of their own (may be null); not owned.
    // `target`, when given, is the ARGB8888 surface a software renderer draws into: the presenter then draws the
    // rectangles of the frame into it itself (`SoftwareRaster`). Neither is owned.
    SdlPresenter(SDL_Renderer* renderer, const FontFace* labelFace, SDL_Surface* target = nullptr);
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    // The list as batches for a target the letterbox describes.
    void Translate(const DrawList& list, const Letterbox& letterbox, std::vector<SdlBatch>& out);
    // Clears the target (bars, then the screen's area) and draws the list; the caller presents.
    void Draw(const DrawList& list, const Letterbox& letterbox);

    SdlTextures& Textures() { return textures; }
    std::size_t LastBatchCount() const { return batches.size(); }
    // Whether the rectangles go straight into the target surface.
    bool DrawsDirectly() const { return raster.has_value(); }

private:
    SdlBatch& BatchFor(std::vector<SdlBatch>& out, SDL_Texture* texture, const SDL_Rect& clip);
    void AddTriangles(const DrawList& list, const DrawList::Command& command, const Letterbox& letterbox,
                      const SDL_Rect& clip, std::vector<SdlBatch>& out);
    void AddGlyphs(const GlyphRun& run, float scaleFactor, const Letterbox& letterbox, const SDL_Rect& clip,
                   std::vector<SdlBatch>& out);

    void DrawBatch(const SdlBatch& batch);
    void DrawSoftwareBatch(const SdlBatch& batch);
    void DrawDirectBatch(const SdlBatch& batch);
    void DrawGeometry(const SdlBatch& batch, std::size_t first, std::size_t count);

    SDL_Renderer* renderer;
    bool software = false;
    const FontFace* labelFace;
    SdlTextures textures;
    std::optional<SoftwareRaster> raster;
    std::vector<SdlBatch> batches;
};

// A draw-list colour (straight alpha, 0..1) as bytes.
SDL_Color ToSdlColor(Color color);

} // namespace Engine
