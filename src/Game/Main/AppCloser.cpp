/*
 * Logs the platform and quits the application through ApplicationExtension; in the editor it logs
 * and returns before the quit is reached.
 */
#include "Game/Main/AppCloser.h"

#include <fmt/format.h>

#include "Engine/Runtime/Application.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {
Logger& logger = Logger::Create<AppCloser>();
} // namespace

void AppCloser::Close()
{
    if (Engine::Application::IsEditor()) {
        logger.Log("Close (for editor)");
        return;
    }
    logger.Log(fmt::format("Close (for {0})", Engine::ToString(Engine::Application::Platform())));
    ApplicationExtension::QuitApp();
}

} // namespace Game
