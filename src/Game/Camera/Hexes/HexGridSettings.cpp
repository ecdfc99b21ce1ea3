/*
 * Derives the lengths of one hex from its size, kind and sub-grid scale, and converts between
 * hexes and local points. The setters here refuse bad values and only store good ones; Initialize
 * then recomputes the lengths. The conversions read just the size and the kind, so they do not
 * depend on Initialize.
 */
#include "Game/Camera/Hexes/HexGridSettings.h"

#include <cmath>
#include <string>

#include "Game/Common/Hexes/HexMath.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Camera {

HexGridSettings::HexGridSettings(float hexSize, HexGridKind kind, int subGridScale) : kind(kind)
{
    SetHexSize(hexSize);
    SetSubGridScale(subGridScale);
    Initialize();
}

void HexGridSettings::SetHexSize(float value)
{
    // Every derived length is a multiple of the size: a board of zero or endless hexes has no points.
    if (!std::isfinite(value) || value <= 0.0f)
        throw ArgumentOutOfRangeException("HexSize", "A hex size is positive and finite, not " + std::to_string(value));
    hexSize = value;
}

void HexGridSettings::SetSubGridScale(int value)
{
    if (value < 0)
        throw ArgumentOutOfRangeException("SubGridScale",
                                          "A sub-grid scale is never negative, not " + std::to_string(value));
    subGridScale = value;
}

void HexGridSettings::Initialize()
{
    const float s = hexSize;
    if (IsFlat()) {
        hexWidth = 2.0f * s;
        hexHeight = s * Sqrt3;
    } else {
        hexWidth = s * Sqrt3;
        hexHeight = 2.0f * s;
    }
    hexHalfHeight = hexHeight * 0.5f;
    hexQuarterHeight = hexHeight * 0.25f;
    hexHalfWidth = hexWidth * 0.5f;
    hexQuarterWidth = hexWidth * 0.25f;
    // Sub-hexes are sized so that Sqrt3 times their size equals s / scale: size 1 with scale 2
    // gives 1 / (2 * 1.732), about 0.289.
    if (IsFlat() && subGridScale != 0) subGridHexSize = s / (static_cast<float>(subGridScale) * Sqrt3);
}

Engine::Vector3 HexGridSettings::HexToLocalPoint(Position pos) const
{
    const Engine::Vector2 unit = IsFlat() ? HexMath::Flat::ToPoint(pos) : HexMath::Pointly::ToPoint(pos);
    return {unit.x * hexSize, 0.0f, unit.y * hexSize};
}

Position HexGridSettings::LocalPointToHex(Engine::Vector3 point) const
{
    // HexMath works on hexes of size 1, so the point is scaled down first; SetHexSize keeps the
    // divisor above zero.
    const Engine::Vector2 unit{point.x / hexSize, point.z / hexSize};
    return IsFlat() ? HexMath::Flat::PointToHex(unit) : HexMath::Pointly::PointToHex(unit);
}

} // namespace Game::Camera
