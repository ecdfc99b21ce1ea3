/*
 * Builds one tall screen of row, tab, drag, hint and curtain widgets, wired by hand and filled
 * with fixed sample data. The row and tab builders share a routine: make the object inactive, add
 * the widget, fill in its references, switch it on, and only then is Display called. Build stacks
 * the sections at fixed offsets from the top and adds the hint and the curtain last. After that
 * the scene runs on listeners whose subscriptions are kept in the showcase component. Small
 * helpers turn positions into anchored boxes, and some builders rely on the child names those
 * helpers give.
 */
#include "Game/UI/Dev/UiRowsShowcase.h"

#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Widgets/Hints/CommonHintBuild.h"
#include "Game/UI/Widgets/Curtain/ChangeScreenUI.h"
#include "Game/UI/Widgets/DragAndDrop/Tests/TestDragAndDropItemsPanel.h"
#include "Game/UI/Widgets/Hints/CommonHint.h"
#include "Game/UI/Widgets/Rows/ArenaRows.h"
#include "Game/UI/Widgets/Rows/DailyTask.h"
#include "Game/UI/Widgets/Rows/OnyraSkillStatsPanel.h"
#include "Game/UI/Widgets/Rows/ProfileRows.h"
#include "Game/UI/Widgets/Tabs/Tabs.h"

namespace Game::Dev {

using namespace Widgets;
using namespace Subsystems::DragAndDropItemsPanel;
using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Place;
using Horizontal = Engine::HorizontalTextAlignment;

namespace {

constexpr const char* white = "#FFFFFF";
constexpr const char* panelColor = "#2B323C";
constexpr const char* accent = "#4FA3E0";

// A box hanging from the top centre of its parent, `top` units down.
Place Row(float top, float width, float height, float x = 0.0f)
{
    // Anchors and pivot share the top centre, so Row(70, 700, 140) covers 70 to 210 units below
    // the parent's top edge, and x shifts the box's centre line from the middle.
    return {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {x, -top}, {width, height}};
}
// A box in its parent's middle row, `x` from the parent's left edge.
Place AtLeft(float x, float width, float height)
{
    // The pivot is on the left edge too, so AtLeft(20, 560, 40) runs from 20 to 580 units and
    // stays centred vertically whatever the parent's height.
    return {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {width, height}};
}

Engine::Ref<Engine::Text> Text(Engine::GameObject& parent, const char* name, const Place& place, float size,
                               Horizontal alignment = Horizontal::Left, const char* color = white)
{
    return UiBuild::Label(Child(parent, name, place), size, color, alignment);
}

Engine::Ref<Engine::Image> Box(Engine::GameObject& parent, const char* name, const Place& place, const char* color)
{
    return Engine::Ref<Engine::Image>(&Fill(Child(parent, name, place), color));
}

// The label's child must keep the name "Text": BuildDailyTask and BuildArenaRow find it by that
// name and use the result without a null check. Those two pass an empty label and hand the text
// object to their widget.
Engine::Ref<Engine::Button> Button(Engine::GameObject& parent, const char* name, const Place& place, const char* label)
{
    Engine::GameObject& object = Child(parent, name, place);
    Engine::Image& face = Fill(object, accent, true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    Text(object, "Text", UiBuild::stretch, 30, Horizontal::Center)->SetText(label);
    return Engine::Ref<Engine::Button>(button);
}

Engine::GameObject& Caption(Engine::GameObject& root, const char* text, float top)
{
    Engine::GameObject& object = Child(root, std::string("Caption ") + text, Row(top, 1000, 36));
    UiBuild::Label(object, 28, "#9AA5B1")->SetText(text);
    return object;
}

TabView& Tab(Engine::GameObject& parent, const char* name)
{
    Engine::GameObject& object = Child(parent, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 90}});
    // All but transparent, with an alpha of 1 in 255: this image is there as the button's target
    // graphic, while the boxes added below make up the visible tab.
    Engine::Image& hit = Fill(object, "#00000001", true);
    object.AddComponent<Engine::Button>()->SetTargetGraphic(&hit);
    auto& tab = *object.AddComponent<TabView>();
    // Both backgrounds stretch over the whole tab, one on top of the other, so the view needs both
    // references to tell the normal look from the selected one.
    tab.normalBg = Engine::Ref<Engine::Transform>(&Box(object, "Normal", UiBuild::stretch, "#3A4350")->GetTransform());
    tab.selectedBg = Engine::Ref<Engine::Transform>(&Box(object, "Selected", UiBuild::stretch, accent)->GetTransform());
    tab.frame = Engine::Ref<Engine::Transform>(
        &Box(object, "Frame", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 4}}, "#9AA5B1")->GetTransform());
    tab.titleText = Text(object, "Title", UiBuild::stretch, 36, Horizontal::Center);
    tab.lockIcon = Box(object, "Lock", AtLeft(12, 28, 36), "#E0B04F");
    tab.upgradeIcon = Engine::Ref<Engine::GameObject>(
        &Box(object, "Upgrade", {{1, 1}, {1, 1}, {1, 1}, {-8, -8}, {24, 24}}, "#6CCB5F")->GetGameObject());
    tab.normalTitleTextSize = 34;
    tab.selectedTitleTextSize = 40;
    tab.selectedTitleTextVerticalAlignment = Engine::VerticalTextAlignment::Middle;
    return tab;
}

// Wires the tabs panel and shows it with Pets selected. The two tabs get their places from the
// horizontal layout, so Tab only has to give each its 300 by 90 size.
void BuildTabs(UiRowsShowcase& showcase, Engine::GameObject& root)
{
    Engine::GameObject& section = Child(root, "Tabs", Row(70, 700, 140));
    // Kept off until the panel's references are set, so the panel is never active with only some
    // of them.
    section.SetActive(false);
    auto& panel = *section.AddComponent<TabsPanel>();
    panel.bg =
        Engine::Ref<Engine::RectTransform>(Box(section, "Bg", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 40}}, "#3A4350")
                                               ->GetGameObject()
                                               .GetComponent<Engine::RectTransform>());
    // The tail's pivot is at mid-height and its anchor 40 units up, on the bar's top edge. Being
    // 20 high it spans 30 to 50, which reaches the underside of the tab container: 140 minus 90 is
    // 50.
    panel.bgTail = Engine::Ref<Engine::RectTransform>(
        Box(section, "Tail", {{0.5f, 0}, {0.5f, 0}, {0, 0.5f}, {0, 40}, {60, 20}}, accent)
            ->GetGameObject()
            .GetComponent<Engine::RectTransform>());
    Engine::GameObject& container = Child(section, "Container", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 90}});
    auto* layout = container.AddComponent<Engine::HorizontalLayout>();
    layout->SetSpacing(20);
    panel.tabsContainer = Engine::Ref<Engine::LayoutGroup>(layout);
    panel.petsTabView = Engine::Ref<TabView>(&Tab(container, "Pets"));
    panel.skillsTabView = Engine::Ref<TabView>(&Tab(container, "Skills"));
    section.SetActive(true);
    showcase.tabs = Engine::Ref<TabsPanel>(&panel);
    // The upgrade flags are shared reactive properties: the model holds them by shared pointer, so
    // they outlive this function. Pets starts with an upgrade and Skills without, to show both
    // looks.
    auto petUpgrade = std::make_shared<Engine::ReactiveProperty<bool>>(true);
    auto skillUpgrade = std::make_shared<Engine::ReactiveProperty<bool>>(false);
    panel.Display(std::make_shared<TabsPanel::Model>(TabsPanel::TabType::Pets, Engine::Ref<Engine::RectTransform>(),
                                                     PStage_OpenQuestOnyraCards, petUpgrade, skillUpgrade));
    // The owner refreshes on a click, as the card dialogs do.
    Engine::Ref<TabsPanel> self(&panel);
    // The handler holds a Ref, not a pointer, so a click reported after the panel is gone does
    // nothing. The subscription goes into the showcase, since a local one would end with this
    // function.
    showcase.subscriptions.push_back(
        panel.TabClicked().Subscribe([self](TabsPanel&, const TabsPanel::ClickedEventArgs& e) {
            if (TabsPanel* alive = self.Get()) alive->Refresh(e.Model);
        }));
}

// Builds a strip of six slots that scrolls sideways, with tiles in the first four. The slots come
// from a pool that needs a prototype and a parent, so both are made before the panel that draws on
// them.
void BuildDragPanel(Engine::GameObject& root)
{
    Engine::GameObject& section = Child(root, "Drag", Row(250, 1000, 200));
    Fill(section, panelColor);
    Engine::GameObject& viewport = Child(section, "Viewport");
    // The strip is wider than the section, and the mask cuts off the slots that stick out.
    viewport.AddComponent<Engine::RectMask>();
    Fill(viewport, "#00000001", true);
    auto* scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll->SetVertical(false);
    // Six slots at a pitch of 200 need 1200 units, 200 more than the section's width; a change to
    // the slot count or the pitch has to change this width as well.
    Engine::GameObject& slots = Child(viewport, "Slots", {{0, 0}, {0, 1}, {0, 0.5f}, {}, {1200, 0}});
    scroll->SetContent(slots.GetComponent<Engine::RectTransform>());
    scroll->SetViewport(viewport.GetComponent<Engine::RectTransform>());

    Engine::GameObject& prototype = Child(section, "SlotPrototype", AtLeft(0, 180, 180));
    Fill(prototype, "#3A4350", true);
    auto* slot = prototype.AddComponent<Tests::TestItemContainer>();
    slot->itemContainer = Engine::Ref<Engine::Transform>(&Child(prototype, "Holder").GetTransform());
    slot->text =
        Text(prototype, "Data", {{0, 0}, {1, 0}, {0.5f, 0}, {0, -4}, {0, 30}}, 22, Horizontal::Center, "#9AA5B1");
    // The prototype is only a pattern for the pool, so it is switched off to keep it from showing
    // as a seventh slot.
    prototype.SetActive(false);

    Engine::GameObject& parked = Child(section, "Parked");
    // Tiles are created under this inactive object and so stay hidden until they are moved to a
    // slot. The model receives the same object below.
    parked.SetActive(false);
    Engine::GameObject& panelObject = Child(section, "Panel");
    // The pool and the panel refer to each other's surroundings, so their object stays off until
    // both are fully wired.
    panelObject.SetActive(false);
    auto* pool = panelObject.AddComponent<Tests::TestItemContainerPool>();
    pool->prototype = Engine::Ref<Tests::TestItemContainer>(slot);
    pool->itemsContainer = Engine::Ref<Engine::Transform>(&slots.GetTransform());
    auto* panel = panelObject.AddComponent<Tests::TestDragAndDropItemsPanel>();
    panel->itemContainerPool = Engine::Ref<Tests::TestItemContainerPool>(pool);
    // Over everything else of the scene, so a lifted tile draws on top.
    panel->draggableContainer = Engine::Ref<Engine::Transform>(
        &Child(root, "Carrier", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {0, 0}}).GetTransform());
    panelObject.SetActive(true);

    const char* colors[] = {"#C0504D", "#9BBB59", "#8064A2", "#F79646"};
    const char* names[] = {"Fox", "Bear", "Owl", "Wolf"};
    std::vector<Tests::TestDragAndDropItemsPanel::Args> args;
    for (int i = 0; i < 6; ++i) {
        Engine::Ref<Tests::TestItem> item;
        // Slots 5 and 6 keep an empty Ref, which leaves free places to drop a tile on. The bound
        // must match the four names and colours above.
        if (i < 4) {
            Engine::GameObject& tile =
                Child(parked, names[i], {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {150, 130}});
            Fill(tile, colors[i]);
            auto* text = tile.AddComponent<Tests::TestItem>();
            text->text = Text(tile, "Name", UiBuild::stretch, 32, Horizontal::Center);
            text->text->SetText(names[i]);
            item = Engine::Ref<Tests::TestItem>(text);
        }
        args.emplace_back(item, Tests::TestItemContainerData{"slot " + std::to_string(i + 1)});
    }
    // The arguments are moved into the model, so the local vector must not be read after this
    // call.
    panel->Refresh(Tests::TestDragAndDropItemsPanel::Model(
        std::move(args), Engine::Ref<Engine::Transform>(&parked.GetTransform()),
        Engine::Ref<Engine::Canvas>(root.GetComponent<Engine::Canvas>()), Engine::Ref<Engine::ScrollRect>(scroll)));
    // The strip has no layout group, so the slots are placed by hand once Refresh has run. Slot i
    // starts at 10 + 200 * i: the last covers 1010 to 1190, which ends just inside the 1200 units
    // of the strip.
    float x = 10.0f;
    for (Tests::TestItemContainer* each : panel->ItemContainerArr()) {
        UiBuild::PlaceAt(each->GetGameObject(), AtLeft(x, 180, 180));
        x += 200.0f;
    }
}

// The reward is the same for each sample task, 150 of one kind; only the counts and the taken flag
// tell the rows apart.
PDailyTask DailyQuest(const char* kind, int current, int required, bool taken)
{
    PDailyTask task;
    task.set_kind(kind);
    task.set_countcurrent(current);
    task.set_countrequired(required);
    task.set_isrewardtaken(taken);
    task.mutable_reward()->set_kind("rs_gold");
    task.mutable_reward()->set_count(150);
    return task;
}

// Builds the contents for all three states of a task row, whatever state the given task is in,
// because the widget has a reference to each. Title and reward therefore exist as separate text
// objects per state.
void BuildDailyTask(Engine::GameObject& root, float top, const PDailyTask& task)
{
    Engine::GameObject& object = Child(root, "DailyTask", Row(top, 1000, 96));
    object.SetActive(false);
    Fill(object, panelColor);
    auto& row = *object.AddComponent<DailyTask>();
    Engine::GameObject& progress = Child(object, "InProgress");
    row.inProgressContent = Engine::Ref<Engine::GameObject>(&progress);
    row.titleText_InProgress = Text(progress, "Title", AtLeft(20, 560, 40), 32);
    row.rewardLabelText_InProgress =
        Text(progress, "RewardLabel", AtLeft(600, 150, 40), 26, Horizontal::Right, "#9AA5B1");
    row.rewardCountText_InProgress = Text(progress, "Reward", AtLeft(760, 100, 40), 30, Horizontal::Left, "#F2C94C");
    // The background and the filler have the same place and size, and the filler comes second so
    // it draws on top. With a horizontal fill of 0.4, as for 2 of 5, it would cover 224 of the 560
    // units.
    Box(progress, "FillerBg", {{0, 0}, {0, 0}, {0, 0}, {20, 10}, {560, 14}}, "#1E232B");
    Engine::Ref<Engine::Image> filler =
        Box(progress, "Filler", {{0, 0}, {0, 0}, {0, 0}, {20, 10}, {560, 14}}, "#6CCB5F");
    filler->SetType(Engine::Image::Type::Filled);
    filler->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    row.currentCountFiller_InProgress = filler;
    // Right-aligned and ending at 920, exactly where the left-aligned required count starts, so
    // the two numbers meet at that point however many digits they have.
    row.currentCountText_InProgress = Text(progress, "Current", AtLeft(870, 50, 40), 30, Horizontal::Right);
    row.requiredCountText_InProgress = Text(progress, "Required", AtLeft(920, 70, 40), 30);
    Engine::GameObject& take = Child(object, "TakeReward");
    row.takeRewardContent = Engine::Ref<Engine::GameObject>(&take);
    row.titleText_TakeReward = Text(take, "Title", AtLeft(20, 560, 40), 32);
    row.rewardLabelText_TakeReward = Text(take, "RewardLabel", AtLeft(600, 150, 40), 26, Horizontal::Right, "#9AA5B1");
    row.rewardCountText_TakeReward = Text(take, "Reward", AtLeft(760, 80, 40), 30, Horizontal::Left, "#F2C94C");
    Engine::Ref<Engine::Button> takeButton = Button(take, "Take", AtLeft(850, 130, 70), "");
    row.takeButton_TakeReward = takeButton;
    // Depends on the child name given by the Button helper; with another name Find would give
    // nothing to dereference here.
    row.takeButtonText_TakeReward = Engine::Ref<Engine::Text>(
        takeButton->GetTransform().Find("Text")->GetGameObject().GetComponent<Engine::Text>());
    Engine::GameObject& done = Child(object, "Completed");
    row.completedContent = Engine::Ref<Engine::GameObject>(&done);
    row.titleText_Completed = Text(done, "Title", AtLeft(20, 900, 40), 32, Horizontal::Left, "#9AA5B1");
    object.SetActive(true);
    row.Display(DailyTask::Model{task});
}

void BuildArenaRow(Engine::GameObject& root, float top, const PArenaUser& user, std::optional<int> position,
                   bool showBattle, bool mine)
{
    Engine::GameObject& object = Child(root, "ArenaRow", Row(top, 1000, 96));
    object.SetActive(false);
    Fill(object, panelColor);
    auto& row = *object.AddComponent<ArenaUserInfoPanel>();
    // A stripe 8 units wide down the full height of the row's left edge.
    row.highlightImage = Box(object, "Highlight", {{0, 0}, {0, 1}, {0, 0.5f}, {}, {8, 0}}, "#F2C94C");
    // The number sits in a container of its own, since a row can come without a position, as the
    // player's own row does in Build.
    Engine::GameObject& positionBox = Child(object, "Position", AtLeft(20, 60, 60));
    row.positionTextContainer = Engine::Ref<Engine::GameObject>(&positionBox);
    row.positionText = Text(positionBox, "Text", UiBuild::stretch, 34, Horizontal::Center);
    row.avatarImage = Box(object, "Avatar", AtLeft(100, 76, 76), "#8064A2");
    row.starsText = Text(object, "Stars", AtLeft(190, 70, 40), 30, Horizontal::Center, "#F2C94C");
    row.nicknameText = Text(object, "Nickname", AtLeft(270, 420, 40), 32);
    row.pointsText = Text(object, "Points", AtLeft(700, 110, 40), 32, Horizontal::Right);
    Engine::GameObject& battle = Child(object, "Battle", AtLeft(830, 150, 70));
    row.battleButtonContainer = Engine::Ref<Engine::GameObject>(&battle);
    row.battleButton = Button(battle, "Button", UiBuild::stretch, "");
    row.battleButtonText = Engine::Ref<Engine::Text>(
        row.battleButton->GetTransform().Find("Text")->GetGameObject().GetComponent<Engine::Text>());
    object.SetActive(true);
    // The model is given the user's address, not a copy, so the caller's object has to live at
    // least until Display returns.
    row.Display(ArenaUserInfoPanel::Model(&user, position, showBattle, mine));
}

// The nickname doubles as the id, so two sample users need different nicknames to count as
// different users.
PArenaUser ArenaUser(const char* nickname, const char* avatar, int level, int points)
{
    PArenaUser user;
    user.set_id(nickname);
    user.set_nickname(nickname);
    user.set_avatar(avatar);
    user.set_level(level);
    user.set_points(points);
    return user;
}

// Returns the panel without displaying it, so that Build can give the two panels different models.
// At 480 wide and 250 either side of the middle, they leave a gap of 20 between them.
OnyraSkillStatsPanel& BuildStats(Engine::GameObject& root, const char* name, float x)
{
    Engine::GameObject& object = Child(root, name, Row(1140, 480, 290, x));
    object.SetActive(false);
    Fill(object, panelColor);
    auto& panel = *object.AddComponent<OnyraSkillStatsPanel>();
    // This list and the names below run in parallel: entry i of one belongs to entry i of the
    // other. Pointers to the panel's own fields let one loop fill all six rows; a new stat must be
    // added to both lists and to the loop's bound.
    OnyraSkillStatsPanel::StatRow* rows[] = {&panel.strength,        &panel.healing,       &panel.application,
                                             &panel.energyPerCharge, &panel.concentration, &panel.charges};
    const char* names[] = {"Strength", "Healing", "Application", "EnergyPerCharge", "Concentration", "Charges"};
    Engine::GameObject& column = Child(object, "Rows", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}});
    for (int i = 0; i < 6; ++i) {
        // Each row starts 44 units below the one before. Six take 264, which fits the column's
        // 270: the panel's 290 less the margin of 20.
        Engine::GameObject& row =
            Child(column, names[i], {{0, 1}, {1, 1}, {0.5f, 1}, {0, -44.0f * static_cast<float>(i)}, {0, 44}});
        *rows[i] = {Engine::Ref<Engine::GameObject>(&row), Text(row, "Title", AtLeft(0, 260, 40), 28),
                    Text(row, "Value1", AtLeft(260, 90, 40), 28, Horizontal::Right, "#6CCB5F"),
                    Text(row, "Value2", AtLeft(360, 100, 40), 28, Horizontal::Left, "#9AA5B1")};
    }
    object.SetActive(true);
    return panel;
}

// Builds a two-sided setting switch, an avatar and an item with a count. Only the switch gets a
// listener here, which is why the showcase is passed in to keep its subscription.
void BuildProfileRows(UiRowsShowcase& showcase, Engine::GameObject& root)
{
    Engine::GameObject& setting = Child(root, "Setting", Row(1485, 1000, 96));
    setting.SetActive(false);
    Fill(setting, panelColor);
    auto& row = *setting.AddComponent<UserSettingPanel>();
    row.Text = Text(setting, "Caption", AtLeft(20, 560, 40), 32);
    // Besides returning the button, the helper writes the icon into the reference it is given, so
    // one call sets both fields of a side.
    const auto side = [&setting](const char* name, float x, Engine::Ref<Engine::Image>& icon) {
        Engine::GameObject& object = Child(setting, name, AtLeft(x, 180, 70));
        Engine::Image& face = Fill(object, "#3A4350", true);
        auto* button = object.AddComponent<Engine::Button>();
        button->SetTargetGraphic(&face);
        icon = Box(object, "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {40, 40}}, white);
        return Engine::Ref<Engine::Button>(button);
    };
    row.LButton = side("LButton", 600, row.LButtonIcon);
    row.RButton = side("RButton", 800, row.RButtonIcon);
    row.OnBGSpriteName = "bt_setting_on.common.ui";
    row.OffBGSpriteName = "bt_setting_off.common.ui";
    // The results of FromHex are dereferenced directly, so these literals have to be valid hex
    // colours.
    row.OnBGSpriteColor = *Engine::Color::FromHex(accent);
    row.OffBGSpriteColor = *Engine::Color::FromHex("#3A4350");
    row.OnIconColor = *Engine::Color::FromHex(white);
    row.OffIconColor = *Engine::Color::FromHex("#9AA5B1");
    setting.SetActive(true);
    auto data =
        std::make_shared<UserSettingPanel::ViewData>(UserSettingPanel::ViewData{"ic_on.common.ui", "ic_off.common.ui"});
    auto model = std::make_shared<UserSettingPanel::Model>("settings_confirm_purchases", true, data);
    row.Display(model);
    Engine::Ref<UserSettingPanel> self(&row);
    // A tap switches the setting, as the profile dialog does.
    row.ClearEvents();
    // The flag is flipped in the model that came with the event and the same model is then shown
    // again. The setting starts on, so the first tap turns it off and the second on again.
    showcase.subscriptions.push_back(row.Clicked().Subscribe([self](const UserSettingPanel::ClickedEventArgs& e) {
        e.Model->IsOn = !e.Model->IsOn;
        if (UserSettingPanel* alive = self.Get()) alive->Refresh(e.Model);
    }));

    // The avatar and the item share one line: centred at -300 and -120 and 130 wide each, they
    // leave 50 units between them.
    Engine::GameObject& avatarObject = Child(root, "Avatar", Row(1600, 130, 130, -300));
    avatarObject.SetActive(false);
    auto& avatar = *avatarObject.AddComponent<UserAvatarView>();
    avatar.icon = Box(avatarObject, "Icon", UiBuild::stretch, "#8064A2");
    avatar.frame = Engine::Ref<Engine::GameObject>(
        &Box(avatarObject, "Frame", {{0, 0}, {1, 0}, {0.5f, 0}, {0, -8}, {0, 8}}, "#F2C94C")->GetGameObject());
    avatar.lockIcon = Box(avatarObject, "Lock", {{1, 1}, {1, 1}, {1, 1}, {}, {36, 44}}, "#E0B04F");
    avatarObject.SetActive(true);
    avatar.Display(std::make_shared<UserAvatarView::Model>("un_fox", true, false));

    Engine::GameObject& itemObject = Child(root, "Item", Row(1600, 130, 130, -120));
    itemObject.SetActive(false);
    auto& item = *itemObject.AddComponent<UserItemView>();
    item.icon = Box(itemObject, "Icon", UiBuild::stretch, "#9BBB59");
    item.countText = Text(itemObject, "Count", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 40}}, 30, Horizontal::Right);
    itemObject.SetActive(true);
    item.Display(UserItemView::Model("qi_bone_big", 3));
}

// Makes a full cover with a strip of digits across the middle. It stays switched off after the
// build; CurtainRun is what displays it.
ChangeScreenUI& BuildCurtain(Engine::GameObject& root)
{
    Engine::GameObject& object = Child(root, "Curtain");
    auto* group = object.AddComponent<Engine::CanvasGroup>();
    Fill(object, "#0B0E12", true);
    Engine::GameObject& strip = Child(object, "Digits", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900, 60}});
    auto* digits = strip.AddComponent<Engine::Image>();
    // Fully transparent, so only the text inside the strip shows; the image is needed because the
    // curtain has a reference to it.
    digits->SetColor(*Engine::Color::FromHex("#00000000"));
    UiBuild::Label(Child(strip, "Text"), 48, accent)->SetText("0 1 1 0 1 0 0 1 1 0 1 1 0 0 1");
    object.SetActive(false);
    auto& curtain = *object.AddComponent<ChangeScreenUI>();
    curtain.view = Engine::Ref<Engine::CanvasGroup>(group);
    curtain.digits = Engine::Ref<Engine::Image>(digits);
    return curtain;
}

// Covers the screen, holds it a moment, and uncovers it.
Engine::Task<> CurtainRun(Engine::Ref<ChangeScreenUI> curtain)
{
    // The Ref is a by-value parameter, so it lives in the coroutine through each wait. It is
    // looked up again before Hide, because the scene may have been closed while Display was
    // awaited.
    if (ChangeScreenUI* shown = curtain.Get()) co_await shown->Display(true);
    if (ChangeScreenUI* shown = curtain.Get()) co_await shown->Hide(true);
}

} // namespace

void UiRowsShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &UiRowsShowcase::Build);
}

void UiRowsShowcase::Build(Engine::Scene& scene)
{
    // A language that is already set is kept; Russian is only the fallback when none is. This
    // comes first because the widgets below are displayed during the build.
    if (Translator::Singleton().Lang().empty()) Translator::Singleton().Init("RU");
    UiBuild::EventSystem(scene);
    Engine::GameObject& root = UiBuild::RootCanvas(scene, "UiRows");
    Fill(root, "#1E232B");
    auto& showcase = *root.AddComponent<UiRowsShowcase>();

    // The offsets are absolute, so a section that grows means moving everything under it. Each
    // section starts 40 to 50 units below the top of its caption, which is 36 high.
    Caption(root, "Tabs", 20);
    BuildTabs(showcase, root);
    Caption(root, "Drag panel", 210);
    BuildDragPanel(root);
    Caption(root, "Daily tasks", 470);
    // The three tasks differ in state: 2 of 5 is unfinished, 3 of 3 is done with the reward not
    // yet taken, and 4 of 4 has it taken. Rows 96 high at a step of 106 leave gaps of 10.
    BuildDailyTask(root, 510, DailyQuest("dailyquest_arena_battle", 2, 5, false));
    BuildDailyTask(root, 616, DailyQuest("dailyquest_heal_pet", 3, 3, false));
    BuildDailyTask(root, 722, DailyQuest("dailyquest_card_open", 4, 4, true));
    Caption(root, "Arena", 840);
    const PArenaUser me = ArenaUser("Ника", "un_fox", 14, 1280);
    // The nickname contains colour and bold tags, so this row shows what the widget makes of
    // markup in a player's name.
    const PArenaUser rival = ArenaUser("<color=red><b>Boss</b></color>", "../../etc", 17, 1544);
    // The two rows show opposite cases: a position without a battle button, then the player's own
    // row with a battle button and no position.
    BuildArenaRow(root, 880, rival, 1, false, false);
    BuildArenaRow(root, 986, me, std::nullopt, true, true);
    Caption(root, "Special card: now and next level", 1100);
    using Stat = OnyraSkillStatsPanel::StatModel;
    // In this mode only the first number of each pair carries a value. The empty second entry
    // shows how the panel treats a stat the card does not have.
    BuildStats(root, "StatsNow", -250)
        .Display(OnyraSkillStatsPanel::Model{false, Stat{120, 0}, std::nullopt, Stat{3, 0}, Stat{40, 0}, Stat{25, 0},
                                             Stat{7, 0}});
    // Here the first number is the change and the second the new value: strength goes from 120 by
    // 15 to 135, and energy per charge from 40 by -5 to 35. Both must be kept in step with the
    // panel on the left.
    BuildStats(root, "StatsNext", 250)
        .Display(OnyraSkillStatsPanel::Model{true, Stat{15, 135}, std::nullopt, Stat{1, 4}, Stat{-5, 35}, std::nullopt,
                                             Stat{2, 9}});
    Caption(root, "Profile", 1445);
    BuildProfileRows(showcase, root);

    Engine::Ref<UiRowsShowcase> self(&showcase);
    Engine::Ref<Engine::Button> hintButton =
        Button(root, "HintButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {220, 60}, {320, 90}}, "Hint");
    // The listener may be set up before the hint exists, because ShowHint reads the field at the
    // moment of the press.
    showcase.subscriptions.push_back(hintButton->AddListener([self] {
        if (UiRowsShowcase* alive = self.Get()) alive->ShowHint();
    }));
    Engine::Ref<Engine::Button> curtainButton =
        Button(root, "CurtainButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-220, 60}, {320, 90}}, "Curtain");
    showcase.subscriptions.push_back(curtainButton->AddListener([self] {
        if (UiRowsShowcase* alive = self.Get()) alive->RunCurtain();
    }));
    // The hint and the curtain are added after the rows and the buttons, so as later children of
    // the same root they draw over them.
    showcase.hint = Engine::Ref<CommonHint>(&CommonHintBuild::Build(root));
    showcase.curtain = Engine::Ref<ChangeScreenUI>(&BuildCurtain(root));
}

void UiRowsShowcase::ShowHint()
{
    CommonHint* shown = hint.Get();
    // The button is found by the name given in Build, so the two strings have to change together.
    Engine::Transform* button = GetTransform().Find("HintButton");
    // With no hint or no button there is nothing to show or to place it by, and the press is
    // ignored.
    if (!shown || !button) return;
    const Translator& translator = Translator::Singleton();
    shown->Display(
        std::make_shared<CommonHint::DefaultArgs>(Engine::Text::FirstCharToUpper(translator.Translate("rs_crystal")),
                                                  translator.Translate("rs_crystal_desc")),
        *button);
}

void UiRowsShowcase::RunCurtain()
{
    // Nobody waits for the run: the button's handler returns while the curtain is still moving,
    // and the coroutine carries on with its own copy of the Ref.
    CurtainRun(curtain).Forget();
}

Engine::Component* UiRowsShowcase::CopyTo(Engine::GameObject& target) const
{
    // The widgets' listeners belong to the built scene; a copy is a plain marker.
    return target.AddComponent<UiRowsShowcase>();
}

} // namespace Game::Dev
