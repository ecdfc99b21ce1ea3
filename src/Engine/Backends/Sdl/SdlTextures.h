#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "Engine/Backends/Sdl/SoftwareRaster.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/FontFace.h"

namespace Engine {

// The textures a renderer draws the frame with, made on first use and kept while they are used: one per sprite
// source (a placeholder's shape, colour, label and size, or an image region) and glyph pages per face and pixel
// size, each glyph put on its page once. `Uploads()` counts every transfer of pixels to the renderer, so a frame
// that shows nothing new adds none. A sprite texture unused for `keepFrames` frames is let go.
class SdlTextures {
public:
    static constexpr int pageSize = 512;
    static constexpr int maxSpriteSide = 512;
    static constexpr std::int64_t keepFrames = 600;

    // Where one glyph lies: its page, its place on it in texture coordinates (0..1, top-left origin), and its
    // bitmap's size and origin from the pen (pixels, y up).
    struct GlyphSlot {
        SDL_Texture* texture = nullptr;
        SDL_FPoint uvMin{};
        SDL_FPoint uvMax{};
        float width = 0.0f;
        float height = 0.0f;
        float originX = 0.0f;
        float originY = 0.0f;
    };

    // `labelFace` draws the placeholders' labels (none: shapes only). Neither is owned; both outlive this. With
    // `keepImages` each texture's pixels are also kept for a `SoftwareRaster`.
    SdlTextures(SDL_Renderer* renderer, const FontFace* labelFace, bool keepImages = false);
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;
    ~SdlTextures();

    SDL_Texture* ForSprite(const Sprite& sprite);
    // Null for a glyph without ink.
    const GlyphSlot* ForGlyph(const FontFace& face, int pixelSize, char32_t c);

    // Starts a frame: textures left unused for too long go.
    void BeginFrame();
    std::int64_t Uploads() const { return uploads; }
    std::size_t SpriteTextureCount() const { return sprites.size(); }
    std::size_t GlyphPageCount() const { return pages.size(); }
    // The pixels of a texture made here (when images are kept); null otherwise.
    const RasterImage* ImageOf(SDL_Texture* texture) const;

    // The pixels of a placeholder (RGBA bytes, rows from the top) at a size, as its texture holds them.
    static std::vector<std::uint8_t> RasterisePlaceholder(const SpritePlaceholder& placeholder, int width, int height,
                                                          const FontFace* labelFace);

private:
    struct SpriteEntry {
        SDL_Texture* texture = nullptr;
        std::int64_t lastUsed = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int cursorX = 1;
        int cursorY = 1;
        int rowHeight = 0;
    };
    struct FaceSize {
        std::vector<Page> pages;
        std::map<char32_t, GlyphSlot> glyphs;
        std::map<char32_t, bool> blank;
    };

    SDL_Texture* Upload(const std::vector<std::uint8_t>& rgba, int width, int height);
    Page* PageWithRoom(std::vector<Page>& facePages, int width, int height);

    SDL_Renderer* renderer;
    const FontFace* labelFace;
    bool keepImages;
    std::map<SDL_Texture*, RasterImage> images;
    std::map<std::string, SpriteEntry> sprites;
    std::map<std::pair<const FontFace*, int>, FaceSize> faces;
    std::vector<SDL_Texture*> pages;
    std::int64_t frame = 0;
    std::int64_t uploads = 0;
};

} // namespace Engine
