#pragma once

#include <optional>
#include <string>

namespace Game::Presentation::Messages {

// The text of a floating message coloured by its colour key from the colours bank. A colour key without a
// text (none, or an empty one) gives no message at all, with a warning, instead of an error in the middle of a
// battle; without a key the text stays as it is.
std::optional<std::string> ColoredMessageText(std::optional<std::string> text,
                                              const std::optional<std::string>& colorKey);

} // namespace Game::Presentation::Messages
