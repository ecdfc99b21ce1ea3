/*
 * Tests the hint window: what it shows for each kind of argument, how it moves from the tapped
 * object to the centre, and how it closes. The fixture builds a small canvas with an icon to tap
 * and a hint whose references are set by hand, and counts the calls made to the status panels.
 * Display picks the content from the type of the arguments and refuses those it does not know.
 * Closing works at once through Hide, or through an animation whose clip must carry an event that
 * ends it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Widgets/Hints/CommonHint.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::UiBuild::Child;
using Game::Widgets::CommonHint;

// An argument type the hint has no content for, used to reach the refusal in Display.
class OtherArgs final : public Game::Widgets::CommonHintTypes::AbstractArgs {
public:
    std::string ToString() const override { return "[OtherArgs]"; }
};

// Counts what the hint asks of the status panels.
class Panels final : public Game::Widgets::CommonHintTypes::IStatusPanels {
public:
    int unselected = 0;
    int selected = 0;
    void UnselectAll() override { ++unselected; }
    void SelectLevel(Game::WorldCanvasCharacterStatus&) override { ++selected; }
};

// A hint on a screen-sized canvas and an icon near its bottom-left corner; frames of 0.1 s.
class CommonHintTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::SetUp();
        // The panels are held by the class and not by one hint, so TearDown has to set them back
        // to null or the next test would inherit them.
        Game::Widgets::CommonHint::SetStatusPanels(panels);
        Engine::GameObject& canvasObject = *Engine::GameObject::Create("Canvas");
        canvasObject.AddComponent<Engine::RectTransform>();
        canvasObject.AddComponent<Engine::Canvas>();
        // The icon is anchored to the corner at (108, 192), a tenth of the way along each side of
        // the canvas; this is where the expected start of 0.1 and 0.1 comes from.
        icon = &Child(canvasObject, "Icon", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {108, 192}, {10, 10}}).GetTransform();
        Engine::GameObject& object = Child(canvasObject, "Hint");
        // Kept inactive until the references below are set; Display is what switches the hint on.
        object.SetActive(false);
        hint = object.AddComponent<CommonHint>();
        hint->defaultContent = Engine::Ref<Engine::GameObject>(&Child(object, "Default"));
        hint->nameText_Default = Game::UiBuild::Label(Child(object, "Name"), 30, "#FFFFFF");
        hint->fighterContent = Engine::Ref<Engine::GameObject>(&Child(object, "Fighter"));
        hint->healthValueText_Fighter = Game::UiBuild::Label(Child(object, "Health"), 30, "#FFFFFF");
        hint->statesLabelText = Game::UiBuild::Label(Child(object, "States"), 30, "#FFFFFF");
        Engine::GameObject& close = Child(object, "Close");
        hint->defaultCloseButton = Engine::Ref<Engine::Button>(close.AddComponent<Engine::Button>());
        Frame();
    }
    void TearDown() override
    {
        Game::Widgets::CommonHint::SetStatusPanels(nullptr);
        RuntimeTest::TearDown();
        Game::ObjectSingletonsContainer::ClearAll();
    }
    // The midpoint of the anchors, as a fraction of the parent: 0.5 and 0.5 is the middle of the
    // canvas whatever its size in units.
    Engine::Vector2 Centre() const
    {
        const auto* rect = hint->GetGameObject().GetComponent<Engine::RectTransform>();
        return {(rect->AnchorMin().x + rect->AnchorMax().x) / 2, (rect->AnchorMin().y + rect->AnchorMax().y) / 2};
    }
    // The last argument, the character status, is null on purpose; the fighter test expects the
    // error this logs. The health property is shared with the caller, who can change it while the
    // hint is shown.
    std::shared_ptr<CommonHint::FighterArgs> Fighter(std::shared_ptr<Engine::ReactiveProperty<int>> health)
    {
        return std::make_shared<CommonHint::FighterArgs>(true, "en_wolf", 3, 10, health, 4, 5, 6,
                                                         CommonHint::FighterArgs::States{}, nullptr);
    }

    std::shared_ptr<Panels> panels = std::make_shared<Panels>();
    CommonHint* hint = nullptr;
    Engine::Transform* icon = nullptr;
};

TEST_F(CommonHintTest, ANamedItemGrowsFromTheTappedObjectToTheCentre)
{
    EXPECT_TRUE(hint->Display(std::make_shared<CommonHint::DefaultArgs>("Sword", "Sharp"), *icon));
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    EXPECT_EQ(hint->nameText_Default->GetText(), "Sword");
    EXPECT_TRUE(hint->defaultContent->ActiveSelf());
    EXPECT_FALSE(hint->fighterContent->ActiveSelf());
    // Checked before any frame has run, so the hint must be placed at the icon by Display itself.
    EXPECT_NEAR(Centre().x, 0.1f, 0.01f);
    EXPECT_NEAR(Centre().y, 0.1f, 0.01f);
    // Eight frames of 0.1 give 0.8 seconds for the move to finish.
    for (int i = 0; i < 8; ++i) Frame(0.1f);
    EXPECT_NEAR(Centre().x, 0.5f, 0.001f);
    EXPECT_NEAR(Centre().y, 0.5f, 0.001f);
    // Items have no status panel to highlight.
    EXPECT_EQ(panels->selected + panels->unselected, 0);
}

TEST_F(CommonHintTest, UnknownOrMissingArgumentsAreRefusedBeforeShowing)
{
    LogCapture log;
    EXPECT_FALSE(hint->Display(nullptr, *icon));
    EXPECT_FALSE(hint->Display(std::make_shared<OtherArgs>(), *icon));
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    // Two errors, one for the null argument and one for the unknown type: both go through the same
    // refusal.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "unexpected curArgs="), 2);

    // Shown before, it keeps what it shows.
    hint->Display(std::make_shared<CommonHint::DefaultArgs>("Sword", "Sharp"), *icon);
    // The arguments must be checked before the old content is touched, otherwise a refused call
    // would leave the hint half changed.
    EXPECT_FALSE(hint->Display(std::make_shared<OtherArgs>(), *icon));
    EXPECT_EQ(hint->nameText_Default->GetText(), "Sword");
}

TEST_F(CommonHintTest, AFighterFollowsItsHealthUntilHiddenAndTouchesTheStatusPanels)
{
    auto health = std::make_shared<Engine::ReactiveProperty<int>>(30);
    LogCapture log;
    hint->Display(Fighter(health), *icon);
    EXPECT_EQ(hint->healthValueText_Fighter->GetText(), "30");
    EXPECT_TRUE(hint->fighterContent->ActiveSelf());
    // A missing status is an error in the log but does not stop the display: health and content
    // are already shown.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "null characterStatus"));
    health->SetValue(12);
    EXPECT_EQ(hint->healthValueText_Fighter->GetText(), "12");
    // Showing a fighter clears the selection once, and hiding clears it a second time.
    EXPECT_EQ(panels->unselected, 1);
    hint->Hide();
    EXPECT_EQ(panels->unselected, 2);
    // Hide must end the subscription to the health property; the text stays at "12" because the
    // change to 5 no longer reaches the hint.
    health->SetValue(5);
    EXPECT_EQ(hint->healthValueText_Fighter->GetText(), "12");
    EXPECT_EQ(hint->CurArgs(), nullptr);
}

TEST_F(CommonHintTest, AnAnimatedHideOffScreenHidesAtOnce)
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetLength(0.3f);
    // The event sits at the very end of the 0.3-second clip and is what finally hides the object.
    // Without it the animation would play out and leave the hint on screen.
    clip->AddEvent({0.3f, CommonHint::hideEnd, std::nullopt});
    controller->AddState(layer, CommonHint::showState, nullptr, false);
    controller->AddState(layer, CommonHint::hideState, clip, false);
    auto* animator = hint->GetGameObject().AddComponent<Engine::Animator>();
    animator->SetController(controller);
    hint->animator = Engine::Ref<Engine::Animator>(animator);

    hint->Display(std::make_shared<CommonHint::DefaultArgs>("Sword", "Sharp"), *icon);
    hint->defaultCloseButton->Click();
    // The click merely starts the hide animation, so the hint is still active until the event
    // fires; five frames, 0.5 seconds, take it past 0.3.
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());

    // Its canvas off screen, the hide animation would never end: the close hides at once.
    hint->Display(std::make_shared<CommonHint::DefaultArgs>("Sword", "Sharp"), *icon);
    // Switching off the parent canvas leaves the hint's own active flag set, so the check below
    // proves that PlayHide cleared it.
    hint->GetTransform().Parent()->GetGameObject().SetActive(false);
    hint->PlayHide();
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    EXPECT_EQ(hint->CurArgs(), nullptr);
}

TEST_F(CommonHintTest, AHideClipWithoutItsEndIsReportedWhenTheHintWakes)
{
    LogCapture log;
    Engine::GameObject& object = *Engine::GameObject::Create("Other");
    // The object sleeps while the animator and the hint are put together, so the check of the hide
    // clip runs on activation, when the animator reference is already set.
    object.SetActive(false);
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    // This clip carries no events at all, so nothing in it could end the hide.
    controller->AddState(layer, CommonHint::hideState, std::make_shared<Engine::AnimationClip>(), false);
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetController(controller);
    object.AddComponent<CommonHint>()->animator = Engine::Ref<Engine::Animator>(animator);
    object.SetActive(true);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "never calls Call_Hide"));
}

} // namespace
} // namespace TestSupport
