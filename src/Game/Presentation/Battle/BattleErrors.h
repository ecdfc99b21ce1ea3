#pragma once

#include <exception>
#include <string>

namespace Game::Presentation {

// A fault the battle reports of itself (a fighter's or a projectile's): logged, never thrown, the battle goes on.
void ProcessBattleError(const std::string& message, const std::exception_ptr& exception);

} // namespace Game::Presentation
