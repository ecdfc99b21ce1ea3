#pragma once

#include <stdexcept>

namespace Game::Protocol {

// A message argument the operation cannot take: a message of another type than the one it works on, or a name its
// type does not declare. The generic message support lies below the game's own exception family (it knows only
// the messages), so it has its own; like that family's ArgumentException it is an std::invalid_argument.
class MessageArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace Game::Protocol
