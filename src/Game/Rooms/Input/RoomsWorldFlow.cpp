#include "Game/Rooms/Input/RoomsWorldFlow.h"

#include <utility>

#include "Game/Rooms/Input/GlobalParams.h"

namespace Game::Rooms {

RoomsController::WorldFlow RoomsWorldFlow::Flow()
{
    RoomsController::WorldFlow flow;
    // Read at each question: the flags change with every travel and live until the soft restart.
    flow.isPatrol = [] { return GlobalParams::Singleton().IsPatrol(); };
    flow.isArena = [] { return GlobalParams::Singleton().IsArena(); };
    return flow;
}

std::shared_ptr<RoomsController> RoomsWorldFlow::Install()
{
    return RoomsController::Install(Flow());
}

} // namespace Game::Rooms
