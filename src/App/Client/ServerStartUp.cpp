#include "ServerStartUp.h"

#include <fmt/format.h>

#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Tasks/Task.h"
#include "Game/Rooms/Boosters/BoosterDialogsWorld.h"
#include "Game/GamePlay/Dungeons/DungeonController.h"
#include "Game/Rooms/GlobalMap/GlobalMapSceneSide.h"
#include "Game/Rooms/Patrols/PatrolSceneSide.h"
#include "Game/GamePlay/Patrols/PatrolController.h"
#include "Game/GamePlay/Quests/QuestsController.h"
#include "Game/Rooms/Input/RoomsWorldFlow.h"
#include "Game/Rooms/QuestScreen/QuestScreenOnScene.h"
#include "Game/Global/GameConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Server/GameServer.h"

namespace Client {

namespace {

Engine::Task<> StartUp(std::string url)
{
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
    server.SetServerUrl(std::move(url));
    co_await server.Initialize(false);
    // The recorded texts are those the loading screen shows: secrets never reach them.
    for (const PError& error : server.Errors()) fmt::print("start-up error:\n{}\n", error.text());
    if (server.IsInitialized()) co_await quests->Init();
    fmt::print("start-up {}\n", Game::GameServer::StateName(server.GetCurState()));
    Engine::Application::Quit(server.IsInitialized() ? 0 : 1);
}

} // namespace

int RunServerStartUp(Engine::Runtime& runtime, const std::string& url)
{
    Game::Translator::Singleton().Init(Game::Translator::LangRU);
    Game::GameConfig::Singleton().isLocalMode_v1 = false;
    auto& server = Game::GameServer::Singleton();
    // Each step changes the text, so the text's changes are the steps.
    auto steps = server.SubTextRP().Subscribe([&server](const std::string& text) {
        fmt::print("start-up {:.2f} {}\n", server.NormalizedProgressRP().Value(), text);
    });
    StartUp(url).Forget();
    return runtime.Run();
}

} // namespace Client
