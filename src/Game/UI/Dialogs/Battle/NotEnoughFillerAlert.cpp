/*
 * Picks title, message and icon by the current tab, then shows them in the given window with a
 * "buy" button.
 */
#include "Game/UI/Dialogs/Battle/NotEnoughFillerAlert.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "Game/Global/Translator.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

void NotEnoughFillerAlert::Show(SimpleInfoWindow& window, Widgets::TabsPanel::TabType tab, const Logger& logger,
                                SimpleInfoWindow::Callback buy)
{
    // Preset to the general texts, so the default branch only has to log and can fall through to
    // the display. A new tab type needs both keys replaced together.
    std::string title = "alert_no_resources_title";
    std::string message = "alert_no_resources_message";
    // Stays empty for an unexpected tab and is passed on like that.
    std::optional<SimpleInfoWindow::IconType> icon;
    switch (tab) {
    case Widgets::TabsPanel::TabType::Pets:
        title = "alert_no_elixir_title", message = "alert_no_elixir_message";
        icon = SimpleInfoWindow::IconType::Elixir;
        break;
    case Widgets::TabsPanel::TabType::Skills:
        title = "alert_no_energy_title", message = "alert_no_energy_message";
        icon = SimpleInfoWindow::IconType::Energy;
        break;
    default:
        logger.LogError(fmt::format("unexpected {0}={1}", "CurTabType", static_cast<int>(tab)));
    }
    // Translation waits until the keys are final, so one Display call serves every branch.
    const Translator& translator = Translator::Singleton();
    window.Display(translator.Translate(title), translator.Translate(message), false, translator.Translate("buy"),
                   std::move(buy), {}, {}, {}, std::make_shared<const SimpleInfoWindow::DefaultArgs>(icon));
}

} // namespace Game::Dialogs
