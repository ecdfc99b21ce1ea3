/*
 * Both functions look the board up afresh through the board singleton on each call and keep no
 * pointer, so a replaced board is picked up by the next call.
 */
#include "Game/Rooms/Input/GlobalParams.h"

#include "Engine/Objects/Transform.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"

namespace Game::Rooms {

Camera::HexGrid* GlobalParams::HexGrid()
{
    return Camera::HexGridSingleton::Board();
}

Engine::Transform* GlobalParams::HexGridContainer()
{
    Camera::HexGrid* board = HexGrid();
    if (!board) return nullptr;
    Engine::Transform* parent = board->GetTransform().Parent();
    return parent ? parent : &board->GetTransform();
}

} // namespace Game::Rooms
