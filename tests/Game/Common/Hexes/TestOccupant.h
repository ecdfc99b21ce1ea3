#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Common/Hexes/IHexPositionHolder.h"
#include "Game/Common/Hexes/PathFindBoard.h"

namespace TestSupport {

// An occupant that only keeps its hex and, for a multi-hex one, its further hexes as offsets.
class TestOccupant : public Game::IHexPositionHolder {
public:
    explicit TestOccupant(Game::Position position, std::vector<Game::Position> boardHexes = {})
        : position(position), boardHexes(std::move(boardHexes))
    {
    }

    Game::Position HexPosition() const override { return position; }
    void SetHexPosition(Game::Position value) override { position = value; }
    bool HasBoardHexes() const override { return !boardHexes.empty(); }
    std::vector<Game::Position> BoardHexes() const override { return boardHexes; }

private:
    Game::Position position;
    std::vector<Game::Position> boardHexes;
};

// A second occupant type, for the queries that keep only occupants of one type.
class OtherOccupant : public TestOccupant {
public:
    using TestOccupant::TestOccupant;
};

// The board's cells as text, one "x,y=state(occupant)" per cell, to see that an operation changed nothing.
inline std::string Snapshot(const Game::HexBoard& board)
{
    std::string text;
    board.ForEachHex([&](int x, int y, Game::HexState state) {
        const Game::IHexPositionHolder* occupant = board.GetOccupant({x, y});
        text += std::to_string(x) + "," + std::to_string(y) + "=" + std::string(Game::ToString(state)) + "(" +
                std::to_string(reinterpret_cast<std::uintptr_t>(occupant)) + ") ";
    });
    return text;
}

// The fine grid's passable cells as a bit string.
inline std::string Snapshot(const Game::PathFindBoard& grid)
{
    std::string bits;
    for (int x = 0; x < grid.Width; ++x)
        for (int y = 0; y < grid.Height; ++y) bits += grid.IsPassable({x, y}) ? '1' : '0';
    return bits;
}

} // namespace TestSupport
