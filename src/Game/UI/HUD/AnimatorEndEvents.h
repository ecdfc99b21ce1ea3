#pragma once

#include <string_view>

namespace Engine {
class Animator;
}

namespace Game::HUD {

// Whether the state's clip ends in a call of `method`. Without it an animated show or hide would never finish,
// so a view that waits for one reports the broken clip (as an error naming view, state and method) when it
// initialises; a view without an animator or without that state has nothing to report.
bool CheckEndEvent(const Engine::Animator* animator, std::string_view view, std::string_view state,
                   std::string_view method);

} // namespace Game::HUD
