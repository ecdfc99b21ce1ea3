#pragma once

#include <string>

namespace Game::Rooms::Views::RoomAddresses {

// A room's template in the baked set: "Locations/Locations/Baked/<map>/<kind>.prefab".
std::string Baked(const std::string& map, const std::string& roomKind);
// A room's template outside the baked set: "Locations/<map part>/<template>.prefab", the map part losing its
// last two characters when it names a patrol (a patrol's maps share their location's folder).
std::string NotBaked(const std::string& map, const std::string& templateName);
// The directional and colour lightmaps of a baked room, numbered from 0.
std::string LightmapDirectional(const std::string& map, const std::string& roomKind, int index);
std::string LightmapColor(const std::string& map, const std::string& roomKind, int index);

} // namespace Game::Rooms::Views::RoomAddresses
