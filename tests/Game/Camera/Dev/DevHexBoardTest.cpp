/*
 * Builds the development hex board from three sets of settings and checks which components end up
 * on the object. Each case pairs its settings with the parts expected from them, and one loop
 * checks presence and absence alike, so a part that appears unasked fails as surely as a missing
 * one. The parent, the name and the grid size are checked for every case.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Camera/Dev/DevHexBoard.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridDrawer.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/FloorLayer.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

using Game::Camera::DevHexBoard;
using Game::Camera::DevHexBoardSettings;

class DevHexBoardTest : public RuntimeTest {
protected:
    void TearDown() override
    {
        // The board singleton outlasts the test, so it is emptied before the runtime that owns the
        // grid goes away.
        Game::Camera::HexGridSingleton::SetBoard(nullptr);
        RuntimeTest::TearDown();
    }
};

// What the scenes ask of the board decides its parts; the grid is the same 7x7 flat grid every time.
TEST_F(DevHexBoardTest, TheSettingsChooseTheBoardsPartsAroundTheSameGrid)
{
    struct Case {
        const char* name;
        DevHexBoardSettings settings;
        bool collider, drawer, slab, floor, holder;
    };
    DevHexBoardSettings full;
    full.name = "Full";
    full.floorColor = Engine::Color::FromHex("#34483A");
    full.floorLayerSingleton = true;
    // Turns off each part that is on by default. The floor colour and the floor layer singleton
    // are left alone, and the expected absence of both parts shows that they must be asked for.
    DevHexBoardSettings bare;
    bare.name = "Bare";
    bare.gridWidth = std::nullopt;
    bare.collider = false;
    bare.floorLayer = false;
    bare.currentBoard = false;
    // A colour without a floor layer shows that the visible slab and the layer are chosen
    // independently.
    DevHexBoardSettings slab;
    slab.name = "Slab";
    slab.floorColor = Engine::Color::FromHex("#3A4034");
    slab.floorLayer = false;
    for (const Case& c :
         {Case{"full", full, true, true, true, true, true}, Case{"bare", bare, false, false, false, false, false},
          Case{"slab", slab, true, true, true, false, false}}) {
        SCOPED_TRACE(c.name);
        // Without this the grid of the previous case would still be current, and the check on the
        // current board could not start from a known state.
        Game::Camera::HexGridSingleton::SetBoard(nullptr);
        Engine::GameObject& parent = *Engine::GameObject::Create("Parent");
        DevHexBoardSettings settings = c.settings;
        settings.parent = &parent.GetTransform();
        bool configured = false;
        // Records whether the callback ran while the object was still inactive, so the flag stays
        // false both when it is never called and when it comes after activation. The object must
        // be active once Build returns.
        settings.configure = [&configured](Engine::GameObject& object) { configured = !object.ActiveSelf(); };
        Game::Camera::HexGrid& grid = DevHexBoard::Build(settings);
        Engine::GameObject& object = grid.GetGameObject();
        EXPECT_TRUE(configured);
        EXPECT_TRUE(object.ActiveSelf());
        EXPECT_EQ(object.Name(), settings.name);
        EXPECT_EQ(object.GetTransform().Parent(), &parent.GetTransform());
        EXPECT_EQ(grid.Rows(), 7);
        EXPECT_EQ(grid.Columns(), 7);
        EXPECT_EQ(object.GetComponent<Engine::BoxCollider>() != nullptr, c.collider);
        EXPECT_EQ(object.GetComponent<Game::Camera::HexGridDrawer>() != nullptr, c.drawer);
        EXPECT_EQ(object.GetComponent<Engine::ShapeRenderer>() != nullptr, c.slab);
        EXPECT_EQ(object.GetComponent<Game::Camera::FloorLayer>() != nullptr, c.floor);
        // Compares in both directions: a board without the floor component must not sit on the
        // floor layer either.
        EXPECT_EQ(object.Layer() == Game::Camera::FloorLayer::Layer, c.floor);
        EXPECT_EQ(object.GetComponent<Game::Camera::FloorLayerSingleton>() != nullptr, c.holder);
        EXPECT_EQ(Game::Camera::HexGridSingleton::Board() == &grid, settings.currentBoard);
        // The colour is optional and the bare case has none, so it may be dereferenced only where
        // a slab is expected.
        if (c.slab) {
            EXPECT_EQ(object.GetComponent<Engine::ShapeRenderer>()->GetColor(), *settings.floorColor);
        }
    }
}

} // namespace
} // namespace TestSupport
