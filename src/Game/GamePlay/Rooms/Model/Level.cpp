#include "Game/GamePlay/Rooms/Model/Level.h"

#include <algorithm>

namespace Game::Rooms {

std::shared_ptr<Room> Level::GetRoom(std::string_view kind) const
{
    const auto room = std::ranges::find_if(Rooms, [kind](const auto& candidate) { return candidate->Kind == kind; });
    return room == Rooms.end() ? nullptr : *room;
}

void Level::RemoveRoom(const std::shared_ptr<Room>& room)
{
    const auto found = std::ranges::find(Rooms, room);
    if (found != Rooms.end()) Rooms.erase(found);
}

std::string Level::ToString() const
{
    std::string text = "Level: [ ";
    for (std::size_t i = 0; i < Rooms.size(); ++i) {
        if (i > 0) text += "; ";
        text += Rooms[i]->ToString();
    }
    return text + "]";
}

} // namespace Game::Rooms
