#pragma once

namespace Game {
class Booster;
}

// The members of ProtoEntitiesExtensions that read a booster of the player model.
namespace Game::ProtoEntitiesExtensions {

// Whether the booster's view name makes it a board chest; the player model keeps such boosters among its
// board chests, the others among its boosters.
bool IsBoardChest(const Booster& booster);

} // namespace Game::ProtoEntitiesExtensions
