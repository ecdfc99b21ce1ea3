#include "LocalStartUp.h"

#include <string>

#include <fmt/format.h>

#include "Engine/Runtime/Application.h"
#include "Game/Rooms/Boosters/BoosterDialogsWorld.h"
#include "Game/GamePlay/Dungeons/DungeonController.h"
#include "Game/Rooms/GlobalMap/GlobalMapSceneSide.h"
#include "Game/Rooms/Patrols/PatrolSceneSide.h"
#include "Game/GamePlay/Patrols/PatrolController.h"
#include "Game/GamePlay/Quests/QuestsController.h"
#include "Game/Rooms/Input/RoomsWorldFlow.h"
#include "Game/Rooms/QuestScreen/QuestScreenOnScene.h"
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Server/GameServer.h"

namespace Client {

namespace {

void PrintPlayer(const Game::User& user)
{
    fmt::print("local player {} (level {}, exp {})\n", user.Id(), user.Level(), user.Exp());
    std::string resources;
    for (const auto& resource : user.Resources())
        resources += fmt::format("{}{}={}", resources.empty() ? "" : ", ", resource.kind(), resource.count());
    fmt::print("  resources: {}\n", resources);
    std::string pets;
    for (const auto& pet : user.Pets())
        pets += fmt::format("{}{} (level {})", pets.empty() ? "" : ", ", pet->Kind(), pet->Level());
    fmt::print("  pets: {}\n", pets);
    fmt::print("  bottles: elixir {}, energy crystal {}\n", user.ElixirBottle().CurrentValue(),
               user.EnergyCrystalBottle().CurrentValue());
    std::string supplies;
    for (const auto& supply : user.ProtoData().supplies())
        supplies +=
            fmt::format("{}{} x{} for {}", supplies.empty() ? "" : ", ", supply.kind(), supply.count(), supply.price());
    fmt::print("  supplies: {}\n", supplies);
    fmt::print("  save: {}\n", Game::GameLocalDataHelper::FilePath().string());
}

} // namespace

Engine::Task<> RunLocalStartUp()
{
    // The local init checks the saved quests against their definitions; the soft restart clears the
    // controllers, and runs this phase again.
    const auto quests = Game::Quests::QuestsController::Install();
    // Conversations and cutscenes show on the scene; the rest of the quest screen is still to come.
    quests->SetScreen(Game::Quests::QuestScreenOnScene(nullptr));
    Game::Rooms::RoomsWorldFlow::Install();
    Game::Rooms::PatrolSceneSide::Install();
    // The boosters a finished run leaves open one after another in the booster dialog.
    Game::Dungeons::DungeonController::Install(Game::Rooms::BoosterDungeonSide());
    // Travel between the maps goes through the running scenes.
    Game::Rooms::GlobalMap::GlobalMapSceneSide::Install();
    auto& server = Game::GameServer::Singleton();
    co_await server.Initialize(true);
    for (const PError& error : server.Errors()) fmt::print("start-up error:\n{}\n", error.text());
    const Game::User* user = Game::UserHolder::User();
    if (!server.IsInitialized() || !user) {
        fmt::print("local start-up {}\n", Game::GameServer::StateName(server.GetCurState()));
        Engine::Application::Quit(1);
        co_return;
    }
    PrintPlayer(*user);
}

} // namespace Client
