#pragma once

#include <memory>
#include <utility>

namespace Game {

class GameDictionary;
class LocalServerUser;
class User;

// The player the local server makes at a first start (or when the save holds none): level 1, the initial pets
// unlocked and the initial battle team, the initial resources, both bottles full at their level-1 capacity,
// generated supplies and the level-1 daily chest, and a local server user with no clock offset and no
// divisions.
class LocalNewUser {
public:
    using Pair = std::pair<std::shared_ptr<User>, std::shared_ptr<LocalServerUser>>;

    // `nowTime` is the device clock in Unix seconds (with the fraction); it names the player. Design data
    // without a level-1 row of a bottle type is an InvalidOperationException.
    static Pair Local_CreateNewUser(const GameDictionary& gameDictionary, double nowTime);
    // Over the device clock.
    static Pair Local_CreateNewUser(const GameDictionary& gameDictionary);
};

} // namespace Game
