#pragma once

#include <functional>
#include <memory>

#include "Engine/Tasks/Task.h"
#include "game_proto.pb.h"

namespace Game {
class IRequest;
}

namespace Game::Map {
class MapLevelsController;
}

namespace Game::Rooms::GlobalMap {

// The running game's side of travel between the global map and the room map: the curtain, the world-flow flags,
// the dialogs, the room map host and the global map scene, given to the point controller, and the global map's
// UI under the main user interface.
class GlobalMapSceneSide {
public:
    using Send = std::function<Engine::Task<::PResponse>(std::shared_ptr<IRequest>)>;
    // Makes the point controller with the game's scene side and puts it behind `GameControllers::MapLevels()`;
    // its requests go to the game server and the local save is written unless `send` and `save` are given.
    static std::shared_ptr<Game::Map::MapLevelsController> Install(Send send = {}, std::function<void()> save = {});
    // From wherever the player is to the global map: the room map closed when one is open, the map's UI made
    // when there is none yet, the scene loaded; `onLoaded` runs once it is there.
    static Engine::Task<void> ShowGlobalMap(std::function<void()> onLoaded);
    // The global map's screen part under its own canvas, made once from its template.
    static void EnsureGlobalMapUI();
};

} // namespace Game::Rooms::GlobalMap
