#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// Operations that apply a named pattern of NamedPatternsCollection to a template text.
namespace Game::NamedPatternUtils {

// The values by lower-case key, already written as invariant text.
using Values = std::map<std::string, std::string, std::less<>>;

// Every match of `pattern` in `input`, left to right, is replaced by the value of its "value" group
// (lower-cased) in `valuesDict`; a key not there gives "?" + key and the warning "Cannot replace, because not
// found key: '<key>', input: '<input>'". Only the matched text itself is replaced, so "s.dam" never eats the
// start of "s.damage".
std::string Replace(std::string_view input, std::string_view pattern, const Values& valuesDict);
// The "value" group of the first match as an integer; FormatException without a match or a number.
int ExtractNumber(std::string_view s, std::string_view namedPattern);
// The group of the first match; empty without a match.
std::string ExtractSubstring(std::string_view s, std::string_view namedPattern, std::string_view groupName = "value");

} // namespace Game::NamedPatternUtils
