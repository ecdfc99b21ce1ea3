/*
 * Keeps one process-wide restart flag, false at first, that decides whether creating a singleton
 * is logged.
 */
#include "Game/Subsystems/Singletons/SingletonRestartWatch.h"

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"

namespace Game {

namespace {
bool& Restarting()
{
    static bool restarting = false;
    return restarting;
}
} // namespace

bool SingletonRestartWatch::IsRestarting()
{
    return Restarting();
}

void SingletonRestartWatch::SetRestarting(bool value)
{
    Restarting() = value;
}

void SingletonRestartWatch::NoteCreated(std::string_view typeName)
{
    // Only warns and never blocks: `ObjectSingleton` calls this just before it makes the instance,
    // which is then made anyway.
    if (!Restarting()) return;
    Engine::Debug::LogWarning(
        fmt::format("Singleton {0} created while the game restarts: the scenes loaded next will share it", typeName));
}

} // namespace Game
