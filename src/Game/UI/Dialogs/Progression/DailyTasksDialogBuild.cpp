/*
 * Builds the daily tasks dialog in code and leaves it inactive under the given parent. Build lays
 * out the backdrop, the panel with its title and countdown, the scrolling list and the reward
 * burst, and gathers references to them in a Parts value. Row makes the one prototype that the
 * list's pool is set up with, and Burst makes the icons together with an animation state for each
 * number of them. The dialog component is added last and receives the finished parts, so the tree
 * must be complete by then.
 */
#include "Game/UI/Dialogs/Progression/DailyTasksDialogBuild.h"

#include <memory>
#include <string>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/SizeFitter.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Dialogs/Progression/DailyTasksDialog.h"
#include "Game/UI/Framework/Panels/ClosePanel.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dialogs::DailyTasksDialogBuild {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Place;
using Horizontal = Engine::HorizontalTextAlignment;

// Matches the width of the list: the panel's 1000 less the 40 taken off by the "Tasks" area.
// Change them together.
constexpr float RowWidth = 960.0f;
constexpr float RowHeight = 150.0f;
// Sets the number of icons, the number of burst states and the entries in animInfoArr alike, so
// the dialog's limit on burst size follows it.
constexpr int BurstIcons = 3;

// Anchors to the middle of the parent's left edge: x is the gap to the element's left side and y
// moves its centre up. AtLeft(24, 600, 50, 30) spans 24 to 624, centred 30 above the middle.
Place AtLeft(float x, float width, float height, float y = 0.0f)
{
    return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, y}, {width, height}};
}

Engine::Ref<Engine::Text> Text(Engine::GameObject& parent, const char* name, const Place& place, float size,
                               Horizontal alignment = Horizontal::Left, const char* color = "#FFFFFF")
{
    return UiBuild::Label(Child(parent, name, place), size, color, alignment);
}

// Puts the coloured image and the button on the same object, with the image as the graphic the
// button acts on.
Engine::Ref<Engine::Button> ButtonOn(Engine::GameObject& object, const char* color)
{
    Engine::Image& face = Fill(object, color, true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    return Engine::Ref<Engine::Button>(button);
}

// "default" holds the row; "take_reward" flashes it and reports its end.
std::shared_ptr<Engine::AnimatorController> RowStates()
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    auto idle = std::make_shared<Engine::AnimationClip>();
    idle->SetName(Widgets::DailyTask::defaultState);
    idle->SetLength(0.1f);
    // Holds the alpha at 1, so returning to this state restores a row whose flash was cut off
    // halfway. The empty path means the animator's own object, which is why Row adds a CanvasGroup
    // there.
    idle->AddCurve("", Engine::AnimatedProperty::CanvasGroupAlpha, Engine::AnimationCurve::Constant(0, 0.1f, 1));
    controller->AddState(layer, Widgets::DailyTask::defaultState, idle, false);
    auto take = std::make_shared<Engine::AnimationClip>();
    take->SetName(Widgets::DailyTask::takeRewardState);
    take->SetLength(0.6f);
    // Dims the row from 1 to 0.4 by 0.3 seconds and brings it back to 1 at 0.6.
    take->AddCurve("", Engine::AnimatedProperty::CanvasGroupAlpha,
                   Engine::AnimationCurve(
                       {Engine::Keyframe{0.0f, 1.0f}, Engine::Keyframe{0.3f, 0.4f}, Engine::Keyframe{0.6f, 1.0f}}));
    // The event sits at the very end of the clip. The clip length, the last keyframe and this time
    // are all 0.6 and have to move together.
    take->AddEvent({0.6f, Widgets::DailyTask::takeRewardEnd, std::nullopt});
    controller->AddState(layer, Widgets::DailyTask::takeRewardState, take, false);
    return controller;
}

Engine::Ref<Engine::Image> RewardIcon(Engine::GameObject& parent, float x, float y = 0.0f)
{
    Engine::GameObject& icon = Child(parent, "RewardIcon", AtLeft(x, 56, 56, y));
    return Engine::Ref<Engine::Image>(&Fill(icon, "#F2C94C"));
}

// Builds one row with three separate contents: in progress, reward to take, and completed. Each
// has its own labels, and the widget gets references to all three contents and their parts.
Widgets::DailyTask& Row(Engine::GameObject& parent)
{
    Engine::GameObject& object =
        Child(parent, "DailyTask", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {}, {RowWidth, RowHeight}});
    // The list's column controls the height of its children, so it takes this preferred height
    // rather than the size set on the rectangle.
    object.AddComponent<Engine::LayoutElement>()->SetPreferredHeight(RowHeight);
    object.AddComponent<Engine::CanvasGroup>();
    auto& row = *object.AddComponent<Widgets::DailyTask>();
    // The whole row is the panel button; the smaller take button is a child placed on top of it.
    row.panelButton = ButtonOn(object, "#2B3440");
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetController(RowStates());
    row.animator = Engine::Ref<Engine::Animator>(animator);

    Engine::GameObject& progress = Child(object, "InProgress");
    row.inProgressContent = Engine::Ref<Engine::GameObject>(&progress);
    row.titleText_InProgress = Text(progress, "Title", AtLeft(24, 600, 50, 30), 32);
    row.rewardLabelText_InProgress =
        Text(progress, "RewardLabel", AtLeft(640, 130, 40, 30), 26, Horizontal::Right, "#9AA5B1");
    row.rewardIcon_InProgress = RewardIcon(progress, 780);
    row.rewardCountText_InProgress = Text(progress, "Reward", AtLeft(845, 100, 40, 0), 30, Horizontal::Left, "#F2C94C");
    // The background has the same place and size as the filler and is created first, so it lies
    // beneath. Both need the same change if the bar moves.
    Fill(Child(progress, "FillerBg", AtLeft(24, 600, 18, -35)), "#1E232B");
    Engine::GameObject& fill = Child(progress, "Filler", AtLeft(24, 600, 18, -35));
    Engine::Image& filler = Fill(fill, "#6CCB5F");
    // A filled image is cut off by its fill amount instead of being resized: at 0.5, 300 of the
    // 600 units show.
    filler.SetType(Engine::Image::Type::Filled);
    filler.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    row.currentCountFiller_InProgress = Engine::Ref<Engine::Image>(&filler);
    // The right-aligned current count ends at 640 + 60 = 700, just where the left-aligned required
    // count begins, so the two read as one figure whatever their digits.
    row.currentCountText_InProgress = Text(progress, "Current", AtLeft(640, 60, 40, -35), 28, Horizontal::Right);
    row.requiredCountText_InProgress = Text(progress, "Required", AtLeft(700, 80, 40, -35), 28);

    Engine::GameObject& take = Child(object, "TakeReward");
    row.takeRewardContent = Engine::Ref<Engine::GameObject>(&take);
    row.titleText_TakeReward = Text(take, "Title", AtLeft(24, 560, 50, 30), 32);
    row.rewardLabelText_TakeReward =
        Text(take, "RewardLabel", AtLeft(24, 130, 40, -35), 26, Horizontal::Left, "#9AA5B1");
    row.rewardIcon_TakeReward = RewardIcon(take, 190, -35);
    row.rewardCountText_TakeReward = Text(take, "Reward", AtLeft(255, 120, 40, -35), 30, Horizontal::Left, "#F2C94C");
    // Ends at 730 + 200 = 930, which leaves 30 to the row's right edge; the title is kept to 560
    // wide and stops at 584, well before the button.
    Engine::GameObject& button = Child(take, "Take", AtLeft(730, 200, 96));
    row.takeButton_TakeReward = ButtonOn(button, "#43A047");
    row.takeButtonText_TakeReward = Text(button, "Text", UiBuild::stretch, 32, Horizontal::Center);

    Engine::GameObject& done = Child(object, "Completed");
    row.completedContent = Engine::Ref<Engine::GameObject>(&done);
    row.titleText_Completed = Text(done, "Title", AtLeft(24, 900, 50), 32, Horizontal::Left, "#9AA5B1");
    return row;
}

// One burst a number of icons, 1 to 3, each with one variant: the icons rise from the row and fade.
Elements::AnimationRewards& Burst(Engine::GameObject& root)
{
    Engine::GameObject& object = Child(root, "AnimationRewards");
    auto* rewards = object.AddComponent<Elements::AnimationRewards>();
    Engine::GameObject& content = Child(object, "Content", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0, 0}});
    // Starts transparent, so the icons are not seen before a burst plays; the idle state holds the
    // same alpha of 0.
    content.AddComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);
    rewards->content = Engine::Ref<Engine::RectTransform>(content.GetComponent<Engine::RectTransform>());
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    auto idle = std::make_shared<Engine::AnimationClip>();
    idle->SetName("idle");
    idle->SetLength(0.1f);
    idle->AddCurve("Content", Engine::AnimatedProperty::CanvasGroupAlpha, Engine::AnimationCurve::Constant(0, 0.1f, 0));
    controller->AddState(layer, "idle", idle, false);
    for (int i = 0; i < BurstIcons; ++i) {
        // The clips below find the icons by this name under "Content", so the name here and the
        // path there must stay the same.
        const std::string name = "Icon" + std::to_string(i);
        Engine::GameObject& icon = Child(content, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {56, 56}});
        auto* reward = icon.AddComponent<Elements::AnimationReward>();
        reward->icon = Engine::Ref<Engine::Image>(&Fill(icon, "#F2C94C"));
    }
    // Makes one state for each number of icons, named through StateName with variant 1, the same
    // helper the rewards element provides for its state names.
    for (int number = 1; number <= BurstIcons; ++number) {
        const std::string state = Elements::AnimationRewards::StateName(number, 1);
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->SetName(state);
        clip->SetLength(1.0f);
        for (int i = 0; i < BurstIcons; ++i) {
            const std::string path = "Content/Icon" + std::to_string(i);
            // Spreads the icons 90 apart: for three, the subtracted index is 1 and they end at
            // -90, 0 and 90; for two, integer division gives 0 and they end at 0 and 90; a single
            // icon rises straight up.
            const float x = i < number ? static_cast<float>(i - (number - 1) / 2) * 90.0f : 0.0f;
            clip->AddCurve(path, Engine::AnimatedProperty::AnchoredPositionX,
                           Engine::AnimationCurve::Linear(0, 0, 1, x));
            clip->AddCurve(path, Engine::AnimatedProperty::AnchoredPositionY,
                           Engine::AnimationCurve::EaseInOut(0, 0, 1, i < number ? 260.0f : 0.0f));
            // Every state sets all the icons, including those it doesn't use, so a burst of one
            // after a burst of three switches the other two off.
            clip->AddCurve(path, Engine::AnimatedProperty::Active,
                           Engine::AnimationCurve::Constant(0, 1, i < number ? 1.0f : 0.0f));
        }
        // Stays fully visible until 0.7 seconds and fades out by the end of the clip at 1.0.
        clip->AddCurve("Content", Engine::AnimatedProperty::CanvasGroupAlpha,
                       Engine::AnimationCurve(
                           {Engine::Keyframe{0.0f, 1.0f}, Engine::Keyframe{0.7f, 1.0f}, Engine::Keyframe{1.0f, 0.0f}}));
        controller->AddState(layer, state, clip, false);
        // Registers the burst with its number and its one variant. PlayRewardBurst limits the
        // count to the size of this list and then looks for that number, so the numbers must run
        // from 1 without gaps.
        rewards->animInfoArr.push_back({number, 1});
    }
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetController(controller);
    rewards->animator = Engine::Ref<Engine::Animator>(animator);
    return *rewards;
}

} // namespace

// Creates the dialog as a child of parent and returns a reference to the component on it; the
// object stays inactive when this returns.
DailyTasksDialog& Build(Engine::GameObject& parent)
{
    Engine::GameObject& root = Child(parent, "DailyTasksDialog");
    root.SetActive(false);
    Fill(root, "#000000C0", true);
    Engine::GameObject& panel = Child(root, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1300}});
    Fill(panel, "#1F2A36", true);
    DailyTasksDialog::Parts parts;
    parts.titleText =
        Text(panel, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 80}}, 48, Horizontal::Center, "#FFE082");
    parts.endTimeLabelText =
        Text(panel, "EndTimeLabel", {{0, 1}, {0.5f, 1}, {0, 1}, {30, -110}, {0, 60}}, 30, Horizontal::Left, "#9AA5B1");
    parts.endTimeValueText =
        Text(panel, "EndTimeValue", {{0.5f, 1}, {1, 1}, {1, 1}, {-30, -110}, {0, 60}}, 32, Horizontal::Right);
    // Lies within the strip of the time label in the same corner: the label covers 110 to 170
    // below the panel's top, the bar 120 to 144. RefreshEndTime shows one of the two at a time.
    Engine::GameObject& loading = Child(panel, "EndTimeLoading", {{1, 1}, {1, 1}, {1, 1}, {-30, -120}, {160, 24}});
    Fill(loading, "#546E7A");
    loading.SetActive(false);
    parts.endTimeValueLoadingBar = Engine::Ref<Engine::GameObject>(&loading);

    // Is 1300 - 260 = 1040 high and shifted down by 40, so it begins 170 below the panel's top,
    // right under the countdown line, and ends 90 above the bottom.
    Engine::GameObject& list = Child(panel, "Tasks", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-40, -260}});
    Engine::GameObject& viewport = Child(list, "Viewport");
    viewport.AddComponent<Engine::RectMask>();
    // Anchored and pivoted at the top with no height of its own, so it grows downwards as rows are
    // added.
    Engine::GameObject& content = Child(viewport, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}});
    auto* column = content.AddComponent<Engine::VerticalLayout>();
    column->SetSpacing(14);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlHeight(true);
    // Takes the height from the rows: ten of them give 10 * 150 + 9 * 14 = 1626, more than the
    // 1040 in view, so the list scrolls.
    content.AddComponent<Engine::SizeFitter>()->SetVerticalFit(Engine::SizeFitter::Fit::PreferredSize);
    auto* scroll = list.AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(viewport.GetComponent<Engine::RectTransform>());
    scroll->SetContent(content.GetComponent<Engine::RectTransform>());
    scroll->SetHorizontal(false);
    parts.dailyTaskScrollRect = Engine::Ref<Engine::ScrollRect>(scroll);
    // The prototype lives in an inactive holder outside the content, so it isn't drawn and
    // DailyTasksDialog::Rows, which walks the pool's container, doesn't count it.
    Engine::GameObject& prototypes = Child(list, "RowPrototype");
    prototypes.SetActive(false);
    Widgets::DailyTask& prototype = Row(prototypes);
    auto* pool = list.AddComponent<DailyTaskPool>();
    pool->Initialize(Engine::Ref<Widgets::DailyTask>(&prototype),
                     Engine::Ref<Engine::Transform>(&content.GetTransform()));
    parts.dailyTaskPool = Engine::Ref<DailyTaskPool>(pool);
    // Built after the panel under the same root, so the flying icons are drawn over the rows.
    parts.animationRewards = Engine::Ref<Elements::AnimationRewards>(&Burst(root));

    auto* dialog = root.AddComponent<DailyTasksDialog>();
    // The local parts are moved from here and must not be read afterwards; new references have to
    // be filled in above.
    dialog->GetParts() = std::move(parts);
    dialog->Configure({.closePanel = &ClosePanel::BuildAt(root)});
    // The singleton declares that it can't be added on demand, so it has to be put on the dialog's
    // object here.
    root.AddComponent<DailyTasksDialogSingleton>();
    return *dialog;
}

} // namespace Game::Dialogs::DailyTasksDialogBuild
