#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class ObjectTemplate;
}

namespace Game::Rooms::LocationConstructor {
class Location;
}

namespace Game::Rooms::Views {

enum class TypeWall : int { Door = 0, Wall = 1 };

// A preview of one location with a door or a wall chosen for each side, built when it starts.
class LocationGameView final : public Engine::Component {
public:
    // Replaces what the view holds by a new instance of the template, each side shown as chosen.
    void RefreshPrefab();
    LocationConstructor::Location* GetLocation() const { return location.Get(); }

    std::shared_ptr<const Engine::ObjectTemplate> locationPrefab;
    TypeWall South = TypeWall::Door;
    TypeWall North = TypeWall::Door;
    TypeWall West = TypeWall::Door;
    TypeWall East = TypeWall::Door;

protected:
    void Start() override { RefreshPrefab(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::Ref<LocationConstructor::Location> location;
};

} // namespace Game::Rooms::Views
