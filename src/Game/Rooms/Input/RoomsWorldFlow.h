#pragma once

#include <memory>

#include "Game/GamePlay/Rooms/RoomsController.h"

namespace Game::Rooms {

// The rooms controller of the running game. Whether a patrol or the arena is being played is what the travel from
// the global map wrote into the world flow's flags (`GlobalParams`): without them the controller took every patrol
// room for a room of the quests, so a patrol's rooms stood empty of enemies and chests and its lessons never came.
class RoomsWorldFlow {
public:
    static RoomsController::WorldFlow Flow();
    // Makes the controller over `Flow()` and puts it behind `GameControllers::Rooms()`.
    static std::shared_ptr<RoomsController> Install();
};

} // namespace Game::Rooms
