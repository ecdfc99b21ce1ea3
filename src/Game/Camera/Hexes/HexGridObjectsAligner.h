#pragma once

#include "Engine/Objects/Component.h"

namespace Game::Camera {

class HexGrid;

// Snaps each direct child onto the centre of the hex of the room map's board that lies under it.
class HexGridObjectsAligner : public Engine::Component {
public:
    // Without a board nothing moves.
    void Align();
    static HexGrid* Board();

protected:
    void Start() override { Align(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Camera
