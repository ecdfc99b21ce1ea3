#include "Game/Camera/Hexes/HexGridObjectsAligner.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"

namespace Game::Camera {

HexGrid* HexGridObjectsAligner::Board()
{
    return HexGridSingleton::Board();
}

void HexGridObjectsAligner::Align()
{
    HexGrid* board = Board();
    if (!board) return;
    Engine::Transform& self = GetTransform();
    const Engine::Transform& boardTransform = board->GetTransform();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        Engine::Transform* child = self.GetChild(i);
        const Position hex = board->HexFromPoint(child->Position());
        // The centre is a point of the board's space: taken into the world, so a moved board keeps its children
        // on its hexes.
        child->SetPosition(boardTransform.TransformPoint(board->HexToPoint(hex)));
    }
}

Engine::Component* HexGridObjectsAligner::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<HexGridObjectsAligner>();
}

} // namespace Game::Camera
