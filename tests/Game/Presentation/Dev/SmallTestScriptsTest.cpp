/*
 * Runs small developer scripts inside the engine's test runtime and checks the objects, material
 * values and log lines they leave behind. Each test builds its own objects, either calls the
 * script directly or steps a frame by hand, and then reads the result. What a script does by
 * itself, such as writing fog values or setting delimiter counts, is therefore read after Frame(),
 * while directly called methods are mostly checked at once. The log is captured from a chosen
 * point, so earlier lines do not count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Slider.h"
#include "Game/Presentation/Dev/Tests/SmallTestScripts.h"
#include "Game/Presentation/Dev/Tests/TestHelpers.h"
#include "Game/UI/Elements/Progress/ProgressPanels.h"
#include "Game/Utils/Logger.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using namespace Game::Tests;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SmallTestScriptsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // Two tests below compare the complete list of Log messages, so another line logged during
        // their capture makes them fail.
        Game::Logger::EnableLoggers({"TestScripts"});
    }
};

// A container asked for twice is the same object, emptied on `clear`; a marker without a container hangs under
// the root, and one without a colour keeps its material's.
TEST_F(SmallTestScriptsTest, ContainersAreFoundAgainAndEmptiedOnAskAndMarkersHangUnderTheRoot)
{
    Engine::GameObject& root = *Engine::GameObject::Create("Root");
    TestHelpers helpers(root);
    Engine::Transform& first = helpers.ObjectsContainer("Path", false);
    helpers.CreateNewMarker({1, 2, 3}, &first, "node", 0.3f, Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(&helpers.ObjectsContainer("Path", false), &first);
    EXPECT_EQ(first.ChildCount(), 1u);
    EXPECT_EQ(&helpers.ObjectsContainer("Path", true), &first);
    // The emptied container is counted only after a frame has passed, and the removal of the
    // container further down is read the same way.
    Frame();
    EXPECT_EQ(first.ChildCount(), 0u);

    Engine::Transform& loose = helpers.CreateNewMarker({4, 0, 0}, nullptr);
    EXPECT_EQ(loose.Parent(), &root.GetTransform());
    EXPECT_EQ(loose.GetGameObject().Name(), "Sphere");
    EXPECT_EQ(loose.Position(), (Engine::Vector3{4, 0, 0}));
    auto* renderer = loose.GetGameObject().GetComponent<Engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->HasOwnMaterial()) << "no colour: the shared material stays";

    helpers.RemoveObjectsContainer("Path");
    Frame();
    EXPECT_EQ(root.GetTransform().Find("Path"), nullptr);
}

// The shipped room has two lightmap pairs; a folder without any ends with none, after the one path it tried.
TEST_F(SmallTestScriptsTest, TheLightmapTestLoadsPairsUntilTheFirstMissingDirectionalMap)
{
    auto& test = *Engine::GameObject::Create("Room")->AddComponent<TestLoadRoom>();
    {
        // The inner block ends the shipped root's scope before the fixtures root is opened, so the
        // two never overlap.
        TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
        test.LoadLightmaps();
        ASSERT_EQ(test.lightmaps.size(), 2u);
        EXPECT_NE(test.lightmaps[1].lightmapColor, nullptr);
    }
    TestSupport::ScopedResourcesRoot empty{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "presentation"};
    TestSupport::LogCapture log;
    // This second load runs on the same component, which still holds two pairs, so the empty list
    // also proves that a load starts by dropping the old result. The capture begins after the
    // first load, which keeps that load's paths out of the exact match.
    test.LoadLightmaps();
    EXPECT_TRUE(test.lightmaps.empty());
    EXPECT_THAT(log.Messages(Engine::LogType::Log),
                ElementsAre(HasSubstr("Directory = Lightmaps/level1/Room1/Lightmap-0_comp_dir")));
}

// Each delimiter view under the container, the switched-off one too, gets its index as its count.
TEST_F(SmallTestScriptsTest, EachDelimiterViewGetsItsIndexAsItsCount)
{
    Engine::GameObject& bars = *Engine::GameObject::Create("Bars");
    for (int i = 0; i < 3; ++i) {
        // As a template builds it: the view wakes with its container set.
        Engine::GameObject& bar = *Engine::GameObject::Create("Bar" + std::to_string(i), bars.GetTransform());
        bar.SetActive(false);
        auto* ticks = bar.AddComponent<Engine::HorizontalLayout>();
        for (int t = 0; t < 4; ++t) Engine::GameObject::Create("Tick", bar.GetTransform());
        bar.AddComponent<Game::Elements::ProgressbarDelimiters>()->delimitersContainer =
            Engine::Ref<Engine::HorizontalOrVerticalLayout>(ticks);
        // Bars 0 and 1 are switched on and bar 2 stays off. The count below reads each tick's own
        // active flag, which does not depend on its parent, so bar 2 can be checked like the
        // others.
        bar.SetActive(i != 2);
    }
    Engine::GameObject::Create("Script")->AddComponent<TestProgressbarDelimiters>()->delimitersContainer =
        Engine::Ref<Engine::Transform>(&bars.GetTransform());
    Frame();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        int shown = 0;
        for (int t = 0; t < 4; ++t)
            if (bars.GetTransform().GetChild(i)->GetChild(t)->GetGameObject().ActiveSelf()) ++shown;
        // Of the four ticks in each bar, bar 0 must show none, bar 1 one and bar 2 two.
        EXPECT_EQ(shown, i);
    }
}

// Every frame the material takes the fields; a slider of the panel sets its field.
TEST_F(SmallTestScriptsTest, TheFogExampleWritesItsValuesEveryFrameAndItsSlidersSetThem)
{
    auto fog = std::make_shared<Engine::Material>("Unlit/Color");
    auto& script = *Engine::GameObject::Create("FogExample")->AddComponent<exampleSceneScript>();
    // The test keeps its own handle to the material, so it reads exactly the object the script
    // writes to.
    script.fogMaterial = fog;
    Frame();
    EXPECT_FLOAT_EQ(fog->GetFloat("_Scale"), 0.6f);
    EXPECT_FLOAT_EQ(fog->GetFloat("_Pow"), 1.2f);
    EXPECT_FLOAT_EQ(fog->GetColor("_Color").g, 0.95f);

    Engine::Transform* slider = script.GetTransform().Find("FogPanel/AlphaSlider");
    ASSERT_NE(slider, nullptr);
    // The maximum of 2.5 matters for the next step: the 2.0 set there lies within the range and
    // arrives unclamped.
    EXPECT_FLOAT_EQ(slider->GetGameObject().GetComponent<Engine::Slider>()->MaxValue(), 2.5f);
    slider->GetGameObject().GetComponent<Engine::Slider>()->SetValue(2.0f);
    script.GetTransform().Find("FogPanel/GreenSlider")->GetGameObject().GetComponent<Engine::Slider>()->SetValue(0.5f);
    // A slider changes only the script's field; the material is read after the next frame, when
    // the script writes its fields again.
    Frame();
    EXPECT_FLOAT_EQ(fog->GetFloat("_Alpha"), 2.0f);
    EXPECT_FLOAT_EQ(fog->GetColor("_Color").g, 0.5f);
}

TEST_F(SmallTestScriptsTest, TheTouchTestLogsItsTapsAndFindsItsColliderOnce)
{
    Engine::GameObject& object = *Engine::GameObject::Create("Door");
    auto* collider = object.AddComponent<Engine::BoxCollider>();
    auto& touch = *object.AddComponent<TouchTest>();
    // The capture starts after both components are added, so the match at the end sees just the
    // two calls, in the order they were made.
    TestSupport::LogCapture log;
    Engine::PointerEventData tap;
    touch.OnPointerClick(tap);
    touch.OnMouseUpDoor();
    EXPECT_EQ(touch.Collider(), collider);
    // The substrings must equal the script's log text letter for letter, spelling included.
    EXPECT_THAT(log.Messages(Engine::LogType::Log), ElementsAre(HasSubstr("OnPoinerClick"), HasSubstr("Touch onject")));
}

} // namespace
