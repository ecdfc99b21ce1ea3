#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Game/Camera/Hexes/HexGridSettings.h"

namespace Engine {
class Transform;
}

namespace Game::Camera {

// A board of `Rows` by `Columns` hexes centred on the origin of its local space: hexes to local points and back,
// and the board's and the sub-grid's coordinates to world points under the board's transform.
class HexGridMath {
public:
    // Negative counts are refused; the board's size is computed at once.
    HexGridMath(HexGridSettings settings, int rows, int columns);

    void Init();
    // A row or column count as a board takes it: never negative (ArgumentOutOfRangeException).
    static int CheckedCount(int value, const char* name);

    const HexGridSettings& Settings() const { return settings; }
    int Rows() const { return rows; }
    int Columns() const { return columns; }
    float BoardWidth() const { return boardWidth; }
    float BoardHalfWidth() const { return boardHalfWidth; }
    float BoardHeight() const { return boardHeight; }
    float BoardHalfHeight() const { return boardHalfHeight; }

    Engine::Vector3 HexToLocalPoint(Position hex) const;
    // The local centre as well: callers place objects under the board's transform.
    Engine::Vector3 HexToPoint(Position position) const { return HexToLocalPoint(position); }
    Position HexFromLocalPoint(Engine::Vector3 point) const;
    Position HexFromPoint(Engine::Vector3 point, const Engine::Transform& transform) const;
    Engine::Vector3 BoardPointToPoint(const Engine::Transform& transform, Engine::Vector2 boardPoint) const;
    // The sub-grid exists on flat boards with a sub-grid scale only; elsewhere these are refused with
    // InvalidOperationException rather than dividing by a size of 0.
    Engine::Vector3 SubGridPointToPoint(const Engine::Transform& transform, Engine::Vector2 subGridPoint) const;
    Engine::Vector2 PointToSubGridPoint(const Engine::Transform& transform, Engine::Vector3 point) const;

private:
    float SubGridSize() const;

    HexGridSettings settings;
    int rows;
    int columns;
    float boardWidth = 0.0f;
    float boardHalfWidth = 0.0f;
    float boardHeight = 0.0f;
    float boardHalfHeight = 0.0f;
};

} // namespace Game::Camera
