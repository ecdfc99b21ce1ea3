/*
 * Drives the HUD's quest indicator and patrol bar through objects built from JSON templates, then
 * reads back what their named children show. Models are either written by hand and passed to
 * Display, or made by BuildHudQuestInfoModel, which asks the quests controller installed at that
 * moment. That controller is shared state outside the views, so the test that swaps it keeps the
 * previous one and puts it back at its end.
 */
#include <gmock/gmock.h>

#include "Engine/UI/Image.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/UI/HUD/HudProgress.h"
#include "ForestQuests.h"
#include "HudTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::HUD::HudPatrolProgress;
using Game::HUD::HudQuestInfo;

// Refs are child paths taken from the object that holds the component, and "." is that object
// itself. The tests look up the same paths, so a renamed child has to change here and in their
// calls.
constexpr const char* questJson = R"({"name": "Quest", "components": [{"type": "RectTransform"}, {"type": "Button"},
    {"type": "HudQuestInfo", "settings": {"imageIcon": {"ref": "Box/Icon", "component": "ExImage"},
        "progressLabel": {"ref": "Box/Count", "component": "Text"}, "container": {"ref": "Box"},
        "button": {"ref": ".", "component": "Button"}}}],
  "children": [{"name": "Box", "components": [{"type": "RectTransform"}], "children": [
      {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "ExImage"}]},
      {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

constexpr const char* patrolJson = R"({"name": "Patrol", "components": [{"type": "RectTransform"},
    {"type": "HudPatrolProgress", "settings": {"progressImage": {"ref": "Fill", "component": "ExImage"},
        "progressLabel": {"ref": "Count", "component": "Text"}}}],
  "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "ExImage"}]},
               {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

class HudProgressTest : public HudTest {};

TEST_F(HudProgressTest, TheQuestIndicatorShowsItsStepOrHidesWithoutAQuest)
{
    auto& view = *Build(questJson).GetComponent<HudQuestInfo>();
    view.Display(HudQuestInfo::Model{"first.icons.ui", 3, 5, true, "Find it"});
    Frames(2);
    EXPECT_TRUE(Active(view, "Box"));
    EXPECT_EQ(TextOf(view, "Box/Count"), "3/5");
    EXPECT_EQ(Shown(*Part(view, "Box/Icon").GetComponent<Engine::Image>()), "first.icons.ui");

    // Without the quests subsystem there is no quest: the stand-in says so and the indicator hides.
    LogCapture log;
    const HudQuestInfo::Model none = Game::HUD::BuildHudQuestInfoModel();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because no quests controller yet: GetQuestByLocation"));
    EXPECT_FALSE(none.NeedShow);
    EXPECT_EQ(none.CurrentProgress, 0);
    EXPECT_EQ(none.NeedProgress, 1);
    EXPECT_EQ(none.HintMessage, "hint");
    // The same view has just shown 3/5, so this also checks that a later model without a quest
    // undoes an earlier one.
    view.Display(none);
    EXPECT_FALSE(Active(view, "Box"));
}

TEST_F(HudProgressTest, ThePatrolFillIsHeldToTheBarAndNothingNeededFillsNothing)
{
    auto& view = *Build(patrolJson).GetComponent<HudPatrolProgress>();
    view.Display(HudPatrolProgress::Model{2, 8});
    EXPECT_FLOAT_EQ(Part(view, "Fill").GetComponent<Engine::Image>()->FillAmount(), 0.25f);
    EXPECT_EQ(Part(view, "Count").GetComponent<Engine::Text>()->GetText(), "<size=40>2</size>/8");

    // The fill is current / need held to 0..1: 9/8 = 1.125 gives 1 and -1/4 gives 0. A need of
    // zero or less gives 0 whatever the current value, so 3/0 is an empty bar, not a full one.
    const struct {
        int current, need;
        float fill;
    } cases[] = {{0, 0, 0.0f}, {3, 0, 0.0f}, {1, -2, 0.0f}, {9, 8, 1.0f}, {-1, 4, 0.0f}, {4, 4, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(HudPatrolProgress::Fill(c.current, c.need), c.fill) << c.current << "/" << c.need;
}

TEST_F(HudProgressTest, TheStepShownIsTheFirstUnfinishedWithItsOwnProgress)
{
    auto quests = std::make_shared<ForestQuests>();
    auto previous = Game::GameControllers::SetQuests(quests);
    const HudQuestInfo::Model model = Game::HUD::BuildHudQuestInfoModel();
    EXPECT_TRUE(model.NeedShow);
    EXPECT_EQ(model.Icon, "first.icons.ui");
    EXPECT_EQ(model.CurrentProgress, 4);
    EXPECT_EQ(model.NeedProgress, 7);
    EXPECT_EQ(model.HintMessage, "reach 7 (progress)");

    // Every step done, waiting to be handed in: the icon with 0/1 and the plain hint.
    (*quests->quest.mutable_tasksprogress(0)->mutable_subtasksprogess(1)->mutable_countwin())["done"] = 1;
    const HudQuestInfo::Model waiting = Game::HUD::BuildHudQuestInfoModel();
    EXPECT_TRUE(waiting.NeedShow);
    EXPECT_EQ(waiting.CurrentProgress, 0);
    EXPECT_EQ(waiting.NeedProgress, 1);
    EXPECT_EQ(waiting.HintMessage, "hint");
    // The checks above are EXPECTs, which carry on after a failure, so the restore is still
    // reached. An ASSERT before it would return early and skip it.
    Game::GameControllers::SetQuests(previous);
}

} // namespace
} // namespace TestSupport
