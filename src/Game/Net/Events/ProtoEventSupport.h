#pragma once

#include <functional>
#include <string_view>

#include "Engine/Tasks/Task.h"

namespace Game {

class User;

// What the event classes share: the current player model and the start of a controller's routine that an
// event does not wait for.
namespace ProtoEventSupport {

// The model of `UserHolder`. An event that arrives while there is none (before the init answer, after a
// reset) fails with InvalidOperationException "No current user for {what}", which stops the answer there.
User& CurrentUser(std::string_view what);

// Starts a routine and returns as soon as it first waits (or ends). The event does not wait for it, yet its
// failure is never lost: one thrown before the routine's task exists and one its task ends with later both go
// to Engine::UnobservedTaskExceptions, whose handler logs them.
void StartWithoutAwaiting(std::function<Engine::Task<void>()> start);

} // namespace ProtoEventSupport

} // namespace Game
