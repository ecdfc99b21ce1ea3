#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/GamePlay/Rooms/Model/Room.h"

namespace Game::Rooms {

// A location: its rooms in file order, laid out by their doors, and the facts of its light and fog.
class Level {
public:
    std::vector<std::shared_ptr<Room>> Rooms;
    // The location's fog state asset; empty for none.
    std::string FogAssetName;
    // The lightmaps are baked for the whole location at once.
    bool BakedIsWholly = true;
    std::string DirectionalLight;
    // The lights come from the location's asset.
    bool ToAsset = true;

    // The first room of that kind, or nullptr.
    std::shared_ptr<Room> GetRoom(std::string_view kind) const;
    void AddRoom(std::shared_ptr<Room> room) { Rooms.push_back(std::move(room)); }
    void RemoveRoom(const std::shared_ptr<Room>& room);

    // "Level: [ <room>; <room>]"
    std::string ToString() const;
};

} // namespace Game::Rooms
