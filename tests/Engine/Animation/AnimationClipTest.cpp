/*
 * Checks animation clips read from JSON text: sampling them onto a small object tree, blending
 * from a captured pose, reporting the events passed, and refusing bad input. A clip is bound to a
 * root once, and that binding is then used for each Sample and for Capture. Sampling writes
 * straight into the components, so the tests read the results back from the objects. Event lookup
 * needs no objects at all and works on play times, which run past the length in a looping clip.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/MathMatchers.h"

using Engine::AnimationClip;
using Engine::GameObject;

namespace {

// The three pointers do not own their objects: SetUp builds a new tree for each test, and the
// fixture deletes nothing itself.
class AnimationClipTest : public TestSupport::RuntimeTest {
protected:
    // Root / Panel (rectangle, canvas group) / Icon (image).
    void SetUp() override
    {
        // Comes first, because the objects are created within the runtime that the base sets up.
        RuntimeTest::SetUp();
        root = GameObject::Create("Root");
        GameObject* panel = GameObject::Create("Panel", root->GetTransform());
        panel->AddComponent<Engine::RectTransform>();
        group = panel->AddComponent<Engine::CanvasGroup>();
        GameObject* icon = GameObject::Create("Icon", panel->GetTransform());
        icon->AddComponent<Engine::RectTransform>();
        image = icon->AddComponent<Engine::Image>();
    }

    // The second argument names the clip in messages, so the refused inputs below expect texts
    // that start with 'Anim/Test'. Bad input leaves this helper as an exception.
    static std::shared_ptr<AnimationClip> Clip(const char* json)
    {
        return AnimationClip::Read(nlohmann::json::parse(json), "Anim/Test");
    }

    GameObject* root = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::Image* image = nullptr;
};

TEST_F(AnimationClipTest, ASampleWritesEveryPropertyOfTheTableOnTheChildrenItNames)
{
    // Paths lead from the bound root, and a curve with an empty path is expected to move Root
    // itself. The last curve names a child that does not exist, which must not stop the others.
    const auto clip = Clip(R"({"name": "show", "curves": [
        {"path": "", "property": "localPosition.y", "keys": [[0, 0], [1, 10]], "tangents": "linear"},
        {"path": "", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]], "tangents": "linear"},
        {"path": "", "property": "localEulerAngles.y", "keys": [[0, 0], [1, 40]], "tangents": "linear"},
        {"path": "", "property": "localScale.x", "keys": [[0, 1], [1, 3]], "tangents": "linear"},
        {"path": "Panel", "property": "anchoredPosition.x", "keys": [[0, -100], [1, 100]], "tangents": "linear"},
        {"path": "Panel", "property": "canvasGroup.alpha", "keys": [[0, 0], [1, 1]], "tangents": "linear"},
        {"path": "Panel/Icon", "property": "color.g", "keys": [[0, 1], [1, 0]], "tangents": "linear"},
        {"path": "Panel/Icon", "property": "fillAmount", "keys": [[0, 0], [1, 1]], "tangents": "linear"},
        {"path": "Panel/Icon", "property": "active", "keys": [[0, 1], [0.75, 0]], "tangents": "constant"},
        {"path": "Panel/Icon", "property": "sprite", "keys": [[0, "coin.common.ui"], [0.5, "frame.common.ui"]]},
        {"path": "Missing", "property": "localScale.y", "keys": [[0, 5]]}]})");
    EXPECT_EQ(clip->Name(), "show");
    EXPECT_EQ(clip->Length(), 1.0f); // the last key
    const AnimationClip::Binding binding = clip->Bind(*root);

    // Halfway, the linear curves give the middle of their keys: 0 to 90 degrees becomes 45, scale
    // 1 to 3 becomes 2, and -100 to 100 becomes 0.
    clip->Sample(binding, 0.5f);
    Engine::Transform& transform = root->GetTransform();
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 5.0f);
    EXPECT_THAT(transform.LocalEulerAngles(), TestSupport::NearVector(Engine::Vector3{0, 20, 45}));
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(group->GetComponent<Engine::RectTransform>()->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.5f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f); // other channels stay
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    // A constant curve holds its value until the next key, so the 1 from time 0 still applies
    // before 0.75.
    EXPECT_TRUE(image->GetGameObject().ActiveSelf());
    // The second sprite key lies at exactly 0.5, and a key applies from its own time on.
    EXPECT_EQ(image->GetSprite()->Name(), "frame");

    // Going back in time with the same binding gives the earlier sprite again: a sample depends on
    // the time alone, not on the one before it.
    clip->Sample(binding, 0.25f);
    EXPECT_EQ(image->GetSprite()->Name(), "coin");
    // 7 seconds become the end of the clip at 1, which is past the key at 0.75 that switches the
    // icon off.
    clip->Sample(binding, clip->ClipTime(7.0)); // a plain clip holds its last pose
    EXPECT_FALSE(image->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 10.0f);
}

TEST_F(AnimationClipTest, ABlendMovesFromTheCapturedPoseByTheWeight)
{
    const auto clip = Clip(R"({"curves": [{"path": "Panel", "property": "canvasGroup.alpha", "keys": [[0, 1]]},
        {"path": "Panel/Icon", "property": "active", "keys": [[0, 0]]}]})");
    group->SetAlpha(0.2f);
    const auto binding = clip->Bind(*root);
    // Taken after the alpha is set and before the first sample, which overwrites it. Both blends
    // below start from this pose and not from what the previous one left.
    const std::vector<float> from = binding.Capture();
    clip->Sample(binding, 0.0f, 0.25f, &from);
    // From 0.2 towards 1 by a quarter: 0.2 + 0.8 * 0.25 = 0.4.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.4f);
    EXPECT_TRUE(image->GetGameObject().ActiveSelf()); // switches wait for half the weight
    clip->Sample(binding, 0.0f, 0.5f, &from);
    // The switch happens at a weight of exactly 0.5, not above it.
    EXPECT_FALSE(image->GetGameObject().ActiveSelf());
}

TEST_F(AnimationClipTest, EventsArePassedOncePerCrossingInPlaybackOrder)
{
    const auto clip = Clip(R"({"length": 1, "loop": true, "events": [
        {"time": 0, "method": "Begin"}, {"time": 0.5, "method": "Half", "int": 3}, {"time": 1, "method": "End"}]})");
    // Collects the method names in the order they are reported. The clip is captured by reference,
    // so the change to looping further down affects later calls.
    auto passed = [&](double from, double to, bool includeFrom) {
        std::vector<std::string> names;
        clip->ForEachEventPassed(from, to, includeFrom,
                                 [&](const AnimationClip::Event& event) { names.push_back(event.method); });
        return names;
    };
    using ::testing::ElementsAre;
    EXPECT_THAT(passed(0.0, 0.5, true), ElementsAre("Begin", "Half")); // nothing before the first lap
    // The start is left out and the end included, so two ranges that meet at 0.5 report 'Half'
    // once between them.
    EXPECT_THAT(passed(0.0, 0.5, false), ElementsAre("Half"));
    // Across a lap: the end of one lap and the start of the next are the same moment.
    EXPECT_THAT(passed(0.75, 1.6, false), ElementsAre("End", "Begin", "Half"));
    // The range ends just after the second lap, so the pair at 2 is reported as well as the pair
    // at 1.
    EXPECT_THAT(passed(0.2, 2.2, false), ElementsAre("Half", "End", "Begin", "Half", "End", "Begin"));
    // Backward the order at the seam turns round: 'Begin' at 1 comes before 'End' at 1, then
    // 'Half' at 0.5.
    EXPECT_THAT(passed(1.2, 0.4, false), ElementsAre("Begin", "End", "Half")); // backward
    EXPECT_TRUE(passed(0.6, 0.6, false).empty());
    // A whole number from the file is kept as a double. std::get throws if the argument holds
    // another type.
    EXPECT_EQ(std::get<double>(*clip->Events()[1].argument), 3.0);

    clip->SetLooping(false);
    // Without looping there is no second lap, so nothing after 1 is reported although the range
    // runs to 1.6.
    EXPECT_THAT(passed(0.75, 1.6, false), ElementsAre("End"));
}

TEST_F(AnimationClipTest, ClipsThatDoNotHoldTogetherAreRefusedWithThePlace)
{
    struct Case {
        const char* json;
        const char* message;
    };
    TestSupport::LogCapture log; // the missing atlas is logged too
    // Each input breaks one rule, and the expected text names the place down to the index, as in
    // 'curves[0].keys[0]'. The first also has no keys, yet the message is about the property, so
    // that is checked earlier. A misspelt setting is refused by name instead of being ignored.
    for (const Case& c :
         {Case{R"({"curves": [{"property": "glow", "keys": []}]})", "Anim/Test.curves[0].property: unknown property"},
          Case{R"({"curves": [{"property": "fillAmount"}]})", "Anim/Test.curves[0].keys: a curve needs its keys"},
          Case{R"({"curves": [{"property": "sprite", "keys": [[0, "moon.nowhere.ui"]]}]})",
               "Anim/Test.curves[0].keys[0]: no sprite 'moon.nowhere.ui'"},
          Case{R"({"curves": [{"property": "fillAmount", "keys": [[0, 1]], "ease": 1}]})",
               "Anim/Test.curves[0]: unknown setting \"ease\""},
          Case{R"({"events": [{"time": 1}]})", "Anim/Test.events[0].method: an event names the method"},
          Case{R"({"events": [{"method": "A", "int": 1, "string": "x"}]})", "an event carries one argument at most"},
          Case{R"({"length": -1})", "Anim/Test.length: a length is not negative"},
          Case{R"({"lenght": 1})", "Anim/Test: unknown setting \"lenght\""}}) {
        try {
            Clip(c.json);
            // Reached when the clip was accepted. The failure is recorded and the loop goes on to
            // the remaining cases.
            ADD_FAILURE() << c.json;
        } catch (const Engine::SceneFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
