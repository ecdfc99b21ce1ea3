#pragma once

namespace Game::Rooms::Chests {

// Puts the player's board chests on the room map, one at a time: the first the player holds when a room without
// a battle is reached, the next one as soon as that one has been taken. The room map keeps the player in the
// room while one stands.
class BoardChests final {
public:
    // Shows the player's first board chest unless one stands already; true when one stands afterwards. A chest
    // whose template cannot be made is said and shows nothing.
    static bool ShowNext();
};

} // namespace Game::Rooms::Chests
