#pragma once

#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/Common/Hexes/Position.h"

namespace Game::Rooms {

enum class TypeActor : int { Decor = 0, Altar = 1, Trader = 2, Dungeon = 3, Exit = 4 };

// Marks one actor of a location as the level's designers placed it: what it is, its hex, its size and whether
// the avatar may pass it.
class ActorPlaceholder final : public Engine::Component {
public:
    const std::string& ActorKind() const { return actorKind; }
    const std::string& PrefabKind() const { return prefabKind; }
    TypeActor ActorType() const { return typeActor; }
    Position GetPosition() const { return {x, y}; }
    // The vertical-axis angle of the local rotation, in degrees.
    float YRotation() const;
    bool IsActive() const { return isActive; }
    bool IsPassable() const { return isPassable; }
    float Scale() const { return scale; }
    // Empty unless the actor is a dungeon.
    std::string DungeonKind() const { return typeActor == TypeActor::Dungeon ? dungeonKind : std::string(); }

    Engine::Ref<Engine::GameObject> prefab;
    std::string actorKind;
    std::string prefabKind;
    TypeActor typeActor = TypeActor::Decor;
    int x = 0;
    int y = 0;
    float scale = 1.0f;
    bool isActive = true;
    bool isPassable = false;
    std::string dungeonKind;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

// A level-design resource: the location template of a room and the actors placed in it.
class ActorsMap final : public Engine::Component {
public:
    Engine::GameObject* Location() const { return locationPrefab.Get(); }
    // A new list each call, the inactive placeholders included.
    std::vector<ActorPlaceholder*> ActorPlaceholders() const;

    Engine::Ref<Engine::GameObject> locationPrefab;
    Engine::Ref<Engine::GameObject> location;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Game::Rooms
