#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace Client {

// `hollowmere --server URL`: runs the connection start-up in remote mode against the game server at `url` on
// the runtime's frame loop, prints each progress step and every recorded error text, and ends the run: 0 when
// the client was initialized, 1 otherwise.
int RunServerStartUp(Engine::Runtime& runtime, const std::string& url);

} // namespace Client
