#pragma once

#include <string_view>

namespace Game {

// Checks of texts the player types.
class RegexUtilities {
public:
    // Whether the text is an acceptable e-mail address: a local part (a quoted string, or letters, digits and
    // the usual signs with single dots, beginning and ending with a letter or digit), "@", and a domain (an
    // IPv4 address in brackets, or dotted labels ending in one of 2 to 24 characters). An international domain
    // is checked in its ASCII form. Letter case does not matter. Empty or blank texts, domains that cannot be
    // converted and texts that would take the matcher too long are refused.
    static bool IsValidEmail(std::string_view email);
};

} // namespace Game
