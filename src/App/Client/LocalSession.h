#pragma once

#include "Engine/Tasks/Task.h"

namespace Client {

// A scripted headless session on the local server, after the local start-up: names the player, marks the shop
// button viewed, takes the free daily chest and opens its booster, refills the elixir bottle, prints what
// changed, saves and ends the run with 0 (1 when a request fails).
Engine::Task<> RunLocalSession();

// The local start-up, then, when it brought a player, the session started beside the loading screen's
// remaining phases (a failed start-up ends the run itself). The client runs it as the server phase.
Engine::Task<> RunLocalStartUpAndSession();

} // namespace Client
