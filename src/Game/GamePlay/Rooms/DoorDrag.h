#pragma once

#include <optional>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Game/Common/Direction.h"

namespace Game::Rooms {

// The axis a drag of the room map moves the camera along, fixed by its first delta.
enum class ScrollMap : int { None = 0, Vertical = 1, Horizontal = 2 };

// A drag of the room map towards a door: the camera pivot moves along one axis within the room's limits, and a
// drag held near a limit for long enough goes through the door on that side. Positions are those of the camera
// pivot and of the current room (the room's `PositionForRoom`); times are seconds of play.
class DoorDrag {
public:
    struct Settings {
        float swipeK = 0.01f;
        float minX = -3.5f;
        float maxX = 3.5f;
        float minZ = -2.5f;
        float maxZ = 2.5f;
        // Within this distance of a limit the door counts as reached.
        float goToNextRoomDiff = 0.5f;
        // The time the drag must have been in the door's zone when it ends.
        float timeToNextRoom = 0.4f;
    };

    // Where the door of the drag stands: its side, whether the drag just reached its zone (the arrow turns
    // active) and, outside the zone, how far the arrow fills (0..1).
    struct Zone {
        Direction direction = Direction::East;
        bool entered = false;
        std::optional<float> fill;
    };

    Settings settings;

    ScrollMap Axis() const { return axis; }
    const std::optional<float>& StartTimeInGoodZone() const { return startTimeInGoodZone; }

    // The camera after the delta: the axis is chosen by the first delta (vertical when |y| > |x|), the other
    // coordinates stay.
    Engine::Vector3 Drag(Engine::Vector2 delta, Engine::Vector3 camera, Engine::Vector3 room);
    Zone CheckTime(Engine::Vector3 camera, Engine::Vector3 room, float now);
    // The side to go through, or none (the camera goes back); the drag is over either way. A waiting chest
    // always sends the camera back.
    std::optional<Direction> End(Engine::Vector3 camera, Engine::Vector3 room, float now, bool chestWaiting);

private:
    struct Reach {
        float position;
        float limit;
        Direction direction;
    };
    Reach ReachOf(Engine::Vector3 camera, Engine::Vector3 room) const;

    ScrollMap axis = ScrollMap::None;
    std::optional<float> startTimeInGoodZone;
};

} // namespace Game::Rooms
