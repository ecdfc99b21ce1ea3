/*
 * Runs the installed downloads, or only logs a warning when none are.
 */
#include "Game/Tutorial/AfterIntroDownloads.h"

#include "Game/Utils/Logger.h"

namespace Game::Tutorial {

Engine::Task<void> AfterIntroDownloads::RunAll()
{
    // This copy keeps the callable alive through the wait.
    const Run run = Singleton().run;
    if (!run) {
        Logger::Create("Game/Tutorial/AfterIntroDownloads")
            .LogWarning("stop because no loading screen for the downloads after the intro yet");
        co_return;
    }
    co_await run();
}

} // namespace Game::Tutorial
