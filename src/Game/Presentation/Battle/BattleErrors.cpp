/*
 * Logs the message under the "BattlePerformer" name first, then the exception as an entry of its
 * own when one is given.
 */
#include "Game/Presentation/Battle/BattleErrors.h"

#include "Game/Utils/Logger.h"

namespace Game::Presentation {

void ProcessBattleError(const std::string& message, const std::exception_ptr& exception)
{
    static Logger& log = Logger::Create("BattlePerformer");
    log.LogError("Battle error " + message);
    if (exception) log.LogException(exception);
}

} // namespace Game::Presentation
