#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Backends/Sdl/SdlPresenter.h"
#include "Engine/Text/Font.h"

namespace {

using Engine::Color;
using Engine::DrawList;
using Engine::DrawVertex;
using Engine::Letterbox;
using Engine::SdlBatch;
using Engine::Vector2;

// SDL's software renderer on a surface: no video, no display.
class SoftwareTarget {
public:
    SoftwareTarget(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface))
    {
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;
    ~SoftwareTarget()
    {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Renderer* Renderer() const { return renderer; }
    // Red, green, blue of a pixel (top-left origin).
    std::vector<int> Pixel(int x, int y) const
    {
        Uint32 pixel = 0;
        const SDL_Rect at{x, y, 1, 1};
        SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return {static_cast<int>((pixel >> 16) & 255), static_cast<int>((pixel >> 8) & 255),
                static_cast<int>(pixel & 255)};
    }

private:
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// A rectangle of the screen as two triangles (lower left, upper left, upper right, lower right).
DrawList::Command& AddQuad(DrawList& list, Vector2 min, Vector2 max, Color color)
{
    const std::vector<DrawVertex> vertices{
        {min, {0, 0}, color}, {{min.x, max.y}, {0, 1}, color}, {max, {1, 1}, color}, {{max.x, min.y}, {1, 0}, color}};
    return list.AddTriangles(vertices, {0, 1, 2, 0, 2, 3});
}

std::shared_ptr<const Engine::Sprite> Placeholder(Color color, std::string label = "ok")
{
    Engine::Sprite::Settings settings;
    settings.name = "tile";
    settings.atlas = "test";
    settings.bundle = "ui";
    settings.size = {64, 32};
    settings.source = Engine::SpritePlaceholder{Engine::SpritePlaceholder::Shape::RoundRect, color, std::move(label)};
    return std::make_shared<Engine::Sprite>(settings);
}

Engine::GlyphRun TextRun(std::shared_ptr<const Engine::Font> font, const char32_t* text, Vector2 pen, float size)
{
    Engine::GlyphRun run;
    run.font = "Fixed";
    run.face = font;
    run.size = size;
    for (const char32_t* c = text; *c; ++c) {
        Engine::PlacedGlyph glyph;
        glyph.character = *c;
        // The fixed face's ink is its whole cell: half an em wide, 0.2 below the baseline, 0.8 above.
        if (*c != U' ') {
            glyph.min = {pen.x, pen.y - 0.2f * size};
            glyph.max = {pen.x + 0.5f * size, pen.y + 0.8f * size};
        } else {
            glyph.min = glyph.max = pen;
        }
        glyph.color = Color::White();
        run.glyphs.push_back(glyph);
        pen.x += 0.5f * size;
    }
    return run;
}

class SdlPresenterTest : public ::testing::Test {
protected:
    SoftwareTarget target{100, 200};
    std::shared_ptr<const Engine::Font> font = Engine::Font::Fixed();
    Engine::SdlPresenter presenter{target.Renderer(), &font->Face()};
    Letterbox identity{100, 200, 100, 200};
};

TEST_F(SdlPresenterTest, TranslationPlacesEveryItemAsTheListSaysAndBatchesWhatSharesTextureAndClip)
{
    DrawList list;
    list.BeginSection({"Canvas", "overlay", 0, {100, 200}, 1.0f, 0, 0});
    AddQuad(list, {10, 20}, {30, 60}, Color(1, 0, 0, 1));
    AddQuad(list, {40, 20}, {50, 30}, Color(0, 0, 1, 0.5f));
    AddQuad(list, {0, 0}, {100, 200}, Color::White()).clip = Engine::Rect{10, 10, 20, 30};
    AddQuad(list, {0, 0}, {10, 10}, Color::White()).clip = Engine::Rect{200, 300, 20, 30}; // off the screen
    AddQuad(list, {60, 100}, {92, 116}, Color::White()).sprite = Placeholder(Color(0, 1, 0, 1));
    std::vector<SdlBatch> batches;
    presenter.Translate(list, identity, batches);

    ASSERT_EQ(batches.size(), 3u);
    // Two plain quads of the whole screen's clip: one batch, vertices flipped to a top-left origin.
    EXPECT_EQ(batches[0].texture, nullptr);
    EXPECT_EQ(batches[0].clip.w, 100);
    EXPECT_EQ(batches[0].clip.h, 200);
    ASSERT_EQ(batches[0].vertices.size(), 8u);
    EXPECT_THAT(batches[0].indices, ::testing::ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7));
    EXPECT_FLOAT_EQ(batches[0].vertices[0].position.x, 10);
    EXPECT_FLOAT_EQ(batches[0].vertices[0].position.y, 180);
    EXPECT_FLOAT_EQ(batches[0].vertices[2].position.y, 140);
    EXPECT_EQ(batches[0].vertices[0].color.r, 255);
    EXPECT_EQ(batches[0].vertices[4].color.b, 255);
    EXPECT_EQ(batches[0].vertices[4].color.a, 128);
    // The clipped quad: its clip in window pixels (top-left origin).
    EXPECT_EQ(batches[1].clip.x, 10);
    EXPECT_EQ(batches[1].clip.y, 200 - 40);
    EXPECT_EQ(batches[1].clip.w, 20);
    EXPECT_EQ(batches[1].clip.h, 30);
    // The sprite: its texture, texture coordinates from the top.
    EXPECT_NE(batches[2].texture, nullptr);
    EXPECT_FLOAT_EQ(batches[2].vertices[0].tex_coord.y, 1.0f);
    EXPECT_FLOAT_EQ(batches[2].vertices[1].tex_coord.y, 0.0f);
}

TEST_F(SdlPresenterTest, GlyphsCoverTheirInkBoxesWithCornerColoursAndItalicLean)
{
    DrawList list;
    Engine::GlyphRun run = TextRun(font, U"A B", {10, 50}, 20);
    run.glyphs[0].cornerColors =
        std::array<Color, 4>{Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 1)};
    list.AddGlyphs(run);
    run.italic = true;
    list.AddGlyphs(run);
    std::vector<SdlBatch> batches;
    presenter.Translate(list, identity, batches);
    ASSERT_EQ(batches.size(), 1u);
    // Two glyphs with ink per run (the space has none), four corners each.
    ASSERT_EQ(batches[0].vertices.size(), 16u);
    const auto& v = batches[0].vertices;
    // "A": from (10, 46) to (20, 66) on the screen, lower left first.
    EXPECT_FLOAT_EQ(v[0].position.x, 10);
    EXPECT_FLOAT_EQ(v[0].position.y, 200 - 46);
    EXPECT_FLOAT_EQ(v[2].position.x, 20);
    EXPECT_FLOAT_EQ(v[2].position.y, 200 - 66);
    EXPECT_EQ(v[0].color.r, 255);
    EXPECT_EQ(v[1].color.g, 255);
    EXPECT_EQ(v[2].color.b, 255);
    // "B" at 30; the italic "A" leans its top 0.2 per unit above the baseline (16 up: 3.2 across).
    EXPECT_FLOAT_EQ(v[4].position.x, 30);
    EXPECT_FLOAT_EQ(v[8].position.x, 10 - 0.2f * 4);
    EXPECT_FLOAT_EQ(v[9].position.x, 10 + 0.2f * 16);
}

// A run that names no face (made by hand, or by an older painter) is drawn in the label face, never skipped.
TEST_F(SdlPresenterTest, GlyphsWithoutAFaceOfTheirOwnDrawInTheLabelFace)
{
    DrawList list;
    list.AddGlyphs(TextRun(nullptr, U"AB", {10, 50}, 20));
    presenter.Draw(list, identity);
    ASSERT_EQ(presenter.LastBatchCount(), 1u);
    // "A" covers (10, 46)-(20, 66) on the screen: window (15, 144) is inside it.
    EXPECT_EQ(target.Pixel(15, 144), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(target.Pixel(45, 144), (std::vector<int>{0, 0, 0}));
}

// Offscreen the presenter draws the frame's rectangles into the surface itself: the picture is SDL's own, up to
// the rounding of a blend, for plain and translucent quads, clips, tinted and mirrored sprites, coloured glyphs,
// and the leaning glyphs that stay triangles.
TEST_F(SdlPresenterTest, DrawingIntoTheSurfaceItselfGivesSdlsPicture)
{
    DrawList list;
    list.BeginSection({"Canvas", "overlay", 0, {100, 200}, 1.0f, 0, 0});
    AddQuad(list, {0, 0}, {100, 200}, Color(0.1f, 0.2f, 0.3f, 1));
    AddQuad(list, {10, 20}, {30, 60}, Color(1, 0, 0, 1));
    AddQuad(list, {20, 40}, {70, 90}, Color(0, 0, 1, 0.5f)).clip = Engine::Rect{25, 45, 30, 30};
    AddQuad(list, {5, 100}, {69, 132}, Color(1, 0.5f, 0.5f, 0.8f)).sprite = Placeholder(Color(0, 1, 0, 1));
    const std::vector<DrawVertex> mirrored{{{5, 140}, {1, 0}, Color::White()},
                                           {{5, 172}, {1, 1}, Color::White()},
                                           {{69, 172}, {0, 1}, Color::White()},
                                           {{69, 140}, {0, 0}, Color::White()}};
    list.AddTriangles(mirrored, {0, 1, 2, 0, 2, 3}).sprite = Placeholder(Color(1, 1, 0, 1), "ab");
    Engine::GlyphRun run = TextRun(font, U"Hi you", {8, 70}, 14);
    for (auto& glyph : run.glyphs) glyph.color = Color(1, 0.8f, 0.2f, 0.9f);
    list.AddGlyphs(run);
    Engine::GlyphRun leaning = TextRun(font, U"lean", {50, 170}, 12);
    leaning.italic = true;
    list.AddGlyphs(leaning);

    SoftwareTarget sdl(100, 200);
    Engine::SdlPresenter(sdl.Renderer(), &font->Face()).Draw(list, identity);
    SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, 100, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* ownRenderer = SDL_CreateSoftwareRenderer(own);
    {
        Engine::SdlPresenter direct(ownRenderer, &font->Face(), own);
        ASSERT_TRUE(direct.DrawsDirectly());
        direct.Draw(list, identity);
    }
    int differing = 0;
    int worst = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x) {
            Uint32 pixel = 0;
            const SDL_Rect at{x, y, 1, 1};
            SDL_RenderReadPixels(ownRenderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
            const std::vector<int> expected = sdl.Pixel(x, y);
            const int got[3] = {static_cast<int>((pixel >> 16) & 255), static_cast<int>((pixel >> 8) & 255),
                                static_cast<int>(pixel & 255)};
            int difference = 0;
            for (int k = 0; k < 3; ++k) difference = std::max(difference, std::abs(got[k] - expected[k]));
            worst = std::max(worst, difference);
            if (difference > 3) ++differing;
        }
    SDL_DestroyRenderer(ownRenderer);
    SDL_FreeSurface(own);
    // A texel here and there may be sampled one over at a scaled sprite's edge.
    EXPECT_LT(differing, 40) << "worst difference " << worst;
}

TEST_F(SdlPresenterTest, DrawsIntoTheScreenAreaOnlyWithClipsAndBars)
{
    DrawList list;
    AddQuad(list, {10, 20}, {30, 60}, Color(1, 0, 0, 1));
    AddQuad(list, {0, 100}, {100, 200}, Color(0, 1, 0, 1)).clip = Engine::Rect{0, 100, 50, 100};
    AddQuad(list, {60, 20}, {80, 60}, Color(0, 0, 1, 0.5f));
    // A 100 x 200 screen in a 200 x 200 target: bars of 50 either side.
    SoftwareTarget wide(200, 200);
    Engine::SdlPresenter widePresenter(wide.Renderer(), nullptr);
    widePresenter.Draw(list, Letterbox(100, 200, 200, 200));
    const std::vector<int> bar{Engine::SdlPresenter::barColor.r, Engine::SdlPresenter::barColor.g,
                               Engine::SdlPresenter::barColor.b};
    EXPECT_EQ(wide.Pixel(10, 100), bar);
    EXPECT_EQ(wide.Pixel(190, 10), bar);
    // The red quad's middle, screen (20, 40), is window (70, 160).
    EXPECT_EQ(wide.Pixel(70, 160), (std::vector<int>{255, 0, 0}));
    // Green only left of the clip's edge.
    EXPECT_EQ(wide.Pixel(75, 20), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(wide.Pixel(125, 20), (std::vector<int>{0, 0, 0}));
    // Half-transparent blue over the black screen.
    const std::vector<int> blended = wide.Pixel(120, 160);
    EXPECT_NEAR(blended[2], 128, 2);
    EXPECT_EQ(blended[0], 0);
}

TEST_F(SdlPresenterTest, TexturesAreMadeOncePerSourceAndGlyphAndUploadedOnlyWhenContentChanges)
{
    DrawList list;
    AddQuad(list, {0, 0}, {64, 32}, Color::White()).sprite = Placeholder(Color(0, 1, 0, 1));
    list.AddGlyphs(TextRun(font, U"Hello", {10, 100}, 20));
    presenter.Draw(list, identity);
    // The sprite, a glyph page (made clear), and H, e, l, o.
    EXPECT_EQ(presenter.Textures().Uploads(), 6);
    presenter.Draw(list, identity);
    EXPECT_EQ(presenter.Textures().Uploads(), 6);

    // Another sprite object with the same look shares the texture; a new colour is a new one.
    DrawList again;
    AddQuad(again, {0, 0}, {64, 32}, Color::White()).sprite = Placeholder(Color(0, 1, 0, 1));
    AddQuad(again, {0, 40}, {64, 72}, Color::White()).sprite = Placeholder(Color(1, 0, 1, 1));
    again.AddGlyphs(TextRun(font, U"Hollow", {10, 100}, 20));
    presenter.Draw(again, identity);
    EXPECT_EQ(presenter.Textures().Uploads(), 8);
    EXPECT_EQ(presenter.Textures().SpriteTextureCount(), 2u);
    EXPECT_EQ(presenter.Textures().GlyphPageCount(), 1u);
    // Another size is another page.
    DrawList larger;
    larger.AddGlyphs(TextRun(font, U"H", {10, 100}, 40));
    presenter.Draw(larger, identity);
    EXPECT_EQ(presenter.Textures().Uploads(), 10);
    EXPECT_EQ(presenter.Textures().GlyphPageCount(), 2u);
}

TEST(SdlTexturesTest, PlaceholdersAreTheirShapeInTheirColour)
{
    using Shape = Engine::SpritePlaceholder::Shape;
    auto alphaAt = [](Shape shape, int x, int y) {
        const auto pixels = Engine::SdlTextures::RasterisePlaceholder({shape, Color(0, 0, 1, 1), ""}, 40, 40, nullptr);
        return static_cast<int>(pixels[static_cast<std::size_t>(y * 40 + x) * 4 + 3]);
    };
    // Every shape fills its middle; the corners tell them apart.
    for (const Shape shape : {Shape::Rect, Shape::RoundRect, Shape::Circle, Shape::Triangle})
        EXPECT_EQ(alphaAt(shape, 20, 25), 255);
    EXPECT_EQ(alphaAt(Shape::Rect, 0, 0), 255);
    EXPECT_EQ(alphaAt(Shape::RoundRect, 0, 0), 0);
    EXPECT_EQ(alphaAt(Shape::RoundRect, 20, 0), 255);
    EXPECT_EQ(alphaAt(Shape::Circle, 3, 3), 0);
    // The triangle points up: narrow at the top, full width at the bottom.
    EXPECT_EQ(alphaAt(Shape::Triangle, 5, 2), 0);
    EXPECT_EQ(alphaAt(Shape::Triangle, 2, 39), 255);
    const auto pixels = Engine::SdlTextures::RasterisePlaceholder({Shape::Rect, Color(0, 0, 1, 1), ""}, 4, 4, nullptr);
    EXPECT_EQ(pixels[2], 255);
    EXPECT_EQ(pixels[0], 0);
}

} // namespace
