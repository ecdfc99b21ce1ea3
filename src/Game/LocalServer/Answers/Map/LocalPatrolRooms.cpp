/*
 * Looks a room up by its kind in the user's current patrol; the first match wins, and the pointer
 * leads into the patrol itself.
 */
#include "Game/LocalServer/Answers/Map/LocalPatrolRooms.h"

#include "Game/Model/User/User.h"

namespace Game::LocalPatrolRooms {

const PPatrolRoom* Find(const User& user, const std::string& roomKind)
{
    const PPatrol* patrol = user.CurrentPatrol();
    if (patrol == nullptr) return nullptr;
    for (const PPatrolRoom& room : patrol->rooms())
        if (room.kind() == roomKind) return &room;
    return nullptr;
}

} // namespace Game::LocalPatrolRooms
