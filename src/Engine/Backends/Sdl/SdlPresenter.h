#pragma once

#include <cstddef>
#include <vector>

#include <SDL.h>

#include "Engine/Backends/Sdl/Letterbox.h"
#include "Engine/Backends/Sdl/SdlTextures.h"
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
// area, so nothing reaches the bars. Consecutive commands with one texture and one clip share a batch. It makes no
// drawing decision of its own beyond that; textures come from `SdlTextures` and are made once.
class SdlPresenter {
public:
    static constexpr SDL_Color barColor{24, 24, 24, 255};
    static constexpr SDL_Color screenColor{0, 0, 0, 255};

    // `labelFace` draws placeholder labels (may be null); not owned.
    SdlPresenter(SDL_Renderer* renderer, const FontFace* labelFace) : renderer(renderer), textures(renderer, labelFace)
    {
    }

    // The list as batches for a target the letterbox describes.
    void Translate(const DrawList& list, const Letterbox& letterbox, std::vector<SdlBatch>& out);
    // Clears the target (bars, then the screen's area) and draws the list; the caller presents.
    void Draw(const DrawList& list, const Letterbox& letterbox);

    SdlTextures& Textures() { return textures; }
    std::size_t LastBatchCount() const { return batches.size(); }

private:
    SdlBatch& BatchFor(std::vector<SdlBatch>& out, SDL_Texture* texture, const SDL_Rect& clip);
    void AddTriangles(const DrawList& list, const DrawList::Command& command, const Letterbox& letterbox,
                      const SDL_Rect& clip, std::vector<SdlBatch>& out);
    void AddGlyphs(const GlyphRun& run, float scaleFactor, const Letterbox& letterbox, const SDL_Rect& clip,
                   std::vector<SdlBatch>& out);

    SDL_Renderer* renderer;
    SdlTextures textures;
    std::vector<SdlBatch> batches;
};

// A draw-list colour (straight alpha, 0..1) as bytes.
SDL_Color ToSdlColor(Color color);

} // namespace Engine
