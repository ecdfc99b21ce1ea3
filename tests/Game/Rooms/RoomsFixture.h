#pragma once

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/Rooms/Location/Location.h"
#include "Game/Rooms/Touch/DoorArrow.h"
#include "Game/Rooms/Touch/DoorController.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

// A room template built in code: a root with its Location, and the door and wall parts a test asks for.
class RoomsFixture : public RuntimeTest {
protected:
    using Location = Game::Rooms::LocationConstructor::Location;
    using Door = Game::Rooms::LocationConstructor::Door;
    using Wall = Game::Rooms::LocationConstructor::Wall;

    void SetUp() override
    {
        RuntimeTest::SetUp();
        root = Engine::GameObject::Create("loc1room1");
        location = root->AddComponent<Location>();
    }

    // A door part with its controller, a collider and (unless told otherwise) an arrow below it.
    Door* MakeDoor(const std::string& name, bool withArrow = true)
    {
        Engine::GameObject* object = Engine::GameObject::Create(name, root->GetTransform());
        object->AddComponent<Engine::BoxCollider>();
        object->AddComponent<Game::Rooms::DoorController>();
        if (withArrow)
            Engine::GameObject::Create("Arrow", object->GetTransform())->AddComponent<Game::Rooms::DoorArrow>();
        return object->AddComponent<Door>();
    }

    Wall* MakeWall(const std::string& name)
    {
        return Engine::GameObject::Create(name, root->GetTransform())->AddComponent<Wall>();
    }

    Engine::GameObject* root = nullptr;
    Location* location = nullptr;
    // The shipped content: the markers, room templates, shader list and fog states the game loads.
    ScopedResourcesRoot shipped{ShippedResources()};
};

} // namespace TestSupport
