#pragma once

#include <functional>

#include "Engine/Tasks/Task.h"

namespace Client {

// A scripted headless session on the local server, after the local start-up: names the player, marks the shop
// button viewed, takes the free daily chest and opens its booster, refills the elixir bottle, plays the first
// quest to its end (`QuestChain`), prints what changed, saves, prints the quests the save file holds and ends
// the run with 0 (1 when a request or a quest step fails).
Engine::Task<> RunLocalSession();

// The local start-up, then, when it brought a player, the session once the whole start-up has finished, so that
// its lines follow the start-up's. A failed start-up ends the run with 1 (headless, nobody can try again). The
// client runs it as the server phase.
Engine::Task<> RunLocalStartUpAndSession();

// The local start-up, then `session` once the whole start-up has finished (a failed start-up ends the run with 1).
Engine::Task<> RunLocalStartUpAnd(std::function<Engine::Task<>()> session);

} // namespace Client
