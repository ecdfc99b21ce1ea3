/*
 * Leaves the text form of each component to NumberText::Format and adds only parentheses and
 * semicolons.
 */
#include "Game/Extensions/VectorsExtensions.h"

#include <fmt/format.h>

#include "Game/Utils/NumberText.h"

namespace Game {

std::string VectorsExtensions::ToFullString(Engine::Vector3 v)
{
    return fmt::format("({};{};{})", NumberText::Format(v.x), NumberText::Format(v.y), NumberText::Format(v.z));
}

} // namespace Game
