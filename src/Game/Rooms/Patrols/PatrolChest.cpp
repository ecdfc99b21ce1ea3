/*
 * Shows the panel that matches a patrol supply's kind while the supply's value is not 0, and
 * raises the supply it holds when the chest is touched.
 */
#include "Game/Rooms/Patrols/PatrolChest.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"

namespace Game::Rooms {

void PatrolChest::Init(const PPatrolSupply& newSupply)
{
    supply = newSupply;
    Refresh();
}

void PatrolChest::Refresh()
{
    const bool open = supply.value() != 0;
    if (healPanel) healPanel->SetActive(open && supply.kind() == PPatrolSupplyKind_Elixir);
    if (energyPanel) energyPanel->SetActive(open && supply.kind() == PPatrolSupplyKind_Energy);
}

void PatrolChest::Start()
{
    MapTouchableObject::Start();
    // The handler reads the supply at the moment of the touch, so a later Init changes what is
    // reported without a new subscription.
    ownTouch = OnTouch().Subscribe([this](Position) { touchChestEvent.Raise(supply); });
}

Engine::Component* PatrolChest::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<PatrolChest>();
    CopyTouchableTo(*copy);
    // Both references still point at the source's panels until RemapReferences turns them to the
    // clone's own.
    copy->healPanel = healPanel;
    copy->energyPanel = energyPanel;
    copy->supply = supply;
    return copy;
}

void PatrolChest::RemapReferences(const Engine::CloneMap& map)
{
    healPanel = map.Remap(healPanel);
    energyPanel = map.Remap(energyPanel);
}

} // namespace Game::Rooms
