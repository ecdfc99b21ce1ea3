/*
 * Builds a reward burst from scene JSON and checks what one call to Play does to it. The burst,
 * its Animator and its Content child come from BurstJson. Play then moves Content to a source
 * rect, gives the reward icons a sprite and size, and starts an animator state whose name is made
 * from the animation number and variant. The animator gets its controller by hand before Play,
 * because that state has to exist for the state check to pass. A second test feeds the same JSON
 * with one extra key and expects the load to fail.
 */
#include <gmock/gmock.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Elements/Rewards/AnimationRewards.h"
#include "Support/LogCapture.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Game::Elements::AnimationReward;
using Game::Elements::AnimationRewards;

std::string BurstJson(const char* infoExtra = "")
{
    // The second animInfoArr entry is left open here and closed after infoExtra, so the extra text
    // becomes part of that entry. It has to begin with a comma: `, "animVariants": 3` adds a third
    // key after animVariantsCount, while the default adds nothing and leaves valid JSON.
    return std::string(R"({"name": "Burst", "components": [{"type": "RectTransform"}, {"type": "Animator"},
    {"type": "AnimationRewards", "settings": {"animator": {"ref": ".", "component": "Animator"},
        "content": {"ref": "Content", "component": "RectTransform"},
        "animInfoArr": [{"animNumber": 1, "animVariantsCount": 2}, {"animNumber": 2, "animVariantsCount": 1)") +
           infoExtra + R"(}]}}],
  "children": [{"name": "Content", "components": [{"type": "RectTransform"}], "children": [
      {"name": "A", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "AnimationReward", "settings": {"icon": {"ref": ".", "component": "Image"}}}]},
      {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "AnimationReward", "settings": {"icon": {"ref": ".", "component": "Image"}}}]}]}]})";
}

class AnimationRewardsTest : public ElementsTest {};

TEST_F(AnimationRewardsTest, ABurstMovesToItsPointShowsTheIconAndPlaysTheNumberedState)
{
    Engine::GameObject& object = Build(BurstJson());
    auto& burst = *object.GetComponent<AnimationRewards>();
    auto* animator = object.GetComponent<Engine::Animator>();
    // The controller starts in idle, so finding simple_2_1 later proves that Play changed the
    // state and that it was not simply the default.
    animator->SetController(Engine::AnimatorController::Read(nlohmann::json::parse(R"({"layers": [{"default": "idle",
        "states": [{"name": "idle", "clip": {"length": 1}}, {"name": "simple_2_1", "clip": {"length": 1}}]}]})"),
                                                             "Rewards/Burst", runtime->Animation()));
    ASSERT_EQ(burst.AnimInfoArr().size(), 2u);
    EXPECT_EQ(burst.AnimInfoArr()[1].AnimNumber(), 2);
    EXPECT_EQ(burst.AnimInfoArr()[0].AnimVariantsCount(), 2);
    // An icon added after the burst was made does not fly.
    Engine::GameObject& late = *Engine::GameObject::Create("Late", Part(burst, "Content").GetTransform());
    late.AddComponent<Engine::RectTransform>();
    late.AddComponent<AnimationReward>()->icon = Engine::Ref<Engine::Image>(late.AddComponent<Engine::Image>());
    Engine::GameObject& from = *Engine::GameObject::Create("From");
    auto* fromRect = from.AddComponent<Engine::RectTransform>();
    from.GetTransform().SetPosition({40, -30, 0});
    Frame();

    // Number 2 and variant 1 select simple_2_1; the scene lists animation 2 with a single variant.
    burst.Play(*fromRect, 2, 1, "second.icons.ui", {64, 48});
    Frames(3);
    // Content has three children with an AnimationReward by now, yet the burst still counts only A
    // and B.
    EXPECT_EQ(burst.Rewards().size(), 2u);
    EXPECT_EQ(Part(burst, "Content").GetTransform().Position(), (Engine::Vector3{40, -30, 0}));
    for (const char* name : {"Content/A", "Content/B"}) {
        EXPECT_EQ(Shown(*Part(burst, name).GetComponent<Engine::Image>()), "second.icons.ui") << name;
        EXPECT_EQ(Part(burst, name).GetComponent<Engine::RectTransform>()->SizeDelta(), (Engine::Vector2{64, 48}));
    }
    EXPECT_EQ(Shown(*late.GetComponent<Engine::Image>()), "none");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(AnimationRewards::StateName(2, 1)));
    EXPECT_EQ(AnimationRewards::StateName(2, 1), "simple_2_1");
}

TEST_F(AnimationRewardsTest, AnUnknownAnimationSettingFailsTheLoad)
{
    LogCapture log;
    // The key is close to animVariantsCount but not equal to it, so a misspelt setting stops the
    // load with an exception and is not silently ignored.
    EXPECT_THROW(Build(BurstJson(R"(, "animVariants": 3)")), Engine::SceneFormatError);
}

} // namespace
} // namespace TestSupport
