#pragma once

#include <functional>
#include <utility>

#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game::Tutorial {

// The downloads that follow the intro, behind the loading screen: the start-up, which owns the loading screen,
// installs them (the soft restart clears the holder, and the start-up installs them anew). Until then the police
// orders' lesson goes on without them, with a warning.
class AfterIntroDownloads final : public ObjectSingleton<AfterIntroDownloads> {
public:
    using Run = std::function<Engine::Task<void>()>;

    static void Set(Run value) { Singleton().run = std::move(value); }
    // Completes when every phase has completed (after a failure, once the player's try-again has run them all).
    static Engine::Task<void> RunAll();

private:
    Run run;
};

} // namespace Game::Tutorial
