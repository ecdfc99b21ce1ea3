#pragma once

#include "Game/UIBase/SimpleInfoWindow/SimpleInfoWindow.h"
#include "Game/UI/Widgets/Tabs/Tabs.h"

namespace Game {
class Logger;
}

namespace Game::Dialogs {

// The message of a bottle too empty to heal or charge, shared by the dialogs that pour bottles into cards: the
// pets' side asks for elixir, the special cards' side for energy; another side is logged and gets the general
// message without an icon. The "buy" button runs `buy`.
class NotEnoughFillerAlert {
public:
    static void Show(SimpleInfoWindow& window, Widgets::TabsPanel::TabType tab, const Logger& logger,
                     SimpleInfoWindow::Callback buy);
};

} // namespace Game::Dialogs
