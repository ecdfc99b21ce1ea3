/*
 * Moves the camera along one axis during a drag and decides on release whether it leads through a
 * door. Drag locks the axis, CheckTime notes when the camera came near a limit, and End makes the
 * decision and clears both for the next gesture.
 */
#include "Game/GamePlay/Rooms/DoorDrag.h"

#include <algorithm>
#include <cmath>

namespace Game::Rooms {

Engine::Vector3 DoorDrag::Drag(Engine::Vector2 delta, Engine::Vector3 camera, Engine::Vector3 room)
{
    // The first call picks the axis, which then holds until End; a tie goes to horizontal.
    if (axis == ScrollMap::None)
        axis = std::abs(delta.y) > std::abs(delta.x) ? ScrollMap::Vertical : ScrollMap::Horizontal;
    if (axis == ScrollMap::Horizontal) {
        // The limits are given as offsets from the room's centre: a clamp with crossed limits keeps the lower.
        const float low = settings.minX - room.x;
        // With limits -10 and 10 and a room at 4, the offset runs from -14 to 6.
        const float high = std::max(low, settings.maxX - room.x);
        camera.x = std::clamp(camera.x - delta.x * settings.swipeK, low, high);
    } else {
        const float low = settings.minZ - room.z;
        const float high = std::max(low, settings.maxZ - room.z);
        camera.z = std::clamp(camera.z - delta.y * settings.swipeK, low, high);
    }
    return camera;
}

DoorDrag::Reach DoorDrag::ReachOf(Engine::Vector3 camera, Engine::Vector3 room) const
{
    switch (axis) {
    case ScrollMap::Vertical: {
        const float p = room.z + camera.z;
        return {p, p > 0 ? settings.maxZ : std::abs(settings.minZ), p < 0 ? Direction::South : Direction::North};
    }
    case ScrollMap::Horizontal: {
        const float p = room.x + camera.x;
        return p > 0 ? Reach{p, settings.maxX, Direction::East} : Reach{p, std::abs(settings.minX), Direction::West};
    }
    case ScrollMap::None:
        break;
    }
    return {0, 0, Direction::East};
}

// With limit 10 and zone width 2, position -9 is 1 away and inside, while 4 is 6 away and fills 1
// - 6/8 = 0.25. Leaving the zone restarts the wait.
DoorDrag::Zone DoorDrag::CheckTime(Engine::Vector3 camera, Engine::Vector3 room, float now)
{
    const Reach reach = ReachOf(camera, room);
    Zone zone;
    zone.direction = reach.direction;
    const float distance = std::abs(std::abs(reach.position) - reach.limit);
    if (distance < settings.goToNextRoomDiff) {
        if (!startTimeInGoodZone) {
            startTimeInGoodZone = now;
            zone.entered = true;
        }
        return zone;
    }
    startTimeInGoodZone.reset();
    // A zone as wide as the limit (the debug panel allows it) leaves nothing to fill.
    const float span = reach.limit - settings.goToNextRoomDiff;
    zone.fill = span <= 0 ? 0.0f : std::clamp(1 - distance / span, 0.0f, 1.0f);
    return zone;
}

std::optional<Direction> DoorDrag::End(Engine::Vector3 camera, Engine::Vector3 room, float now, bool chestWaiting)
{
    // Brings the zone start up to date with the final camera position: outside the zone it is
    // cleared, and a fresh entry has waited 0.
    CheckTime(camera, room, now);
    std::optional<Direction> through;
    if (!chestWaiting && startTimeInGoodZone && now - *startTimeInGoodZone > settings.timeToNextRoom)
        through = ReachOf(camera, room).direction;
    startTimeInGoodZone.reset();
    axis = ScrollMap::None;
    return through;
}

} // namespace Game::Rooms
