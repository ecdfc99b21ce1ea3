#include "Game/Global/GlobalConst.h"

namespace Game {

const GlobalConst::TeamPositions& GlobalConst::PlayerPositions(Direction direction)
{
    switch (direction) {
    case Direction::North:
        return northPositions;
    case Direction::South:
        return southPositions;
    case Direction::West:
        return westPositions;
    case Direction::East:
        return eastPositions;
    }
    return northPositions;
}

const GlobalConst::TeamPositions& GlobalConst::EnemyPositions(Direction direction)
{
    switch (direction) {
    case Direction::North:
        return southPositions;
    case Direction::South:
        return northPositions;
    case Direction::West:
        return eastPositions;
    case Direction::East:
        return westPositions;
    }
    return northPositions;
}

} // namespace Game
