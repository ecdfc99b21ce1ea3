#pragma once

#include "Engine/Math/Vector3.h"
#include "Game/Common/Hexes/Position.h"

namespace Game::Camera {

enum class HexGridKind : int {
    Flat = 0,
    // kept-name: Pointly (for pointy-topped), spelled so on purpose.
    Pointly = 1,
};

// The size and orientation of one hex of a board on the floor, and the widths and heights derived from them.
// The derived values are recomputed by `Initialize` (run when the asset is read); settings made in code call it
// after setting the inputs.
class HexGridSettings {
public:
    static constexpr float Sqrt3 = 1.7320508f;

    HexGridSettings() = default;
    // Refuses a size that is not positive and finite and a negative sub-grid scale; computes at once.
    HexGridSettings(float hexSize, HexGridKind kind, int subGridScale);

    float HexSize() const { return hexSize; }
    void SetHexSize(float value);
    HexGridKind Kind() const { return kind; }
    void SetKind(HexGridKind value) { kind = value; }
    bool IsFlat() const { return kind == HexGridKind::Flat; }
    int SubGridScale() const { return subGridScale; }
    void SetSubGridScale(int value);

    void Initialize();

    float HexWidth() const { return hexWidth; }
    float HexHeight() const { return hexHeight; }
    float HexHalfHeight() const { return hexHalfHeight; }
    float HexQuarterHeight() const { return hexQuarterHeight; }
    float HexHalfWidth() const { return hexHalfWidth; }
    float HexQuarterWidth() const { return hexQuarterWidth; }
    // Zero until a flat board with a sub-grid scale has been initialised.
    float SubGridHexSize() const { return subGridHexSize; }

    // The hex centre at this size, columns along x and rows along z; y is 0.
    Engine::Vector3 HexToLocalPoint(Position pos) const;
    // The hex under a point (its y ignored).
    Position LocalPointToHex(Engine::Vector3 point) const;

private:
    float hexSize = 1.0f;
    HexGridKind kind = HexGridKind::Flat;
    int subGridScale = 0;
    float hexWidth = 0.0f;
    float hexHeight = 0.0f;
    float hexHalfHeight = 0.0f;
    float hexQuarterHeight = 0.0f;
    float hexHalfWidth = 0.0f;
    float hexQuarterWidth = 0.0f;
    float subGridHexSize = 0.0f;
};

} // namespace Game::Camera
