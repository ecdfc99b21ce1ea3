#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Game {

// One member of an enumeration as texts name it.
struct EnumMember {
    std::string_view name;
    int value;
};

// The member that a text of design data or settings names: white space around it is ignored; a text that
// begins with a digit or a sign is a decimal number and must be the value of a member (a number that names
// no member is refused rather than kept as a value nothing handles); any other text is a member's name in
// any letter case. Nothing for any other text, the empty text included.
std::optional<int> ParseEnumText(std::span<const EnumMember> members, std::string_view text);

} // namespace Game
