#include "FirstScreen.h"

#include <exception>

#include <fmt/format.h>
#include <string>

#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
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
    try {
        co_await map.LoadMap(location, "");
        fmt::print("the room map shows {}, room {}\n", location, map.CurrentRoom());
    } catch (const std::exception& error) {
        logger.LogError("the location " + location + " cannot be opened: " + error.what());
    }
}

} // namespace Client
