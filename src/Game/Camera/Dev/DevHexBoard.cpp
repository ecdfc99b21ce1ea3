/*
 * Assembles a board object from the settings, adding the grid and the chosen optional components
 * while it is inactive, then activates it and can publish it as the current board.
 */
#include "Game/Camera/Dev/DevHexBoard.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridDrawer.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/FloorLayer.h"

namespace Game::Camera {

HexGrid& DevHexBoard::Build(const DevHexBoardSettings& settings)
{
    // A parent wins over a scene: with both given, the scene is ignored.
    Engine::GameObject* object = settings.parent  ? Engine::GameObject::Create(settings.name, *settings.parent)
                                 : settings.scene ? settings.scene->CreateGameObject(settings.name)
                                                  : Engine::GameObject::Create(settings.name);
    // HexGrid computes its board once, on waking. On an active object that could happen before the
    // rows, columns and collider are in place, and the empty 0 by 0 board would then be kept.
    object->SetActive(false);
    if (settings.floorLayer) object->SetLayer(FloorLayer::Layer);
    if (settings.collider) object->AddComponent<Engine::BoxCollider>();
    auto* grid = object->AddComponent<HexGrid>();
    grid->SetHexGridSettings({HexSize, HexGridKind::Flat, 3});
    grid->SetRows(Rows);
    grid->SetColumns(Columns);
    if (settings.gridWidth) object->AddComponent<HexGridDrawer>()->gridWidth = *settings.gridWidth;
    if (settings.floorColor) {
        auto* floor = object->AddComponent<Engine::ShapeRenderer>();
        floor->SetSize(SlabSize);
        floor->SetCenter(SlabCenter);
        floor->SetColor(*settings.floorColor);
    }
    if (settings.floorLayer) object->AddComponent<FloorLayer>();
    if (settings.floorLayerSingleton) object->AddComponent<FloorLayerSingleton>();
    if (settings.configure) settings.configure(*object);
    object->SetActive(true);
    // Published after activation, so that whoever takes the current board gets one that is already
    // configured.
    if (settings.currentBoard) HexGridSingleton::SetBoard(grid);
    return *grid;
}

} // namespace Game::Camera
