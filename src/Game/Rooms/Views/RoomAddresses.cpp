/*
 * Builds the addresses of room templates and lightmaps from folder constants, map, room kind and
 * index; nothing is looked up here, so an address may lead to nothing.
 */
#include "Game/Rooms/Views/RoomAddresses.h"

#include <fmt/format.h>

#include "Game/Rooms/Lighting/BakeConstants.h"

namespace Game::Rooms::Views::RoomAddresses {

std::string Baked(const std::string& map, const std::string& roomKind)
{
    return fmt::format("{}/{}/{}/{}.prefab", BakeConstants::LocationPefabFolder, BakeConstants::BakedFolder, map,
                       roomKind);
}

std::string NotBaked(const std::string& map, const std::string& templateName)
{
    std::string part = map;
    // The word alone has six characters, so cutting two cannot run below zero: "patrol_1" becomes
    // "patrol", while a map without the word keeps its full name.
    if (part.find("patrol") != std::string::npos) part.resize(part.size() - 2);
    return fmt::format("{}/{}/{}.prefab", BakeConstants::LocationPefabFolder, part, templateName);
}

std::string LightmapDirectional(const std::string& map, const std::string& roomKind, int index)
{
    return fmt::format("{}/{}/{}/Lightmap-{}_comp_dir.png", BakeConstants::BakedFolder, map, roomKind, index);
}

std::string LightmapColor(const std::string& map, const std::string& roomKind, int index)
{
    return fmt::format("{}/{}/{}/Lightmap-{}_comp_light.exr", BakeConstants::BakedFolder, map, roomKind, index);
}

} // namespace Game::Rooms::Views::RoomAddresses
