/*
 * Answers sign-ins from preset state, so a callback runs before `Authenticate` returns.
 */
#include "Engine/Platform/GameServiceSignIn.h"

#include <utility>

namespace Engine {

void GameServiceSignIn::Activate(bool debugLogging_)
{
    active = true;
    debugLogging = debugLogging_;
}

void GameServiceSignIn::Authenticate(Callback callback)
{
    ++authenticateCalls;
    // The attempt is already counted, even when nobody is told the outcome.
    if (!answers || !callback) return;
    if (testAccount) {
        callback(true, *testAccount);
    } else {
        callback(false, GameServiceAccount{});
    }
}

} // namespace Engine
