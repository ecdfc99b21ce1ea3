#pragma once

#include "Engine/Objects/Ref.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game::Camera {

// The room map's board, set by whoever shows the rooms; empty while no board stands (the soft restart clears it).
class HexGridSingleton final : public ObjectSingleton<HexGridSingleton> {
public:
    static HexGrid* Board() { return Singleton().board.Get(); }
    static void SetBoard(HexGrid* value) { Singleton().board = Engine::Ref<HexGrid>(value); }

private:
    Engine::Ref<HexGrid> board;
};

} // namespace Game::Camera
