/*
 * Builds a bare scene around one component whose Start makes a player current from the local save.
 * Register ties the scene name to Build, Build adds the component to the root canvas, and Start
 * then sets up the shared data, loads or creates the user pair and installs both halves. The order
 * in Start matters: the dictionary is put in place before it is read, because a new user is made
 * from it.
 */
#include "CutsceneTestScene.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/CaptionBand.h"
#include "Game/Extensions/OtherExtension.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/LocalServer/Answers/Initialization/InitializationAnswers.h"
#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/Main/Main.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/Utils/Logger.h"

namespace Game::Tests {

void InitializeForTestCutscene::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &InitializeForTestCutscene::Build);
}

void InitializeForTestCutscene::Build(Engine::Scene& scene)
{
    UiBuild::EventSystem(scene);
    Engine::GameObject& root = UiBuild::RootCanvas(scene, "CutsceneTest");
    UiBuild::Fill(root, "#10161D");
    root.AddComponent<InitializeForTestCutscene>();
}

void InitializeForTestCutscene::Start()
{
    Logger::Init();
    Logger& logger = Logger::Create("InitializeForTestCutscene");
    // Outside play mode the method stops here, before any shared state such as the dictionary or
    // the current user has been replaced.
    if (!Engine::Application::IsPlaying()) {
        logger.LogError("Not Supported, stop");
        return;
    }
    OtherExtension::InitSystem();
    Main::InitBattleSettings();
    LocalServerData::Init();
    GameDictionaryHolder::Singleton().ReplaceDictionary(GameDictionaryHolder::SharedGameDictionary());
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    const auto loaded = GameLocalDataHelper::Singleton().LoadFromLocalData(
        [] { return GameLocalDataHelper::UserPair(UserHolder::SharedUser(), LocalServerUser::SharedSingleton()); },
        [dictionary] { return Local_CreateNewUser(dictionary); });
    // A pair with either half missing is dropped whole and a new one is made, so the client user
    // and the server user always come from the same source.
    auto [user, serverUser] = loaded && loaded->User && loaded->ServerUser
                                  ? LocalNewUser::Pair(loaded->User, loaded->ServerUser)
                                  : Local_CreateNewUser(dictionary);
    UserHolder::ReplaceUser(user);
    LocalServerUser::Init(serverUser);
    logger.Log(fmt::format("the player at stage {0} is ready", static_cast<int>(user->Stage())));
    Engine::BuildCaptionBand(GetTransform(), {{0.05f, 0.45f}, {0.95f, 0.55f}, {0.5f, 0.5f}, 40.0f, false})
        .SetText(fmt::format("Player ready: stage {0}, level {1}", static_cast<int>(user->Stage()), user->Level()));
}

} // namespace Game::Tests
