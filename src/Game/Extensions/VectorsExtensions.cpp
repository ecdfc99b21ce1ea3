#include "Game/Extensions/VectorsExtensions.h"

#include <fmt/format.h>

namespace Game {

std::string VectorsExtensions::ToFullString(Engine::Vector3 v) { return fmt::format("({};{};{})", v.x, v.y, v.z); }

} // namespace Game
