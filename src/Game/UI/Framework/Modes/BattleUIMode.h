#pragma once

#include "Game/UI/Framework/Modes/AbstractUIModeController.h"

namespace Game::Presentation {
class BattlePerformer;
}

namespace Game {

struct BattleModeActivationArgs {
    // Never null: the mode refuses an activation without one.
    Presentation::BattlePerformer* BattlePerformer = nullptr;
};

// The battle's mode lives with the battle presentation, above this framework, which knows it only by this face;
// the presentation installs it on `UIModeHooks`.
using IBattleUIMode = IUIModeControllerOf<BattleModeActivationArgs>;

} // namespace Game
