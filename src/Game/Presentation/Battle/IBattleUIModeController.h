#pragma once

#include <string>

#include "Engine/Reactive/ReactiveProperty.h"

namespace Game::Presentation {

class BossPanel;

// What the battle performer asks of the battle's UI mode while a battle is shown: the overlay's boss panel.
class IBattleUIModeController {
public:
    virtual ~IBattleUIModeController() = default;

    // Fills and shows the boss panel; the answer is the panel (owned by the overlay) that takes the boss's state
    // icons, or null when the overlay has none.
    virtual BossPanel* InitAndDisplayBossPanel(const std::string& kind, int level,
                                               const Engine::ReactiveProperty<int>& health, int maxHealth,
                                               const Engine::ReactiveProperty<int>& endurance, int maxEndurance) = 0;
    virtual void ClearAndHideBossPanel() = 0;
};

} // namespace Game::Presentation
