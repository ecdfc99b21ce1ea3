#pragma once

#include <string>

#include "game_proto.pb.h"

namespace Game {

class User;

// The rooms of the player's current patrol as the local answers read them (the patrol is part of the player's
// record, so the answers read it there rather than through the patrol controller).
namespace LocalPatrolRooms {

// The room of that kind in the current patrol; null without a patrol or without such a room.
const PPatrolRoom* Find(const User& user, const std::string& roomKind);

} // namespace LocalPatrolRooms

} // namespace Game
