/*
 * Builds, fills and clones a hint window that shows a card's name, level, description and stats.
 * Build makes the widgets and leaves the window hidden. RefreshCustom takes the kind from its
 * arguments, has CreateStats turn the skill dialog's model and the user's skill into optional
 * values, and lets ShowRow write a row or hide it when its value is empty. CopyTo and
 * RemapReferences carry the widget references over to a clone, so a reference added to the class
 * needs a line in both.
 */
#include "Game/UI/Dialogs/Characters/OnyraSkillHint.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/LayoutGroup.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Dialogs/Characters/SkillDialogScript.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UIBase/ColorsBank/ColorsBankManager.h"

namespace Game::Dialogs {

namespace {

// Without a value the panel goes inactive and the old number stays in the text, unseen. Null
// references are skipped one by one, and an empty title key leaves the title's text alone.
void ShowRow(const OnyraSkillHint::StatRow& row, const std::optional<int>& value)
{
    if (auto* title = row.titleText.Get(); title && !row.titleKey.empty())
        TextLabelExtension::SetTextFixedTranslated(*title, row.titleKey);
    if (auto* panel = row.panel.Get()) panel->SetActive(value.has_value());
    if (auto* text = row.valueText.Get(); text && value) text->SetTextFixed(std::to_string(*value));
}

// Passes an absent stat on as nullopt rather than 0, because ShowRow hides a row without a value
// but would display a zero.
std::optional<int> Value1(const std::optional<Widgets::OnyraSkillStatsPanelTypes::StatModel>& row)
{
    if (!row) return std::nullopt;
    return row->Value1;
}

} // namespace

OnyraSkillHint::StatsModel OnyraSkillHint::CreateStats(const std::string& kind)
{
    const auto model = SkillDialogScript::CreateModel(kind);
    const auto& now = model->CurStatsPanel;
    StatsModel stats;
    stats.Strength = Value1(now.Strength);
    stats.Healing = Value1(now.Healing);
    stats.Application = Value1(now.Application);
    stats.EnergyPerCharge = Value1(now.EnergyPerCharge);
    stats.Concentration = Value1(now.Concentration);
    // The charges come from the user's own skill, not from the model. With no user or no such
    // skill the pair is 0 and 0, so the row reads "0/0" instead of vanishing.
    Game::User* user = UserHolder::User();
    const std::shared_ptr<Skill> skill = user ? user->GetSkill(kind) : nullptr;
    if (skill) {
        // The zero test guards the division. A part-filled charge is dropped: 250 energy at 100
        // per charge gives 2.
        const int perCharge = skill->EnergyInCharge();
        stats.Charges = std::pair(perCharge == 0 ? 0 : skill->ExtrapolatedEnergy() / perCharge, skill->MaxCharges());
    } else {
        stats.Charges = std::pair(0, 0);
    }
    return stats;
}

void OnyraSkillHint::RefreshCustom(const CustomArgs& customArgs)
{
    const auto model = SkillDialogScript::CreateModel(customArgs.Kind);
    if (auto* text = nameText.Get()) TextLabelExtension::SetTextFixedTranslated(*text, model->SkillKind);
    if (auto* text = levelText.Get()) text->SetTextFixed(std::to_string(model->Level()));
    if (auto* text = descText.Get())
        text->SetTextFixed(ColorsBankManager::TryUseOverriddenColorsForText(EntityKind, model->Description()));
    const StatsModel stats = CreateStats(customArgs.Kind);
    ShowRow(strength, stats.Strength);
    ShowRow(healing, stats.Healing);
    ShowRow(application, stats.Application);
    ShowRow(energyPerCharge, stats.EnergyPerCharge);
    ShowRow(concentration, stats.Concentration);
    // This call is for the title alone. Its empty value also hides the panel, which is the same
    // object as chargesPanel, and the next line turns it on again; in the other order the row
    // would stay hidden.
    ShowRow(chargesTitle, std::nullopt);
    if (auto* panel = chargesPanel.Get()) panel->SetActive(stats.Charges.has_value());
    if (stats.Charges) {
        if (auto* text = chargesValue1Text.Get()) text->SetTextFixed(std::to_string(stats.Charges->first));
        if (auto* text = chargesValue2Text.Get()) text->SetTextFixed(fmt::format("/{0}", stats.Charges->second));
    }
}

OnyraSkillHint& OnyraSkillHint::Build(ItemHintsContainer& container)
{
    using UiBuild::Child;
    const ItemHintFrame frame = BuildItemHintFrame(container.GetGameObject(), "OnyraSkillHint", 620);
    auto* column = frame.texts->AddComponent<Engine::VerticalLayout>();
    column->SetPadding({24, 24, 20, 20});
    column->SetSpacing(6);
    column->SetChildForceExpandHeight(false);
    auto* hint = frame.root->AddComponent<OnyraSkillHint>();
    hint->nameText = UiBuild::Label(Child(*frame.texts, "Name"), 36, "#FFE082");
    hint->levelText = UiBuild::Label(Child(*frame.texts, "Level"), 28, "#B0BEC5");
    hint->descText =
        UiBuild::Label(Child(*frame.texts, "Description"), 28, "#ECEFF1", Engine::HorizontalTextAlignment::Left);
    // The title takes the left 60% of the row and the value the other 40%. The title's text is
    // left to ShowRow, which finds the key in the returned row.
    auto row = [&frame](const char* name, const char* titleKey) {
        Engine::GameObject& panel = Child(*frame.texts, name);
        auto title = UiBuild::Label(Child(panel, "Title", {{0, 0}, {0.6f, 1}, {0, 0.5f}, {}, {}}), 28, "#90A4AE",
                                    Engine::HorizontalTextAlignment::Left);
        auto value = UiBuild::Label(Child(panel, "Value", {{0.6f, 0}, {1, 1}, {0, 0.5f}, {}, {}}), 28, "#A5D6A7",
                                    Engine::HorizontalTextAlignment::Left);
        return StatRow{Engine::Ref<Engine::GameObject>(&panel), value, title, titleKey};
    };
    hint->strength = row("Strength", "damage");
    hint->healing = row("Healing", "healing");
    hint->application = row("Application", "application");
    hint->energyPerCharge = row("EnergyPerCharge", "energy_per_charge");
    hint->concentration = row("Concentration", "concentration");
    // This row has two values. "Max" begins at 80% of the width, inside the value's rectangle that
    // begins at 60%, and left alignment keeps a short "2" apart from "/5".
    const StatRow charges = row("Charges", "charges");
    hint->chargesTitle = charges;
    hint->chargesPanel = charges.panel;
    hint->chargesValue1Text = charges.valueText;
    hint->chargesValue2Text = UiBuild::Label(Child(*charges.panel, "Max", {{0.8f, 0}, {1, 1}, {0, 0.5f}, {}, {}}), 28,
                                             "#90A4AE", Engine::HorizontalTextAlignment::Left);
    hint->BindParts(frame.parts);
    frame.root->SetActive(false);
    container.SetOnyraSkillHint(hint);
    return *hint;
}

// The charges panel is held twice, in chargesPanel and in chargesTitle. Both must be mapped, or
// RefreshCustom would hide one object and show another. The title keys are plain text and need no
// mapping.
void OnyraSkillHint::RemapReferences(const Engine::CloneMap& map)
{
    AbstractItemHintBase::RemapReferences(map);
    nameText = map.Remap(nameText);
    levelText = map.Remap(levelText);
    descText = map.Remap(descText);
    for (StatRow* row : {&strength, &healing, &application, &energyPerCharge, &concentration}) {
        row->panel = map.Remap(row->panel);
        row->valueText = map.Remap(row->valueText);
        row->titleText = map.Remap(row->titleText);
    }
    chargesTitle.panel = map.Remap(chargesTitle.panel);
    chargesTitle.valueText = map.Remap(chargesTitle.valueText);
    chargesTitle.titleText = map.Remap(chargesTitle.titleText);
    chargesPanel = map.Remap(chargesPanel);
    chargesValue1Text = map.Remap(chargesValue1Text);
    chargesValue2Text = map.Remap(chargesValue2Text);
}

Engine::Component* OnyraSkillHint::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<OnyraSkillHint>();
    CopyBaseTo(*copy);
    copy->nameText = nameText;
    copy->levelText = levelText;
    copy->descText = descText;
    copy->strength = strength;
    copy->healing = healing;
    copy->application = application;
    copy->energyPerCharge = energyPerCharge;
    copy->concentration = concentration;
    copy->chargesTitle = chargesTitle;
    copy->chargesPanel = chargesPanel;
    copy->chargesValue1Text = chargesValue1Text;
    copy->chargesValue2Text = chargesValue2Text;
    return copy;
}

} // namespace Game::Dialogs
