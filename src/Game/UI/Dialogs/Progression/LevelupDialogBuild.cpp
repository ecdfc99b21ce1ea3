/*
 * Builds the level-up dialog as a tree of objects under the given parent and returns the dialog
 * component on its root. Small helpers make a level cell, a pool of such cells and a reward view,
 * each wiring its own component's references. Build puts them together from top to bottom,
 * collects the references in a local Parts and hands it to the dialog at the end. The order in
 * which the strip's children are made is their order on screen, and the dialog and its rewards
 * stay switched off until there is something to show.
 */
#include "Game/UI/Dialogs/Progression/LevelupDialogBuild.h"

#include <memory>
#include <string>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/SizeFitter.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Dialogs/Progression/LevelupDialog.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dialogs::LevelupDialogBuild {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Place;

// RewardView centres the row on index 1, which fits three views. A fourth would be centred at 560,
// beyond the container's right edge at 450, so a change here needs a change there too.
constexpr int RewardViewsCount = 3;
// The cell's own rect, its preferred width in the row and its label all use this, so they change
// together.
constexpr float CellWidth = 140.0f;

// Anchors and pivot are in the middle, so x and y run from the parent's centre to the child's
// centre, with y upwards. A cell's level label at y -75 with height 40 spans -95 to -55, just
// inside the bottom edge at -100 of the 200 high cell.
Place Centred(float x, float y, float width, float height)
{
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

Engine::Ref<Engine::Text> Text(Engine::GameObject& parent, const char* name, const Place& place, float size,
                               const char* color = "#FFFFFF")
{
    return UiBuild::Label(Child(parent, name, place), size, color);
}

// The two states carry the names that LevelupItem plays, taken from the same constants so that
// they cannot drift apart. The clips get a name and a length but no curves here.
std::shared_ptr<Engine::AnimatorController> CellStates()
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    for (const char* state : {LevelupItem::openedState, LevelupItem::closedState}) {
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->SetName(state);
        clip->SetLength(0.3f);
        controller->AddState(layer, state, clip, false);
    }
    return controller;
}

// Gives back two things: the container as the result and its image through the reference
// parameter. Both are on the same object, so switching the container off hides the picture as
// well.
Engine::Ref<Engine::GameObject> IconIn(Engine::GameObject& cell, const char* name, Engine::Ref<Engine::Image>& image,
                                       const char* color)
{
    Engine::GameObject& container = Child(cell, name, Centred(0, 10, 100, 100));
    image = Engine::Ref<Engine::Image>(&Fill(container, color));
    return Engine::Ref<Engine::GameObject>(&container);
}

LevelupItem& Cell(Engine::GameObject& parent, const char* name)
{
    Engine::GameObject& cell = Child(parent, name, Centred(0, 0, CellWidth, 200));
    // The strip's row takes the width from here and sets the cell's place itself, so the centred
    // position above matters little.
    cell.AddComponent<Engine::LayoutElement>()->SetPreferredWidth(CellWidth);
    Engine::Image& face = Fill(cell, "#37474F", true);
    auto* item = cell.AddComponent<LevelupItem>();
    auto* button = cell.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    item->button = Engine::Ref<Engine::Button>(button);
    auto* animator = cell.AddComponent<Engine::Animator>();
    animator->SetController(CellStates());
    item->animator = Engine::Ref<Engine::Animator>(animator);
    item->levelText = Text(cell, "Level", Centred(0, -75, CellWidth, 40), 30);
    item->defaultIconContainer = IconIn(cell, "DefaultIcon", item->defaultIcon, "#8D6E63");
    // The mask over the pack, shown dimmed, its sprite named after the pack's icon.
    Engine::GameObject& blackout = Child(*item->defaultIconContainer, "BlackoutMask", UiBuild::stretch);
    Engine::Image& maskImage = Fill(blackout, "#00000040");
    item->defaultIconBlackoutMaskImage = Engine::Ref<Engine::Image>(&maskImage);
    item->petIconContainer = IconIn(cell, "PetIcon", item->petIcon, "#26A69A");
    // Pinned to the cell's top right corner, 6 units in from both edges. The tick is a child of
    // the mark, though LevelupItem switches both.
    Engine::GameObject& mark = Child(cell, "Mark", {{1, 1}, {1, 1}, {1, 1}, {-6, -6}, {28, 28}});
    Fill(mark, "#FFD54F");
    item->markIcon = Engine::Ref<Engine::GameObject>(&mark);
    Engine::GameObject& tick = Child(mark, "Tick", Centred(0, 0, 14, 14));
    Fill(tick, "#2E7D32");
    item->markIconChild = Engine::Ref<Engine::GameObject>(&tick);
    return *item;
}

LevelupItemPool& Pool(Engine::GameObject& strip, const char* name)
{
    Engine::GameObject& holder = Child(strip, name, Centred(0, 0, 0, 200));
    // The holder is as wide as its cells, so that the strip's row places the next part after them.
    auto* row = holder.AddComponent<Engine::HorizontalLayout>();
    row->SetSpacing(10);
    row->SetChildForceExpandWidth(false);
    // The prototype stays under a switched-off object beside the holder, so it is neither drawn
    // nor given room among the pooled cells. Only that parent is off; the cell's own active flag
    // stays on.
    Engine::GameObject& prototypes = Child(strip, std::string(name) + "Prototype");
    prototypes.SetActive(false);
    LevelupItem& prototype = Cell(prototypes, "Cell");
    auto* pool = holder.AddComponent<LevelupItemPool>();
    // The holder is the pool's items container, and its width is what ClampStrip reads as the room
    // taken by earlier levels. Three cells make 3 * 140 + 2 * 10 = 440.
    pool->Initialize(Engine::Ref<LevelupItem>(&prototype), Engine::Ref<Engine::Transform>(&holder.GetTransform()));
    return *pool;
}

LevelupReward& RewardView(Engine::GameObject& parent, int index)
{
    // Indexes 0, 1 and 2 are centred at x -280, 0 and 280. With a width of 250 this leaves gaps of
    // 30 and a row of 810 within the container's 900.
    Engine::GameObject& object = Child(parent, "Reward" + std::to_string(index),
                                       Centred((static_cast<float>(index) - 1.0f) * 280.0f, 0, 250, 300));
    Engine::Image& face = Fill(object, "#455A64", true);
    auto* reward = object.AddComponent<LevelupReward>();
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    reward->button = Engine::Ref<Engine::Button>(button);
    Engine::GameObject& plain = Child(object, "DefaultIcon", Centred(0, 30, 160, 160));
    reward->defaultIcon = Engine::Ref<Engine::Image>(&Fill(plain, "#8D6E63"));
    reward->defaultIconContainer = Engine::Ref<Engine::GameObject>(&plain);
    Engine::GameObject& pet = Child(object, "PetIcon", Centred(0, 30, 160, 160));
    reward->petIcon = Engine::Ref<Engine::Image>(&Fill(pet, "#26A69A"));
    reward->petIconContainer = Engine::Ref<Engine::GameObject>(&pet);
    reward->nameText = Text(object, "Name", Centred(0, -110, 240, 70), 28);
    Engine::GameObject& rank = Child(object, "RankPanel", {{1, 1}, {1, 1}, {1, 1}, {-8, -8}, {70, 50}});
    Fill(rank, "#6A1B9A");
    reward->boosterRankValueText = Text(rank, "Value", UiBuild::stretch, 30);
    reward->boosterRankPanel = Engine::Ref<Engine::GameObject>(&rank);
    // The rank and the whole view start off; the dialog's refresh turns on as many views as there
    // are rewards, and each view decides about its own rank.
    rank.SetActive(false);
    object.SetActive(false);
    return *reward;
}

} // namespace

LevelupDialog& Build(Engine::GameObject& parent)
{
    Engine::GameObject& root = Child(parent, "LevelupDialog");
    root.SetActive(false);
    Fill(root, "#000000D0", true);
    LevelupDialog::Parts parts;
    parts.receivedText = Text(root, "Received", Centred(0, 640, 900, 60), 40, "#B0BEC5");
    parts.newLevelTitleText = Text(root, "NewLevelTitle", Centred(0, 560, 900, 80), 56, "#FFE082");
    parts.newLevelValueText = Text(root, "NewLevelValue", Centred(0, 420, 400, 200), 160, "#FFE082");
    parts.rewardsTitleText = Text(root, "RewardsTitle", Centred(0, 260, 900, 60), 40);
    Engine::GameObject& rewards = Child(root, "Rewards", Centred(0, 60, 900, 320));
    // The returned views are not kept: the dialog finds them itself by searching under the
    // container when it initializes, so they must be its descendants.
    for (int i = 0; i < RewardViewsCount; ++i) RewardView(rewards, i);
    parts.rewardsContainer = Engine::Ref<Engine::Transform>(&rewards.GetTransform());

    Engine::GameObject& strip = Child(root, "Levels", Centred(0, -260, 1000, 220));
    Fill(strip, "#263238");
    // The cells scrolled out of the strip are not drawn over the dialog.
    strip.AddComponent<Engine::RectMask>();
    // Anchored at the strip's left edge with the pivot there too, so the content grows to the
    // right from zero width as cells are added.
    Engine::GameObject& content = Child(strip, "Content", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {}, {0, 200}});
    auto* row = content.AddComponent<Engine::HorizontalLayout>();
    row->SetSpacing(10);
    row->SetChildForceExpandWidth(false);
    // The row grows with its cells: a row of no width would squeeze every cell to nothing at its left edge.
    content.AddComponent<Engine::SizeFitter>()->SetHorizontalFit(Engine::SizeFitter::Fit::PreferredSize);
    auto* scroll = strip.AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content.GetComponent<Engine::RectTransform>());
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    parts.levelItemsScrollRect = Engine::Ref<Engine::ScrollRect>(scroll);
    // From here on the order of creation is the order from left to right: earlier levels, the old
    // level, the new level, later levels.
    LevelupItemPool& before = Pool(content, "PrevLevels");
    parts.prevLevelItemPool = Engine::Ref<LevelupItemPool>(&before);
    // The progress container is the pool's holder itself, so moving it to first place in the
    // refresh moves the earlier cells with it.
    parts.prevLevelItemsProgressContainer = Engine::Ref<Engine::Transform>(&before.GetTransform());
    parts.oldLevelItem = Engine::Ref<LevelupItem>(&Cell(content, "OldLevel"));
    parts.newLevelItem = Engine::Ref<LevelupItem>(&Cell(content, "NewLevel"));
    parts.nextLevelItemPool = Engine::Ref<LevelupItemPool>(&Pool(content, "NextLevels"));

    // Anchored to the bottom centre with the pivot at the button's lower edge, so it spans 200 to
    // 320 above the bottom whatever the dialog's height.
    Engine::GameObject& close = Child(root, "Close", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 200}, {460, 120}});
    Engine::Image& face = Fill(close, "#43A047", true);
    auto* button = close.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    parts.closeButton = Engine::Ref<Engine::Button>(button);
    parts.closeButtonText = UiBuild::Label(Child(close, "Text"), 40, "#FFFFFF");

    auto* dialog = root.AddComponent<LevelupDialog>();
    // The dialog's initialization looks up the close button, the strip and the rewards through
    // these parts, so they must be in place before the root is first switched on.
    dialog->GetParts() = std::move(parts);
    // The holder shares the dialog's object. LevelupDialogSingleton looks for it in the scenes,
    // disabled objects included, and refuses to show a level when there is none.
    root.AddComponent<LevelupDialogSingleton>();
    return *dialog;
}

} // namespace Game::Dialogs::LevelupDialogBuild
