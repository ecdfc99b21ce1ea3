/*
 * Makes the battle team dialog and the battle result dialog out of plain objects, with places,
 * sizes and colours written in code. Each of the two builders switches its root object off first,
 * creates the children under it, collects references to them in a local Parts value, and only then
 * adds the dialog component and moves Parts into it with Bind. Repeated content such as cards,
 * stat rows and rewards is left to pools, which are handed a template and a container. The helpers
 * in the unnamed namespace make the recurring pieces, and MakeMembers makes the member rows of the
 * team dialog.
 */
#include "Game/UI/Dialogs/Battle/BattleDialogsBuild.h"

#include <string>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Dialogs/Battle/BattleCardsDialog.h"
#include "Game/UI/Dialogs/Battle/BattleResultDialog.h"
#include "Game/UI/Dialogs/Characters/PetDialogsBuild.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Game/UI/Elements/Images/ExImage.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Framework/Panels/ClosePanel.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dialogs {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;

namespace {

// A fixed-size place: both anchors are the same point, so w and h are the real size, and the
// centred pivot makes x and y the distance from the anchor to the middle of the rectangle. With
// the anchor {0.5, 1.0} a negative y goes down from the parent's top edge: y = -110 and h = 90
// cover 65 to 155 units below it.
Place At(float x, float y, float w, float h, Engine::Vector2 anchor = {0.5f, 0.5f})
{
    return {anchor, anchor, {0.5f, 0.5f}, {x, y}, {w, h}};
}

// Only the button is returned, so the caption goes out through `text` and, when the caller passes
// a pointer, the face image through `face`. The face is also the button's target graphic, so the
// button's state changes show on it.
Engine::Button& MakeButton(Engine::GameObject& parent, const std::string& name, const Place& place, const char* color,
                           Engine::Ref<Engine::Text>& text, Engine::Image** face = nullptr)
{
    Engine::GameObject& object = Child(parent, name, place);
    Engine::Image& image = Fill(object, color, true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&image);
    text = Label(Child(object, "Text"), 34, "#FFFFFF");
    if (face) *face = &image;
    return *button;
}

// The view sits on the bar object itself and gets the filler and the text as its parts. No fill
// level is set here.
Engine::Ref<Elements::SimpleProgressbarView> MakeBar(Engine::GameObject& parent, const Place& place)
{
    Engine::GameObject& bar = Child(parent, "Bar", place);
    Fill(bar, "#0D141B");
    Engine::GameObject& filler = Child(bar, "Filler");
    auto* fill = filler.AddComponent<Elements::ExImage>();
    fill->SetColor(*Engine::Color::FromHex("#7E57C2"));
    // The filler is only a picture lying over the bar, so it is kept out of pointer hits.
    fill->SetRaycastTarget(false);
    auto* view = bar.AddComponent<Elements::SimpleProgressbarView>();
    view->GetParts().filler = fill;
    view->GetParts().hasText = true;
    view->GetParts().text = Label(Child(bar, "Text"), 28, "#FFFFFF");
    return view;
}

// The places of the skill cards while they all fight, laid out by the skill list's grid; a lifted card is carried
// over the whole dialog.
Engine::Ref<Subsystems::DragAndDropItemsPanel::CardItemsPanel>
MakeSkillsPanel(Engine::GameObject& dialog, Engine::GameObject& scroll, CardViewPool& cards)
{
    using namespace Subsystems::DragAndDropItemsPanel;
    // The template of one skill place: a faint face, a holder for the card and a text for the
    // empty state. It is completed first and then switched off, so it does not show as a place of
    // its own.
    Engine::GameObject& prototype = Child(scroll, "SkillPlace", At(0, 0, 220, 300));
    Fill(prototype, "#FFFFFF01", true);
    auto* place = prototype.AddComponent<CardItemContainer>();
    place->itemContainer = Engine::Ref<Engine::Transform>(&Child(prototype, "Holder").GetTransform());
    place->emptyText = Label(Child(prototype, "Empty"), 28, "#7F8C99");
    prototype.SetActive(false);
    Engine::GameObject& object = Child(scroll, "SkillsPanel");
    // The object stays off while the pool and the panel are added and wired, and is switched on
    // again at the end, when both have their references. Keep new assignments before that last
    // SetActive.
    object.SetActive(false);
    auto* pool = object.AddComponent<CardItemContainerPool>();
    pool->prototype = Engine::Ref<CardItemContainer>(place);
    // The places go into the same container as the cards of the skill pool. The card pool must
    // therefore have been made, with its container set, before this function is called.
    pool->itemsContainer = cards.itemsContainer;
    auto* panel = object.AddComponent<CardItemsPanel>();
    panel->itemContainerPool = Engine::Ref<CardItemContainerPool>(pool);
    // The carrier hangs on the dialog and not on the scroll view, so a card moved into it is no
    // longer tied to the list. It has no size and sits at the dialog's lower left corner, which
    // makes that corner the origin for what it carries.
    panel->draggableContainer = Engine::Ref<Engine::Transform>(
        &Child(dialog, "Carrier", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {0, 0}}).GetTransform());
    object.SetActive(true);
    return panel;
}

// Adds just the scroll component. Both callers then pass the object on to MakeCardPool for the
// cards.
Engine::ScrollRect& MakeScroll(Engine::GameObject& parent, const char* name, const Place& place)
{
    Engine::GameObject& view = Child(parent, name, place);
    return *view.AddComponent<Engine::ScrollRect>();
}

} // namespace

// The result is in place order: element i belongs to the object named Member{i}, counted from the
// left. With a count of zero the loop does not run and the result is empty.
std::vector<Engine::Ref<Elements::MemberCardView>> BattleDialogsBuild::MakeMembers(Engine::GameObject& row, int count)
{
    std::vector<Engine::Ref<Elements::MemberCardView>> members;
    // With a count of 4 a place is 250 wide and the centres come out at -375, -125, 125 and 375.
    // The slot itself is made 12 narrower, 238 here, which leaves a gap of 12 between neighbours.
    const float width = 1000.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float x = -500.0f + width * (static_cast<float>(i) + 0.5f);
        Engine::GameObject& slot = Child(row, fmt::format("Member{0}", i), At(x, 0, width - 12.0f, 280));
        Engine::GameObject& empty = Child(slot, "Empty");
        Engine::Image& face = Fill(empty, "#22303D", true);
        auto* emptyButton = empty.AddComponent<Engine::Button>();
        emptyButton->SetTargetGraphic(&face);
        auto emptyText = Label(Child(empty, "Text"), 28, "#7F8C99");
        Elements::CardView& card = PetDialogsBuild::MakeCardTile(slot);
        // The card tile comes with a size of its own. Anchors on the slot's corners with a zero
        // size delta make it take the slot's size instead, whatever the count made of it.
        if (auto* rect = card.GetGameObject().GetComponent<Engine::RectTransform>()) {
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({0, 0});
            rect->SetAnchoredPosition({0, 0});
        }
        // The member view is put on the slot, above both looks, so it can switch between the card
        // and the empty face without switching itself off.
        auto* member = slot.AddComponent<Elements::MemberCardView>();
        auto& parts = member->GetParts();
        parts.cardView = &card;
        parts.emptyCardView = &empty.GetTransform();
        parts.emptyCardViewButton = emptyButton;
        parts.emptyCardViewText = emptyText;
        members.emplace_back(member);
    }
    return members;
}

// The order of creation matters in a few spots: the skill card pool has to exist before the skills
// panel, and every part has to be in `p` before Bind takes it.
BattleCardsDialog& BattleDialogsBuild::BuildBattleCards(Engine::Transform& dialogs)
{
    Engine::GameObject& object = Child(dialogs.GetGameObject(), "BattleCardsDialog");
    // Off before anything is added, so the half-built dialog neither shows nor runs; nothing in
    // this function switches it on.
    object.SetActive(false);
    Fill(object, "#16202B", true);
    BattleCardsDialog::Parts p;
    p.mainPanel = object.GetComponent<Engine::RectTransform>();
    p.titleText = Label(Child(object, "Title", At(0, -110, 900, 90, {0.5f, 1.0f})), 60, "#FFFFFF");
    // The tabs keep their place in both modes here: no tabs background to move.
    Engine::GameObject& tabs = Child(object, "Tabs", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -230}, {0, 110}});
    // The tabs reach from -440 to -20 and from 20 to 440, so 40 units stay free between them.
    p.petsTabButton = &MakeButton(tabs, "PetsTab", At(-230, 0, 420, 100), "#3D6B8C", p.petsTabText);
    p.skillsTabButton = &MakeButton(tabs, "SkillsTab", At(230, 0, 420, 100), "#4E6A3D", p.skillsTabText);
    p.membersTitleText = Label(Child(object, "MembersTitle", At(0, -330, 900, 60, {0.5f, 1.0f})), 40, "#FFD54F");

    // The pet row and the skill row take exactly the same rectangle. Their containers are kept as
    // separate parts so that one can be hidden while the other shows; with both on they would
    // overlap.
    Engine::GameObject& petRow = Child(object, "PetMembers", At(0, -520, 1000, 290, {0.5f, 1.0f}));
    p.petMembersContainer = &petRow.GetTransform();
    p.petMembers = MakeMembers(petRow, Game::User::MaxPetMembersCount);
    Engine::GameObject& skillRow = Child(object, "SkillMembers", At(0, -520, 1000, 290, {0.5f, 1.0f}));
    p.skillMembersContainer = &skillRow.GetTransform();
    p.skillMembers = MakeMembers(skillRow, Game::User::MaxSkillMembersCount);

    // The candidates below the members; the skill cards' list reaches up over the members' place in the mode
    // where all of them fight.
    // Top edges: the pets' list under the members, the skill cards' 500 lower (raised by 500 when they all fight).
    const Place petCandidates{{0, 0}, {1, 1}, {0.5f, 1.0f}, {0, -680}, {-60, -1060}};
    // Anchored to all four edges, so the sizes here are differences to the dialog's size. Both
    // lists end at the same height, since 1060 - 680 and 1300 - 920 are both 380 units above the
    // bottom edge. To move a top edge and keep the bottom, change the y offset and the height by
    // the same amount. The width of -60 leaves 30 units on each side.
    const Place skillCandidates{{0, 0}, {1, 1}, {0.5f, 1.0f}, {0, -920}, {-60, -1300}};
    Engine::ScrollRect& petScroll = MakeScroll(object, "PetsScroll", petCandidates);
    p.petScrollRect = &petScroll;
    p.petCardViewPool = &PetDialogsBuild::MakeCardPool(petScroll.GetGameObject(), "PetsPool", true);
    Engine::ScrollRect& skillScroll = MakeScroll(object, "SkillsScroll", skillCandidates);
    p.skillScrollRect = &skillScroll;
    CardViewPool& skillPool = PetDialogsBuild::MakeCardPool(skillScroll.GetGameObject(), "SkillsPool", true);
    p.skillCardViewPool = &skillPool;
    // Takes the pool made just above, because the places of the panel share its container.
    p.skillDragAndDropItemsPanel = MakeSkillsPanel(object, skillScroll.GetGameObject(), skillPool);
    p.skillCandidatesDescText = Label(Child(object, "SkillsDesc", At(0, -350, 900, 80, {0.5f, 1.0f})), 30, "#B0BEC5");
    Engine::GameObject& hint = Child(object, "NoSkillsHint", At(0, 0, 900, 200));
    Fill(hint, "#22303D");
    p.noSkillsHintContainer = &hint.GetTransform();
    p.noSkillsHintText = Label(Child(hint, "Text"), 34, "#FFFFFF");

    // Centred 300 above the bottom edge and 220 high, so it covers 190 to 410.
    Engine::GameObject& bottle = Child(object, "BottlePanel", At(0, 300, 1000, 220, {0.5f, 0.0f}));
    Fill(bottle, "#1F2D3A");
    p.bottlePanel = &bottle.GetTransform();
    p.bottleProgressbar = MakeBar(bottle, At(-120, 50, 640, 50));
    // The two bottle icons share one spot left of the bar, one for each tab, and are separate
    // parts so that they can be switched.
    Engine::GameObject& petsIcon = Child(bottle, "ElixirIcon", At(-470, 50, 60, 60));
    Fill(petsIcon, "#E57373");
    p.petsBottleIcon = &petsIcon.GetTransform();
    Engine::GameObject& skillsIcon = Child(bottle, "EnergyIcon", At(-470, 50, 60, 60));
    Fill(skillsIcon, "#64B5F6");
    p.skillsBottleIcon = &skillsIcon.GetTransform();
    p.bottleTimeTitleText = Label(Child(bottle, "TimeTitle", At(-260, -40, 360, 50)), 28, "#B0BEC5");
    p.bottleTimeValueText = Label(Child(bottle, "TimeValue", At(0, -40, 200, 50)), 30, "#FFFFFF");
    Engine::GameObject& loading = Child(bottle, "TimeLoading", At(0, -40, 120, 16));
    Fill(loading, "#7F8C99");
    p.bottleTimeValueLoadingBar = &loading.GetTransform();
    // MakeButton hands the face back through a raw pointer, so a local variable receives it before
    // it is stored as a part.
    Engine::Image* applyFace = nullptr;
    p.applyToAllButton =
        &MakeButton(bottle, "ApplyToAll", At(360, 0, 240, 160), "#3D8C5A", p.applyToAllButtonText, &applyFace);
    p.applyToAllButtonImage = applyFace;
    // Same rectangle as the bottle panel: the two stand in for each other and are not meant to be
    // on together.
    Engine::GameObject& patrol = Child(object, "PatrolBottlePanel", At(0, 300, 1000, 220, {0.5f, 0.0f}));
    Fill(patrol, "#1F2D3A");
    p.patrolBottlePanel = &patrol.GetTransform();
    p.patrolBottleLabel = Label(Child(patrol, "Text"), 32, "#FFFFFF");
    p.disabled1Material = "UI/Grayscale";
    p.tabDependentSettings = {{BattleCardsDialog::TabType::Pets, "", "", ""},
                              {BattleCardsDialog::TabType::Skills, "", "", ""}};

    // `p` is moved into the dialog here and must not be read afterwards. The singleton component
    // is added last, when the dialog on the same object already has its parts and its close panel.
    auto* dialog = object.AddComponent<BattleCardsDialog>();
    dialog->Bind(std::move(p));
    dialog->Configure({.closePanel = &ClosePanel::BuildAt(object)});
    object.AddComponent<BattleCardsDialogSingleton>();
    return *dialog;
}

// The root is a half-transparent cover over the whole area with the panel in its middle. Which of
// the overlapping or optional pieces show is decided by the dialog at refresh, not here.
BattleResultDialog& BattleDialogsBuild::BuildBattleResult(Engine::Transform& dialogs)
{
    Engine::GameObject& object = Child(dialogs.GetGameObject(), "BattleResultDialog");
    object.SetActive(false);
    Fill(object, "#000000C0", true);
    Engine::GameObject& panel = Child(object, "Panel", At(0, 0, 1000, 1600));
    Fill(panel, "#16202B", true);
    BattleResultDialog::Parts p;
    // Both heads take the same rectangle, and BattleResultDialog shows one of them by the outcome.
    // The texts sit on the head objects themselves, so hiding a head hides its text too.
    Engine::GameObject& winHead = Child(panel, "WinHead", At(0, -90, 900, 120, {0.5f, 1.0f}));
    p.winHead = &winHead.GetTransform();
    p.winText = Label(winHead, 72, "#FFD54F");
    Engine::GameObject& loseHead = Child(panel, "LoseHead", At(0, -90, 900, 120, {0.5f, 1.0f}));
    p.loseHead = &loseHead.GetTransform();
    p.loseText = Label(loseHead, 72, "#E57373");
    Engine::GameObject& loseSpacer = Child(panel, "LoseSpacer", At(0, -190, 900, 70, {0.5f, 1.0f}));
    p.loseSpacer = &loseSpacer.GetTransform();
    p.loseDescText = Label(loseSpacer, 30, "#B0BEC5");
    p.battleDurationText = Label(Child(panel, "Duration", At(0, -250, 400, 60, {0.5f, 1.0f})), 40, "#FFFFFF");

    Engine::GameObject& pets = Child(panel, "Pets", At(-360, -650, 240, 700, {0.5f, 1.0f}));
    Engine::GameObject& petItems = Child(pets, "Items");
    auto* petLayout = petItems.AddComponent<Engine::VerticalLayout>();
    petLayout->SetSpacing(10);
    // The template tile is a sibling of Items and not its child, so the vertical layout keeps no
    // room for it. The stat row and the reward below are set up in the same way.
    Elements::CardView& petTile = PetDialogsBuild::MakeCardTile(pets);
    petTile.GetGameObject().SetActive(false);
    auto* petPool = pets.AddComponent<CardViewPool>();
    petPool->Initialize(Engine::Ref<Elements::CardView>(&petTile),
                        Engine::Ref<Engine::Transform>(&petItems.GetTransform()));
    p.petsPool = petPool;

    Engine::GameObject& stats = Child(panel, "Stats", At(120, -650, 700, 700, {0.5f, 1.0f}));
    Engine::GameObject& rows = Child(stats, "Items");
    auto* rowsLayout = rows.AddComponent<Engine::VerticalLayout>();
    rowsLayout->SetSpacing(10);
    Engine::GameObject& row = Child(stats, "Row", At(0, 0, 700, 130));
    row.SetActive(false);
    auto* item = row.AddComponent<Elements::StatItem>();
    // Four columns, 175 apart: the centres are -262, -87, 88 and 263, and a text width of 160
    // leaves 15 between them. The chain of conditions picks the field for column i, so a fifth
    // column needs a field, a branch and a new spacing.
    for (int i = 0; i < 4; ++i) {
        auto text =
            Label(Child(row, fmt::format("Value{0}", i), At(-262.0f + 175.0f * static_cast<float>(i), 0, 160, 100)), 36,
                  "#FFFFFF");
        (i == 0 ? item->value1Text : i == 1 ? item->value2Text : i == 2 ? item->value3Text : item->value4Text) = text;
    }
    // Set on the template before the pool receives it, so the look is in place when rows are first
    // asked for.
    item->highlightedTextSettings.color = *Engine::Color::FromHex("#FFD54F");
    item->highlightedTextSettings.fontSize = 44.0f;
    auto* statPool = stats.AddComponent<StatItemPool>();
    statPool->Initialize(Engine::Ref<Elements::StatItem>(item), Engine::Ref<Engine::Transform>(&rows.GetTransform()));
    p.statItemPool = statPool;
    // Lies over the area of the rows. BattleResultDialog scales the rows away when this panel
    // comes in, and back when it goes.
    Engine::GameObject& desc = Child(stats, "DescPanel", At(0, 0, 700, 600));
    Fill(desc, "#22303D");
    p.statsDescPanel = &desc.GetTransform();
    // The lines stand 140 apart from the top: y is 220, 80, -60 and -200. With a height of 120
    // they stay inside the 600 high panel, from 280 down to -260.
    auto descText = [&](int i) {
        return Label(Child(desc, fmt::format("Desc{0}", i), At(0, 220.0f - 140.0f * static_cast<float>(i), 660, 120)),
                     30, "#FFFFFF");
    };
    p.stat1DescText = descText(0);
    p.stat2DescText = descText(1);
    p.stat3DescText = descText(2);
    p.stat4DescText = descText(3);
    Engine::GameObject& info = Child(panel, "StatsInfo", At(440, -280, 80, 80, {0.5f, 1.0f}));
    // No target graphic is set here, as the button has two faces. RefreshStatsExtra of the dialog
    // picks the one that is showing.
    auto* infoButton = info.AddComponent<Engine::Button>();
    p.statsInfoButton = infoButton;
    p.statsInfoButton_Info = &Fill(Child(info, "Info"), "#64B5F6", true);
    p.statsInfoButton_Back = &Fill(Child(info, "Back"), "#FFB74D", true);

    Engine::GameObject& arena = Child(panel, "Arena", At(0, 450, 900, 100, {0.5f, 0.0f}));
    p.arenaRewardContainer = &arena.GetTransform();
    p.arenaPointsText = Label(Child(arena, "Points", At(-300, 0, 200, 90)), 44, "#A5D6A7");
    p.arenaOldPlaceText = Label(Child(arena, "OldPlace", At(100, 0, 160, 90)), 40, "#FFFFFF");
    p.arenaNewPlaceText = Label(Child(arena, "NewPlace", At(300, 0, 160, 90)), 40, "#FFFFFF");

    p.rewardsTitleText = Label(Child(panel, "RewardsTitle", At(0, 380, 900, 60, {0.5f, 0.0f})), 36, "#FFD54F");
    Engine::GameObject& rewards = Child(panel, "Rewards", At(0, 260, 900, 180, {0.5f, 0.0f}));
    Engine::GameObject& rewardItems = Child(rewards, "Items");
    auto* rewardLayout = rewardItems.AddComponent<Engine::HorizontalLayout>();
    rewardLayout->SetSpacing(16);
    // The reward template is switched off while it is still empty. Its button is added next to the
    // view on the same object and takes the background as its face.
    Engine::GameObject& reward = Child(rewards, "Reward", At(0, 0, 160, 170));
    reward.SetActive(false);
    Engine::Image& rewardFace = Fill(reward, "#22303D", true);
    auto* rewardView = reward.AddComponent<Elements::RewardView>();
    rewardView->button = reward.AddComponent<Engine::Button>();
    rewardView->button->SetTargetGraphic(&rewardFace);
    rewardView->icon = &Fill(Child(reward, "Icon", At(0, 20, 100, 100)), "#FFFFFF");
    rewardView->nameText = Label(Child(reward, "Name", At(0, -60, 160, 50)), 22, "#FFFFFF");
    auto* rewardPool = rewards.AddComponent<RewardViewPool>();
    rewardPool->Initialize(Engine::Ref<Elements::RewardView>(rewardView),
                           Engine::Ref<Engine::Transform>(&rewardItems.GetTransform()));
    p.rewardsPool = rewardPool;
    p.okButton = &MakeButton(panel, "Ok", At(0, 110, 400, 110, {0.5f, 0.0f}), "#3D6B8C", p.okButtonText);

    // As in the team dialog, Parts is complete before Bind takes it, and the singleton component
    // follows the bound dialog.
    auto* dialog = object.AddComponent<BattleResultDialog>();
    dialog->Bind(std::move(p));
    object.AddComponent<BattleResultDialogSingleton>();
    return *dialog;
}

} // namespace Game::Dialogs
