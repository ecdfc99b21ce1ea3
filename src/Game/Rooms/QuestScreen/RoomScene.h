#pragma once

namespace Game::Rooms::Map {
class MainMap;
}

namespace Game::Rooms::Views {
class RoomView;
}

namespace Game::Quests {

// The room map as the quest screens find it in the scene.
struct RoomScene {
    // None when the scene has no room map.
    static Rooms::Map::MainMap* MainMap();
    // None without a room map or before its first room.
    static Rooms::Views::RoomView* CurrentRoomView();
};

} // namespace Game::Quests
