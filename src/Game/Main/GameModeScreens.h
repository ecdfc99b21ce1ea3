#pragma once

#include <memory>
#include <string>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Game::Rooms::Map {
class MainMap;
} // namespace Game::Rooms::Map

namespace Game {

// What the entry object's start of a game mode does to the screen: the scenes it loads beside the main one, the
// curtain over the change of screen, and the player's first screen (the room map or the global map). The running
// scenes' own unless a tool or a test puts others in; whatever is missing from the scenes is simply not done.
class GameModeScreens {
public:
    virtual ~GameModeScreens() = default;

    // Loads the scene beside the running ones; false when there is no such scene or its load failed.
    virtual Engine::Task<bool> LoadAdditiveScene(std::string name, Engine::CancellationToken token);
    virtual Engine::Task<> DisplayCurtain(bool withAnim);
    virtual Engine::Task<> HideCurtain(bool withAnim);
    virtual void TryLockScreen();
    // Opens a location on the room map (empty kinds: the player's map level and the level's start room), making
    // the room map's stage first when the scenes have none.
    virtual Engine::Task<> LoadMap(std::string mapKind, std::string roomKind);
    // Shows the global map, making the room map's stage first when the scenes have none.
    virtual Engine::Task<> LoadGlobalMap();

    // The installed screens (process-wide, like the server link: it outlives the soft restart); null puts the
    // scenes' own back. Returns the one installed before.
    static std::shared_ptr<GameModeScreens> Set(std::shared_ptr<GameModeScreens> screens);
    static std::shared_ptr<GameModeScreens> Current();

private:
    // The scenes' room map, its stage made (and the tutorial listening to it) when there is none yet.
    static Rooms::Map::MainMap& RoomMap();
};

} // namespace Game
