/*
 * Swaps the running game's singletons and scenes for fresh ones without ending the process. Other
 * subsystems put callbacks into a fixed table of steps; a restart runs those that are filled,
 * empties both singleton containers and loads an empty scene followed by the main one. The
 * restarting flag is kept in the singleton watch, raised before the teardown and lowered after
 * success and failure alike.
 */
#include "Game/Main/GameRestarter.h"

#include <exception>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Engine/Objects/Ref.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Singletons/SingletonRestartWatch.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {
Logger& logger = Logger::Create<GameRestarter>();

// Restarts begun since the process started; they survive the restart they count.
int restartCalls = 0;
} // namespace

int GameRestarter::RestartCalls()
{
    return restartCalls;
}

bool GameRestarter::IsRestarting()
{
    return SingletonRestartWatch::IsRestarting();
}

std::array<GameRestarter::StepAction, GameRestarter::StepCount>& GameRestarter::Steps()
{
    // Built on first use, so a step may be filled during static initialisation, whatever the order
    // of the source files.
    static std::array<StepAction, StepCount> steps;
    return steps;
}

void GameRestarter::SetStep(Step step, StepAction action)
{
    Steps().at(static_cast<std::size_t>(step)) = std::move(action);
}

bool GameRestarter::HasStep(Step step)
{
    return static_cast<bool>(Steps().at(static_cast<std::size_t>(step)));
}

void GameRestarter::RunStep(Step step)
{
    // A copy: the step may replace itself.
    const StepAction action = Steps().at(static_cast<std::size_t>(step));
    if (action) action();
}

Engine::Task<> GameRestarter::LoadInPlaceOfAll(std::string_view sceneName)
{
    // An owned copy, because a view used after the suspension would depend on the caller's buffer
    // still being there.
    const std::string name(sceneName);
    const Engine::Ref<Engine::Scene> scene =
        co_await Engine::Runtime::Current().Scenes().LoadSceneAsync(name, Engine::LoadSceneMode::Single);
    if (!scene) throw InvalidOperationException("RestartGame: the scene '" + name + "' did not load");
}

Engine::Task<> GameRestarter::RestartGame(bool debug)
{
    logger.LogWarning(fmt::format("RestartGame: begin, was {0}={1}", "RestartCalls", restartCalls));
    // Comes before the refusal, so a refused debug request has still run this step.
    if (debug) RunStep(Step::ClearAssetLoaderCache);
    if (IsRestarting()) {
        logger.LogWarning(fmt::format("RestartGame: stop because {0}={1} ({2}={3})", "isRestarting", "True",
                                      "restartCalls", restartCalls));
        co_return;
    }
    // Nothing suspends between the test above and the flag below, so a second request on this
    // thread cannot slip in between.
    ++restartCalls;
    SingletonRestartWatch::SetRestarting(true);

    // Nothing of what goes is held here: this routine runs on while the scene that started it unloads.
    bool completed = false;
    try {
        RunStep(Step::StopRoomsBattle);
        RunStep(Step::HideAllSpeeches);
        MonoSingletonsContainer::DestroyAll();
        ObjectSingletonsContainer::ClearAll();

        logger.Log("RestartGame: loading empty");
        co_await LoadInPlaceOfAll(GlobalConst::EmptyForRestartAppScene);
        logger.Log("RestartGame: loaded empty");

        logger.Log("RestartGame: loading main");
        co_await LoadInPlaceOfAll(GlobalConst::MainScene);
        logger.Log("RestartGame: loaded main");
        completed = true;
    } catch (...) {
        logger.LogError("RestartGame: failed, the restart is abandoned");
        logger.LogException(std::current_exception());
    }
    // Reached after a failure too, since the handler above swallows the exception.
    SingletonRestartWatch::SetRestarting(false);
    if (completed) logger.LogWarning("RestartGame: end");
}

} // namespace Game
