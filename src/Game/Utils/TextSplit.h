#pragma once

#include <string_view>
#include <vector>

namespace Game {

// Splits at every separator (n separators give n + 1 pieces; "" gives one empty piece). The pieces view the
// text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator);

} // namespace Game
