/*
 * Rewrites a C++ type spelling as a dotted name in one left-to-right pass.
 */
#include "Game/Utils/TypeName.h"

#include <cctype>

namespace Game::Detail {

std::string NormalizeTypeName(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size();) {
        // The prefix goes only where a qualified name begins, so "MyGame::X" becomes "MyGame.X"
        // and "A::Game::B" becomes "A.Game.B".
        const bool atIdentifierStart =
            i == 0 || !(std::isalnum(static_cast<unsigned char>(raw[i - 1])) || raw[i - 1] == '_' || raw[i - 1] == ':');
        if (atIdentifierStart && raw.substr(i, 6) == "Game::") {
            i += 6;
        } else if (raw.substr(i, 2) == "::") {
            out += '.';
            i += 2;
        } else {
            out += raw[i++];
        }
    }
    return out;
}

} // namespace Game::Detail
