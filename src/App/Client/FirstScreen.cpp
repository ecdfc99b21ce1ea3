#include "FirstScreen.h"

#include <exception>

#include <fmt/format.h>
#include <string>

#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/Map/RoomMapStage.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/Utils/Logger.h"

namespace Client {

namespace {

// The location a new player starts in.
constexpr const char* FirstLocation = "city1_loc1";

} // namespace

Engine::Task<> OpenPlayerLocation()
{
    Game::Logger& logger = Game::Logger::Create("FirstScreen");
    const Game::User* user = Game::UserHolder::User();
    const std::string stored = user ? user->MapLevel() : std::string{};
    const std::string location = stored.empty() ? std::string(FirstLocation) : stored;
    Game::Rooms::Map::MainMap& map = Game::Rooms::Map::RoomMapStage::Build();
    Game::Rooms::Map::RoomMapStage::InstallBattles(map);
    // The tutorial subscribed at start-up, before there was a room map to listen to: it listens to this one.
    if (auto* tutorial = Game::Tutorial::TutorialController::TryGetSinglton()) {
        tutorial->Finish();
        tutorial->InitSubscribes();
    }
    bool shown = false;
    try {
        co_await map.LoadMap(location, "");
        shown = true;
    } catch (const std::exception& error) {
        logger.LogError("the location " + location + " cannot be opened: " + error.what());
    }
    // A stored location that is gone (content of an older or newer build) still leaves the player a map.
    if (!shown && location != FirstLocation) {
        if (Game::User* player = Game::UserHolder::User()) player->SetMapLevel(FirstLocation);
        try {
            co_await map.LoadMap(FirstLocation, "");
            shown = true;
        } catch (const std::exception& error) {
            logger.LogError(std::string("the location ") + FirstLocation + " cannot be opened: " + error.what());
        }
    }
    if (!shown) co_return;
    fmt::print("the room map shows {}, room {}\n", map.CurrentMap(), map.CurrentRoom());
    // A pass once the map shows, for a lesson that no event of the load starts (a pass while one runs does nothing).
    Game::GameControllers::Tutorial().Run().Forget();
}

} // namespace Client
