#pragma once

#include <stdexcept>
#include <string>

namespace Game {

// An operation that exists but cannot proceed for this input (for example a board query that has no answer
// for occupants covering several hexes). Callers do not catch it: it marks a case the design leaves out.
class NotImplementedException : public std::logic_error {
public:
    NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
    explicit NotImplementedException(const std::string& message) : std::logic_error(message) {}
};

} // namespace Game
