#pragma once

#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/Tasks/Task.h"
#include "Game/Common/Hexes/Position.h"

namespace Game::Rooms::Views {

// The player's character on the room map, as a room view sends it to what the player touched.
class IRoomAvatar {
public:
    virtual ~IRoomAvatar() = default;
    // True once the walk has arrived; false when it was stopped or replaced by another.
    virtual Engine::Task<bool> WalkTo(Position hex) = 0;
    virtual void LookTo(Engine::Vector3 worldPoint, bool force) = 0;
    virtual void PlayAnimation(const std::string& name, bool force) = 0;
};

} // namespace Game::Rooms::Views
