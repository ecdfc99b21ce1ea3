#include "Engine/Backends/Sdl/SdlPresenter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"

namespace Engine {

namespace {

SDL_Rect ToPixels(Rect r)
{
    const int x0 = static_cast<int>(std::floor(r.x));
    const int y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width));
    const int y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

SDL_Vertex Vertex(Vector2 window, SDL_Color color, SDL_FPoint uv)
{
    return SDL_Vertex{SDL_FPoint{window.x, window.y}, color, uv};
}

} // namespace

SDL_Color ToSdlColor(Color color)
{
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return SDL_Color{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SdlBatch& SdlPresenter::BatchFor(std::vector<SdlBatch>& out, SDL_Texture* texture, const SDL_Rect& clip)
{
    if (!out.empty() && out.back().texture == texture && SameRect(out.back().clip, clip)) return out.back();
    SdlBatch& batch = out.emplace_back();
    batch.texture = texture;
    batch.clip = clip;
    return batch;
}

void SdlPresenter::AddTriangles(const DrawList& list, const DrawList::Command& command, const Letterbox& letterbox,
                                const SDL_Rect& clip, std::vector<SdlBatch>& out)
{
    if (command.indexCount == 0) return;
    const auto& indices = list.Indices();
    const auto& vertices = list.Vertices();
    const auto first = indices.begin() + command.firstIndex;
    const auto last = first + command.indexCount;
    const std::uint32_t low = *std::min_element(first, last);
    const std::uint32_t high = *std::max_element(first, last);
    SDL_Texture* texture = command.sprite ? textures.ForSprite(*command.sprite) : nullptr;
    SdlBatch& batch = BatchFor(out, texture, clip);
    const int base = static_cast<int>(batch.vertices.size()) - static_cast<int>(low);
    for (std::uint32_t i = low; i <= high; ++i) {
        const DrawVertex& v = vertices[i];
        // Texture coordinates run up from the bottom in the list, down from the top in the renderer.
        batch.vertices.push_back(
            Vertex(letterbox.ToWindow(v.position), ToSdlColor(v.color), SDL_FPoint{v.uv.x, 1.0f - v.uv.y}));
    }
    for (auto it = first; it != last; ++it) batch.indices.push_back(base + static_cast<int>(*it));
}

void SdlPresenter::AddGlyphs(const GlyphRun& run, float scaleFactor, const Letterbox& letterbox, const SDL_Rect& clip,
                             std::vector<SdlBatch>& out)
{
    if (!run.face) return;
    const bool emboldened = run.bold && !run.face->HasBoldFace();
    const FontFace& face = run.face->Face(run.bold);
    // Screen pixels per em, then target pixels per em: glyphs are rasterised at the size they show.
    const float screenSize = run.size * scaleFactor;
    const float targetSize = screenSize * letterbox.Scale();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(targetSize)));
    const float lean = run.italic ? TextLayout::italicSlant : 0.0f;
    for (const PlacedGlyph& glyph : run.glyphs) {
        if (glyph.max.x <= glyph.min.x || glyph.max.y <= glyph.min.y) continue;
        const SdlTextures::GlyphSlot* slot = textures.ForGlyph(face, pixelSize, glyph.character);
        if (!slot) continue;
        // The pen lies where the ink box says it does: the box is the glyph's ink at the run's size.
        const GlyphMetrics metrics = face.Glyph(glyph.character);
        const Vector2 pen{glyph.min.x - metrics.min.x * screenSize, glyph.min.y - metrics.min.y * screenSize};
        const float pixel = 1.0f / letterbox.Scale();
        const Vector2 low{pen.x + slot->originX * pixel, pen.y + slot->originY * pixel};
        const Vector2 high{low.x + slot->width * pixel, low.y + slot->height * pixel};
        // Corners: lower left, upper left, upper right, lower right; italic leans the upper ones from the baseline.
        const std::array<Vector2, 4> corners{
            Vector2{low.x + lean * (low.y - pen.y), low.y}, Vector2{low.x + lean * (high.y - pen.y), high.y},
            Vector2{high.x + lean * (high.y - pen.y), high.y}, Vector2{high.x + lean * (low.y - pen.y), low.y}};
        const std::array<SDL_FPoint, 4> uvs{SDL_FPoint{slot->uvMin.x, slot->uvMax.y}, slot->uvMin,
                                            SDL_FPoint{slot->uvMax.x, slot->uvMin.y}, slot->uvMax};
        const int passes = emboldened ? 2 : 1;
        const float boldShift = std::max(1.0f, targetSize / 24.0f) * pixel;
        SdlBatch& batch = BatchFor(out, slot->texture, clip);
        for (int pass = 0; pass < passes; ++pass) {
            const int base = static_cast<int>(batch.vertices.size());
            for (std::size_t k = 0; k < 4; ++k) {
                const Color color = glyph.cornerColors ? (*glyph.cornerColors)[k] : glyph.color;
                const Vector2 at{corners[k].x + boldShift * static_cast<float>(pass), corners[k].y};
                batch.vertices.push_back(Vertex(letterbox.ToWindow(at), ToSdlColor(color), uvs[k]));
            }
            for (const int i : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(base + i);
        }
    }
}

void SdlPresenter::Translate(const DrawList& list, const Letterbox& letterbox, std::vector<SdlBatch>& out)
{
    out.clear();
    const SDL_Rect screen = ToPixels(letterbox.Viewport());
    const auto& commands = list.Commands();
    const auto& sections = list.Sections();
    std::size_t section = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        while (section < sections.size() && i >= sections[section].firstCommand + sections[section].commandCount)
            ++section;
        const bool inSection = section < sections.size() && i >= sections[section].firstCommand;
        const float scaleFactor = inSection ? sections[section].scaleFactor : 1.0f;
        const DrawList::Command& command = commands[i];
        const SDL_Rect clip = command.clip ? Intersect(ToPixels(letterbox.ToWindow(*command.clip)), screen) : screen;
        if (clip.w <= 0 || clip.h <= 0) continue;
        if (command.kind == DrawList::CommandKind::Triangles) {
            AddTriangles(list, command, letterbox, clip, out);
        } else if (command.glyphRun < list.GlyphRuns().size()) {
            AddGlyphs(list.GlyphRuns()[command.glyphRun], scaleFactor, letterbox, clip, out);
        }
    }
}

void SdlPresenter::Draw(const DrawList& list, const Letterbox& letterbox)
{
    textures.BeginFrame();
    Translate(list, letterbox, batches);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, barColor.r, barColor.g, barColor.b, barColor.a);
    SDL_RenderClear(renderer);
    const SDL_Rect screen = ToPixels(letterbox.Viewport());
    SDL_SetRenderDrawColor(renderer, screenColor.r, screenColor.g, screenColor.b, screenColor.a);
    SDL_RenderFillRect(renderer, &screen);
    // Untextured triangles blend by the renderer's drawing mode, textured ones by their texture's.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const SdlBatch& batch : batches) {
        SDL_RenderSetClipRect(renderer, &batch.clip);
        SDL_RenderGeometry(renderer, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size()));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace Engine
