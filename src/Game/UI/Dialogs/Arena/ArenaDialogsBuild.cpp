/*
 * Builds the arena dialogs in code as trees of game objects, using flat coloured fills for panels
 * and icons. Each dialog's builder makes an inactive root, collects references to the texts,
 * buttons, lists and pools it creates in a local parts structure, adds the dialog component and
 * then hands the parts over. Small helpers make the single widgets, scroll views, pools and card
 * slots; some of them also write a label or scroll view into a reference passed by the caller.
 * BuildAll creates the whole set under two parents.
 */
#include "Game/UI/Dialogs/Arena/ArenaDialogsBuild.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/SizeFitter.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/UI/Dialogs/Arena/ArenaMainDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaOpponentSelectionDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaRewardsDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaRewardDialogs.h"
#include "Game/UI/Dialogs/Arena/ArenaTeamInfoDialog.h"
#include "Game/UI/Dialogs/Arena/ArenaTeamSelectionDialog.h"
#include "Game/UI/Framework/Panels/ClosePanel.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs::ArenaDialogsBuild {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;

constexpr const char* cardTileTemplate = "UI/Elements/CardTile";
// Shared by the panel of DialogRoot and the standalone team selection, so both change together.
constexpr const char* panelColor = "#263442";

// Places a box of fixed size by its centre, measured from one anchor point of the parent. The
// default anchor is the parent's middle; with {0.5, 1} it is the middle of the top edge, so y runs
// negative downwards. For example, y -60 with height 70 covers the stretch from 25 to 95 units
// below the top.
Place At(float x, float y, float w, float h, Engine::Vector2 anchor = {0.5f, 0.5f})
{
    return {anchor, anchor, {0.5f, 0.5f}, {x, y}, {w, h}};
}

Engine::Ref<Engine::Text> Text(Engine::GameObject& parent, const char* name, const Place& place, float size,
                               const char* color = "#FFFFFF")
{
    return Label(Child(parent, name, place), size, color);
}

// The caption object is created in either case; passing text only decides whether the caller gets
// a reference to it. Without that reference, as with the Close buttons below, nothing here keeps
// hold of the caption.
Engine::Ref<Engine::Button> MakeButton(Engine::GameObject& parent, const char* name, const Place& place,
                                       const char* color, Engine::Ref<Engine::Text>* text = nullptr,
                                       float textSize = 36)
{
    Engine::GameObject& object = Child(parent, name, place);
    Engine::Image& face = Fill(object, color, true);
    auto* button = object.AddComponent<Engine::Button>();
    // The button's own coloured face is its target graphic, so the face must exist before this
    // call.
    button->SetTargetGraphic(&face);
    auto label = Label(Child(object, "Text"), textSize, "#FFFFFF");
    if (text) *text = label;
    return Engine::Ref<Engine::Button>(button);
}

Engine::Ref<Engine::Image> Icon(Engine::GameObject& parent, const char* name, const Place& place, const char* color)
{
    return Engine::Ref<Engine::Image>(&Fill(Child(parent, name, place), color));
}

Engine::Ref<Engine::GameObject> ObjectOf(Engine::GameObject& object)
{
    return Engine::Ref<Engine::GameObject>(&object);
}

// A horizontal scroll view whose content lines up its children; the content is the items' container.
Engine::GameObject& HorizontalScroll(Engine::GameObject& parent, const char* name, const Place& place,
                                     Engine::Ref<Engine::ScrollRect>& scroll)
{
    Engine::GameObject& view = Child(parent, name, place);
    // The content hangs on the left edge over the full height of the view and starts with no
    // width. The size fitter below gives it its width from the items, so it grows to the right as
    // items are added.
    Engine::GameObject& content = Child(view, "Content", {{0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0}});
    auto* row = content.AddComponent<Engine::HorizontalLayout>();
    row->SetSpacing(16);
    // The row only positions its children and leaves their sizes alone. Items of 220 with a
    // spacing of 16 make 692 for three and 928 for four, so in a view 900 wide the fourth item is
    // the first to need scrolling.
    row->SetChildForceExpandWidth(false);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    content.AddComponent<Engine::SizeFitter>()->SetHorizontalFit(Engine::SizeFitter::Fit::PreferredSize);
    auto* rect = view.AddComponent<Engine::ScrollRect>();
    rect->SetContent(content.GetComponent<Engine::RectTransform>());
    rect->SetHorizontal(true);
    rect->SetVertical(false);
    // Callers rely on this reference being filled on return: RewardPool attaches its pool to the
    // object behind it.
    scroll = Engine::Ref<Engine::ScrollRect>(rect);
    return content;
}

// The upright counterpart of HorizontalScroll: the content hangs from the top edge over the full
// width, and the fitter sets its height. Rows of 110 with a spacing of 10 give 10 * 110 + 9 * 10 =
// 1190 for ten rows.
Engine::GameObject& VerticalScroll(Engine::GameObject& parent, const char* name, const Place& place,
                                   Engine::Ref<Engine::ScrollRect>& scroll)
{
    Engine::GameObject& view = Child(parent, name, place);
    Engine::GameObject& content = Child(view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}});
    auto* column = content.AddComponent<Engine::VerticalLayout>();
    column->SetSpacing(10);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlHeight(false);
    column->SetChildControlWidth(false);
    column->SetChildAlignment(Engine::LayoutAlignment::UpperCenter);
    content.AddComponent<Engine::SizeFitter>()->SetVerticalFit(Engine::SizeFitter::Fit::PreferredSize);
    auto* rect = view.AddComponent<Engine::ScrollRect>();
    rect->SetContent(content.GetComponent<Engine::RectTransform>());
    rect->SetHorizontal(false);
    rect->SetVertical(true);
    scroll = Engine::Ref<Engine::ScrollRect>(rect);
    return content;
}

// Builds the reward tile that a pool takes as its pattern. It is switched off right after
// creation, so the pattern itself does not show in the dialog.
ArenaRewardView& RewardPrototype(Engine::GameObject& parent)
{
    Engine::GameObject& object = Child(parent, "RewardPrototype", At(0, 0, 220, 260));
    object.SetActive(false);
    // Repeats the width given to the object one step above; the two belong together and should
    // change together.
    object.AddComponent<Engine::LayoutElement>()->SetPreferredWidth(220);
    Engine::Image& face = Fill(object, "#37474F", true);
    auto* view = object.AddComponent<ArenaRewardView>();
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    view->button = Engine::Ref<Engine::Button>(button);
    view->avatar = Icon(object, "Avatar", At(0, 30, 150, 150), "#8D6E63");
    Engine::GameObject& rank = Child(object, "Rank", At(80, 100, 50, 50));
    Fill(rank, "#FFB300");
    // The rank text is put on the badge object itself, so hiding the badge hides the number with
    // it.
    view->boosterRankPanel = ObjectOf(rank);
    view->boosterRankValueText = Label(rank, 28, "#000000");
    view->defaultNameText = Text(object, "Name", At(0, -90, 210, 70), 26);
    // The resource panel lies over nearly the same spot as the name: the name is centred at -90,
    // the panel at -95. Showing both at once would put the count on top of the name.
    Engine::GameObject& resource = Child(object, "Resource", At(0, -95, 210, 56));
    view->resourcePanel = ObjectOf(resource);
    view->resourceIcon = Icon(resource, "Icon", At(-70, 0, 44, 44), "#FFD54F");
    view->resourceCountText = Text(resource, "Count", At(25, 0, 140, 50), 32);
    return *view;
}

ArenaRewardViewPool& RewardPool(Engine::GameObject& parent, const char* name, const Place& place,
                                Engine::Ref<Engine::ScrollRect>& scroll)
{
    // This call has to come first, because it fills scroll, which is dereferenced two steps later
    // to attach the pool.
    Engine::GameObject& content = HorizontalScroll(parent, name, place, scroll);
    // The prototype goes under the parent and not into the content, so the content holds no item
    // besides those the pool puts there.
    ArenaRewardView& prototype = RewardPrototype(parent);
    auto* pool = scroll->GetGameObject().AddComponent<ArenaRewardViewPool>();
    pool->Initialize(Engine::Ref<ArenaRewardView>(&prototype), Engine::Ref<Engine::Transform>(&content.GetTransform()));
    return *pool;
}

// Makes the common frame of the popup dialogs: a dark backdrop as the root and a centred panel of
// the given size. The root is what gets switched on and off and carries the dialog component; the
// visible widgets go into the panel, which callers fetch with PanelOf.
Engine::GameObject& DialogRoot(Engine::GameObject& parent, const char* name, float width, float height)
{
    Engine::GameObject& root = Child(parent, name);
    // The root stays off for the whole build, so the dialog component receives its parts before
    // the dialog is first shown.
    root.SetActive(false);
    // The last two digits are the opacity: C0 is 192 of 255, so about a quarter of what lies
    // behind still comes through.
    Fill(root, "#000000C0", true);
    Engine::GameObject& panel = Child(root, "Panel", At(0, 0, width, height));
    Fill(panel, panelColor, true);
    return root;
}

// Works only for roots made by DialogRoot, as it looks the child up by the name given there and
// uses the result unchecked. Renaming the panel in one place breaks the other. The main dialog and
// the team selection have no such child.
Engine::GameObject& PanelOf(Engine::GameObject& root)
{
    return root.GetTransform().Find("Panel")->GetGameObject();
}

// Gives the parent a card, from the template if possible. A template that is not there, an
// exception while loading or instantiating, or a copy without a card view all lead to the bare
// card below, so the caller gets a usable reference in each of these cases.
Elements::CardView& CardTile(Engine::GameObject& parent)
{
    try {
        if (auto tile = Engine::ObjectTemplate::Load(cardTileTemplate)) {
            Engine::GameObject& copy = tile->Instantiate(&parent.GetTransform());
            if (auto* view = copy.GetComponent<Elements::CardView>()) return *view;
        }
    } catch (const std::exception& e) {
        // The failure is logged and not passed on, so a broken template costs the look of the
        // cards but does not stop the dialogs from being built.
        Logger::Create("ArenaDialogsBuild").LogError(fmt::format("the card tile does not load: {0}", e.what()));
    }
    Engine::GameObject& bare = Child(parent, "Card", At(0, 0, 180, 240));
    Fill(bare, "#1F2D3A", true);
    auto* button = bare.AddComponent<Engine::Button>();
    auto* view = bare.AddComponent<Elements::CardView>();
    // The button is the only part the bare card has; its other parts keep their defaults.
    view->GetParts().button = Engine::Ref<Engine::Button>(button);
    return *view;
}

// Makes one place of a team: a card and an "Empty" object with its own button, both under the
// slot. The index only goes into the object's name; the position comes from x and y.
Elements::MemberCardView& MemberSlot(Engine::GameObject& parent, int index, float x, float y)
{
    Engine::GameObject& slot = Child(parent, fmt::format("Member{0}", index), At(x, y, 180, 240));
    auto* member = slot.AddComponent<Elements::MemberCardView>();
    Elements::CardView& card = CardTile(slot);
    Engine::GameObject& empty = Child(slot, "Empty");
    Engine::Image& face = Fill(empty, "#33414F", true);
    auto* emptyButton = empty.AddComponent<Engine::Button>();
    emptyButton->SetTargetGraphic(&face);
    // The parts are filled by position, so this list must keep the order in which the structure
    // declares its fields. The first one is deliberately null here.
    member->GetParts() = {nullptr, Engine::Ref<Elements::CardView>(&card),
                          Engine::Ref<Engine::Transform>(&empty.GetTransform()),
                          Engine::Ref<Engine::Button>(emptyButton), Label(Child(empty, "Text"), 28, "#9AA5B1")};
    return *member;
}

// Builds the pattern for one player's row, 960 by 110. Measured from the centre, the columns run
// from left to right without touching: position -455 to -385, avatar -373 to -287, stars -280 to
// -210, nickname -200 to 160, points 165 to 275 and the battle button 290 to 460. Widening one
// column means moving its neighbours.
Widgets::ArenaUserInfoPanel& UserRowPrototype(Engine::GameObject& parent, const char* name)
{
    Engine::GameObject& object = Child(parent, name, At(0, 0, 960, 110));
    object.SetActive(false);
    object.AddComponent<Engine::LayoutElement>()->SetPreferredHeight(110);
    Fill(object, "#32475A", true);
    auto& row = *object.AddComponent<Widgets::ArenaUserInfoPanel>();
    // A strip 10 units wide along the left edge, as tall as the row.
    row.highlightImage = Icon(object, "Highlight", {{0, 0}, {0, 1}, {0, 0.5f}, {}, {10, 0}}, "#F2C94C");
    Engine::GameObject& position = Child(object, "Position", At(-420, 0, 70, 70));
    row.positionTextContainer = ObjectOf(position);
    row.positionText = Label(position, 34, "#FFFFFF");
    row.avatarImage = Icon(object, "Avatar", At(-330, 0, 86, 86), "#8064A2");
    row.starsText = Text(object, "Stars", At(-245, 0, 70, 44), 30, "#F2C94C");
    row.nicknameText =
        Label(Child(object, "Nickname", At(-20, 0, 360, 50)), 32, "#FFFFFF", Engine::HorizontalTextAlignment::Left);
    row.pointsText = Text(object, "Points", At(220, 0, 110, 44), 32);
    Engine::GameObject& battle = Child(object, "Battle", At(375, 0, 170, 80));
    row.battleButtonContainer = ObjectOf(battle);
    // The button stretches over its container, so the container alone sets its place and size and
    // can hide it together with its caption.
    row.battleButton = MakeButton(battle, "Button", UiBuild::stretch, "#C0392B", &row.battleButtonText, 30);
    return row;
}

// Joins a vertical list with a pool of player rows. The caller gets the pool as the result and the
// scroll view through the last argument. The pool sits on the scroll view's object, while its rows
// go into the content.
ArenaUserInfoPanelPool& UserRows(Engine::GameObject& parent, const char* name, const Place& place,
                                 Engine::Ref<Engine::ScrollRect>& scroll)
{
    Engine::GameObject& content = VerticalScroll(parent, name, place, scroll);
    Widgets::ArenaUserInfoPanel& prototype = UserRowPrototype(parent, "RowPrototype");
    auto* pool = scroll->GetGameObject().AddComponent<ArenaUserInfoPanelPool>();
    pool->Initialize(Engine::Ref<Widgets::ArenaUserInfoPanel>(&prototype),
                     Engine::Ref<Engine::Transform>(&content.GetTransform()));
    return *pool;
}

Engine::Ref<ClosePanel> MakeClosePanel(Engine::GameObject& dialog)
{
    // Anchored to the middle of the bottom edge: centred 70 units up and 90 high, it covers 25 to
    // 115 above the edge.
    Engine::GameObject& object = Child(dialog, "ClosePanel", At(0, 70, 360, 90, {0.5f, 0.0f}));
    Engine::Image& face = Fill(object, "#8C3D3D", true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    // The text box is 60 narrower than the button and shifted 30 to the right, so the whole gap
    // opens on the left, where the marks stand.
    auto text = Label(Child(object, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-60, 0}}), 34, "#FFFFFF");
    // Each call makes a mark at the same spot on the left edge, so the cross and the two arrows
    // lie on top of one another, and showing more than one would mix them.
    auto icon = [&](const char* name, const char* color) {
        Engine::GameObject& mark = Child(object, name, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {20, 0}, {44, 44}});
        return Engine::Ref<Engine::Image>(&Fill(mark, color));
    };
    auto* panel = object.AddComponent<ClosePanel>();
    // Elements in braces are evaluated from left to right, so the marks are created in the order
    // cross, up arrow, down arrow.
    panel->Bind({button, text, icon("Cross", "#FFFFFF"), icon("UpArrow", "#A5D6A7"), icon("DownArrow", "#90CAF9")});
    return panel;
}

Engine::Ref<Engine::Toggle> DebugToggle(Engine::GameObject& parent, const char* name, const Place& place)
{
    Engine::GameObject& object = Child(parent, name, place);
    Fill(object, "#555555", true);
    // The object's name doubles as the visible caption, so renaming the toggle changes what is
    // shown.
    Label(Child(object, "Text"), 22, "#FFFFFF")->SetText(name);
    return Engine::Ref<Engine::Toggle>(object.AddComponent<Engine::Toggle>());
}

} // namespace

// The dialog for the end of a competition: the position, the old and new league side by side, and
// a scrolling row of rewards above the Ok button. It is returned inactive, so the caller decides
// when it appears.
ArenaCompetitionFinishedDialog& BuildCompetitionFinishedDialog(Engine::GameObject& parent)
{
    Engine::GameObject& root = DialogRoot(parent, "ArenaCompetitionFinishedDialog", 960, 1200);
    Engine::GameObject& panel = PanelOf(root);
    ArenaCompetitionFinishedDialog::Parts parts;
    parts.titleText = Text(panel, "Title", At(0, 520, 900, 80), 52, "#FFD54F");
    parts.positionLabelText = Text(panel, "PositionLabel", At(-120, 410, 500, 60), 38);
    parts.positionValueText = Text(panel, "PositionValue", At(220, 410, 160, 70), 56, "#FFD54F");
    parts.oldLeagueIcon = Icon(panel, "OldLeagueIcon", At(-200, 220, 200, 200), "#607D8B");
    // The stub text has the same rectangle as the icon, so a league can be shown by its picture or
    // by a large text in its place.
    parts.stub_oldLeagueValueText = Text(panel, "OldLeagueStub", At(-200, 220, 200, 200), 90);
    parts.newLeagueIcon = Icon(panel, "NewLeagueIcon", At(200, 220, 200, 200), "#7E57C2");
    parts.stub_newLeagueValueText = Text(panel, "NewLeagueStub", At(200, 220, 200, 200), 90);
    // The two league labels share one rectangle, so text in both at once would overlap.
    parts.oldLeagueLabelText = Text(panel, "OldLeagueLabel", At(0, 70, 900, 50), 34, "#B0BEC5");
    parts.newLeagueLabelText = Text(panel, "NewLeagueLabel", At(0, 70, 900, 50), 34, "#A5D6A7");
    parts.rewardLabelText = Text(panel, "RewardLabel", At(0, -20, 900, 60), 40);
    // One call fills two parts: the pool is the result, and the scroll view is written through the
    // last argument.
    parts.itemViewPool =
        Engine::Ref<ArenaRewardViewPool>(&RewardPool(panel, "Rewards", At(0, -220, 900, 280), parts.itemsScrollView));
    parts.okButton = MakeButton(panel, "Ok", At(0, -490, 420, 110), "#43A047", &parts.okButtonText, 40);
    auto* dialog = root.AddComponent<ArenaCompetitionFinishedDialog>();
    // The parts are moved into the component, so the local structure must not be read after this
    // line.
    dialog->GetParts() = std::move(parts);
    root.AddComponent<ArenaCompetitionFinishedDialogSingleton>();
    return *dialog;
}

// Follows the same steps as the competition dialog, with a lower panel and without the leagues. A
// subtitle and one row of rewards stand between the title and the Ok button.
ArenaDailyRewardDialog& BuildDailyRewardDialog(Engine::GameObject& parent)
{
    Engine::GameObject& root = DialogRoot(parent, "ArenaDailyRewardDialog", 960, 900);
    Engine::GameObject& panel = PanelOf(root);
    ArenaDailyRewardDialog::Parts parts;
    parts.titleText = Text(panel, "Title", At(0, 370, 900, 80), 52, "#FFD54F");
    parts.subtitleText = Text(panel, "Subtitle", At(0, 260, 900, 90), 36);
    parts.itemViewPool =
        Engine::Ref<ArenaRewardViewPool>(&RewardPool(panel, "Rewards", At(0, 20, 900, 280), parts.itemsScrollView));
    parts.okButton = MakeButton(panel, "Ok", At(0, -340, 420, 110), "#43A047", &parts.okButtonText, 40);
    auto* dialog = root.AddComponent<ArenaDailyRewardDialog>();
    dialog->GetParts() = std::move(parts);
    root.AddComponent<ArenaDailyRewardDialogSingleton>();
    return *dialog;
}

// Builds the team selection in one of two forms. With the holder it is a dialog of its own, with a
// background, a Close button and the singleton component. Without it, it has none of these and
// serves as content for the main dialog's team tab. Both forms come back inactive, so the
// embedding caller has to switch its copy on.
ArenaTeamSelectionDialog& BuildTeamSelectionDialog(Engine::GameObject& parent, bool withHolder)
{
    Engine::GameObject& root = Child(parent, "ArenaTeamSelectionDialog");
    root.SetActive(false);
    if (withHolder) Fill(root, panelColor, true);
    ArenaTeamSelectionDialog::Parts parts;
    parts.titleText = Text(root, "Title", At(0, -60, 900, 70, {0.5f, 1.0f}), 44, "#FFD54F");
    parts.membersTitleText = Text(root, "MembersTitle", At(0, -130, 900, 50, {0.5f, 1.0f}), 34);
    Engine::GameObject& members = Child(root, "Members", At(0, -310, 1040, 260, {0.5f, 1.0f}));
    // Slots are 180 wide and stand 208 apart, which leaves gaps of 28. The start at -416 is two
    // steps left of the centre, so slot 2 lands on 0 and a row of five is centred, exactly filling
    // 5 * 208 = 1040. With another number of members the start and the container width need
    // adjusting.
    for (int i = 0; i < Game::User::MaxPetMembersCount; ++i)
        parts.memberViews.emplace_back(&MemberSlot(members, i, -416.0f + 208.0f * static_cast<float>(i), 0));
    parts.candidatesTitleText = Text(root, "CandidatesTitle", At(0, -480, 900, 50, {0.5f, 1.0f}), 34);
    // Stretched over the root with insets. The height is the root's less 620, and the centre is
    // 300 lower, so the list begins 310 + 300 = 610 below the top, under the member slots and the
    // title, and ends 10 above the bottom. The sides keep 20 each.
    Engine::GameObject& candidates = Child(root, "Candidates", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -300}, {-40, -620}});
    Engine::GameObject& content = Child(candidates, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}});
    auto* grid = content.AddComponent<Engine::GridLayout>();
    // The cell matches the size of the bare card. At a width of 1040 five columns need 5 * 180 + 4
    // * 24 = 996, while a sixth would need 1200.
    grid->SetCellSize({180, 240});
    grid->SetSpacing({24, 24});
    grid->SetChildAlignment(Engine::LayoutAlignment::UpperCenter);
    auto* scroll = candidates.AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content.GetComponent<Engine::RectTransform>());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    parts.candidatesScrollRect = Engine::Ref<Engine::ScrollRect>(scroll);
    // The holder is switched off instead of the card, so the pattern stays hidden while the card's
    // own active flag is left as CardTile made it.
    Engine::GameObject& prototypes = Child(root, "CandidatePrototype");
    prototypes.SetActive(false);
    Elements::CardView& prototype = CardTile(prototypes);
    auto* pool = candidates.AddComponent<ArenaCardViewPool>();
    pool->Initialize(Engine::Ref<Elements::CardView>(&prototype),
                     Engine::Ref<Engine::Transform>(&content.GetTransform()));
    parts.candidatePool = Engine::Ref<ArenaCardViewPool>(pool);
    // In the embedded form this part stays an empty reference.
    if (withHolder) parts.closeButton = MakeButton(root, "Close", At(-80, -60, 120, 80, {1.0f, 1.0f}), "#8C3D3D");
    auto* dialog = root.AddComponent<ArenaTeamSelectionDialog>();
    dialog->Bind(std::move(parts));
    // Only the standalone form gets the singleton component, so the copy inside the main dialog
    // does not carry a second one.
    if (withHolder) root.AddComponent<ArenaTeamSelectionDialogSingleton>();
    return *dialog;
}

ArenaTeamInfoDialog& BuildTeamInfoDialog(Engine::GameObject& parent)
{
    Engine::GameObject& root = DialogRoot(parent, "ArenaTeamInfoDialog", 1040, 560);
    Engine::GameObject& panel = PanelOf(root);
    ArenaTeamInfoDialog::Parts parts;
    parts.nicknameText = Text(panel, "Nickname", At(0, 220, 900, 70), 44, "#FFD54F");
    Engine::GameObject& members = Child(panel, "Members", At(0, -20, 1040, 260));
    // The slots have the same spacing as in the team selection. Their references are not kept: the
    // dialog is given just the container, so the slots must remain its children.
    for (int i = 0; i < Game::User::MaxPetMembersCount; ++i)
        MemberSlot(members, i, -416.0f + 208.0f * static_cast<float>(i), 0);
    parts.membersContainer = Engine::Ref<Engine::Transform>(&members.GetTransform());
    parts.closeButton = MakeButton(panel, "Close", At(0, -220, 300, 90), "#8C3D3D");
    // This button sits on the backdrop itself, so besides the Close button the area around the
    // panel is also handed over as a way to close the dialog.
    auto* background = root.AddComponent<Engine::Button>();
    parts.extraCloseButtons.emplace_back(background);
    auto* dialog = root.AddComponent<ArenaTeamInfoDialog>();
    dialog->GetParts() = std::move(parts);
    root.AddComponent<ArenaTeamInfoDialogSingleton>();
    return *dialog;
}

// Builds the main arena screen: a header, a tab bar and four containers for attack, team, rating
// and info that share the same area. It does not use DialogRoot, since it has an opaque background
// of its own and no panel. The containers are all left active here; only the second attack panel
// starts switched off.
ArenaMainDialog& BuildMainDialog(Engine::GameObject& parent)
{
    Engine::GameObject& root = Child(parent, "ArenaMainDialog");
    root.SetActive(false);
    Fill(root, "#1B2631", true);
    ArenaMainDialog::Parts parts;

    // Header.
    Engine::GameObject& header = Child(root, "Header", At(0, -150, 1080, 300, {0.5f, 1.0f}));
    parts.titleText = Text(header, "Title", At(0, 100, 600, 80), 56, "#FFD54F");
    parts.curLeagueIcon = Icon(header, "LeagueIcon", At(-400, -20, 140, 140), "#607D8B");
    parts.stub_curLeagueValueText = Text(header, "LeagueStub", At(-400, -20, 140, 140), 70);
    parts.leagueLabelText = Text(header, "LeagueLabel", At(-400, -110, 200, 40), 30, "#B0BEC5");
    parts.competitionEndTimeText = Text(header, "CompetitionEndTime", At(0, -20, 400, 60), 40);
    // The loading bar is centred on the same point as the end time, so it can stand in for the
    // time while that is not shown.
    Engine::GameObject& loading = Child(header, "CompetitionLoading", At(0, -20, 300, 20));
    Fill(loading, "#90A4AE");
    parts.competitionEndTimeLoadingBar = ObjectOf(loading);
    parts.arenaGlobalPointsButton =
        MakeButton(header, "GlobalPoints", At(380, -20, 220, 80), "#34495E", &parts.arenaGlobalPointsText, 36);
    Engine::GameObject& pointsIcon = Child(header, "GlobalPointsIcon", At(290, -20, 50, 50));
    Fill(pointsIcon, "#F2C94C");
    parts.arenaGlobalPointsIconRT =
        Engine::Ref<Engine::RectTransform>(pointsIcon.GetComponent<Engine::RectTransform>());

    // Tab bar.
    Engine::GameObject& tabs = Child(root, "Tabs", At(0, -350, 1080, 100, {0.5f, 1.0f}));
    Fill(tabs, "#2C3E50");
    // Starts under the first tab: it has that tab's x of -405 and its width of 250.
    Engine::GameObject& selector = Child(tabs, "Selector", At(-405, -42, 250, 12));
    Fill(selector, "#F2C94C");
    parts.currentTabSelector = Engine::Ref<Engine::RectTransform>(selector.GetComponent<Engine::RectTransform>());
    // The tabs are plain texts without a button, so they must be made raycast targets to receive
    // taps. Four of them, 270 apart, fill the bar's 1080, with gaps of 20 between the texts.
    const auto tab = [&](const char* name, float x) {
        auto text = Text(tabs, name, At(x, 0, 250, 90), 36);
        text->SetRaycastTarget(true);
        return text;
    };
    parts.attackTabText = tab("AttackTab", -405);
    parts.teamTabText = tab("TeamTab", -135);
    parts.ratingTabText = tab("RatingTab", 135);
    parts.infoTabText = tab("InfoTab", 405);
    // These two colours are only handed over; the tab texts themselves are created white.
    parts.defaultTabTextColor = Engine::Color{0.7f, 0.75f, 0.8f, 1.0f};
    parts.selectedTabTextColor = Engine::Color{1.0f, 0.84f, 0.31f, 1.0f};
    parts.debugShowDebugToggle = DebugToggle(root, "ShowDebug", At(-420, -440, 200, 50, {0.5f, 1.0f}));
    parts.debugSkipAlertsToggle = DebugToggle(root, "SkipAlerts", At(-200, -440, 200, 50, {0.5f, 1.0f}));
    parts.debugAttacksText = Text(root, "DebugAttacks", At(100, -440, 250, 50, {0.5f, 1.0f}), 26, "#FF8A65");
    parts.debugDefensesText = Text(root, "DebugDefenses", At(370, -440, 250, 50, {0.5f, 1.0f}), 26, "#FF8A65");

    // The area shared by the four tabs. It is 700 less than the screen in height and its centre is
    // 150 lower, so it leaves 350 + 150 = 500 free at the top for the header, tab bar and debug
    // row, and 350 - 150 = 200 at the bottom for the close panel.
    const Place content{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -150}, {0, -700}};

    // Attack.
    Engine::GameObject& attack = Child(root, "AttackTab", content);
    parts.attack_TabContainer = ObjectOf(attack);
    // The attack tab has two panels over the same area: this one with the list of opponents, and
    // Panel2 with the details of a single one.
    Engine::GameObject& attack1 = Child(attack, "Panel1");
    parts.attack1_Panel = Engine::Ref<Engine::RectTransform>(attack1.GetComponent<Engine::RectTransform>());
    parts.attack_remainingAttemptsText = Text(attack1, "Remaining", At(-60, -50, 120, 70, {0.5f, 1.0f}), 56, "#FFD54F");
    parts.attack_totalAttemptsText = Text(attack1, "Total", At(50, -50, 120, 70, {0.5f, 1.0f}), 40);
    parts.attack_attemptsTimeLabelText = Text(attack1, "TimeLabel", At(-200, -120, 300, 50, {0.5f, 1.0f}), 30);
    parts.attack_attemptsTimeValueText = Text(attack1, "TimeValue", At(120, -120, 300, 50, {0.5f, 1.0f}), 34);
    Engine::GameObject& timeLoading = Child(attack1, "TimeLoading", At(120, -120, 200, 16, {0.5f, 1.0f}));
    Fill(timeLoading, "#90A4AE");
    parts.attack_attemptsTimeValueLoadingBar = ObjectOf(timeLoading);
    parts.attack_updateOpponentsButton = MakeButton(attack1, "UpdateOpponents", At(380, -80, 220, 80, {0.5f, 1.0f}),
                                                    "#2E86C1", &parts.attack_updateOpponentsButtonText, 28);
    // Inside the button, so that it goes with the button.
    parts.attack_updateOpponentsPriceCountText =
        Text(parts.attack_updateOpponentsButton->GetGameObject(), "UpdatePrice", At(0, -60, 200, 40), 26);
    // The list begins 210 below the top of the tab, under the attempts and the update button, and
    // ends 10 above its bottom, since the height is less 220 and the centre 100 lower.
    parts.attack_userInfoPanelPool = Engine::Ref<ArenaUserInfoPanelPool>(&UserRows(
        attack1, "Opponents", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -100}, {-60, -220}}, parts.attack_usersScrollRect));
    parts.attack_noUsersText = Text(attack1, "NoUsers", At(0, 0, 800, 80), 40, "#B0BEC5");
    // The frame is 980 by 130 against a row's 960 by 110, so it reaches 10 units past a row on
    // each side. Changing the row size means changing the frame too.
    Engine::GameObject& ring = Child(attack1, "RingFrame", At(0, 0, 980, 130));
    parts.attack_ringFrame = Engine::Ref<Engine::RectTransform>(ring.GetComponent<Engine::RectTransform>());

    Engine::GameObject& attack2 = Child(attack, "Panel2");
    // Switched off at first, so the tab opens with the list.
    attack2.SetActive(false);
    parts.attack2_Panel = Engine::Ref<Engine::RectTransform>(attack2.GetComponent<Engine::RectTransform>());
    parts.attack2_BackButton = MakeButton(attack2, "Back", At(90, -60, 140, 80, {0.0f, 1.0f}), "#5D6D7E");
    parts.attack2_TitleText = Text(attack2, "Title", At(0, -60, 600, 70, {0.5f, 1.0f}), 44, "#FFD54F");
    parts.attack2_RemainingAttemptsText = Text(attack2, "Remaining", At(360, -60, 100, 60, {0.5f, 1.0f}), 44);
    parts.attack2_TotalAttemptsText = Text(attack2, "Total", At(440, -60, 100, 60, {0.5f, 1.0f}), 34);
    parts.attack2_UserAvatar = Icon(attack2, "Avatar", At(0, -260, 260, 260, {0.5f, 1.0f}), "#8064A2");
    parts.attack2_UserStarsText = Text(attack2, "Stars", At(-200, -260, 100, 60, {0.5f, 1.0f}), 44, "#F2C94C");
    parts.attack2_UserNicknameText = Text(attack2, "Nickname", At(0, -440, 900, 70, {0.5f, 1.0f}), 44);
    parts.attack2_UserPointsText = Text(attack2, "Points", At(0, -510, 400, 60, {0.5f, 1.0f}), 38, "#F2C94C");
    parts.attack2_PetsLabelText = Text(attack2, "PetsLabel", At(0, -590, 600, 50, {0.5f, 1.0f}), 34, "#B0BEC5");
    Engine::GameObject& pets = Child(attack2, "Pets", At(0, -730, 1040, 200, {0.5f, 1.0f}));
    auto* petsRow = pets.AddComponent<Engine::HorizontalLayout>();
    // Pets are 180 wide with a spacing of 16, so five of them take 5 * 180 + 4 * 16 = 964 and fit
    // into the row's 1040. The row keeps them centred when there are fewer.
    petsRow->SetSpacing(16);
    petsRow->SetChildForceExpandWidth(false);
    petsRow->SetChildControlWidth(false);
    petsRow->SetChildControlHeight(false);
    petsRow->SetChildAlignment(Engine::LayoutAlignment::MiddleCenter);
    // The prototype belongs to the panel and not to the row, so the row's layout does not arrange
    // it among the real pets.
    Engine::GameObject& petPrototype = Child(attack2, "PetPrototype", At(0, 0, 180, 200));
    petPrototype.SetActive(false);
    petPrototype.AddComponent<Engine::LayoutElement>()->SetPreferredWidth(180);
    Fill(petPrototype, "#34495E");
    auto* pet = petPrototype.AddComponent<Widgets::ArenaEnemyUserPet>();
    pet->avatar = Icon(petPrototype, "Avatar", At(0, 20, 140, 140), "#8D6E63");
    pet->levelText = Text(petPrototype, "Level", At(-50, -75, 80, 40), 28);
    pet->starsText = Text(petPrototype, "Stars", At(50, -75, 80, 40), 28, "#F2C94C");
    auto* petPool = pets.AddComponent<ArenaEnemyUserPetPool>();
    petPool->Initialize(Engine::Ref<Widgets::ArenaEnemyUserPet>(pet),
                        Engine::Ref<Engine::Transform>(&pets.GetTransform()));
    parts.attack2_UserPetPool = Engine::Ref<ArenaEnemyUserPetPool>(petPool);
    // The caption reference is local because its text is fixed right here and is not part of what
    // the dialog receives.
    Engine::Ref<Engine::Text> toBattleText;
    parts.attack2_ToBattleButton =
        MakeButton(attack2, "ToBattle", At(0, 120, 480, 130, {0.5f, 0.0f}), "#C0392B", &toBattleText, 48);
    toBattleText->SetText("⚔");

    // Team.
    Engine::GameObject& team = Child(root, "TeamTab", content);
    parts.team_TabContainer = ObjectOf(team);
    Engine::GameObject& subTabs = Child(team, "SubTabs", At(0, -50, 1000, 90, {0.5f, 1.0f}));
    Fill(subTabs, "#2C3E50");
    // The marker is half as wide as the bar and starts under the left half, where the attack
    // team's tab is.
    Engine::GameObject& subSelector = Child(subTabs, "Selector", At(-250, -38, 500, 10));
    Fill(subSelector, "#F2C94C");
    parts.team_currentTabSelector =
        Engine::Ref<Engine::RectTransform>(subSelector.GetComponent<Engine::RectTransform>());
    parts.team_attackTabText = Text(subTabs, "AttackTeamTab", At(-250, 0, 480, 80), 34);
    parts.team_attackTabText->SetRaycastTarget(true);
    parts.team_defenseTabText = Text(subTabs, "DefenseTeamTab", At(250, 0, 480, 80), 34);
    parts.team_defenseTabText->SetRaycastTarget(true);
    // The attack and defence icons share one place left of the tabs, so only one of them can be
    // seen properly at a time.
    Engine::GameObject& attackIcon = Child(team, "AttackTypeIcon", At(-470, -50, 50, 50, {0.5f, 1.0f}));
    Fill(attackIcon, "#E74C3C");
    parts.team_AttackTypeIcon = ObjectOf(attackIcon);
    Engine::GameObject& defenseIcon = Child(team, "DefenseTypeIcon", At(-470, -50, 50, 50, {0.5f, 1.0f}));
    Fill(defenseIcon, "#3498DB");
    parts.team_DefenseTypeIcon = ObjectOf(defenseIcon);
    // Leaves the top 100 units of the tab to the sub-tabs and reaches down to its bottom edge.
    Engine::GameObject& selection = Child(team, "Selection", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -50}, {0, -100}});
    ArenaTeamSelectionDialog& embedded = BuildTeamSelectionDialog(selection, false);
    // The builder returns the dialog switched off. Turning it on once here lets its visibility
    // follow the team tab that contains it.
    embedded.GetGameObject().SetActive(true);
    parts.team_SelectionDialog = Engine::Ref<ArenaTeamSelectionDialog>(&embedded);

    // Rating.
    Engine::GameObject& rating = Child(root, "RatingTab", content);
    parts.rating_TabContainer = ObjectOf(rating);
    parts.rating_timerDescText = Text(rating, "TimerDesc", At(0, -50, 900, 60, {0.5f, 1.0f}), 32, "#B0BEC5");
    parts.rating_userInfoPanelPool = Engine::Ref<ArenaUserInfoPanelPool>(&UserRows(
        rating, "Division", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -60}, {-60, -140}}, parts.rating_usersScrollRect));
    // This must come after the list is built, because the component is added to the scroll view
    // that UserRows has just stored in the parts.
    parts.rating_usersScrollRectEnsureVisible = Engine::Ref<ScrollRectEnsureVisible>(
        parts.rating_usersScrollRect->GetGameObject().AddComponent<ScrollRectEnsureVisible>());
    parts.rating_noUsersText = Text(rating, "NoUsers", At(0, 0, 800, 80), 40, "#B0BEC5");

    // Info.
    Engine::GameObject& info = Child(root, "InfoTab", content);
    parts.info_TabContainer = ObjectOf(info);
    parts.info_RewardsTitleText = Text(info, "RewardsTitle", At(0, -50, 900, 60, {0.5f, 1.0f}), 40, "#FFD54F");
    Engine::GameObject& daily = Child(info, "Daily", At(0, -230, 1000, 260, {0.5f, 1.0f}));
    parts.info_DailyRewardContainer = ObjectOf(daily);
    Engine::GameObject& dailyIcon = Child(daily, "Icon", At(-380, 0, 180, 180));
    Engine::Image& dailyFace = Fill(dailyIcon, "#8D6E63", true);
    auto* dailyButton = dailyIcon.AddComponent<Engine::Button>();
    dailyButton->SetTargetGraphic(&dailyFace);
    parts.info_DailyRewardIcon = Engine::Ref<Engine::Button>(dailyButton);
    // The rank badge is a child of the icon, so it moves and disappears with the icon.
    Engine::GameObject& dailyRank = Child(dailyIcon, "Rank", At(70, 70, 50, 50));
    Fill(dailyRank, "#FFB300");
    parts.info_DailyRewardRankPanel = ObjectOf(dailyRank);
    parts.info_DailyRewardRankValueText = Label(dailyRank, 28, "#000000");
    parts.info_DailyRewardLabelText = Text(daily, "Label", At(120, 50, 700, 60), 34);
    parts.info_DailyRewardTimeLabelText = Text(daily, "TimeLabel", At(0, -40, 300, 50), 30, "#B0BEC5");
    parts.info_DailyRewardTimeValueText = Text(daily, "TimeValue", At(280, -40, 300, 50), 30);
    Engine::GameObject& dailyLoading = Child(daily, "TimeLoading", At(280, -40, 200, 16));
    Fill(dailyLoading, "#90A4AE");
    parts.info_DailyRewardTimeValueLoadingBar = ObjectOf(dailyLoading);
    // This block covers 330 to 630 below the top of the tab, and the competition block after it
    // 330 to 670. They take almost the same area, so showing both at once would overlap them.
    Engine::GameObject& league = Child(info, "LeagueReward", At(0, -480, 1000, 300, {0.5f, 1.0f}));
    parts.info_LeagueRewardContainer = ObjectOf(league);
    parts.info_LeagueRewardLabelText = Text(league, "Label", At(0, 120, 900, 50), 32);
    parts.info_LeagueRewardPool = Engine::Ref<ArenaRewardViewPool>(
        &RewardPool(league, "Rewards", At(0, -20, 960, 260), parts.info_LeagueRewardScrollView));
    Engine::GameObject& competition = Child(info, "CompetitionReward", At(0, -500, 1000, 340, {0.5f, 1.0f}));
    parts.info_CompetitionRewardContainer = ObjectOf(competition);
    parts.info_CompetitionRewardLabelText = Text(competition, "Label", At(0, 140, 900, 50), 32);
    parts.info_CompetitionRewardPool = Engine::Ref<ArenaRewardViewPool>(
        &RewardPool(competition, "Rewards", At(0, -20, 960, 270), parts.info_CompetitionRewardScrollView));
    Engine::GameObject& leagues = Child(info, "Leagues", At(0, -800, 1000, 200, {0.5f, 1.0f}));
    parts.info_LeaguesContainer = ObjectOf(leagues);
    parts.info_LeaguesTitleText = Text(leagues, "Title", At(0, 80, 900, 40), 30);
    // The items get a container of their own, so the layout arranges only them and not the title
    // or the prototype, which are its siblings.
    Engine::GameObject& leagueItems = Child(leagues, "Items", At(0, -20, 1000, 140));
    leagueItems.AddComponent<Engine::HorizontalLayout>()->SetSpacing(10);
    Engine::GameObject& leaguePrototype = Child(leagues, "LeaguePrototype", At(0, 0, 180, 140));
    leaguePrototype.SetActive(false);
    auto* leagueItem = leaguePrototype.AddComponent<ArenaInfoLeague>();
    leagueItem->icon = Icon(leaguePrototype, "Icon", At(0, 20, 90, 90), "#607D8B");
    leagueItem->nameText = Text(leaguePrototype, "Name", At(0, -50, 180, 40), 24);
    auto* leaguePool = leagues.AddComponent<ArenaInfoLeaguePool>();
    leaguePool->Initialize(Engine::Ref<ArenaInfoLeague>(leagueItem),
                           Engine::Ref<Engine::Transform>(&leagueItems.GetTransform()));
    parts.info_LeagueItemPool = Engine::Ref<ArenaInfoLeaguePool>(leaguePool);
    // The description starts at the height of the leagues strip, which covers 700 to 900, so the
    // two would overlap if shown together.
    parts.info_DescriptionTitleText = Text(info, "DescriptionTitle", At(0, -720, 900, 50, {0.5f, 1.0f}), 34, "#FFD54F");
    parts.info_DescriptionValueText = Text(info, "DescriptionValue", At(0, -860, 960, 220, {0.5f, 1.0f}), 28);

    auto* dialog = root.AddComponent<ArenaMainDialog>();
    ArenaMainDialog::Settings settings;
    // The close panel is created last and so becomes the last child of the root. It reaches the
    // dialog through its settings and not with the other parts.
    settings.closePanel = MakeClosePanel(root);
    dialog->Configure(std::move(settings));
    dialog->GetParts() = std::move(parts);
    root.AddComponent<ArenaMainDialogSingleton>();
    return *dialog;
}

// The popup form of choosing an opponent, with the same kind of player rows as the main dialog's
// attack tab. The list covers 440 above to 560 below the panel's centre, which leaves room for the
// team setup button beneath it.
ArenaOpponentSelectionDialog& BuildOpponentSelectionDialog(Engine::GameObject& parent)
{
    Engine::GameObject& root = DialogRoot(parent, "ArenaOpponentSelectionDialog", 1040, 1500);
    Engine::GameObject& panel = PanelOf(root);
    ArenaOpponentSelectionDialog::Parts parts;
    parts.titleText = Text(panel, "Title", At(0, 680, 900, 80), 52, "#FFD54F");
    parts.closeButton = MakeButton(panel, "Close", At(440, 680, 100, 80), "#8C3D3D");
    parts.attemptsCountText = Text(panel, "Attempts", At(-300, 580, 300, 60), 40);
    parts.attemptsTimeText = Text(panel, "AttemptsTime", At(150, 580, 560, 60), 30);
    parts.userResourceCountText = Text(panel, "Crystals", At(-300, 500, 300, 60), 36, "#90CAF9");
    parts.updateOpponentsButton =
        MakeButton(panel, "Update", At(250, 500, 300, 80), "#2E86C1", &parts.updateOpponentsButtonText, 30);
    parts.updateOpponentsPriceCountText =
        Text(parts.updateOpponentsButton->GetGameObject(), "Price", At(0, -55, 200, 36), 24);
    // UserRows needs somewhere to store the scroll view, but this dialog takes only the pool.
    // Dropping the reference at the end does not remove the object, which belongs to the panel.
    Engine::Ref<Engine::ScrollRect> scroll;
    parts.userInfoPanelPool =
        Engine::Ref<ArenaUserInfoPanelPool>(&UserRows(panel, "Opponents", At(0, -60, 1000, 1000), scroll));
    parts.noUsersText = Text(panel, "NoUsers", At(0, 0, 900, 120), 36, "#B0BEC5");
    parts.teamSetupButton =
        MakeButton(panel, "TeamSetup", At(0, -650, 460, 100), "#43A047", &parts.teamSetupButtonText, 34);
    parts.debugShowDebugToggle = DebugToggle(panel, "ShowDebug", At(-420, 680, 160, 50));
    auto* dialog = root.AddComponent<ArenaOpponentSelectionDialog>();
    dialog->GetParts() = std::move(parts);
    root.AddComponent<ArenaOpponentSelectionDialogSingleton>();
    return *dialog;
}

namespace {

// Builds an active reward tile, unlike RewardPrototype, because it is used both as a visible tile
// and as a pool's pattern. The preferred width is taken from the given place, so the two cannot
// drift apart.
ArenaRewardViewV1& RewardV1(Engine::GameObject& parent, const char* name, const Place& place)
{
    Engine::GameObject& object = Child(parent, name, place);
    object.AddComponent<Engine::LayoutElement>()->SetPreferredWidth(place.size.x);
    Fill(object, "#37474F");
    auto* view = object.AddComponent<ArenaRewardViewV1>();
    view->icon = Icon(object, "Icon", At(0, 30, 140, 140), "#8D6E63");
    view->nameText = Text(object, "Name", At(0, -70, 200, 40), 24);
    view->countText = Text(object, "Count", At(0, -105, 200, 40), 28, "#FFD54F");
    return *view;
}

} // namespace

// Shows the daily reward as one fixed tile and the rewards of a new league as a pooled, scrolling
// row. The league part has its own panel, so it can be hidden as a whole without touching the
// daily reward.
ArenaRewardsDialog& BuildRewardsDialog(Engine::GameObject& parent)
{
    Engine::GameObject& root = DialogRoot(parent, "ArenaRewardsDialog", 960, 1100);
    Engine::GameObject& panel = PanelOf(root);
    ArenaRewardsDialog::Parts parts;
    parts.titleText = Text(panel, "Title", At(0, 480, 900, 80), 52, "#FFD54F");
    parts.dailyRewardTitleText = Text(panel, "DailyTitle", At(0, 380, 900, 60), 34);
    parts.dailyRewardView = Engine::Ref<ArenaRewardViewV1>(&RewardV1(panel, "Daily", At(0, 220, 220, 250)));
    Engine::GameObject& league = Child(panel, "NewLeague", At(0, -120, 920, 380));
    parts.newLeagueRewardPanel = ObjectOf(league);
    parts.newLeagueRewardTitleText = Text(league, "Title", At(0, 160, 900, 60), 34);
    Engine::GameObject& content =
        HorizontalScroll(league, "Rewards", At(0, -30, 900, 280), parts.newLeagueRewardsScrollView);
    // RewardV1 returns an active tile, so it is put under a holder that is switched off to keep
    // the pattern out of sight.
    Engine::GameObject& prototypes = Child(league, "Prototype");
    prototypes.SetActive(false);
    ArenaRewardViewV1& prototype = RewardV1(prototypes, "Reward", At(0, 0, 220, 250));
    auto* pool = league.AddComponent<ArenaRewardViewV1Pool>();
    pool->Initialize(Engine::Ref<ArenaRewardViewV1>(&prototype),
                     Engine::Ref<Engine::Transform>(&content.GetTransform()));
    parts.newLeagueRewardViewPool = Engine::Ref<ArenaRewardViewV1Pool>(pool);
    // Ok and Close have the same place and size, so with both active one would cover the other.
    parts.okButton = MakeButton(panel, "Ok", At(0, -460, 420, 110), "#43A047", &parts.okButtonText, 40);
    parts.closeButton = MakeButton(panel, "Close", At(0, -460, 420, 110), "#8C3D3D");
    auto* dialog = root.AddComponent<ArenaRewardsDialog>();
    dialog->GetParts() = std::move(parts);
    root.AddComponent<ArenaRewardsDialogSingleton>();
    return *dialog;
}

ArenaCompetitionFinishedDialogV1& BuildCompetitionFinishedDialogV1(Engine::GameObject& parent)
{
    Engine::GameObject& root = DialogRoot(parent, "ArenaCompetitionFinishedDialogV1", 960, 800);
    Engine::GameObject& panel = PanelOf(root);
    ArenaCompetitionFinishedDialogV1::Parts parts;
    parts.titleText = Text(panel, "Title", At(0, 320, 900, 80), 52, "#FFD54F");
    parts.positionText = Text(panel, "Position", At(0, 200, 900, 60), 38);
    // An empty object without a graphic, with the same rectangle as the new league panel, so
    // either can take up that space.
    Engine::GameObject& spacer = Child(panel, "NoNewLeagueSpacer", At(0, 40, 900, 200));
    parts.noNewLeagueSpacer = ObjectOf(spacer);
    Engine::GameObject& league = Child(panel, "NewLeague", At(0, 40, 900, 200));
    parts.newLeaguePanel = ObjectOf(league);
    parts.newLeagueTitleText = Text(league, "Title", At(0, 60, 900, 60), 34);
    parts.oldLeagueText = Text(league, "Old", At(-200, -30, 300, 60), 36);
    parts.newLeagueText = Text(league, "New", At(200, -30, 300, 60), 36, "#A5D6A7");
    parts.okButton = MakeButton(panel, "Ok", At(0, -300, 420, 110), "#43A047", &parts.okButtonText, 40);
    auto* dialog = root.AddComponent<ArenaCompetitionFinishedDialogV1>();
    dialog->GetParts() = std::move(parts);
    root.AddComponent<ArenaCompetitionFinishedDialogV1Singleton>();
    return *dialog;
}

// Creates the main dialog and the standalone team selection under the first parent and the
// remaining six under the overlay parent. The returned references are dropped; each of the roots
// carries a singleton component and is left inactive. A second team selection comes into being
// inside the main dialog. Calling this twice would create the whole set again, since nothing here
// checks for existing dialogs.
void BuildAll(Engine::GameObject& dialogs, Engine::GameObject& overlayDialogs)
{
    BuildMainDialog(dialogs);
    BuildTeamSelectionDialog(dialogs, true);
    BuildCompetitionFinishedDialog(overlayDialogs);
    BuildDailyRewardDialog(overlayDialogs);
    BuildTeamInfoDialog(overlayDialogs);
    BuildOpponentSelectionDialog(overlayDialogs);
    BuildRewardsDialog(overlayDialogs);
    BuildCompetitionFinishedDialogV1(overlayDialogs);
}

} // namespace Game::Dialogs::ArenaDialogsBuild
