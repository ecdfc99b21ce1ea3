#include <gmock/gmock.h>

#include "Engine/Backends/Sdl/SdlBackend.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Main/DevScenes.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Engine::SdlBackend;

// The developer scenes on the shipped content, drawn offscreen at the phone's 1080 x 1920: what CI can look at
// without a display.
class WindowSmokeTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        Game::DevScenes::Register(runtime->Scenes());
        SdlBackend::Options options;
        options.mode = SdlBackend::Mode::Offscreen;
        backend = &runtime->EmplaceBackend<SdlBackend>(std::move(options));
        ASSERT_TRUE(backend->Open());
    }
    void TearDown() override
    {
        backend->Close();
        RuntimeTest::TearDown();
        Game::ObjectSingletonsContainer::ClearAll();
    }
    // Red, green, blue at a screen point (y up from the bottom).
    std::vector<int> At(int x, int y)
    {
        const auto pixel = backend->ReadPixel(x, Engine::Screen::Height() - 1 - y);
        if (!pixel) return {};
        return {pixel->r, pixel->g, pixel->b};
    }

    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
    SdlBackend* backend = nullptr;
};

TEST_F(WindowSmokeTest, TheUiShowcaseDrawsItsLoadingScreenThenItsDialogIntoABitmap)
{
    TestSupport::LogCapture log;
    ASSERT_NE(runtime->Scenes().LoadScene(Game::DevScenes::uiShowcase), nullptr);
    for (int i = 0; i < 30; ++i) backend->Frame(1.0f / 60.0f);
    const auto shot = folder.Path() / "showcase.bmp";
    ASSERT_TRUE(backend->SaveScreenshot(shot));
    SDL_Surface* image = SDL_LoadBMP(shot.string().c_str());
    ASSERT_NE(image, nullptr) << SDL_GetError();
    EXPECT_EQ(image->w, 1080);
    EXPECT_EQ(image->h, 1920);
    SDL_FreeSurface(image);

    // The loading screen: its background (#0E141B) in a corner outside every widget, the progress bar's green fill
    // (#4CAF50) at its left end, its track (#26323D) at the right end not yet filled.
    EXPECT_EQ(At(2, 2), (std::vector<int>{0x0E, 0x14, 0x1B}));
    EXPECT_EQ(At(150, 340), (std::vector<int>{0x4C, 0xAF, 0x50}));
    EXPECT_EQ(At(930, 340), (std::vector<int>{0x26, 0x32, 0x3D}));
    // The title's letters are drawn: somewhere along its middle line a light pixel.
    bool lit = false;
    for (int x = 230; x < 850 && !lit; ++x) lit = At(x, 1920 - 370)[0] > 200;
    EXPECT_TRUE(lit);
    EXPECT_EQ(backend->Presenter().Textures().GlyphPageCount() > 0, true);

    for (int i = 0; i < 400 && !Engine::GameObject::Find("Showcase/Dialog"); ++i) backend->Frame(1.0f / 30.0f);
    ASSERT_NE(Engine::GameObject::Find("Showcase/Dialog"), nullptr);
    backend->Frame(1.0f / 30.0f);
    // The dialog's background (#2E4053) left of its text, over the showcase's own background (#1B2631) corner.
    EXPECT_EQ(At(170, 960), (std::vector<int>{0x2E, 0x40, 0x53}));
    EXPECT_EQ(At(2, 1000), (std::vector<int>{0x1B, 0x26, 0x31}));
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());

    // Once warm, a frame that shows nothing new uploads nothing.
    const auto uploads = backend->Presenter().Textures().Uploads();
    backend->Frame(1.0f / 30.0f);
    EXPECT_EQ(backend->Presenter().Textures().Uploads(), uploads);
}

} // namespace
