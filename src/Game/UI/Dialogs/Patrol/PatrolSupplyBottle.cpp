/*
 * Draws the supply bottle for the side a dialog is on: the picture, the translated caption and the
 * amount. Bind checks the settings of both sides before it stores them, so a later Refresh finds
 * its entry; a Refresh before Bind throws, because the settings are still empty.
 * RefreshBottleValue redraws the number alone.
 */
#include "Game/UI/Dialogs/Patrol/PatrolSupplyBottle.h"

#include <fmt/format.h>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Dialogs {

namespace PatrolApplySupplyDialogTypes {

const TabDependentSettings& GetTabDependentSettings(const std::vector<TabDependentSettings>& settings,
                                                    Widgets::TabsPanel::TabType tab)
{
    const int number = static_cast<int>(tab);
    const TabDependentSettings* found = nullptr;
    // The scan goes on after a match so that a doubled side is caught: with entries Pets, Skills,
    // Pets, a lookup of Pets throws at the third.
    for (const TabDependentSettings& entry : settings) {
        if (entry.tabType != tab) continue;
        if (found)
            throw ArgumentException(fmt::format("{0}: more than one entry of tab {1}", "tabDependentSettings", number));
        found = &entry;
    }
    if (!found) throw ArgumentException(fmt::format("{0}: no entry of tab {1}", "tabDependentSettings", number));
    return *found;
}

} // namespace PatrolApplySupplyDialogTypes

void PatrolSupplyBottle::Bind(Parts value)
{
    // These lookups run for their exceptions alone; a throw leaves the parts bound earlier in
    // place.
    for (TabType tab : {TabType::Pets, TabType::Skills})
        (void)PatrolApplySupplyDialogTypes::GetTabDependentSettings(value.tabDependentSettings, tab);
    parts = std::move(value);
}

void PatrolSupplyBottle::Refresh(TabType tab, int value)
{
    const TabDependentSettings& settings =
        PatrolApplySupplyDialogTypes::GetTabDependentSettings(parts.tabDependentSettings, tab);
    // An empty icon name leaves the picture as it was, while the caption and the amount still
    // change.
    if (!settings.bottleIcon.empty()) bottleRequest.Load(settings.bottleIcon, parts.bootleImage);
    if (Engine::Text* label = parts.labelBootleKind.Get())
        TextLabelExtension::SetTextFixedTranslated(*label, settings.bottleLangKind);
    RefreshBottleValue(value);
}

void PatrolSupplyBottle::RefreshBottleValue(int value)
{
    if (Engine::Text* label = parts.labelBottleValue.Get()) label->SetTextFixed(std::to_string(value), false);
}

} // namespace Game::Dialogs
