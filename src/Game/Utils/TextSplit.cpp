/*
 * Cuts a text into views with one forward search per piece, so no characters are copied.
 */
#include "Game/Utils/TextSplit.h"

namespace Game {

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        // After a final separator this equals the text's size, where substr yields the last, empty
        // piece.
        start = end + 1;
    }
}

} // namespace Game
