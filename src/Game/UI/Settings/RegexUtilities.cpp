#include "Game/UI/Settings/RegexUtilities.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Engine/Net/Idn.h"
#include "Engine/Text/NamedRegex.h"

namespace Game {

namespace {

// Enough for any address of legal length; a text built to make the matcher backtrack is refused long before
// it could hold up a frame.
constexpr std::uint32_t matchLimit = 100000;

constexpr std::string_view emailPattern =
    R"re(^(?i)(?:"[^\n]+?(?<!\\)"@|[0-9a-z](?:\.(?!\.)|[-!#$%&'*+/=?^`{}|~\w])*(?<=[0-9a-z])@))re"
    R"re((?:\[(?:\d{1,3}\.){3}\d{1,3}\]|(?:[0-9a-z][-0-9a-z]*\.)+[a-z0-9][-a-z0-9]{0,22}[a-z0-9])$)re";

} // namespace

bool RegexUtilities::IsValidEmail(std::string_view email)
{
    if (std::all_of(email.begin(), email.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
        return false;
    std::string normalized(email);
    if (const auto at = normalized.find('@'); at != std::string::npos && at + 1 < normalized.size()) {
        const std::optional<std::string> domain = Engine::IdnToAscii(std::string_view(normalized).substr(at + 1));
        if (!domain) return false;
        normalized = normalized.substr(0, at + 1) + *domain;
    }
    Engine::NamedRegex pattern(emailPattern);
    pattern.SetMatchLimit(matchLimit);
    try {
        return pattern.IsMatch(normalized);
    } catch (const Engine::NamedRegex::LimitExceeded&) {
        return false;
    }
}

} // namespace Game
