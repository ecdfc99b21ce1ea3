/*
 * Builds the small world that the character view tests share: a hex grid, a parent object for the
 * characters and a container joined to both. Helpers make a plain character object, wrap it in a
 * view bound to the container, and add a status target where a test needs one. Time moves only
 * when a test asks for it, through ticks of one tick group or through frames of the runtime. A
 * derived fixture that overrides SetUp has to call this one first, since grid, characters and
 * container are null until then.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Tasks/Task.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Support/EngineTestSupport.h"

namespace PresentationTest {

using Game::Presentation::Views::CharacterView;
using Game::Presentation::Views::CharacterViewsContainer;

// A 7x7 board with the characters' object at the same place, and characters made as plain objects.
class CharacterViewFixture : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::GameObject* board = Engine::GameObject::Create("Board");
        // The grid is added and sized while its board is inactive, so its settings, rows and
        // columns are in place before the board goes active.
        board->SetActive(false);
        grid = board->AddComponent<Game::Camera::HexGrid>();
        grid->SetHexGridSettings({0.86f, Game::Camera::HexGridKind::Flat, 3});
        grid->SetRows(7);
        grid->SetColumns(7);
        board->SetActive(true);
        characters = &Engine::GameObject::Create("Characters")->GetTransform();
        container = std::make_unique<CharacterViewsContainer>(grid, characters);
    }
    Game::Playables::ObjectAnimations& Character(const char* name = "Pet")
    {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::BoxCollider>();
        Engine::GameObject::Create(CharacterView::ShootTargetPointName)
            ->GetTransform()
            .SetParent(&object->GetTransform());
        // The object starts turned by 90 degrees, so a view that ends up with the identity
        // rotation must have set it itself.
        object->GetTransform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
        return *object->AddComponent<Game::Playables::ObjectAnimations>();
    }
    std::shared_ptr<CharacterView> View(std::string kind, std::optional<std::int32_t> id,
                                        std::optional<Game::Position> hex = std::nullopt)
    {
        // Each call makes a new object named "Pet" whatever the kind, so the object's name says
        // nothing about the view's kind.
        return CharacterView::Create(std::move(kind), Character(), *container, id, hex);
    }

    // A pet on hex (2, 3) whose status target is a child one unit over its root, at an offset of 0.5.
    std::shared_ptr<CharacterView> Pet(std::optional<std::int32_t> id = 4)
    {
        auto pet = View("pet_fox", id, Game::Position{2, 3});
        Engine::GameObject* status = Engine::GameObject::Create("Status");
        status->GetTransform().SetParent(pet->Transform(), false);
        status->GetTransform().SetLocalPosition({0, 1, 0});
        pet->Animations()->statusTarget = Engine::Ref<Engine::Transform>(&status->GetTransform());
        pet->Animations()->statusTargetOffsetY = 0.5f;
        return pet;
    }

    static void Ticks(int count)
    {
        // Each tick is 0.02 s, so Ticks(100) plays 2 s of group 1 without running a frame.
        for (int i = 0; i < count; ++i)
            Game::TickableManagerSingleton::Component().GetOrCreateGroup(1).SimpleTick(0.02f);
    }
    static bool Ended(const Engine::Task<bool>& move, bool result)
    {
        // A task still running gives false here, and its result is not asked for.
        return move.IsCompleted() && move.GetResult() == result;
    }

    Game::Camera::HexGrid* grid = nullptr;
    Engine::Transform* characters = nullptr;
    std::unique_ptr<CharacterViewsContainer> container;
};

} // namespace PresentationTest
