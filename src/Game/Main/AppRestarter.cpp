/*
 * Logs the request and hands over to AppCloser, so in the editor a restart only logs.
 */
#include "Game/Main/AppRestarter.h"

#include "Game/Main/AppCloser.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {
Logger& logger = Logger::Create<AppRestarter>();
} // namespace

void AppRestarter::Restart()
{
    logger.Log("AppRestarter -> Restart begin");
    AppCloser::Singleton().Close();
}

} // namespace Game
