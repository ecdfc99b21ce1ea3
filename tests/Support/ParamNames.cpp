/*
 * Turns free text into test names in one pass, dropping separators and capitalising what follows
 * them.
 */
#include "Support/ParamNames.h"

#include <cctype>

namespace TestSupport {

std::string CaseName(std::string_view text)
{
    std::string name;
    bool wordStart = true;
    for (char c : text) {
        // Passing a negative char to std::isalnum is undefined behaviour.
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return name.empty() ? "Empty" : name;
}

} // namespace TestSupport
