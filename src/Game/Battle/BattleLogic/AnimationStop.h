#pragma once

#include <memory>
#include <utility>

#include "Engine/Tasks/CancellationToken.h"

namespace Game::BattleLogic {

// How a caller ends a play it started itself (a rest's pause, ended when the endurance is full) as a cancellation of
// the play's token would end it, without a source of its own: a performer that reaches the player it started puts the
// player's stop here; any other plays on a source linked to the caller's token, made here, which the stop cancels.
// The stop is for the play's run only: its caller keeps it no longer than it awaits the play.
class AnimationStop {
public:
    AnimationStop() = default;
    AnimationStop(const AnimationStop&) = delete;
    AnimationStop& operator=(const AnimationStop&) = delete;

    void Stop()
    {
        if (stop) {
            std::exchange(stop, nullptr)(context);
            return;
        }
        if (source) source->Cancel();
    }
    // For a performer that stops the play itself: `call(callContext)` ends it.
    void Set(void (*call)(void*), void* callContext)
    {
        stop = call;
        context = callContext;
    }
    // For any other: the token to play on.
    Engine::CancellationToken Linked(const Engine::CancellationToken& token);

private:
    void (*stop)(void*) = nullptr;
    void* context = nullptr;
    std::unique_ptr<Engine::CancellationTokenSource> source;
};

} // namespace Game::BattleLogic
