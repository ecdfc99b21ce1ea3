/*
 * Assembles the level-up dialog with its level track, and a smaller dialog for one level's
 * rewards, entirely in code. Build and BuildInfo each create a switched-off root, add children
 * through the helpers here, collect refs to them in a local Parts, and move that into the dialog
 * component. Rewards and CloseButton serve both dialogs, so a change there shows in both. A Place
 * lists lower anchor, upper anchor, pivot, position and size; where the anchors differ on an axis,
 * the size is added to the stretched length, so a negative one leaves margins.
 */
#include "Game/UI/Dialogs/Progression/LevelupDialogV1Build.h"

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/SizeFitter.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Dialogs/Progression/LevelupDialogV1.h"
#include "Game/UI/Framework/Panels/ClosePanel.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dialogs::v1::LevelupDialogV1Build {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Place;

// Shared by the track, its rows and the player's marker so that they stay equally wide; offsets
// inside a row must stay within 150 either side of its centre.
constexpr float RowWidth = 300.0f;

// Anchors and pivot all sit in the middle, so x and y run from the parent's centre to the child's:
// x -170 with width 90 covers -215 to -125.
Place Centred(float x, float y, float width, float height)
{
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

Engine::Ref<Engine::Text> Text(Engine::GameObject& parent, const char* name, const Place& place, float size,
                               const char* color = "#FFFFFF")
{
    return UiBuild::Label(Child(parent, name, place), size, color);
}

// The image has to exist first, because the button takes it as its target graphic.
Engine::Ref<Engine::Button> ButtonOn(Engine::GameObject& object, const char* color)
{
    Engine::Image& face = Fill(object, color, true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    return Engine::Ref<Engine::Button>(button);
}

// Builds the row that Build hands to the pool as its prototype. Later children draw over earlier
// ones, so the dark backing is made before both reward icons, and the mark comes last to lie over
// the icon's upper edge.
LevelItemView& Row(Engine::GameObject& parent)
{
    Engine::GameObject& row = Child(parent, "LevelItem", Centred(0, 0, RowWidth, 190));
    auto* element = row.AddComponent<Engine::LayoutElement>();
    element->SetPreferredWidth(RowWidth);
    auto* view = row.AddComponent<LevelItemView>();
    view->layoutElement = Engine::Ref<Engine::LayoutElement>(element);
    // An alpha of 01 out of FF leaves the face practically invisible while the whole row still has
    // a graphic for its button.
    view->button = ButtonOn(row, "#00000001");
    Engine::GameObject& icon = Child(row, "LevelIcon", Centred(-95, 0, 90, 90));
    view->levelIcon = Engine::Ref<Engine::Image>(&Fill(icon, "#546E7A"));
    view->levelText = Text(icon, "Level", UiBuild::stretch, 40);
    Engine::GameObject& blackout = Child(row, "RewardsBg", Centred(50, 0, 180, 150));
    Fill(blackout, "#000000A0");
    view->rewardsBgBlackout = Engine::Ref<Engine::GameObject>(&blackout);
    // The backing spans x -40 to 140; the main icon takes -35 to 75 and the extra one 75 to 135,
    // so they meet without overlapping.
    Engine::GameObject& main = Child(row, "MainReward", Centred(20, 0, 110, 110));
    view->mainRewardIcon = Engine::Ref<Engine::Image>(&Fill(main, "#8D6E63"));
    Engine::GameObject& extra = Child(row, "ExtraReward", Centred(105, -30, 60, 60));
    view->extraRewardIcon = Engine::Ref<Engine::Image>(&Fill(extra, "#A1887F"));
    Engine::GameObject& mark = Child(row, "Mark", Centred(-95, 55, 34, 34));
    Fill(mark, "#FFD54F");
    view->markIcon = Engine::Ref<Engine::GameObject>(&mark);
    return *view;
}

Engine::GameObject& Block(Engine::GameObject& parent, const char* name, const char* color)
{
    Engine::GameObject& block = Child(parent, name, Centred(0, 0, 460, 110));
    // Repeats the height of the placement because the column around the block controls its
    // children's heights and asks the layout element for them.
    block.AddComponent<Engine::LayoutElement>()->SetPreferredHeight(110);
    Fill(block, color);
    return block;
}

Engine::GameObject& Spacer(Engine::GameObject& parent, const char* name)
{
    Engine::GameObject& spacer = Child(parent, name, Centred(0, 0, 460, 50));
    spacer.AddComponent<Engine::LayoutElement>()->SetPreferredHeight(50);
    return spacer;
}

// Stacks a spacer, four blocks and a second spacer; creation order is the order on screen. With
// all of them present the height is 50 + 4 * 110 + 50 plus five gaps of 16, or 620, which fits the
// 640 both callers give but leaves no room for another block.
RewardsContent& Rewards(Engine::GameObject& parent, const Place& place)
{
    Engine::GameObject& root = Child(parent, "RewardsContent", place);
    auto* column = root.AddComponent<Engine::VerticalLayout>();
    column->SetSpacing(16);
    // Keeps spare height from being shared out among the children, so each stays at its preferred
    // height.
    column->SetChildForceExpandHeight(false);
    column->SetChildControlHeight(true);
    auto* rewards = root.AddComponent<RewardsContent>();
    rewards->extraSpacer1 = Engine::Ref<Engine::GameObject>(&Spacer(root, "ExtraSpacer1"));

    Engine::GameObject& chest = Block(root, "ChestReward", "#4E342E");
    rewards->chestRewardContainer = Engine::Ref<Engine::GameObject>(&chest);
    Engine::GameObject& chestIcon = Child(chest, "Icon", Centred(-170, 0, 90, 90));
    // Unlike the elixir and pet pictures, the chest's is a button, and the ref kept is to that
    // button.
    rewards->chestRewardIcon = ButtonOn(chestIcon, "#8D6E63");
    rewards->chestRewardText = Text(chest, "Text", Centred(50, 0, 340, 100), 30);

    Engine::GameObject& restored = Block(root, "ElixirRestoredReward", "#1B5E20");
    rewards->elixirRestoredRewardContainer = Engine::Ref<Engine::GameObject>(&restored);
    rewards->elixirRestoredRewardText = Text(restored, "Text", Centred(0, 0, 440, 100), 30);

    Engine::GameObject& capacity = Block(root, "ElixirCapacityReward", "#0D47A1");
    rewards->elixirCapacityRewardContainer = Engine::Ref<Engine::GameObject>(&capacity);
    Engine::GameObject& bottle = Child(capacity, "Icon", Centred(-170, 0, 90, 90));
    Fill(bottle, "#4FC3F7");
    // The label covers x -100 to 100 and the value 100 to 220, so widening either one makes them
    // overlap.
    rewards->elixirCapacityRewardLabelText = Text(capacity, "Label", Centred(0, 0, 200, 100), 30);
    rewards->elixirCapacityRewardValueText = Text(capacity, "Value", Centred(160, 0, 120, 100), 34, "#FFE082");

    Engine::GameObject& pet = Block(root, "PetReward", "#004D40");
    rewards->petRewardContainer = Engine::Ref<Engine::GameObject>(&pet);
    Engine::GameObject& picture = Child(pet, "Picture", Centred(-170, 0, 90, 90));
    Fill(picture, "#26A69A");
    // Made after the picture so that it draws over the picture's upper part.
    rewards->petRewardNewLabelText = Text(pet, "New", Centred(-170, 40, 120, 40), 24, "#FFE082");
    rewards->petRewardText = Text(pet, "Text", Centred(50, 0, 340, 100), 30);

    rewards->extraSpacer2 = Engine::Ref<Engine::GameObject>(&Spacer(root, "ExtraSpacer2"));
    return *rewards;
}

// The button hangs on the parent's bottom edge, so y is the gap beneath it. The text ref goes out
// through caption, which may be null when the caller has no use for it.
Engine::Ref<Engine::Button> CloseButton(Engine::GameObject& root, Engine::Ref<Engine::Text>* caption, float y)
{
    Engine::GameObject& close = Child(root, "Close", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, y}, {420, 120}});
    Engine::Ref<Engine::Button> button = ButtonOn(close, "#43A047");
    Engine::Ref<Engine::Text> text = UiBuild::Label(Child(close, "Text"), 40, "#FFFFFF");
    if (caption) *caption = text;
    return button;
}

} // namespace

LevelupDialog& Build(Engine::GameObject& parent)
{
    Engine::GameObject& root = Child(parent, "LevelupDialogV1");
    // Switched off before anything is added, so no half-built dialog is seen and the parts are in
    // place while the root is still inactive.
    root.SetActive(false);
    Fill(root, "#000000D8", true);
    LevelupDialog::Parts parts;

    Engine::GameObject& header = Child(root, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {0, 100}});
    auto* headerPanel = header.AddComponent<DialogHeaderPanel>();
    headerPanel->Bind(Text(header, "Title", UiBuild::stretch, 48, "#FFE082"), nullptr);
    parts.headerPanel = Engine::Ref<DialogHeaderPanel>(headerPanel);

    // The track: a column of rows in a scroll view, the filler behind them, the player's marker among them.
    Engine::GameObject& track = Child(root, "LevelsProgress", {{0, 0}, {0, 1}, {0, 0.5f}, {40, 20}, {RowWidth, -440}});
    Fill(track, "#263238");
    Engine::GameObject& viewport = Child(track, "Viewport");
    viewport.AddComponent<Engine::RectMask>();
    // Anchor and pivot lie at the bottom, so the content grows upwards. Its height of 0 is only a
    // start value: the size fitter below replaces it with the column's preferred height, which
    // sets how far the track scrolls.
    Engine::GameObject& content = Child(viewport, "Content", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 0}});
    auto* column = content.AddComponent<Engine::VerticalLayout>();
    column->SetChildForceExpandHeight(false);
    column->SetChildControlHeight(true);
    content.AddComponent<Engine::SizeFitter>()->SetVerticalFit(Engine::SizeFitter::Fit::PreferredSize);
    // Stretches over the content's full height at x -95, the same offset as the level icons, so
    // the bar runs through their middle.
    Engine::GameObject& filler = Child(content, "Filler", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {-95, 0}, {16, 0}});
    // Otherwise the column would place the filler as one more row and override its stretch.
    filler.AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    Fill(filler, "#FFB300");
    // With the pivot at the bottom, the y scale is the share filled from below: 0 shows nothing,
    // 0.5 reaches half the content's height.
    filler.GetTransform().SetLocalScale({1, 0, 1});
    parts.levelsProgressFiller = Engine::Ref<Engine::Transform>(&filler.GetTransform());
    // Takes part in the column, unlike the filler, so its position among the content's children
    // decides where it appears.
    Engine::GameObject& marker = Child(content, "PlayerItem", Centred(0, 0, RowWidth, 36));
    marker.AddComponent<Engine::LayoutElement>()->SetPreferredHeight(36);
    Fill(marker, "#FFD54F80");
    parts.playerItemViewContainer = Engine::Ref<Engine::Transform>(&marker.GetTransform());
    auto* scroll = track.AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(viewport.GetComponent<Engine::RectTransform>());
    scroll->SetContent(content.GetComponent<Engine::RectTransform>());
    scroll->SetHorizontal(false);
    parts.levelsProgressScrollView = Engine::Ref<Engine::ScrollRect>(scroll);
    auto* ensure = track.AddComponent<ScrollRectEnsureVisible>();
    ensure->SetMaskTransform(viewport.GetComponent<Engine::RectTransform>());
    parts.levelsProgressScrollViewEx = Engine::Ref<ScrollRectEnsureVisible>(ensure);
    // The prototype row lives under an inactive object outside the content, so it is neither drawn
    // nor laid out as a level. Only this parent is switched off, not the row itself.
    Engine::GameObject& prototypes = Child(track, "RowPrototype");
    prototypes.SetActive(false);
    LevelItemView& prototype = Row(prototypes);
    auto* pool = track.AddComponent<LevelItemViewPool>();
    pool->Initialize(Engine::Ref<LevelItemView>(&prototype), Engine::Ref<Engine::Transform>(&content.GetTransform()));
    parts.levelItemViewPool = Engine::Ref<LevelItemViewPool>(pool);

    // The left margin is 210 + 190 = 400 and the right one 210 - 190 = 20, which clears the track,
    // whose right edge is at 40 + 300 = 340.
    Engine::GameObject& side = Child(root, "Side", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {190, 0}, {-420, -440}});
    parts.levelTitleText = Text(side, "LevelTitle", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 60}}, 40, "#B0BEC5");
    parts.levelValueText = Text(side, "LevelValue", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -80}, {0, 140}}, 120, "#FFE082");
    parts.rewardTitleText = Text(side, "RewardTitle", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -240}, {0, 60}}, 40);
    parts.rewardsContent =
        Engine::Ref<RewardsContent>(&Rewards(side, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -320}, {460, 640}}));
    parts.closeButton = CloseButton(root, &parts.closeButtonText, 160);

    auto* dialog = root.AddComponent<LevelupDialog>();
    // Comes after the last part is set; the local must not be read once it has been moved from.
    dialog->GetParts() = std::move(parts);
    root.AddComponent<LevelupDialogSingleton>();
    return *dialog;
}

LevelupInfoDialog& BuildInfo(Engine::GameObject& parent)
{
    Engine::GameObject& root = Child(parent, "LevelupInfoDialog");
    root.SetActive(false);
    Fill(root, "#000000A0", true);
    // From the top of the 980 high panel, the title takes 30 to 120, the rewards 140 to 780 and
    // the button 820 to 940.
    Engine::GameObject& panel = Child(root, "Panel", Centred(0, 0, 560, 980));
    Fill(panel, "#37474F", true);
    LevelupInfoDialog::Parts parts;
    parts.titleText = Text(panel, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-40, 90}}, 38, "#FFE082");
    parts.rewardsContent =
        Engine::Ref<RewardsContent>(&Rewards(panel, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -140}, {460, 640}}));
    // The caption is not kept in this dialog's parts, so a local ref holds it just long enough to
    // set its text.
    Engine::Ref<Engine::Text> caption;
    parts.closeButton = CloseButton(panel, &caption, 40);
    caption->SetTextFixed("OK");
    auto* dialog = root.AddComponent<LevelupInfoDialog>();
    dialog->GetParts() = std::move(parts);
    root.AddComponent<LevelupInfoDialogSingleton>();
    return *dialog;
}

} // namespace Game::Dialogs::v1::LevelupDialogV1Build
