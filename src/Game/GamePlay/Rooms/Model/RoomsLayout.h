#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/GamePlay/Rooms/Model/Room.h"

namespace Game::Rooms {

// The rooms of one visit of a location and their cells on the location's grid. A cell is 15 units wide (x,
// towards East) and 20 deep (z, towards North).
class RoomsLayout {
public:
    RoomsLayout() = default;
    explicit RoomsLayout(std::vector<std::shared_ptr<Room>> rooms) : rooms(std::move(rooms)) {}

    const std::vector<std::shared_ptr<Room>>& Rooms() const { return rooms; }
    // The first room of that kind, or nullptr.
    std::shared_ptr<Room> GetRoom(std::string_view kind) const;

    // Makes every connection a door on both sides, so a level needs each on one side only: the reverse door
    // copies the lock, key and level. A door to no room of the level, or a reverse door that leads elsewhere,
    // is an ArgumentException. Doors added while walking (a door into its own room) are walked too.
    void CheckDoors();
    // Appends the door unless the room has one on that side.
    static void AddDoor(Room& room, Direction direction, const std::string& toRoom, bool isLock, const std::string& key,
                        std::int32_t level);
    // The room's door on that side, else another room's door leading here from the opposite side.
    bool HasDoor(const Room& room, Direction direction, std::string& toRoom) const;
    // The room behind the first door of that side, or nullptr.
    std::shared_ptr<Room> GetRoomByDirection(std::string_view roomKind, Direction direction) const;
    // The side of the first door of `toRoomKind` leading to `fromRoomKind`.
    std::optional<Direction> DirectionFromRoom(std::string_view fromRoomKind, std::string_view toRoomKind) const;

    // The stored cell; a kind without one gets (0, 0), stored.
    Position GetPositionForRoom(const std::string& roomKind);
    void SetPositionForRoom(const std::string& roomKind, Position position) { positions[roomKind] = position; }
    void ClearPositions() { positions.clear(); }
    // The neighbouring cell; (0, 0) for a value outside the four sides.
    static Position GetPositionForDirection(Direction direction, Position from);
    // Where a room stands under the rooms' parent, and the opposite: what brings it to the origin.
    static Engine::Vector3 RoomVector(Position position);
    static Engine::Vector3 RoomPositionToVector(Position position);
    Engine::Vector3 PositionForRoom(const std::string& roomKind)
    {
        return RoomPositionToVector(GetPositionForRoom(roomKind));
    }

    static constexpr float CellWidth = 15;
    static constexpr float CellDepth = 20;

private:
    std::vector<std::shared_ptr<Room>> rooms;
    std::map<std::string, Position, std::less<>> positions;
};

} // namespace Game::Rooms
