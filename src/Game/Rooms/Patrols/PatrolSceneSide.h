#pragma once

#include <memory>

namespace Game::Patrol {
class PatrolController;
}

namespace Game::Rooms {

// The running game's side of the patrol: the room the room map shows, that room's supply chests, the global
// map's patrol labels and the way back to the global map, given to the patrol controller.
class PatrolSceneSide {
public:
    // Makes the patrol controller with the game's scene side and puts it behind `GameControllers::Patrols()`.
    static std::shared_ptr<Patrol::PatrolController> Install();
};

} // namespace Game::Rooms
