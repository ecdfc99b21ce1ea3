#pragma once

#include <string_view>

namespace Engine {
class Animator;
}

namespace Game {
class Logger;
}

namespace Game::Widgets::AnimatorStates {

// Whether the clip of the animator's state (first layer) calls `method` at some time.
bool StateCallsMethod(const Engine::Animator& animator, std::string_view state, std::string_view method);

// A view that waits for a state's end event would wait for ever without it: an error naming the owner when the
// animator has no such state or its clip does not call the method. Whether it does.
bool CheckEndEvent(const Logger& logger, const Engine::Animator& animator, std::string_view state,
                   std::string_view method, std::string_view owner);

// Plays the state from its start on the first layer and applies its first pose at once.
void PlayFromStart(Engine::Animator& animator, std::string_view state);

} // namespace Game::Widgets::AnimatorStates
