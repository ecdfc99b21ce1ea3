#include "Engine/Backends/Sdl/SdlPresenter.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

bool SameColor(const SDL_Color& a, const SDL_Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The pixel edge a coordinate rounds to: a pixel is covered when its centre lies inside, as for triangles.
int PixelEdge(float coordinate)
{
    return static_cast<int>(std::floor(coordinate + 0.5f));
}

// Two triangles (a, b, c) and (a, c, d) that make an axis-aligned rectangle of one colour whose texture
// coordinates run along its sides: where it lies (target pixels), what part of the texture it shows, and how.
struct QuadRect {
    SDL_Rect target{};
    SDL_FRect uv{}; // left, top and size in texture coordinates; a negative size mirrors
    SDL_Color color{};
};

std::optional<QuadRect> AsRect(const SdlBatch& batch, std::size_t first)
{
    const auto& idx = batch.indices;
    if (first + 6 > idx.size() || idx[first + 3] != idx[first] || idx[first + 4] != idx[first + 2]) return std::nullopt;
    const SDL_Vertex& a = batch.vertices[static_cast<std::size_t>(idx[first])];
    const SDL_Vertex& b = batch.vertices[static_cast<std::size_t>(idx[first + 1])];
    const SDL_Vertex& c = batch.vertices[static_cast<std::size_t>(idx[first + 2])];
    const SDL_Vertex& d = batch.vertices[static_cast<std::size_t>(idx[first + 5])];
    if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color) || !SameColor(a.color, d.color))
        return std::nullopt;
    // a and c are opposite corners; b and d the two others, either way round.
    if (a.position.x == c.position.x || a.position.y == c.position.y) return std::nullopt;
    const bool bShares = b.position.x == a.position.x && b.position.y == c.position.y && d.position.x == c.position.x &&
                         d.position.y == a.position.y;
    const bool dShares = b.position.x == c.position.x && b.position.y == a.position.y && d.position.x == a.position.x &&
                         d.position.y == c.position.y;
    if (!bShares && !dShares) return std::nullopt;
    // Corners on one side share the coordinate across it.
    const SDL_Vertex& sameX = bShares ? b : d; // the corner with a's x and c's y
    const SDL_Vertex& sameY = bShares ? d : b; // the corner with c's x and a's y
    if (sameX.tex_coord.x != a.tex_coord.x || sameY.tex_coord.x != c.tex_coord.x ||
        sameX.tex_coord.y != c.tex_coord.y || sameY.tex_coord.y != a.tex_coord.y)
        return std::nullopt;
    const bool aLeft = a.position.x < c.position.x;
    const bool aTop = a.position.y < c.position.y;
    const SDL_Vertex& left = aLeft ? a : c;
    const SDL_Vertex& right = aLeft ? c : a;
    const SDL_Vertex& top = aTop ? a : c;
    const SDL_Vertex& bottom = aTop ? c : a;
    QuadRect rect;
    const int x0 = PixelEdge(left.position.x);
    const int x1 = PixelEdge(right.position.x);
    const int y0 = PixelEdge(top.position.y);
    const int y1 = PixelEdge(bottom.position.y);
    rect.target = {x0, y0, x1 - x0, y1 - y0};
    rect.uv = {left.tex_coord.x, top.tex_coord.y, right.tex_coord.x - left.tex_coord.x,
               bottom.tex_coord.y - top.tex_coord.y};
    rect.color = a.color;
    return rect;
}

// Walks a batch in order: each run of triangles that are not rectangles goes to `triangles(first, count)` (a range
// of the batch's indices), each rectangle to `rectangle(rect)`.
template <class OnRect, class OnTriangles>
void ForEachPiece(const SdlBatch& batch, OnRect rectangle, OnTriangles triangles)
{
    std::size_t pending = 0;
    const std::size_t count = batch.indices.size();
    for (std::size_t i = 0; i + 3 <= count;) {
        const std::optional<QuadRect> rect = AsRect(batch, i);
        if (!rect) {
            i += 3;
            continue;
        }
        if (i > pending) triangles(pending, i - pending);
        i += 6;
        pending = i;
        if (rect->target.w > 0 && rect->target.h > 0) rectangle(*rect);
    }
    if (count > pending) triangles(pending, count - pending);
}

// The texels a rectangle shows, and whether it mirrors them.
struct SourceRect {
    SDL_Rect texels{};
    bool flipX = false;
    bool flipY = false;
};

SourceRect SourceOf(const QuadRect& rect, int textureWidth, int textureHeight)
{
    const float w = static_cast<float>(textureWidth);
    const float h = static_cast<float>(textureHeight);
    const float u0 = std::min(rect.uv.x, rect.uv.x + rect.uv.w);
    const float v0 = std::min(rect.uv.y, rect.uv.y + rect.uv.h);
    const int sx = PixelEdge(u0 * w);
    const int sy = PixelEdge(v0 * h);
    return {{sx, sy, PixelEdge((u0 + std::abs(rect.uv.w)) * w) - sx, PixelEdge((v0 + std::abs(rect.uv.h)) * h) - sy},
            rect.uv.w < 0.0f,
            rect.uv.h < 0.0f};
}

} // namespace

namespace {
bool IsSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
} // namespace

SdlPresenter::SdlPresenter(SDL_Renderer* renderer, const FontFace* labelFace, SDL_Surface* target)
    : renderer(renderer), software(IsSoftware(renderer)), labelFace(labelFace),
      textures(renderer, labelFace, software && SoftwareRaster::Accepts(target))
{
    if (software && SoftwareRaster::Accepts(target)) raster.emplace(target);
}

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
    // A run without a face still shows, in the label face: what the list holds reaches the screen.
    const FontFace* chosen = run.face ? &run.face->Face(run.bold) : labelFace;
    if (!chosen) return;
    const FontFace& face = *chosen;
    const bool emboldened = run.bold && !(run.face && run.face->HasBoldFace());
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
        } else if (command.kind == DrawList::CommandKind::Glyphs && command.glyphRun < list.GlyphRuns().size()) {
            AddGlyphs(list.GlyphRuns()[command.glyphRun], scaleFactor, letterbox, clip, out);
        }
    }
}

void SdlPresenter::DrawBatch(const SdlBatch& batch)
{
    if (raster) {
        DrawDirectBatch(batch);
        return;
    }
    SDL_RenderSetClipRect(renderer, &batch.clip);
    if (software) {
        DrawSoftwareBatch(batch);
        return;
    }
    SDL_RenderGeometry(renderer, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                       batch.indices.data(), static_cast<int>(batch.indices.size()));
}

void SdlPresenter::DrawGeometry(const SdlBatch& batch, std::size_t first, std::size_t count)
{
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                       batch.indices.data() + first, static_cast<int>(count));
}

void SdlPresenter::DrawSoftwareBatch(const SdlBatch& batch)
{
    int textureWidth = 0;
    int textureHeight = 0;
    if (batch.texture) SDL_QueryTexture(batch.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    bool modulated = false;
    auto unmodulate = [&] {
        if (!modulated) return;
        SDL_SetTextureColorMod(batch.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(batch.texture, 255);
        modulated = false;
    };
    ForEachPiece(
        batch,
        [&](const QuadRect& rect) {
            const SDL_Color& color = rect.color;
            if (!batch.texture) {
                // Opaque colour is written as it is: no blending per pixel.
                SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
                SDL_RenderFillRect(renderer, &rect.target);
                return;
            }
            const SourceRect source = SourceOf(rect, textureWidth, textureHeight);
            if (source.texels.w <= 0 || source.texels.h <= 0) return;
            SDL_SetTextureColorMod(batch.texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(batch.texture, color.a);
            modulated = true;
            const int flip = (source.flipX ? SDL_FLIP_HORIZONTAL : 0) | (source.flipY ? SDL_FLIP_VERTICAL : 0);
            // The mirrored copy goes through SDL's rotation path: only when it must.
            if (flip == 0)
                SDL_RenderCopy(renderer, batch.texture, &source.texels, &rect.target);
            else
                SDL_RenderCopyEx(renderer, batch.texture, &source.texels, &rect.target, 0.0, nullptr,
                                 static_cast<SDL_RendererFlip>(flip));
        },
        [&](std::size_t first, std::size_t count) {
            // Triangles take their colours from their corners alone.
            unmodulate();
            DrawGeometry(batch, first, count);
        });
    unmodulate();
}

void SdlPresenter::DrawDirectBatch(const SdlBatch& batch)
{
    const RasterImage* image = batch.texture ? textures.ImageOf(batch.texture) : nullptr;
    if (batch.texture && !image) {
        SDL_RenderSetClipRect(renderer, &batch.clip);
        DrawSoftwareBatch(batch);
        SDL_RenderFlush(renderer);
        return;
    }
    ForEachPiece(
        batch,
        [&](const QuadRect& rect) {
            if (!image) {
                raster->Fill(rect.target, batch.clip, rect.color);
                return;
            }
            const SourceRect source = SourceOf(rect, image->width, image->height);
            if (source.texels.w > 0 && source.texels.h > 0)
                raster->Copy(*image, source.texels, rect.target, batch.clip, rect.color, source.flipX, source.flipY);
        },
        [&](std::size_t first, std::size_t count) {
            // SDL draws what is no rectangle; its queue is run at once, so that the order holds.
            SDL_RenderSetClipRect(renderer, &batch.clip);
            DrawGeometry(batch, first, count);
            SDL_RenderFlush(renderer);
        });
}

void SdlPresenter::Draw(const DrawList& list, const Letterbox& letterbox)
{
    textures.BeginFrame();
    Translate(list, letterbox, batches);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    const SDL_Rect screen = ToPixels(letterbox.Viewport());
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const bool bars =
        !(screen.x <= 0 && screen.y <= 0 && screen.x + screen.w >= width && screen.y + screen.h >= height);
    if (raster) {
        // Whatever SDL still has queued lands first.
        SDL_RenderFlush(renderer);
        const SDL_Rect whole{0, 0, width, height};
        if (bars) raster->Fill(whole, whole, barColor);
        raster->Fill(screen, whole, screenColor);
    } else if (bars) {
        // The bars first, then the screen's area.
        SDL_SetRenderDrawColor(renderer, barColor.r, barColor.g, barColor.b, barColor.a);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, screenColor.r, screenColor.g, screenColor.b, screenColor.a);
        SDL_RenderFillRect(renderer, &screen);
    } else {
        SDL_SetRenderDrawColor(renderer, screenColor.r, screenColor.g, screenColor.b, screenColor.a);
        SDL_RenderClear(renderer);
    }
    // Untextured triangles blend by the renderer's drawing mode, textured ones by their texture's.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const SdlBatch& batch : batches) DrawBatch(batch);
    SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace Engine
