/*
 * Gives level-design components their cloning and lookup behaviour: the map gathers the
 * placeholders below it at each request, and clones copy the designers' values field by field. A
 * field added to either class must be added to its `CopyTo` as well, or clones keep the default.
 */
#include "Game/Rooms/Location/ActorPlaceholder.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectCloner.h"

namespace Game::Rooms {

float ActorPlaceholder::YRotation() const
{
    return GetTransform().LocalEulerAngles().y;
}

Engine::Component* ActorPlaceholder::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ActorPlaceholder>();
    copy->prefab = prefab;
    copy->actorKind = actorKind;
    copy->prefabKind = prefabKind;
    copy->typeActor = typeActor;
    copy->x = x;
    copy->y = y;
    copy->scale = scale;
    copy->isActive = isActive;
    copy->isPassable = isPassable;
    // Copies the raw field, not `DungeonKind()`, which would lose the text for other actor types.
    copy->dungeonKind = dungeonKind;
    return copy;
}

void ActorPlaceholder::RemapReferences(const Engine::CloneMap& map)
{
    prefab = map.Remap(prefab);
}

std::vector<ActorPlaceholder*> ActorsMap::ActorPlaceholders() const
{
    return GetGameObject().GetComponentsInChildren<ActorPlaceholder>(true);
}

Engine::Component* ActorsMap::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ActorsMap>();
    copy->locationPrefab = locationPrefab;
    copy->location = location;
    return copy;
}

void ActorsMap::RemapReferences(const Engine::CloneMap& map)
{
    // Both references are remapped separately, as either may point at an object inside the cloned
    // hierarchy.
    locationPrefab = map.Remap(locationPrefab);
    location = map.Remap(location);
}

} // namespace Game::Rooms
