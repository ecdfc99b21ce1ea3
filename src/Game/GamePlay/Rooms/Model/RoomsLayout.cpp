#include "Game/GamePlay/Rooms/Model/RoomsLayout.h"

#include <algorithm>

#include "Game/Utils/Exceptions.h"

namespace Game::Rooms {

std::shared_ptr<Room> RoomsLayout::GetRoom(std::string_view kind) const
{
    const auto room = std::ranges::find_if(rooms, [kind](const auto& candidate) { return candidate->Kind == kind; });
    return room == rooms.end() ? nullptr : *room;
}

void RoomsLayout::CheckDoors()
{
    for (const auto& room : rooms) {
        if (!room->Doors) continue;
        // By index and with a copy of the door: a door into its own room appends to the very list walked.
        for (std::size_t i = 0; i < room->Doors->size(); ++i) {
            const Door door = (*room->Doors)[i];
            const auto target = GetRoom(door.Room);
            if (!target)
                throw ArgumentException("Door " + std::string(DirectionOperations::Name(door.Direction)) + " in room " +
                                        room->Kind + " leads to non-existent room " + door.Room);
            const Direction inverse = DirectionOperations::Invert(door.Direction);
            if (const Door* back = target->GetDoor(inverse)) {
                if (back->Room != room->Kind)
                    throw ArgumentException("Incorrect doors " + room->Kind + " : " + door.ToString() + " and " +
                                            target->Kind + " : " + back->ToString());
                continue;
            }
            AddDoor(*target, inverse, room->Kind, door.IsLock, door.KeyItem, door.NeedLevel);
        }
    }
}

void RoomsLayout::AddDoor(Room& room, Direction direction, const std::string& toRoom, bool isLock,
                          const std::string& key, std::int32_t level)
{
    if (room.GetDoor(direction)) return;
    if (!room.Doors) room.Doors.emplace();
    room.Doors->push_back({direction, toRoom, isLock, key, level});
}

bool RoomsLayout::HasDoor(const Room& room, Direction direction, std::string& toRoom) const
{
    if (const Door* door = room.GetDoor(direction)) {
        toRoom = door->Room;
        return true;
    }
    const Direction inverse = DirectionOperations::Invert(direction);
    for (const auto& other : rooms) {
        if (other.get() == &room || !other->Doors) continue;
        const bool leadsHere = std::ranges::any_of(
            *other->Doors, [&](const Door& door) { return door.Room == room.Kind && door.Direction == inverse; });
        if (leadsHere) {
            toRoom = other->Kind;
            return true;
        }
    }
    return false;
}

std::shared_ptr<Room> RoomsLayout::GetRoomByDirection(std::string_view roomKind, Direction direction) const
{
    const auto room = GetRoom(roomKind);
    if (!room) throw ArgumentException("No room " + std::string(roomKind));
    const Door* door = room->GetDoor(direction);
    return door ? GetRoom(door->Room) : nullptr;
}

std::optional<Direction> RoomsLayout::DirectionFromRoom(std::string_view fromRoomKind,
                                                        std::string_view toRoomKind) const
{
    const auto room = GetRoom(toRoomKind);
    if (!room) throw ArgumentException("No room " + std::string(toRoomKind));
    if (!room->Doors) return std::nullopt;
    const auto door = std::ranges::find(*room->Doors, fromRoomKind, &Door::Room);
    if (door == room->Doors->end()) return std::nullopt;
    return door->Direction;
}

Position RoomsLayout::GetPositionForRoom(const std::string& roomKind)
{
    return positions.try_emplace(roomKind, Position(0, 0)).first->second;
}

Position RoomsLayout::GetPositionForDirection(Direction direction, Position from)
{
    switch (direction) {
    case Direction::North:
        return {from.X, from.Y + 1};
    case Direction::South:
        return {from.X, from.Y - 1};
    case Direction::West:
        return {from.X - 1, from.Y};
    case Direction::East:
        return {from.X + 1, from.Y};
    }
    return {0, 0};
}

Engine::Vector3 RoomsLayout::RoomVector(Position position)
{
    return {CellWidth * static_cast<float>(position.X), 0, CellDepth * static_cast<float>(position.Y)};
}

Engine::Vector3 RoomsLayout::RoomPositionToVector(Position position)
{
    return {-CellWidth * static_cast<float>(position.X), 0, -CellDepth * static_cast<float>(position.Y)};
}

} // namespace Game::Rooms
