/*
 * Drives the two developer scenes through the real runtime, frame by frame, and checks what a
 * player would see and touch. SetUp registers the scenes, a test loads one by name, and Frame()
 * then moves loading, input and layout forward together. Objects are looked up by their path in
 * the scene, and input goes through the same queue the game reads, so nothing takes effect until a
 * later frame. Waits are loops with a frame limit, so a load that hangs becomes a failed
 * expectation and not an endless test.
 */
#include <gmock/gmock.h>

#include "Engine/Input/Input.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/CanvasDrawing.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/Addressables/AssetSystem.h"
#include "Game/Camera/Dev/CameraShowcase.h"
#include "Game/Main/DevScenes.h"
#include "Game/Main/LoadingScreen.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using namespace Game;
using ::testing::HasSubstr;

// The showcase on the shipped content (its template, atlas and font), on a 1080 x 1920 screen.
class DevScenesTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // The base fixture must come first, because the scenes are registered on the runtime it
        // prepares.
        RuntimeTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        DevScenes::Register(runtime->Scenes());
    }
    void TearDown() override
    {
        RuntimeTest::TearDown();
        // The resolution is static state that outlives the fixture, so it goes back to the default
        // for whatever test runs next.
        Engine::Screen::SetResolution(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight);
    }
    // Gives null both when the path finds no object and when the object lacks the component, so a
    // caller that goes on to use the result should assert on it first.
    template <class T>
    static T* Get(const char* path)
    {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    std::string Dump()
    {
        Engine::DrawList list;
        Engine::CanvasDrawing::Append(list, *runtime);
        return list.Dump();
    }

    // As a member it is in place before SetUp runs and goes only after TearDown, so the runtime
    // has this content root for its whole life.
    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
};

TEST_F(DevScenesTest, TheShowcaseLoadsPhaseByPhaseThenShowsItsDialogListAndMessages)
{
    TestSupport::LogCapture log;
    ASSERT_NE(runtime->Scenes().LoadScene(DevScenes::uiShowcase), nullptr);
    Frame();
    auto* screen = Get<LoadingScreen>("LoadingScreen");
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> shown;
    // Ends as soon as the dialog exists, or after 400 frames. The asserts below tell the two
    // apart.
    for (int i = 0; i < 400 && !Engine::GameObject::Find("Showcase/Dialog"); ++i) {
        Frame();
        if (screen->GetGameObject().ActiveSelf()) {
            const std::string line = screen->progressPhaseText->GetText() + " " + screen->progressbarText->GetText();
            // A line is kept only when it differs from the last one, so a phase that stands still
            // for many frames leaves one entry.
            if (shown.empty() || shown.back() != line) shown.push_back(line);
        }
    }
    Engine::GameObject* dialog = Engine::GameObject::Find("Showcase/Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
    // Each phase's bar filled from empty to full before the next one began.
    EXPECT_THAT(shown, ::testing::Contains(HasSubstr("Connecting 50%")));
    EXPECT_THAT(shown, ::testing::Contains("Loading the world 100%"));
    EXPECT_THAT(shown, ::testing::Contains(HasSubstr("Preparing the heroes ")));
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());

    const Engine::Transform& content = Engine::GameObject::Find("Showcase/List/Content")->GetTransform();
    // The content height checked next comes to 3900 + 280 + 40 = 4220.
    EXPECT_EQ(content.ChildCount(), static_cast<std::size_t>(UiShowcase::tileCount));
    // Fifteen rows of four: 260 high, 20 apart, 20 in from the edges.
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>("Showcase/List/Content")->GetRect().height, 15 * 260 + 14 * 20 + 40);
    const std::string dump = Dump();
    EXPECT_THAT(dump, HasSubstr("sprite=tile_01.showcase.ui(generated roundRect"));
    EXPECT_THAT(dump, HasSubstr("glyphs \"Showcase/Dialog/Title\" font=\"DejaVu Sans\" size=52 bold text=\"Welcome\""));
    // Another player's nickname shows as written, not as a colour.
    EXPECT_THAT(Get<Engine::Text>("Showcase/MessagePanel/Message")->ShownText(),
                HasSubstr("From <color=red>xX_Slayer_Xx</color>: see you"));

    // The close button (80 square in the dialog's top-right corner) hides the dialog.
    Engine::Input::Queue().Tap(0, {864, 1164});
    Frame();
    Frame();
    EXPECT_FALSE(dialog->ActiveSelf());

    // A flick up the list scrolls it on after the finger has gone.
    auto* list = Get<Engine::ScrollRect>("Showcase/List");
    // The position is 1 at the top of the list and falls toward 0 as the list scrolls down.
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1.0f);
    Engine::Input::Queue().PointerDown(0, {300, 800});
    Frame();
    for (int step = 1; step <= 5; ++step) {
        // One move of 60 per frame, from 800 to 1100, gives the list a steady drag speed to carry
        // on with. Queuing all the moves in one frame would not show that speed.
        Engine::Input::Queue().PointerMove(0, {300, 800.0f + 60.0f * static_cast<float>(step)});
        Frame();
    }
    // The finger lifts where the last move left it, so the release itself adds no distance.
    Engine::Input::Queue().PointerUp(0, {300, 1100});
    Frame();
    // Read right after the release: with no pointer down, any further drop over the next ten
    // frames can come only from the list's own momentum.
    const float released = list->VerticalNormalizedPosition();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_LT(list->VerticalNormalizedPosition(), released);
    EXPECT_GT(list->VerticalNormalizedPosition(), 0.0f);

    // A tap on a tile writes to the message panel.
    list->StopMovement();
    Engine::Input::Queue().Tap(0, {180, 1600});
    Frame();
    Frame();
    EXPECT_THAT(Get<Engine::Text>("Showcase/MessagePanel/Message")->ShownText(), HasSubstr("was tapped"));
}

} // namespace

namespace {

TEST_F(DevScenesTest, TheCameraShowcaseOpensBehindTheCommonDownloadsAndOfflineOffersATryAgain)
{
    // The network goes offline before the scene is loaded, so the first download attempt is the
    // one that fails.
    runtime->AssetsByAddress().Network().SetOffline(true);
    ASSERT_NE(runtime->Scenes().LoadScene(std::string(Camera::Dev::CameraShowcase::sceneName)), nullptr);
    Frame();
    auto* screen = Get<LoadingScreen>("LoadingScreen");
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 60 && !screen->tryAgainButton->GetGameObject().ActiveInHierarchy(); ++i) Frame();
    EXPECT_TRUE(screen->tryAgainButton->GetGameObject().ActiveInHierarchy()) << "the download failed offline";
    EXPECT_NE(screen->progressPhaseErrorText->GetText(), "");

    // The key is handled by the running scene, and the check below shows that it turned the
    // offline switch off. Without that the second attempt would fail like the first.
    Engine::Input::Queue().Press(Engine::Key::O);
    Frame();
    EXPECT_FALSE(runtime->AssetsByAddress().Network().IsOfflineSwitch());
    // Calls the button's handler directly, so this test does not depend on where the button is
    // drawn.
    screen->TryAgainButton_Clicked();
    for (int i = 0; i < 2000 && !screen->IsAllCompleted(); ++i) Frame();
    EXPECT_TRUE(screen->IsAllCompleted());
    // The screen may stay up for some frames after its phases complete, so hiding gets a wait of
    // its own.
    for (int i = 0; i < 20 && screen->GetGameObject().ActiveSelf(); ++i) Frame();
    EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
    EXPECT_NE(Engine::GameObject::Find("Board"), nullptr);
}

} // namespace
