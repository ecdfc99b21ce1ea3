#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

#include "Game/Common/Hexes/HexMath.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

// The neighbours of one hex, at most six, held without allocation. The path searches ask for them once per
// expanded node, which is the hot loop of every search.
class NeighbourPositions {
public:
    static constexpr std::size_t Capacity = HexMath::NeighboursCount;

    void push_back(Position position)
    {
        if (count == Capacity)
            throw IndexOutOfRangeException("NeighbourPositions: a hex has no more than six neighbours");
        items[count++] = position;
    }

    const Position* begin() const { return items.data(); }
    const Position* end() const { return items.data() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const Position& operator[](std::size_t index) const { return items.at(index); }
    bool Contains(Position position) const
    {
        for (Position p : *this)
            if (p == position) return true;
        return false;
    }

private:
    std::array<Position, Capacity> items{};
    std::size_t count = 0;
};

} // namespace Game
