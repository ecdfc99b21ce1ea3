/*
 * Reads the wall clock through DateTime and logs a warning.
 */
#include "Game/Utils/UnixTime.h"

#include "Engine/Debug/Debug.h"

namespace Game {

DateTime UnixTime::Now()
{
    Engine::Debug::LogWarning("method obsolete: Use ModelTime.Now");
    return DateTime::Now();
}

} // namespace Game
