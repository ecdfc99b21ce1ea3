/*
 * Prepares the shared ground for tests that build room views: component types, the asset
 * catalogue, a main camera, a published hex board and a current player. The order matters, since
 * the types are registered before any component is created and the grid is configured before it
 * becomes the global board. Derived fixtures call this SetUp first and then add their own
 * controllers and rooms. TearDown empties the global user and singletons before the base fixture
 * tears down.
 */
#pragma once

#include <memory>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/Rooms/RoomsTypes.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

// The room map's scene over the headless runtime and the shipped content: the types the room views use, the
// asset catalogue, a main camera, a 7x7 room board and a player of level 4 in the first location.
class RoomSceneTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        Game::Rooms::RoomsTypes::Register(*runtime);
        Game::Playables::RegisterPlayables(*runtime);
        Game::Presentation::PresentationTypes::Register(*runtime);
        Game::Elements::ElementTypes::Register(runtime->Types());
        Game::Presentation::StatusTypes::Register(runtime->Types());
        auto init = runtime->AssetsByAddress().InitializeAsync();
        // The catalogue loads over frames; the wait gives up after 50 of them so that a stuck load
        // cannot hang the run.
        for (int i = 0; i < 50 && !init.IsDone(); ++i) Frame();
        // Tests fetch this camera through Camera::Main() to aim it and to project world points to
        // the screen.
        Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>()->SetMainCamera(true);
        Engine::GameObject* board = Engine::GameObject::Create("Board");
        auto* grid = board->AddComponent<Game::Camera::HexGrid>();
        grid->SetHexGridSettings({0.86f, Game::Camera::HexGridKind::Flat, 3});
        grid->SetRows(7);
        grid->SetColumns(7);
        // Published only after its settings, rows and columns are set, so nobody finds a
        // half-configured board through the singleton.
        Game::Camera::HexGridSingleton::SetBoard(grid);
        Player(4);
    }
    void TearDown() override
    {
        Game::UserHolder::ResetUser();
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }

    // May be called again within a test to change the level. It replaces the whole user, so
    // nothing set on the earlier one survives.
    static void Player(int level)
    {
        PUser record;
        record.mutable_userbase()->set_id("me");
        record.mutable_userbase()->set_level(level);
        record.mutable_elixirbottle()->set_type(PBottleType_Elixir);
        record.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
        // The missing-template test expects this same location name inside the address it reads
        // from the error.
        record.set_maplevel("city1_loc1");
        Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
    }

    ScopedResourcesRoot shipped{ShippedResources()};
};

} // namespace TestSupport
