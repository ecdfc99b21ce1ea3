#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The ASCII form of an internationalised domain name, as mail and the web carry it ("пример.рф" ->
// "xn--e1afmkfd.xn--p1ai"). A domain that is ASCII already comes back unchanged (an address literal in
// brackets too); none when the name cannot be converted (not UTF-8, a label too long, characters no domain
// may hold).
std::optional<std::string> IdnToAscii(std::string_view domain);

} // namespace Engine
