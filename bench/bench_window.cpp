// The window backend's presenter on SDL's software renderer, offscreen at the phone's 1080 x 1920: a frame of 500
// quads (plain and placeholder sprites, some clipped) and 3000 glyphs of the shipped font, drawn from the same
// list again and again (texture uploads per frame after the first: expected 0), into the surface by the presenter
// itself (offscreen) and through SDL's software renderer alone (a window without acceleration); and each
// developer scene run and drawn frame by frame, offscreen and in a window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Backends/Sdl/SdlBackend.h"
#include "Engine/Backends/Sdl/SdlPresenter.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Text/Font.h"
#include "Game/Main/DevScenes.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace {

Engine::RuntimeSettings Settings()
{
    Engine::RuntimeSettings settings;
    settings.dataPath = std::filesystem::temp_directory_path() / "hm-bench-window";
    return settings;
}

std::shared_ptr<const Engine::Sprite> Placeholder(int i)
{
    Engine::Sprite::Settings settings;
    settings.name = fmt::format("tile{}", i % 10);
    settings.atlas = "bench";
    settings.bundle = "ui";
    settings.size = {128, 128};
    const auto shape = static_cast<Engine::SpritePlaceholder::Shape>(i % 4);
    settings.source = Engine::SpritePlaceholder{
        shape, Engine::Color(0.2f + 0.08f * static_cast<float>(i % 10), 0.5f, 0.7f, 1.0f), fmt::format("t{}", i % 10)};
    return std::make_shared<Engine::Sprite>(settings);
}

Engine::DrawList ShowcaseList(const std::shared_ptr<const Engine::Font>& font)
{
    Engine::DrawList list;
    list.BeginSection({"Canvas", "overlay", 0, {1080, 1920}, 1.0f, 0, 0});
    for (int i = 0; i < 500; ++i) {
        const float x = static_cast<float>((i % 20) * 54);
        const float y = static_cast<float>((i / 20) * 76);
        const Engine::Color color(0.3f, 0.4f + 0.001f * static_cast<float>(i), 0.6f, i % 3 == 0 ? 0.7f : 1.0f);
        const std::vector<Engine::DrawVertex> vertices{{{x, y}, {0, 0}, color},
                                                       {{x, y + 70}, {0, 1}, color},
                                                       {{x + 50, y + 70}, {1, 1}, color},
                                                       {{x + 50, y}, {1, 0}, color}};
        Engine::DrawList::Command& command = list.AddTriangles(vertices, {0, 1, 2, 0, 2, 3});
        if (i % 2 == 0) command.sprite = Placeholder(i);
        if (i % 50 == 0) command.clip = Engine::Rect{x, y, 25, 35};
    }
    // 3000 glyphs: 60 lines of 50 characters at 28 canvas units.
    const std::string alphabet = "The quick brown fox jumps over the lazy dog 0123456789";
    const Engine::FontFace& face = font->Face();
    for (int line = 0; line < 60; ++line) {
        Engine::GlyphRun run;
        run.font = font->Name();
        run.face = font;
        run.size = 28;
        float pen = 20;
        const float baseline = 1900.0f - 31.0f * static_cast<float>(line);
        for (int k = 0; k < 50; ++k) {
            const char32_t c =
                static_cast<unsigned char>(alphabet[static_cast<std::size_t>(line + k) % alphabet.size()]);
            const Engine::GlyphMetrics metrics = face.Glyph(c);
            Engine::PlacedGlyph glyph;
            glyph.character = c;
            glyph.min = {pen + metrics.min.x * run.size, baseline + metrics.min.y * run.size};
            glyph.max = {pen + metrics.max.x * run.size, baseline + metrics.max.y * run.size};
            glyph.color = Engine::Color::White();
            run.glyphs.push_back(glyph);
            pen += metrics.advance * run.size;
        }
        list.AddGlyphs(std::move(run));
    }
    return list;
}

// `direct`: the presenter draws into the surface itself, as the offscreen backend has it; otherwise through SDL's
// software renderer alone, as a window without acceleration does.
void ShowcaseFrame(benchmark::State& state, bool direct)
{
    Engine::Runtime runtime(Settings());
    const std::shared_ptr<const Engine::Font> font = Engine::Font::Default(runtime);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        Engine::SdlPresenter presenter(renderer, &font->Face(), direct ? surface : nullptr);
        const Engine::DrawList list = ShowcaseList(font);
        const Engine::Letterbox target(1080, 1920, 1080, 1920);
        presenter.Draw(list, target); // warm-up: every texture made
        const auto warm = presenter.Textures().Uploads();
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        for (auto _ : state) {
            presenter.Draw(list, target);
            // Reading a pixel makes the software renderer finish the frame.
            SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
            benchmark::DoNotOptimize(pixel);
        }
        state.counters["uploads_per_frame"] = benchmark::Counter(
            static_cast<double>(presenter.Textures().Uploads() - warm) / static_cast<double>(state.iterations()));
        state.counters["batches"] = static_cast<double>(presenter.LastBatchCount());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BM_OffscreenShowcaseFrame(benchmark::State& state)
{
    ShowcaseFrame(state, true);
}
void BM_SoftwareRendererShowcaseFrame(benchmark::State& state)
{
    ShowcaseFrame(state, false);
}
BENCHMARK(BM_OffscreenShowcaseFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRendererShowcaseFrame)->Unit(benchmark::kMillisecond);

// One frame of a developer scene: the runtime's frame, its draw list and the drawing, offscreen or in a window
// (540 x 960, vertical sync off; skipped without a display: run it under xvfb-run).
void DevSceneFrame(benchmark::State& state, const char* scene, Engine::SdlBackend::Mode mode)
{
    Engine::Screen::SetResolution(1080, 1920);
    const int vSync = Engine::QualitySettings::VSyncCount();
    Engine::QualitySettings::SetVSyncCount(0);
    {
        Engine::Runtime runtime(Settings());
        Game::DevScenes::Register(runtime.Scenes());
        Engine::SdlBackend::Options options;
        options.mode = mode;
        auto& backend = runtime.EmplaceBackend<Engine::SdlBackend>(std::move(options));
        if (backend.Open() && runtime.Scenes().LoadScene(scene)) {
            for (int i = 0; i < 120; ++i) backend.Frame(1.0f / 60.0f);
            const auto warm = backend.Presenter().Textures().Uploads();
            for (auto _ : state) backend.Frame(1.0f / 60.0f);
            state.counters["uploads_per_frame"] =
                benchmark::Counter(static_cast<double>(backend.Presenter().Textures().Uploads() - warm) /
                                   static_cast<double>(state.iterations()));
        } else {
            state.SkipWithError(mode == Engine::SdlBackend::Mode::Window ? "no display for a window"
                                                                         : "the scene does not open offscreen");
        }
        backend.Close();
    }
    Engine::QualitySettings::SetVSyncCount(vSync);
    Game::ObjectSingletonsContainer::ClearAll();
}

void BM_OffscreenDevSceneFrame(benchmark::State& state, const char* scene)
{
    DevSceneFrame(state, scene, Engine::SdlBackend::Mode::Offscreen);
}
void BM_WindowDevSceneFrame(benchmark::State& state, const char* scene)
{
    DevSceneFrame(state, scene, Engine::SdlBackend::Mode::Window);
}
BENCHMARK_CAPTURE(BM_OffscreenDevSceneFrame, UiShowcase, "Dev/UiShowcase")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OffscreenDevSceneFrame, TimelineShowcase, "Dev/TimelineShowcase")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OffscreenDevSceneFrame, WorldShowcase, "Dev/WorldShowcase")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowDevSceneFrame, UiShowcase, "Dev/UiShowcase")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowDevSceneFrame, TimelineShowcase, "Dev/TimelineShowcase")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowDevSceneFrame, WorldShowcase, "Dev/WorldShowcase")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
