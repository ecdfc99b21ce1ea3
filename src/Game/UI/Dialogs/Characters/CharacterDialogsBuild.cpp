/*
 * Builds the object trees of three card dialogs in code and hands the created elements to each
 * dialog through its parts. Every builder starts from DialogObject, which makes an inactive root
 * with a dimmed background and a centred panel, then places the elements on that panel in top-left
 * coordinates. The small helpers make labels, buttons, progress bars and stat tables, so the
 * dialogs share one look. The singleton component is added to the root last, when the parts are
 * filled. Nothing here activates a root, so the dialogs stay hidden after building.
 */
#include "Game/UI/Dialogs/Characters/CharacterDialogsBuild.h"

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Dialogs/Characters/AbilityInfoDialog.h"
#include "Game/UI/Dialogs/Characters/CharacterStatsInfoDialog.h"
#include "Game/UI/Dialogs/Characters/SkillDialogScript.h"
#include "Game/UI/Elements/Images/ExImage.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::Dialogs::CharacterDialogsBuild {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Place;
using H = Engine::HorizontalTextAlignment;
using V = Engine::VerticalTextAlignment;

// The last two digits are the alpha: F0 is 240 of 255, so the panel lets a little of the
// background through. The colours without them are opaque.
constexpr const char* panelColor = "#263238F0";
constexpr const char* titleColor = "#FFE082";
constexpr const char* textColor = "#ECEFF1";
constexpr const char* dimColor = "#90A4AE";

// A box at the top-left corner offset (x, y down) of its parent.
Place At(float x, float y, float width, float height)
{
    // Anchors and pivot all sit at the parent's top-left corner, and y is negated because the axis
    // points up. At(40, 250, 820, 230) therefore puts the box's corner 40 to the right and 250
    // below the parent's corner.
    return {{0, 1}, {0, 1}, {0, 1}, {x, -y}, {width, height}};
}

Engine::Ref<Engine::Text> Text(Engine::GameObject& parent, const char* name, const Place& place, float size,
                               const char* color = textColor, H horizontal = H::Left, V vertical = V::Middle)
{
    return UiBuild::Label(Child(parent, name, place), size, color, horizontal, vertical);
}

// The face image takes the taps and is also the graphic the button tints. A label is always
// created, but the caller receives it only by passing a pointer; the close buttons leave it out.
Engine::Button& Button(Engine::GameObject& parent, const char* name, const Place& place, const char* color,
                       Engine::Ref<Engine::Text>* label = nullptr)
{
    Engine::GameObject& object = Child(parent, name, place);
    Engine::Image& face = Fill(object, color, true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    auto text = UiBuild::Label(Child(object, "Text"), 36, "#FFFFFF");
    if (label) *label = text;
    return *button;
}

Engine::GameObject& DialogObject(Engine::GameObject& parent, const char* name, float width, float height)
{
    Engine::GameObject& root = Child(parent, name);
    // Switched off before any component is added, so the builders can fill in the parts while the
    // dialog is inactive.
    root.SetActive(false);
    // The dimmed screen behind the dialog takes the taps that miss it.
    Fill(root, "#00000080", true);
    Engine::GameObject& panel = Child(root, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {width, height}});
    // The panel takes taps as well, so one that lands between its elements does not reach the
    // dimmed screen behind it.
    Fill(panel, panelColor, true);
    return root;
}

// Finds the panel by the name DialogObject gave it, so the two names must change together. It is
// meant only for roots made there, as the search result is used without a test.
Engine::GameObject& PanelOf(Engine::GameObject& root)
{
    return root.GetTransform().Find("Panel")->GetGameObject();
}

Engine::Ref<Elements::SimpleProgressbarView> Bar(Engine::GameObject& parent, const Place& place)
{
    Engine::GameObject& object = Child(parent, "Progressbar", place);
    Fill(object, "#37474F");
    // Anchored along the parent's left edge over its full height, with the pivot on that edge. It
    // starts with no width, and a width given to it grows to the right.
    Engine::GameObject& filler = Child(object, "Filler", {{0, 0}, {0, 1}, {0, 0.5f}, {}, {}});
    auto* bar = object.AddComponent<Elements::SimpleProgressbarView>();
    auto& parts = bar->GetParts();
    // An image that can take its sprite by name, as the bar expects of its filler.
    auto* fill = filler.AddComponent<Elements::ExImage>();
    fill->SetColor(*Engine::Color::FromHex("#66BB6A"));
    // The filler is only a picture and should not catch taps.
    fill->SetRaycastTarget(false);
    parts.filler = Engine::Ref<Engine::Image>(fill);
    // Set together with the label below, so the bar knows it has a text to write.
    parts.hasText = true;
    parts.text = UiBuild::Label(Child(object, "Text"), 28, "#FFFFFF");
    return bar;
}

// Makes a column of six rows, each with a title and two values, and stores them in the panel's
// fields. At 40 per row the full table is 240 high, which is the height both callers pass.
Engine::Ref<Widgets::OnyraSkillStatsPanel> Stats(Engine::GameObject& parent, const char* name, const Place& place)
{
    Engine::GameObject& object = Child(parent, name, place);
    // Kept inactive until all rows are in place, then activated at the end; whether it is really
    // seen still depends on the dialog's root.
    object.SetActive(false);
    // The rows a card has stack from the top; a hidden row leaves no gap.
    auto* column = object.AddComponent<Engine::VerticalLayout>();
    // Without this the visible rows would be stretched over the whole height. With three rows
    // shown they fill the top 120 of 240 and the rest stays empty.
    column->SetChildForceExpandHeight(false);
    column->SetChildAlignment(Engine::LayoutAlignment::UpperLeft);
    auto* panel = object.AddComponent<Widgets::OnyraSkillStatsPanel>();
    // Fields and names are matched by index, so both lists need the same order, and a new row also
    // needs the loop's limit raised.
    Widgets::OnyraSkillStatsPanel::StatRow* rows[] = {&panel->strength,      &panel->healing,
                                                      &panel->application,   &panel->energyPerCharge,
                                                      &panel->concentration, &panel->charges};
    const char* names[] = {"Strength", "Healing", "Application", "EnergyPerCharge", "Concentration", "Charges"};
    for (int i = 0; i < 6; ++i) {
        Engine::GameObject& row = Child(object, names[i], At(0, 40.0f * static_cast<float>(i), place.size.x, 40));
        // The layout sets the row's place, so the height has to be stated here; it matches the 40
        // used for the position above.
        row.AddComponent<Engine::LayoutElement>()->SetPreferredHeight(40);
        *rows[i] = {Engine::Ref<Engine::GameObject>(&row), Text(row, "Title", At(0, 0, 250, 40), 26, dimColor),
                    Text(row, "Value1", At(250, 0, 90, 40), 26, "#A5D6A7", H::Right),
                    Text(row, "Value2", At(350, 0, 100, 40), 26, dimColor)};
    }
    object.SetActive(true);
    return panel;
}

} // namespace

// The returned reference is to a component on the new root, which lives in the parent's tree, so
// the caller does not own it.
AbilityInfoDialog& BuildAbilityInfoDialog(Engine::GameObject& parent)
{
    Engine::GameObject& root = DialogObject(parent, "AbilityInfoDialog", 900, 1180);
    Engine::GameObject& panel = PanelOf(root);
    auto* dialog = root.AddComponent<AbilityInfoDialog>();
    // A reference to the dialog's own parts: each assignment below goes straight into the dialog.
    auto& parts = dialog->GetParts();
    Engine::GameObject& icon = Child(panel, "Icon", At(40, 40, 180, 180));
    parts.icon = Engine::Ref<Engine::Image>(&Fill(icon, "#455A64"));
    parts.nameText = Text(panel, "Name", At(250, 40, 600, 70), 46, titleColor);
    parts.levelTitleText = Text(panel, "LevelTitle", At(250, 120, 200, 50), 32, dimColor);
    parts.levelText = Text(panel, "Level", At(450, 120, 120, 50), 32);
    parts.progressbar = Bar(panel, At(250, 180, 600, 40));
    parts.descriptionText = Text(panel, "Description", At(40, 250, 820, 230), 30, textColor, H::Left, V::Top);
    parts.nowTitleText = Text(panel, "NowTitle", At(40, 490, 820, 44), 30, dimColor);
    parts.characteristicsText = Text(panel, "Characteristics", At(40, 536, 820, 120), 28, textColor, H::Left, V::Top);
    parts.whatsNewTitleText = Text(panel, "WhatsNewTitle", At(40, 670, 820, 44), 30, dimColor);
    parts.whatsNewText = Text(panel, "WhatsNew", At(40, 716, 820, 150), 28, textColor, H::Left, V::Top);
    // Groups the cost, the gradient and the button so that one object can hide them all. Their
    // positions count from this area: the button at (210, 80) lies at (250, 960) on the panel.
    Engine::GameObject& area = Child(panel, "UpgradeArea", At(40, 880, 820, 160));
    parts.upgradeArea = Engine::Ref<Engine::GameObject>(&area);
    parts.upgradeCostTitleText = Text(area, "CostTitle", At(0, 0, 400, 50), 30, dimColor);
    parts.upgradeCostText = Text(area, "Cost", At(400, 0, 200, 50), 32, titleColor);
    Engine::GameObject& gradient = Child(area, "Gradient", At(0, 60, 820, 6));
    parts.upgradeOkGradientImage = Engine::Ref<Engine::Image>(&Fill(gradient, "#FFD54F"));
    Engine::Button& upgrade = Button(area, "UpgradeButton", At(210, 80, 400, 80), "#2E7D32", &parts.upgradeButtonText);
    parts.upgradeButton = &upgrade;
    // This is the face image that Button added to the same object, fetched again because the
    // helper returns only the button.
    parts.upgradeButtonImage = Engine::Ref<Engine::Image>(upgrade.GetGameObject().GetComponent<Engine::Image>());
    // Created after the name, whose box reaches 850 while the button starts at 780, so the button
    // draws on top and gets the tap.
    parts.closeButton = &Button(panel, "CloseButton", At(780, 20, 100, 80), "#8C3D3D");
    root.AddComponent<AbilityInfoDialogSingleton>();
    return *dialog;
}

SkillDialogScript& BuildSkillDialog(Engine::GameObject& parent)
{
    Engine::GameObject& root = DialogObject(parent, "SkillDialog", 940, 1500);
    Engine::GameObject& panel = PanelOf(root);
    auto* dialog = root.AddComponent<SkillDialogScript>();
    auto& parts = dialog->GetParts();
    Engine::GameObject& decoration = Child(panel, "BackgroundDecoration", At(0, 0, 940, 300));
    Fill(decoration, "#4527A080");
    parts.backgroundDecoration = Engine::Ref<Engine::GameObject>(&decoration);
    parts.titleText = Text(panel, "Title", At(40, 30, 860, 70), 48, titleColor, H::Center);
    Engine::GameObject& levelPanel = Child(panel, "LevelPanel", At(370, 100, 200, 50));
    parts.levelPanel = Engine::Ref<Engine::GameObject>(&levelPanel);
    // This caption is fixed, so its label is not kept in the parts; only the number beside it is.
    Text(levelPanel, "Title", At(0, 0, 120, 50), 30, dimColor)->SetText("LV");
    parts.levelText = Text(levelPanel, "Level", At(120, 0, 80, 50), 32);

    // Centred on the panel: (940 - 280) / 2 = 330. The card has its own parts for avatar, level
    // and progress, and the dialog keeps the card as a whole.
    Engine::GameObject& cardObject = Child(panel, "Card", At(330, 170, 280, 380));
    Fill(cardObject, "#37474F");
    auto* card = cardObject.AddComponent<Elements::SkillCardScript>();
    auto& cardParts = card->GetParts();
    Engine::GameObject& avatar = Child(cardObject, "Avatar", At(20, 20, 240, 240));
    cardParts.avatar = Engine::Ref<Engine::Image>(&Fill(avatar, "#546E7A"));
    cardParts.levelText = Text(cardObject, "Level", At(20, 270, 240, 40), 28, textColor, H::Center);
    cardParts.progressPanel = Bar(cardObject, At(20, 320, 240, 40));
    parts.card = card;
    // Added after the avatar so that it draws above it, with both centred at (140, 140) in the
    // card. It is a child of the card but belongs to the dialog's parts.
    Engine::GameObject& lockedIcon = Child(cardObject, "LockedIcon", At(100, 100, 80, 80));
    Fill(lockedIcon, "#B0BEC5");
    parts.lockedIcon = Engine::Ref<Engine::GameObject>(&lockedIcon);

    parts.leftArrow = &Button(panel, "LeftArrow", At(120, 310, 120, 120), "#546E7A");
    parts.rightArrow = &Button(panel, "RightArrow", At(700, 310, 120, 120), "#546E7A");
    parts.descriptionTitleText = Text(panel, "Description", At(40, 580, 860, 180), 30, textColor, H::Left, V::Top);
    // The current and next tables stand side by side, from 40 to 480 and from 500 to 940, with
    // equal rows so the values can be compared line by line.
    parts.curStatsPanel = Stats(panel, "CurStats", At(40, 770, 440, 240));
    parts.nextStatsPanel = Stats(panel, "NextStats", At(500, 770, 440, 240));

    Engine::GameObject& next = Child(panel, "NextLevelContent", At(40, 1020, 860, 200));
    parts.nextLevelContent = Engine::Ref<Engine::GameObject>(&next);
    parts.nextLevelTitleText = Text(next, "Title", At(0, 0, 860, 44), 30, dimColor);
    parts.nextLevelDescriptionText = Text(next, "Description", At(0, 48, 860, 150), 28, textColor, H::Left, V::Top);
    // Takes exactly the same box as NextLevelContent, so the two would overlap if shown together.
    // Both are left active here, and the choice is made through the parts.
    Engine::GameObject& locked = Child(panel, "LockedContent", At(40, 1020, 860, 200));
    parts.lockedContent = Engine::Ref<Engine::GameObject>(&locked);
    parts.lockedDescriptionText = Text(locked, "Description", At(0, 0, 860, 200), 30, textColor, H::Left, V::Top);

    Engine::Button& upgrade =
        Button(panel, "UpgradeButton", At(270, 1250, 400, 100), "#2E7D32", &parts.upgradeButtonText);
    parts.upgradeButton = &upgrade;
    parts.upgradeButtonImage = Engine::Ref<Engine::Image>(upgrade.GetGameObject().GetComponent<Engine::Image>());
    // The price lies on the panel itself, 20 below the button's lower edge at 1350, so hiding the
    // button does not hide it.
    Engine::GameObject& priceIcon = Child(panel, "PriceIcon", At(360, 1370, 50, 50));
    parts.priceIcon = Engine::Ref<Engine::Image>(&Fill(priceIcon, "#FFD54F"));
    parts.priceText = Text(panel, "Price", At(420, 1370, 200, 50), 32);
    // Added last because the title's box reaches 900 and the button starts at 820; it must lie on
    // top to take the tap.
    parts.closeButton = &Button(panel, "CloseButton", At(820, 20, 100, 80), "#8C3D3D");
    root.AddComponent<SkillDialogScriptSingleton>();
    return *dialog;
}

CharacterStatsInfoDialog& BuildCharacterStatsInfoDialog(Engine::GameObject& parent)
{
    Engine::GameObject& root = DialogObject(parent, "CharacterStatsInfoDialog", 880, 1100);
    Engine::GameObject& panel = PanelOf(root);
    auto* dialog = root.AddComponent<CharacterStatsInfoDialog>();
    auto& parts = dialog->GetParts();
    Engine::GameObject& avatar = Child(panel, "Avatar", At(40, 40, 180, 180));
    parts.avatar = Engine::Ref<Engine::Image>(&Fill(avatar, "#455A64"));
    parts.nameText = Text(panel, "Name", At(250, 40, 580, 60), 44, titleColor);
    parts.modeTitleText = Text(panel, "ModeTitle", At(250, 105, 580, 44), 30, dimColor);
    parts.levelTitleText = Text(panel, "LevelTitle", At(250, 150, 200, 44), 30, dimColor);
    parts.levelValueText = Text(panel, "LevelValue", At(450, 150, 100, 44), 32);
    parts.progressbar = Bar(panel, At(250, 200, 580, 36));
    parts.descriptionText = Text(panel, "Description", At(40, 260, 800, 120), 28, textColor, H::Left, V::Top);
    parts.nextTitleText = Text(panel, "NextTitle", At(40, 390, 800, 44), 30, dimColor);
    // Labels and names are matched by index, like the rows in Stats, and the loop's limit has to
    // equal their count.
    Engine::Ref<Engine::Text>* rows[] = {&parts.nextHealthText, &parts.nextStrengthText, &parts.nextEnduranceText,
                                         &parts.nextIntelligenceText, &parts.nextLuckText};
    const char* names[] = {"Health", "Strength", "Endurance", "Intelligence", "Luck"};
    for (int i = 0; i < 5; ++i)
        *rows[i] = Text(panel, names[i], At(60, 440.0f + 46.0f * static_cast<float>(i), 760, 44), 30);
    // One object to hide the whole upgrade block; the positions of its children count from its
    // corner, so the button at (200, 110) lies at (240, 810) on the panel.
    Engine::GameObject& upgradePanel = Child(panel, "UpgradePanel", At(40, 700, 800, 260));
    parts.upgradePanel = Engine::Ref<Engine::GameObject>(&upgradePanel);
    Engine::GameObject& gradient = Child(upgradePanel, "Gradient", At(0, 0, 800, 6));
    parts.upgradeGradientImage = Engine::Ref<Engine::Image>(&Fill(gradient, "#FFD54F"));
    parts.upgradeTitleText = Text(upgradePanel, "Title", At(0, 20, 400, 50), 30, dimColor);
    Engine::GameObject& costIcon = Child(upgradePanel, "CostIcon", At(400, 25, 40, 40));
    parts.costIcon = Engine::Ref<Engine::Image>(&Fill(costIcon, "#FFD54F"));
    parts.costText = Text(upgradePanel, "Cost", At(450, 20, 300, 50), 32, titleColor);
    Engine::Button& upgrade =
        Button(upgradePanel, "UpgradeButton", At(200, 110, 400, 90), "#2E7D32", &parts.upgradeButtonText);
    parts.upgradeButton = &upgrade;
    parts.upgradeButtonImage = Engine::Ref<Engine::Image>(upgrade.GetGameObject().GetComponent<Engine::Image>());
    parts.closeButton = &Button(panel, "CloseButton", At(760, 20, 100, 80), "#8C3D3D");
    root.AddComponent<CharacterStatsInfoDialogSingleton>();
    return *dialog;
}

// All three go under the same parent in this order, so a later dialog draws over an earlier one if
// both are shown. The returned references are not needed, as each dialog has its singleton
// component.
void BuildAll(Engine::GameObject& parent)
{
    BuildAbilityInfoDialog(parent);
    BuildSkillDialog(parent);
    BuildCharacterStatsInfoDialog(parent);
}

} // namespace Game::Dialogs::CharacterDialogsBuild
