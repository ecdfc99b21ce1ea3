/*
 * Registers each widget class under a type name, paired where needed with a reader that fills the
 * widget's public fields from its ComponentSettings. The readers share a few helpers that look up
 * a reference by member name, report a missing required one through Fail and wrap the result in a
 * Ref. Numbers and colors are read with the field's present value as the fallback, so the defaults
 * written in the classes stay in force when a setting is absent. The name strings are the contract
 * with the stored settings: a C++ field can be renamed freely, but a changed string no longer
 * finds its value.
 */
#include "Game/UI/Widgets/WidgetTypes.h"

#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/LayoutGroup.h"
#include "Game/UI/Widgets/Curtain/ChangeScreenUI.h"
#include "Game/UI/Widgets/DragAndDrop/DragAndDropPanels.h"
#include "Game/UI/Widgets/DragAndDrop/Tests/TestDragAndDropItemsPanel.h"
#include "Game/UI/Widgets/Hints/CommonHint.h"
#include "Game/UI/Widgets/Input/DraggableItem.h"
#include "Game/UI/Widgets/Rows/ArenaRows.h"
#include "Game/UI/Widgets/Rows/DailyTask.h"
#include "Game/UI/Widgets/Rows/OnyraSkillStatsPanel.h"
#include "Game/UI/Widgets/Rows/ProfileRows.h"
#include "Game/UI/Widgets/Tabs/Tabs.h"

namespace Game::Widgets::WidgetTypes {

using Engine::ComponentSettings;
using namespace Subsystems::DragAndDropItemsPanel;

namespace {

// Names for the helpers' bool argument, so that a call shows whether the reference may be missing.
constexpr bool required = true;
constexpr bool optional = false;

// Looks up a component of type T. A missing optional reference comes back as an empty Ref, so the
// widget has to test it before use; a missing required one is reported under its member name. T
// cannot be deduced from the arguments and is named at each call.
template <class T>
Engine::Ref<T> Component(const ComponentSettings& s, std::string_view member, bool needed)
{
    T* found = s.ComponentRef<T>(member);
    if (needed && !found) s.Fail(member, "a required reference is missing");
    return Engine::Ref<T>(found);
}

// The same rule as Component, for references to a whole object rather than to one of its
// components.
Engine::Ref<Engine::GameObject> Object(const ComponentSettings& s, std::string_view member, bool needed)
{
    Engine::GameObject* found = s.ObjectRef(member);
    if (needed && !found) s.Fail(member, "a required reference is missing");
    return Engine::Ref<Engine::GameObject>(found);
}

// The setting names an object and the widget wants its transform, so Object does the lookup and
// the reporting. The null test is needed because an optional object may be absent, and its
// transform cannot be taken then.
Engine::Ref<Engine::Transform> TransformOf(const ComponentSettings& s, std::string_view member, bool needed)
{
    Engine::GameObject* found = Object(s, member, needed).Get();
    return Engine::Ref<Engine::Transform>(found ? &found->GetTransform() : nullptr);
}

// Texts are required unless the call says otherwise, so a bare Label(s, "titleText") reports a
// missing text.
Engine::Ref<Engine::Text> Label(const ComponentSettings& s, std::string_view member, bool needed = required)
{
    return Component<Engine::Text>(s, member, needed);
}

// Registers a drag-and-drop panel together with its pool, as the panel holds a required reference
// to a pool of exactly that type. The classes are given panel first, then pool, and the two names
// follow the same order. Both names are plain strings, so swapping them would still compile and
// would register each class under the other's name.
template <class TPanel, class TPool>
void RegisterPanel(Engine::ComponentTypes& types, const char* panelName, const char* poolName)
{
    types.Register<TPool>(poolName, [](TPool& pool, const ComponentSettings& s) {
        // The prototype's type comes from the pool's ItemType, so one template serves pools with
        // different slot classes.
        pool.prototype = Component<typename TPool::ItemType>(s, "prototype", required);
        pool.itemsContainer = TransformOf(s, "itemsContainer", required);
    });
    types.Register<TPanel>(panelName, [](TPanel& panel, const ComponentSettings& s) {
        panel.itemContainerPool = Component<TPool>(s, "itemContainerPool", required);
        panel.draggableContainer = TransformOf(s, "draggableContainer", required);
        panel.scrollMaxTime = s.Float("scrollMaxTime", panel.scrollMaxTime);
    });
}

// There is no entry for the button, because TabView takes it from its own object at
// initialization. The frame and the two upgrade markers may be missing. The four title alignments
// are not read here and keep the values the tab already has.
void ReadTabView(TabView& tab, const ComponentSettings& s)
{
    tab.normalBg = TransformOf(s, "normalBg", required);
    tab.selectedBg = TransformOf(s, "selectedBg", required);
    tab.titleText = Label(s, "titleText");
    tab.frame = TransformOf(s, "frame", optional);
    tab.lockIcon = Component<Engine::Image>(s, "lockIcon", required);
    tab.upgradeIcon = Object(s, "upgradeIcon", optional);
    tab.upgrade2Icon = Object(s, "upgrade2Icon", optional);
    tab.normalTitleTextColor = s.ColorValue("normalTitleTextColor", tab.normalTitleTextColor);
    tab.selectedTitleTextColor = s.ColorValue("selectedTitleTextColor", tab.selectedTitleTextColor);
    tab.normalTitleTextSize = s.Float("normalTitleTextSize", tab.normalTitleTextSize);
    tab.selectedTitleTextSize = s.Float("selectedTitleTextSize", tab.selectedTitleTextSize);
}

// The tail and both tabs are required, since the panel's placement works from them. The container
// is optional: without it a refresh skips the alignment and the layout rebuild. The two alignments
// are not read here and stay at the class defaults, left for pets and right for skills.
void ReadTabsPanel(TabsPanel& panel, const ComponentSettings& s)
{
    panel.bg = Component<Engine::RectTransform>(s, "bg", optional);
    panel.bgTail = Component<Engine::RectTransform>(s, "bgTail", required);
    panel.tabsContainer = Component<Engine::LayoutGroup>(s, "tabsContainer", optional);
    panel.petsTabView = Component<TabView>(s, "petsTabView", required);
    panel.skillsTabView = Component<TabView>(s, "skillsTabView", required);
    panel.xPosFactorBgTail = s.Float("xPosFactorBgTail", panel.xPosFactorBgTail);
}

// The row has three content blocks, for progress, for taking the reward and for completion, and
// each has its own title text. All three blocks are required, while the animator, the panel
// button, the reward icons and labels and the take button's caption may be left out. The member
// suffix tells which block a part belongs to.
void ReadDailyTask(DailyTask& row, const ComponentSettings& s)
{
    row.animator = Component<Engine::Animator>(s, "animator", optional);
    row.panelButton = Component<Engine::Button>(s, "panelButton", optional);
    row.inProgressContent = Object(s, "inProgressContent", required);
    row.titleText_InProgress = Label(s, "titleText_InProgress");
    row.rewardLabelText_InProgress = Label(s, "rewardLabelText_InProgress", optional);
    row.rewardIcon_InProgress = Component<Engine::Image>(s, "rewardIcon_InProgress", optional);
    row.rewardCountText_InProgress = Label(s, "rewardCountText_InProgress");
    row.currentCountText_InProgress = Label(s, "currentCountText_InProgress");
    row.requiredCountText_InProgress = Label(s, "requiredCountText_InProgress");
    row.currentCountFiller_InProgress = Component<Engine::Image>(s, "currentCountFiller_InProgress", required);
    row.takeRewardContent = Object(s, "takeRewardContent", required);
    row.titleText_TakeReward = Label(s, "titleText_TakeReward");
    row.rewardLabelText_TakeReward = Label(s, "rewardLabelText_TakeReward", optional);
    row.rewardIcon_TakeReward = Component<Engine::Image>(s, "rewardIcon_TakeReward", optional);
    row.rewardCountText_TakeReward = Label(s, "rewardCountText_TakeReward");
    row.takeButton_TakeReward = Component<Engine::Button>(s, "takeButton_TakeReward", required);
    row.takeButtonText_TakeReward = Label(s, "takeButtonText_TakeReward", optional);
    row.completedContent = Object(s, "completedContent", required);
    row.titleText_Completed = Label(s, "titleText_Completed");
}

// The debug panel with its buttons and toggle is optional, so a row laid out without them still
// loads without a report. The battle button is required, but its caption is not.
void ReadArenaRow(ArenaUserInfoPanel& row, const ComponentSettings& s)
{
    row.highlightImage = Component<Engine::Image>(s, "highlightImage", required);
    row.positionTextContainer = Object(s, "positionTextContainer", required);
    row.positionText = Label(s, "positionText");
    row.avatarImage = Component<Engine::Image>(s, "avatarImage", required);
    row.starsText = Label(s, "starsText");
    row.nicknameText = Label(s, "nicknameText");
    row.pointsText = Label(s, "pointsText");
    row.battleButtonContainer = Object(s, "battleButtonContainer", required);
    row.battleButton = Component<Engine::Button>(s, "battleButton", required);
    row.battleButtonText = Label(s, "battleButtonText", optional);
    row.debugPanel = Object(s, "debugPanel", optional);
    row.debugIncPointsButton = Component<Engine::Button>(s, "debugIncPointsButton", optional);
    row.debugDecPointsButton = Component<Engine::Button>(s, "debugDecPointsButton", optional);
    row.debugWinBattleButton = Component<Engine::Button>(s, "debugWinBattleButton", optional);
    row.debugLoseBattleButton = Component<Engine::Button>(s, "debugLoseBattleButton", optional);
    row.debugDrawBattleButton = Component<Engine::Button>(s, "debugDrawBattleButton", optional);
    row.debugIsMyUserAttackerToggle = Component<Engine::Toggle>(s, "debugIsMyUserAttackerToggle", optional);
}

void ReadStatsPanel(OnyraSkillStatsPanel& panel, const ComponentSettings& s)
{
    // Builds the four member names of one row from a prefix: "strength" reads strengthPanel,
    // strengthTitleText, strengthValue1Text and strengthValue2Text. The braces fill StatRow by
    // position, so this order has to follow the struct's field order; the three labels share a
    // type, and a mix-up among them would still compile. All four parts are required for each row.
    const auto row = [&s](const std::string& name) {
        return OnyraSkillStatsPanel::StatRow{Object(s, name + "Panel", required), Label(s, name + "TitleText"),
                                             Label(s, name + "Value1Text"), Label(s, name + "Value2Text")};
    };
    panel.strength = row("strength");
    panel.healing = row("healing");
    panel.charges = row("charges");
    panel.application = row("application");
    panel.energyPerCharge = row("energyPerCharge");
    panel.concentration = row("concentration");
    // Unlike the rows above, the hint icon and the charge panel may be missing from a layout.
    panel.concentrationHintIcon = Component<Engine::Button>(s, "concentrationHintIcon", optional);
    panel.chargeViewPanel = TransformOf(s, "chargeViewPanel", optional);
}

// Both buttons and their icons are required, as the setting is shown by highlighting one side
// against the other. The setting names begin with capitals like the fields and have to be spelled
// that way. The colors fall back to the white set in the class; the two sprite names are read
// without a fallback.
void ReadSettingRow(UserSettingPanel& row, const ComponentSettings& s)
{
    row.LButton = Component<Engine::Button>(s, "LButton", required);
    row.LButtonIcon = Component<Engine::Image>(s, "LButtonIcon", required);
    row.RButton = Component<Engine::Button>(s, "RButton", required);
    row.RButtonIcon = Component<Engine::Image>(s, "RButtonIcon", required);
    row.Text = Label(s, "Text");
    row.OnBGSpriteName = s.String("OnBGSpriteName");
    row.OffBGSpriteName = s.String("OffBGSpriteName");
    row.OnBGSpriteColor = s.ColorValue("OnBGSpriteColor", row.OnBGSpriteColor);
    row.OffBGSpriteColor = s.ColorValue("OffBGSpriteColor", row.OffBGSpriteColor);
    row.OnIconColor = s.ColorValue("OnIconColor", row.OnIconColor);
    row.OffIconColor = s.ColorValue("OffIconColor", row.OffIconColor);
}

// The default and the fighter content each have a close button of their own, and both contents and
// both buttons are required, whichever of them a given hint will show. The animator and the outer
// content object are optional.
void ReadCommonHint(CommonHint& hint, const ComponentSettings& s)
{
    hint.animator = Component<Engine::Animator>(s, "animator", optional);
    hint.moveDuration = s.Float("moveDuration", hint.moveDuration);
    hint.defaultCloseButton = Component<Engine::Button>(s, "defaultCloseButton", required);
    hint.fighterCloseButton = Component<Engine::Button>(s, "fighterCloseButton", required);
    hint.content = Object(s, "content", optional);
    hint.defaultContent = Object(s, "defaultContent", required);
    hint.nameText_Default = Label(s, "nameText_Default");
    hint.descriptionText_Default = Label(s, "descriptionText_Default");
    hint.fighterContent = Object(s, "fighterContent", required);
    // A table of setting names and target fields, so that the fifteen required labels share one
    // call. It holds pointers because the elements of an initializer_list are const: a Ref stored
    // by value could not be assigned and would not reach the hint. A new label needs one more line
    // here, with the name and the field matching.
    for (const auto& [member, label] : std::initializer_list<std::pair<const char*, Engine::Ref<Engine::Text>*>>{
             {"nameText_Fighter", &hint.nameText_Fighter},
             {"descriptionText_Fighter", &hint.descriptionText_Fighter},
             {"levelValueText_Fighter", &hint.levelValueText_Fighter},
             {"levelShortLabelText_Fighter", &hint.levelShortLabelText_Fighter},
             {"strengthLabelText_Fighter", &hint.strengthLabelText_Fighter},
             {"healthLabelText_Fighter", &hint.healthLabelText_Fighter},
             {"enduranceLabelText_Fighter", &hint.enduranceLabelText_Fighter},
             {"intelligenceLabelText_Fighter", &hint.intelligenceLabelText_Fighter},
             {"manaCapacityLabelText_Fighter", &hint.manaCapacityLabelText_Fighter},
             {"strengthValueText_Fighter", &hint.strengthValueText_Fighter},
             {"healthValueText_Fighter", &hint.healthValueText_Fighter},
             {"enduranceValueText_Fighter", &hint.enduranceValueText_Fighter},
             {"intelligenceValueText_Fighter", &hint.intelligenceValueText_Fighter},
             {"manaCapacityValueText_Fighter", &hint.manaCapacityValueText_Fighter},
             {"statesLabelText", &hint.statesLabelText}})
        *label = Label(s, member);
}

} // namespace

// Has to run before settings that use these type names are turned into components. Longer readers
// are passed as functions and short ones are written in place. A new widget needs an entry here,
// and each name should be used for one class only.
void Register(Engine::ComponentTypes& types)
{
    // Registered without a reader, so no settings are applied to it here.
    types.Register<DraggableItem>("DraggableItem");
    types.Register<Tests::TestItem>(
        "TestItem", [](Tests::TestItem& item, const ComponentSettings& s) { item.text = Label(s, "text"); });
    types.Register<Tests::TestItemContainer>("TestItemContainer",
                                             [](Tests::TestItemContainer& slot, const ComponentSettings& s) {
                                                 slot.itemContainer = TransformOf(s, "itemContainer", required);
                                                 slot.text = Label(s, "text", optional);
                                             });
    RegisterPanel<Tests::TestDragAndDropItemsPanel, Tests::TestItemContainerPool>(types, "TestDragAndDropItemsPanel",
                                                                                  "TestItemContainerPool");
    types.Register<CardItemContainer>("CardItemContainer", [](CardItemContainer& slot, const ComponentSettings& s) {
        slot.itemContainer = TransformOf(s, "itemContainer", required);
        slot.emptyText = Label(s, "emptyText", optional);
    });
    RegisterPanel<CardItemsPanel, CardItemContainerPool>(types, "CardItemsPanel", "CardItemContainerPool");
    types.Register<TabView>("TabView", ReadTabView);
    types.Register<TabsPanel>("TabsPanel", ReadTabsPanel);
    // The icon's sprite is not a setting: it comes from the model at each refresh. Only the two
    // tint colors are read as values, with the class defaults as fallback.
    types.Register<ShopTab>("ShopTab", [](ShopTab& tab, const ComponentSettings& s) {
        tab.button = Component<Engine::Button>(s, "button", required);
        tab.icon = Component<Engine::Image>(s, "icon", required);
        tab.bgImage = Component<Engine::Image>(s, "bgImage", required);
        tab.text = Label(s, "text");
        tab.defaultColor = s.ColorValue("defaultColor", tab.defaultColor);
        tab.activeColor = s.ColorValue("activeColor", tab.activeColor);
    });
    types.Register<DailyTask>("DailyTask", ReadDailyTask);
    types.Register<ArenaUserInfoPanel>("ArenaUserInfoPanel", ReadArenaRow);
    types.Register<ArenaEnemyUserPet>("ArenaEnemyUserPet", [](ArenaEnemyUserPet& pet, const ComponentSettings& s) {
        pet.avatar = Component<Engine::Image>(s, "avatar", required);
        pet.levelText = Label(s, "levelText");
        pet.starsText = Label(s, "starsText");
    });
    types.Register<OnyraSkillStatsPanel>("OnyraSkillStatsPanel", ReadStatsPanel);
    types.Register<UserAvatarView>("UserAvatarView", [](UserAvatarView& view, const ComponentSettings& s) {
        view.button = Component<Engine::Button>(s, "button", required);
        view.icon = Component<Engine::Image>(s, "icon", required);
        view.frame = Object(s, "frame", required);
        view.lockIcon = Component<Engine::Image>(s, "lockIcon", required);
        // The material is kept as a name rather than as a reference, so nothing is reported here
        // if it is empty.
        view.lockedIconMaterial = s.String("lockedIconMaterial");
    });
    types.Register<UserSettingPanel>("UserSettingPanel", ReadSettingRow);
    types.Register<UserItemView>("UserItemView", [](UserItemView& view, const ComponentSettings& s) {
        view.button = Component<Engine::Button>(s, "button", required);
        view.icon = Component<Engine::Image>(s, "icon", required);
        view.countText = Label(s, "countText");
    });
    types.Register<CommonHint>("CommonHint", ReadCommonHint);
    // Only the canvas group is required. The digits image and the loading screen may be absent,
    // and the times and the velocity keep their class defaults when they are not set.
    types.Register<ChangeScreenUI>("ChangeScreenUI", [](ChangeScreenUI& curtain, const ComponentSettings& s) {
        curtain.view = Component<Engine::CanvasGroup>(s, "view", required);
        curtain.displayTime = s.Float("displayTime", curtain.displayTime);
        curtain.hideTime = s.Float("hideTime", curtain.hideTime);
        curtain.digits = Component<Engine::Image>(s, "digits", optional);
        curtain.digitsVelocity = s.Float("digitsVelocity", curtain.digitsVelocity);
        curtain.loadingScreen = Object(s, "loadingScreen", optional);
    });
}

} // namespace Game::Widgets::WidgetTypes
