#pragma once

#include <string>
#include <variant>

namespace Engine {

// An argument of a named call as content gives it: text as authored (read in the invariant number format,
// as true/false or as an enumeration name when the parameter asks for one), a number (a duration, a JSON
// number) or a truth value.
using CallValue = std::variant<std::string, double, bool>;

} // namespace Engine
