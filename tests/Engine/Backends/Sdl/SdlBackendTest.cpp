/*
 * Runs the SDL backend offscreen inside a test runtime and checks frames, pictures, input,
 * shutdown and its effect on the process. Tests either hand control to the runtime's Run, with a
 * frame limit and a callback after each frame, or step the backend themselves with Open, Frame and
 * Close. The fixture supplies a 90 x 160 screen, a camera with a known clear colour and a count of
 * quit notifications. Platform events are pushed into SDL's own queue, so they take the same way
 * in as real ones.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Engine/Backends/Sdl/SdlBackend.h"
#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/World/WorldDrawing.h"
#include "Engine/World/WorldText.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace {

using Engine::SdlBackend;

// The offscreen backend on a small screen, with a camera that clears to a known colour.
class SdlBackendTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::Screen::SetResolution(90, 160);
        Engine::GameObject* object = Engine::GameObject::Create("Camera");
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Engine::Color::FromBytes(40, 80, 120));
        // The handler captures this and adds to a member, so the subscription is kept in the
        // fixture beside the counter it changes.
        quitWatch = runtime->Quitting().Subscribe([this] { ++quits; });
    }
    void TearDown() override
    {
        RuntimeTest::TearDown();
        // The resolution is set through a static call and not on the fixture's runtime, so it is
        // put back by hand.
        Engine::Screen::SetResolution(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight);
    }
    SdlBackend& Install(SdlBackend::Options options)
    {
        // Overrides whatever mode the caller's options hold, so no test here opens a real window.
        options.mode = SdlBackend::Mode::Offscreen;
        return runtime->EmplaceBackend<SdlBackend>(std::move(options));
    }
    // SDL copies the event into its queue, so passing a local is fine. SDL_PushEvent returns 1 on
    // success, 0 when a filter drops the event and a negative number on error. A failed assertion
    // leaves this function but not the test that called it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    int quits = 0;
    Engine::Subscription quitWatch;
};

TEST_F(SdlBackendTest, OffscreenRunsTheFramesDrawsTheFramesOwnListAndWritesTheLastOne)
{
    const auto shot = folder.Path() / "shot.bmp";
    std::string headlessDump;
    SdlBackend::Options options;
    options.maxFrames = 3;
    options.screenshot = shot;
    // Captures locals by reference, which works because Run returns before they go out of scope.
    // The list is built afresh from the runtime and must match the one the backend has just drawn.
    options.afterFrame = [&](SdlBackend& backend) {
        Engine::DrawList list;
        Engine::WorldDrawing::AppendFrame(list, backend.GetRuntime());
        headlessDump = list.Dump();
        EXPECT_EQ(backend.LastDrawList().Dump(), headlessDump);
    };
    SdlBackend& backend = Install(std::move(options));
    EXPECT_EQ(runtime->Run(), 0);
    EXPECT_EQ(backend.FramesRun(), 3);
    // Two empty dumps would also be equal, so this makes sure that the list held something.
    EXPECT_THAT(headlessDump, ::testing::HasSubstr("view"));
    // Reaching the frame limit goes through the normal shutdown: one quit notification, and the
    // backend closed without a call to Close.
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(runtime->IsShutDown());
    EXPECT_FALSE(backend.IsOpen());

    SDL_Surface* image = SDL_LoadBMP(shot.string().c_str());
    ASSERT_NE(image, nullptr) << SDL_GetError();
    EXPECT_EQ(image->w, 90);
    EXPECT_EQ(image->h, 160);
    // A loaded BMP may have another channel order or pixel size, so it is converted to three bytes
    // per pixel in red, green, blue order before bytes are compared.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGB24, 0);
    // Row 50, column 30. Rows are stepped by pitch, not by 90 * 3, because SDL may pad the end of
    // a row.
    const auto* pixel = static_cast<const Uint8*>(rgb->pixels) + 50 * rgb->pitch + 30 * 3;
    EXPECT_EQ(pixel[0], 40);
    EXPECT_EQ(pixel[1], 80);
    EXPECT_EQ(pixel[2], 120);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(image);
}

// Text placed in the world is drawn like any other glyph run of the frame's list (the tests' default font is the
// fixed face, whose ink fills each character's cell).
TEST_F(SdlBackendTest, TextInTheWorldReachesThePicture)
{
    Engine::GameObject* sign = Engine::GameObject::Create("Sign");
    sign->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    auto* text = sign->AddComponent<Engine::WorldText>();
    text->SetText("HH");
    text->SetCharacterSize(4.0f);
    text->SetColor(Engine::Color::FromBytes(255, 255, 0));
    SdlBackend& backend = Install({});
    ASSERT_TRUE(backend.Open());
    backend.Frame(1.0f / 60.0f);
    ASSERT_EQ(backend.LastDrawList().GlyphRuns().size(), 1u);
    // The first "H" lies left of the screen's middle, across its height's middle.
    const auto ink = backend.ReadPixel(30, 160 - 1 - 80);
    ASSERT_TRUE(ink);
    EXPECT_EQ((std::vector<int>{ink->r, ink->g, ink->b}), (std::vector<int>{255, 255, 0}));
    backend.Close();
}

// The environment of one test, put back afterwards.
class ScopedVariable {
public:
    // Keeps the name as a bare pointer, so it must outlive this object; the literals used here do.
    // A null value removes the variable instead of setting it.
    ScopedVariable(const char* name, const char* value) : name(name)
    {
        // The old value is copied before the change, since setenv may invalidate what getenv
        // returned. A variable that was not set leaves this empty, and the destructor then unsets
        // it rather than leaving an empty string behind.
        if (const char* was = std::getenv(name)) old = was;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // A copy would restore the variable a second time, possibly after someone else had changed it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable()
    {
        if (old)
            ::setenv(name, old->c_str(), 1);
        else
            ::unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> old;
};

// On a desktop without a session bus, starting SDL would have the bus library run dbus-launch to make one: a
// program on the search path that stands in for it records whether it was run.
TEST_F(SdlBackendTest, OpeningStartsNoProgramForAMissingSessionBus)
{
    if (std::filesystem::exists("/usr/bin/dbus-launch")) GTEST_SKIP() << "the real dbus-launch comes first";
    const auto bin = folder.Path() / "bin";
    std::filesystem::create_directories(bin);
    const auto launched = folder.Path() / "launched";
    {
        // The inner scope closes the stream, so the script is completely written, and no longer
        // open for writing, before anything could run it.
        std::ofstream script(bin / "dbus-launch");
        script << "#!/bin/sh\ntouch '" << launched.string() << "'\nexit 1\n";
    }
    std::filesystem::permissions(bin / "dbus-launch", std::filesystem::perms::owner_all);
    // The script's folder goes in front, so it is found before any other program of that name on
    // the path. The rest is kept for the tools the script itself needs, such as touch.
    const std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    ScopedVariable searchPath("PATH", path.c_str());
    // The bus library tries to launch a bus only when a display is named; without this the test
    // could pass for the wrong reason.
    ScopedVariable display("DISPLAY", ":97");
    // The library also looks for a socket called bus in this folder, so it points at the test's
    // own folder, where a running session's bus cannot be found.
    ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", folder.Path().string().c_str());
    ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", nullptr);

    SdlBackend& backend = Install({});
    ASSERT_TRUE(backend.Open());
    backend.Frame(1.0f / 60.0f);
    backend.Close();
    EXPECT_FALSE(std::filesystem::exists(launched));
    // What the backend switched off for itself is gone with it.
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
}

TEST_F(SdlBackendTest, AScreenshotThatCannotBeWrittenFailsTheRun)
{
    TestSupport::LogCapture log;
    SdlBackend::Options options;
    options.maxFrames = 1;
    // The parent folder does not exist, so the file cannot be created. The run still shuts down
    // normally and reports the failure through its exit code.
    options.screenshot = folder.Path() / "no such folder" / "shot.bmp";
    Install(std::move(options));
    EXPECT_EQ(runtime->Run(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Cannot write the screenshot"));
    EXPECT_EQ(quits, 1);
}

TEST_F(SdlBackendTest, APlatformQuitEndsTheRunThroughTheNormalShutdownOnce)
{
    SdlBackend::Options options;
    options.maxFrames = 100;
    options.afterFrame = [](SdlBackend& backend) {
        // The quit is queued after frame 2 and must be taken before a third frame counts. The
        // limit of 100 ends the run even if the quit is ignored.
        if (backend.FramesRun() == 2) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            Push(quit);
        }
    };
    SdlBackend& backend = Install(std::move(options));
    EXPECT_EQ(runtime->Run(), 0);
    EXPECT_EQ(backend.FramesRun(), 2);
    EXPECT_EQ(quits, 1);
    // A second shutdown must not notify again.
    runtime->Shutdown();
    EXPECT_EQ(quits, 1);
    // SDL is released at the end of the run.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVENTS), 0u);
}

TEST_F(SdlBackendTest, PointerEventsReachTheFrameAtScreenPointsAndFocusReachesComponents)
{
    AddRecorder(*Engine::GameObject::Create("Probe"), "probe");
    SdlBackend& backend = Install({});
    ASSERT_TRUE(backend.Open());
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 20;
    Push(down);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    backend.Frame(0.02f);
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown());
    EXPECT_FLOAT_EQ(Engine::Input::MousePosition().x, 10);
    // Window and screen are both 90 x 160 here, so the scale is 1 and only y changes: 20 from the
    // top is 140 from the bottom.
    EXPECT_FLOAT_EQ(Engine::Input::MousePosition().y, 160 - 20);
    EXPECT_THAT(TakeJournal(), ::testing::Contains("probe.Focus(false)"));
    backend.Close();
}

TEST_F(SdlBackendTest, AddressesAreLoggedAndNeverOpenedAndTheFormerHandlersComeBack)
{
    TestSupport::LogCapture log;
    Engine::Clipboard::SetText("before");
    SdlBackend& backend = Install({});
    ASSERT_TRUE(backend.Open());
    Engine::Application::OpenURL("https://example.org/page");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "opens no program; the address was https://example.org/page"));
    // Offscreen, the clipboard stays inside the process.
    Engine::Clipboard::SetText("copied");
    EXPECT_EQ(Engine::Clipboard::Text(), "copied");
    backend.Close();
    // Closing removes the backend's handler, so the same call now reports that there is none.
    Engine::Application::OpenURL("https://example.org/other");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "no platform handler"));
}

} // namespace
