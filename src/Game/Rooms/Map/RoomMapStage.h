#pragma once

namespace Game::Rooms::Map {

class MainMap;

// The room map's stage in the running scene: a light, the room board, the camera rig looking down at a room,
// the floor that takes taps and drags, the rooms' parent and the host (`MainMap`, reached through
// `MainMapSingleton`). The host stays closed until a location is loaded.
class RoomMapStage {
public:
    static MainMap& Build();
};

} // namespace Game::Rooms::Map
