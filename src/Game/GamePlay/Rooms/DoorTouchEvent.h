#pragma once

#include "Engine/Math/Vector3.h"
#include "Game/Common/Direction.h"

namespace Game::Rooms {

// A touched door: its side and the world point in front of it, where the avatar walks to leave through it.
struct DoorTouchEvent {
    DoorTouchEvent(Game::Direction direction, Engine::Vector3 position) : Direction(direction), Position(position) {}

    Game::Direction Direction;
    Engine::Vector3 Position;
};

} // namespace Game::Rooms
