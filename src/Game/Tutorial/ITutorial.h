#pragma once

#include "Engine/Tasks/Task.h"

namespace Game::Tutorial {

// One lesson of the tutorial.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    // Runs the lesson's steps in order: true when it was completed and its finishing stage may be set, false when
    // it stopped early (not applicable, already running, destroyed meanwhile, the situation changed).
    virtual Engine::Task<bool> Run() = 0;
    // Stops the lesson: cancels every wait of a running `Run` (which then ends quietly with false and sets no
    // stage), clears its subscriptions, gives back what it took (overlay, floor and camera blocks).
    virtual void Destroy() = 0;
};

} // namespace Game::Tutorial
