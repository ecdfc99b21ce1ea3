/*
 * Shows up to six statistics of a card, hiding the row of any statistic that the model leaves out.
 * InternalRefresh passes the six rows to RefreshStat1 with their translation keys and the shared
 * full-info flag, which decides how the two numbers are written. Initialization also collects the
 * charge views and makes the concentration hint open an information window.
 */
#include "Game/UI/Widgets/Rows/OnyraSkillStatsPanel.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"

namespace Game::Widgets {

using ViewParts::SetActive;
using ViewParts::SetText;

namespace {
// The values must follow the declaration order of StatRow: the three labels have the same type, so
// a swap would still compile.
OnyraSkillStatsPanelTypes::StatRow Remapped(const OnyraSkillStatsPanelTypes::StatRow& row, const Engine::CloneMap& map)
{
    return {map.Remap(row.panel), map.Remap(row.titleText), map.Remap(row.value1Text), map.Remap(row.value2Text)};
}
} // namespace

// An absent statistic hides the panel and returns, leaving the old texts in the hidden labels. In
// full-info mode Value1 goes through the signed format and a Value2 of 12 becomes "(12)".
void OnyraSkillStatsPanel::RefreshStat1(const StatRow& row, const std::optional<StatModel>& stat, const char* titleKey,
                                        bool isFullInfo)
{
    if (Engine::GameObject* panel = row.panel.Get()) panel->SetActive(stat.has_value());
    if (!stat) return;
    SetText(row.titleText, Translator::Singleton().Translate(titleKey), true);
    if (isFullInfo) {
        SetText(row.value1Text, GlobalUIConstants::GetSignedNumber(stat->Value1));
        SetText(row.value2Text, fmt::format("({0})", stat->Value2));
    } else {
        SetText(row.value1Text, std::to_string(stat->Value1));
        // Cleared so that a row last drawn in full-info mode does not keep its second number.
        SetText(row.value2Text, std::string());
    }
}

void OnyraSkillStatsPanel::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // Emptied first, so running this again does not list the same children twice.
    chargeViews.clear();
    if (Engine::Transform* container = chargeViewPanel.Get())
        for (std::size_t i = 0; i < container->ChildCount(); ++i) chargeViews.emplace_back(container->GetChild(i));
    // The listener captures nothing from the panel, so it needs no check that the panel still
    // exists. The texts are translated on the click, not when the button is wired.
    if (Engine::Button* hint = concentrationHintIcon.Get())
        wiring.Add(hint->AddListener([] {
            const Translator& translator = Translator::Singleton();
            GameServer::Singleton().SimpleInfoWindow().Display(
                translator.Translate("alert_onyra_card_concentration_title"),
                translator.Translate("alert_onyra_card_concentration_message"), false);
        }));
}

void OnyraSkillStatsPanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    // The strength row is titled with the key "damage". The six rows are refreshed every time, so
    // one that the new model lacks is hidden.
    RefreshStat1(strength, model.Strength, "damage", model.IsFullInfo);
    RefreshStat1(healing, model.Healing, "healing", model.IsFullInfo);
    RefreshStat1(application, model.Application, "application", model.IsFullInfo);
    RefreshStat1(energyPerCharge, model.EnergyPerCharge, "energy_per_charge", model.IsFullInfo);
    RefreshStat1(concentration, model.Concentration, "concentration", model.IsFullInfo);
    RefreshStat1(charges, model.Charges, "charges", model.IsFullInfo);
}

Engine::Component* OnyraSkillStatsPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<OnyraSkillStatsPanel>();
    copy->strength = strength;
    copy->healing = healing;
    copy->charges = charges;
    copy->application = application;
    copy->energyPerCharge = energyPerCharge;
    copy->concentration = concentration;
    copy->concentrationHintIcon = concentrationHintIcon;
    copy->chargeViewPanel = chargeViewPanel;
    return copy;
}

// Must cover the same fields as CopyTo; a row left out would make the copy write into the source's
// labels.
void OnyraSkillStatsPanel::RemapReferences(const Engine::CloneMap& map)
{
    strength = Remapped(strength, map);
    healing = Remapped(healing, map);
    charges = Remapped(charges, map);
    application = Remapped(application, map);
    energyPerCharge = Remapped(energyPerCharge, map);
    concentration = Remapped(concentration, map);
    concentrationHintIcon = map.Remap(concentrationHintIcon);
    chargeViewPanel = map.Remap(chargeViewPanel);
}

} // namespace Game::Widgets
