#pragma once

namespace Engine {
class GameObject;
}

namespace Game::BattleTools {

class BattleDebugPanel;

// The two debug panels of the standalone battle laid out in code on a screen canvas: the battle's row of
// buttons along the top, the manual-step row under it, the fighter's panel along the bottom; both hidden.
class DebugPanelsBuild {
public:
    static BattleDebugPanel& Build(Engine::GameObject& canvas);
};

} // namespace Game::BattleTools
