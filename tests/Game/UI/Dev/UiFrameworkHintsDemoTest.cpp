/*
 * Builds the hints demo directly on a 1080 x 1920 canvas, without loading a scene, and tries two
 * gestures on it: a click on each icon, whose hint panel must fit inside the screen, and a long
 * tap, whose stages show as colours. Positions are compared as world rectangles taken from the
 * corners of a RectTransform. The screen resolution is global, so the fixture puts the default
 * back when it ends.
 */
#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Global/Translator.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dev/UiFrameworkHintsDemo.h"
#include "Game/UI/Framework/Gestures/LongTap.h"
#include "Game/UI/Framework/Hints/ItemHintsContainer.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Dev::UiFrameworkHintsDemo;

Engine::Rect WorldBounds(const Engine::RectTransform& rect)
{
    // Taking the minimum and maximum over the four corners makes the result independent of corner
    // order and of flips: x values 60, 60, 10, 10 give x = 10 and width = 50.
    const std::array<Engine::Vector3, 4> corners = rect.GetWorldCorners();
    const float minX = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float maxX = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float minY = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const float maxY = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {minX, minY, maxX - minX, maxY - minY};
}

// The demo on a portrait canvas, with the shipped texts.
class UiFrameworkHintsDemoTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        // Resolution and language are set first, so that the canvas and the demo are built against
        // them.
        Engine::Screen::SetResolution(1080, 1920);
        Game::Translator::Singleton().Init("RU");
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
        demo = &UiFrameworkHintsDemo::Build(*canvas);
        Frame(0.1f);
    }
    void TearDown() override
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
        Engine::Screen::SetResolution(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight);
    }

    ScopedResourcesRoot root{ShippedResources()};
    // Points at the demo built on the canvas and does not own it; not to be used after the runtime
    // is reset.
    UiFrameworkHintsDemo* demo = nullptr;
};

TEST_F(UiFrameworkHintsDemoTest, EachEdgeIconShowsItsHintMirroredInsideTheScreen)
{
    Game::Simple1ItemHint* hint = Game::MainUISingleton::GetItemHintsContainer()->GetSimple1ItemHint();
    ASSERT_NE(hint, nullptr);
    ASSERT_EQ(demo->Icons().size(), 4u);
    const Engine::Rect screen = WorldBounds(*hint->GetComponent<Engine::RectTransform>());
    for (const auto& icon : demo->Icons()) {
        icon.rect->GetComponent<Engine::Button>()->Click();
        ASSERT_TRUE(hint->GetGameObject().ActiveSelf()) << icon.kind;
        EXPECT_EQ(hint->CurElements()->TitleText()->GetText(), Game::Translator::Singleton().Translate(icon.kind));
        EXPECT_NE(hint->CurElements()->DescriptionText()->GetText(), std::string(icon.kind) + "_desc")
            << "the shipped texts describe " << icon.kind;
        // Two frames let the panel take its size and place for the new text before it is measured.
        Frame(0.1f);
        Frame(0.1f);
        const Engine::Rect panel = WorldBounds(*hint->GetParts().panel);
        EXPECT_GT(panel.height, 100.0f) << icon.kind;
        EXPECT_GE(panel.x, screen.x) << icon.kind;
        EXPECT_LE(panel.x + panel.width, screen.x + screen.width) << icon.kind;
        EXPECT_GE(panel.y, screen.y) << icon.kind;
        EXPECT_LE(panel.y + panel.height, screen.y + screen.height) << icon.kind;
        // One hint object serves the four icons, so it is put away before the next click;
        // otherwise the ActiveSelf check could pass on the previous hint.
        hint->Hide(false);
    }
}

TEST_F(UiFrameworkHintsDemoTest, TheLongTapButtonIsRecolouredWhenStartedAndCompleted)
{
    Game::LongTap* tap = demo->LongTapButton();
    const Engine::Color idle = demo->LongTapFace()->GetColor();
    Engine::PointerEventData data;
    tap->OnPointerDown(data);
    // At 0.6 s the tap has started but not completed; six more frames bring the press to 1.2 s,
    // past completion.
    for (int i = 0; i < 6; ++i) Frame(0.1f);
    const Engine::Color started = demo->LongTapFace()->GetColor();
    EXPECT_NE(started, idle);
    for (int i = 0; i < 6; ++i) Frame(0.1f);
    const Engine::Color completed = demo->LongTapFace()->GetColor();
    EXPECT_NE(completed, started);
    EXPECT_NE(completed, idle);

    // Press and release with no frame between them: the face must go back from the completed
    // colour to idle.
    tap->OnPointerDown(data);
    tap->OnPointerUp(data);
    EXPECT_EQ(demo->LongTapFace()->GetColor(), idle);
}

} // namespace
} // namespace TestSupport
