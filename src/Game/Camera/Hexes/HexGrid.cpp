/*
 * Keeps the settings of a hex board and the HexGridMath computed from them, and answers coordinate
 * questions through Math(). Initialize builds that object and then fits the collider to it.
 */
#include "Game/Camera/Hexes/HexGrid.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Camera {

void HexGrid::SetRows(int value)
{
    // The check comes before the assignment, so a refused count leaves the old one in place.
    rows = HexGridMath::CheckedCount(value, "Rows");
}

void HexGrid::SetColumns(int value)
{
    columns = HexGridMath::CheckedCount(value, "Columns");
}

void HexGrid::Initialize(bool force)
{
    if (initialized && !force) return;
    // Replaces the former board in place: a reference taken from Math() earlier must not be held
    // across a forced call.
    hexGridMath.emplace(hexGridSettings, rows, columns);
    UpdateCollider();
    initialized = true;
}

void HexGrid::UpdateCollider()
{
    auto* collider = GetComponent<Engine::BoxCollider>();
    // The size comes from the computed board, so Initialize must fill hexGridMath before calling
    // this.
    if (!collider || !hexGridMath) return;
    collider->SetCenter({0.0f, 0.0f, 0.0f});
    collider->SetSize({hexGridMath->BoardWidth(), 0.01f, hexGridMath->BoardHeight()});
}

const HexGridMath& HexGrid::Math()
{
    // Lets callers ask before the component has woken.
    if (!hexGridMath) Initialize(false);
    return *hexGridMath;
}

Position HexGrid::HexFromPoint(Engine::Vector3 point)
{
    // The transform is passed at each call, so moving the object needs no new Initialize.
    return Math().HexFromPoint(point, GetTransform());
}

Engine::Vector3 HexGrid::BoardPointToPoint(Engine::Vector2 boardPoint)
{
    return Math().BoardPointToPoint(GetTransform(), boardPoint);
}

Engine::Vector3 HexGrid::SubGridPointToPoint(Engine::Vector2 subGridPoint)
{
    return Math().SubGridPointToPoint(GetTransform(), subGridPoint);
}

Engine::Vector2 HexGrid::PointToSubGridPoint(Engine::Vector3 point)
{
    return Math().PointToSubGridPoint(GetTransform(), point);
}

// The computed board is left out, so a copy builds its own from these settings.
void HexGrid::CopySettingsTo(HexGrid& copy) const
{
    copy.hexGridSettings = hexGridSettings;
    copy.rows = rows;
    copy.columns = columns;
}

Engine::Component* HexGrid::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<HexGrid>();
    CopySettingsTo(*copy);
    return copy;
}

// Overridden so that a copy keeps the derived type instead of becoming a plain HexGrid.
Engine::Component* HexGrid_Old::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<HexGrid_Old>();
    CopySettingsTo(*copy);
    return copy;
}

} // namespace Game::Camera
