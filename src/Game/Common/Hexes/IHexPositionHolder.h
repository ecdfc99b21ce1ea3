#pragma once

#include <vector>

#include "Game/Common/Hexes/Position.h"

namespace Game {

// Anything that stands on a hex board: fighters, room characters, test objects. The board refers to its
// occupants and owns neither them nor their lifetime; an occupant leaves the board before it dies.
class IHexPositionHolder {
public:
    virtual ~IHexPositionHolder() = default;

    // The occupant's hex; for a multi-hex occupant its anchor hex.
    virtual Position HexPosition() const = 0;
    // Moves the occupant's own record of its hex only; the board changes only through its operations.
    virtual void SetHexPosition(Position position) = 0;
    // True for a multi-hex occupant.
    virtual bool HasBoardHexes() const = 0;
    // The offsets of the further hexes of a multi-hex occupant, relative to its anchor.
    virtual std::vector<Position> BoardHexes() const = 0;
};

} // namespace Game
