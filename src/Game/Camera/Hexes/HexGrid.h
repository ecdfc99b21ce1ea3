#pragma once

#include <optional>

#include "Engine/Objects/Component.h"
#include "Game/Camera/Hexes/HexGridMath.h"

namespace Game::Camera {

// A board of hexes laid on the floor under this object's transform, with a thin box collider over it so that
// touches on the floor hit it. The board is computed once (when the component is created or first enabled)
// and again only when `Initialize(true)` is asked for: later changes of the settings wait for that.
class HexGrid : public Engine::Component {
public:
    const HexGridSettings& GetHexGridSettings() const { return hexGridSettings; }
    void SetHexGridSettings(const HexGridSettings& value) { hexGridSettings = value; }
    int Rows() const { return rows; }
    // Negative counts are refused (ArgumentOutOfRangeException).
    void SetRows(int value);
    int Columns() const { return columns; }
    void SetColumns(int value);

    void Initialize(bool force);
    bool IsInitialized() const { return initialized; }
    void UpdateCollider();

    // The board as last computed (computing it first if it never was).
    const HexGridMath& Math();
    float BoardWidth() { return Math().BoardWidth(); }
    float BoardHalfWidth() { return Math().BoardHalfWidth(); }
    float BoardHeight() { return Math().BoardHeight(); }
    float BoardHalfHeight() { return Math().BoardHalfHeight(); }

    Engine::Vector3 HexToLocalPoint(Position hex) { return Math().HexToLocalPoint(hex); }
    // A local point as well (see HexGridMath).
    Engine::Vector3 HexToPoint(Position position) { return Math().HexToPoint(position); }
    Position HexFromLocalPoint(Engine::Vector3 point) { return Math().HexFromLocalPoint(point); }
    Position HexFromPoint(Engine::Vector3 point);
    // The local centre of the hex under a world point.
    Engine::Vector3 AlignPoint(Engine::Vector3 point) { return HexToLocalPoint(HexFromPoint(point)); }
    Engine::Vector3 BoardPointToPoint(Engine::Vector2 boardPoint);
    Engine::Vector3 SubGridPointToPoint(Engine::Vector2 subGridPoint);
    Engine::Vector2 PointToSubGridPoint(Engine::Vector3 point);

protected:
    void Awake() override { Initialize(false); }
    void OnEnable() override { Initialize(false); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void CopySettingsTo(HexGrid& copy) const;

private:
    HexGridSettings hexGridSettings;
    int rows = 0;
    int columns = 0;
    std::optional<HexGridMath> hexGridMath;
    bool initialized = false;
};

// The earlier form of the board component, kept for the content that still names it: the same board, formulas and
// operations.
// kept-name: HexGrid_Old, spelled so on purpose.
class HexGrid_Old final : public HexGrid {
protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Camera
