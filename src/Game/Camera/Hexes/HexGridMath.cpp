/*
 * Places a board of hexes so that its centre is the local origin. The constructor checks the
 * counts, then Init derives the board's extents from the lengths in the settings. Conversions
 * shift by half of those extents, subtracted on the way out to local points and added on the way
 * back in. The methods that deal in world points also pass through the board's Transform.
 */
#include "Game/Camera/Hexes/HexGridMath.h"

#include <string>

#include "Engine/Objects/Transform.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Camera {

int HexGridMath::CheckedCount(int value, const char* name)
{
    if (value < 0)
        throw ArgumentOutOfRangeException(name, "A board count is never negative, not " + std::to_string(value));
    return value;
}

// The settings are copied and must already be initialised, since Init reads their derived widths
// and heights.
HexGridMath::HexGridMath(HexGridSettings settings, int rows, int columns)
    : settings(settings), rows(CheckedCount(rows, "Rows")), columns(CheckedCount(columns, "Columns"))
{
    Init();
}

void HexGridMath::Init()
{
    const HexGridSettings& s = settings;
    if (s.IsFlat()) {
        // Neighbouring flat columns overlap by a quarter width, so each adds three quarters and
        // the remaining quarter is added once: size 1 with 4 columns gives 0.5 + 0.5 * 3 * 4 =
        // 6.5.
        boardWidth = s.HexQuarterWidth() + s.HexQuarterWidth() * 3.0f * static_cast<float>(columns);
        boardHeight = s.HexHeight() * static_cast<float>(rows);
    } else {
        boardWidth = s.HexWidth() * static_cast<float>(columns);
        boardHeight = s.HexQuarterHeight() + s.HexQuarterHeight() * 3.0f * static_cast<float>(rows);
    }
    boardHalfWidth = boardWidth * 0.5f;
    boardHalfHeight = boardHeight * 0.5f;
}

Engine::Vector3 HexGridMath::HexToLocalPoint(Position hex) const
{
    return settings.HexToLocalPoint(hex) - Engine::Vector3{boardHalfWidth, 0.0f, boardHalfHeight};
}

Position HexGridMath::HexFromLocalPoint(Engine::Vector3 point) const
{
    return settings.LocalPointToHex(point + Engine::Vector3{boardHalfWidth, 0.0f, boardHalfHeight});
}

Position HexGridMath::HexFromPoint(Engine::Vector3 point, const Engine::Transform& transform) const
{
    return HexFromLocalPoint(transform.InverseTransformPoint(point));
}

Engine::Vector3 HexGridMath::BoardPointToPoint(const Engine::Transform& transform, Engine::Vector2 boardPoint) const
{
    const float s = settings.HexSize();
    return transform.TransformPoint({boardPoint.x * s - boardHalfWidth, 0.0f, boardPoint.y * s - boardHalfHeight});
}

float HexGridMath::SubGridSize() const
{
    const float size = settings.SubGridHexSize();
    if (size == 0.0f)
        throw InvalidOperationException("The board has no sub-grid: it needs flat hexes and a sub-grid scale");
    return size;
}

Engine::Vector3 HexGridMath::SubGridPointToPoint(const Engine::Transform& transform, Engine::Vector2 subGridPoint) const
{
    const float size = SubGridSize();
    // Sub-grid zero lies one sub-hex size below the board's lower z edge; PointToSubGridPoint adds
    // the same size back, which keeps the two methods inverse.
    return transform.TransformPoint(
        {subGridPoint.x * size - boardHalfWidth, 0.0f, subGridPoint.y * size - boardHalfHeight - size});
}

Engine::Vector2 HexGridMath::PointToSubGridPoint(const Engine::Transform& transform, Engine::Vector3 point) const
{
    const float size = SubGridSize();
    const Engine::Vector3 local = transform.InverseTransformPoint(point);
    return {(local.x + boardHalfWidth) / size, (local.z + boardHalfHeight + size) / size};
}

} // namespace Game::Camera
