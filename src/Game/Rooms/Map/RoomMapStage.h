#pragma once

namespace Game::Rooms::Map {

class MainMap;

// The room map's stage in the running scene: a light, the room board, the camera rig looking down at a room,
// the floor that takes taps and drags, the rooms' parent and the host (`MainMap`, reached through
// `MainMapSingleton`). The host stays closed until a location is loaded.
class RoomMapStage {
public:
    static MainMap& Build();
    // What the room map's battles need in the running game: the fighters' start hexes, the battle overlay on a
    // screen canvas of its own (handed to the host) and the battle UI mode. False (said) when the overlay's
    // template is missing: the rooms' battles then wait before their start.
    static bool InstallBattles(MainMap& map);

    // The battle overlay's canvas sorts under the main UI's (0), as the global map's does.
    static constexpr int overlaySortingOrder = -1;
};

} // namespace Game::Rooms::Map
