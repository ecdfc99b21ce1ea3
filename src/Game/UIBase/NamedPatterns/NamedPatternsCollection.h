#pragma once

#include <string>
#include <string_view>

// The vocabulary of description templates as patterns with named groups: stored arguments ("s.", "sp.",
// "s3."), the pet's arguments ("p."), arguments of battle states ("state_<kind>.<arg>") and the translated
// placeholders ("__KEY_x__"). Each captures its interesting part in the group "value" (or "kind" and "arg").
namespace Game::NamedPatternsCollection {

inline constexpr std::string_view ValueFieldName = "value";
inline constexpr std::string_view NumberNamedPattern = R"((?<value>\d+))";
inline constexpr std::string_view WordNamedPattern = R"((?<value>\w+))";
inline constexpr std::string_view StateKindFieldName = "kind";
inline constexpr std::string_view StateArgumentFieldName = "arg";
inline constexpr std::string_view StateKindNamedPattern = R"((?<kind>\w+))";
inline constexpr std::string_view StateArgumentNamedPattern = R"((?<arg>\w+))";

const std::string& PrevStorageVariable();
const std::string& CurrentStorageVariable();
const std::string& PetVariable();
const std::string& StateVariable();
const std::string& KeyTranslatorKey();
const std::string& PetTranslatorKey();
const std::string& AbilityTranslatorKey();
const std::string& PassiveTranslatorKey();
const std::string& ExpTranslatorKey();
const std::string& RaceTranslatorKey();
const std::string& StateTranslatorKey();
inline constexpr std::string_view CountTranslatorKey = "__COUNT__";

// A stored argument at the given level: "s3\.(?<value>\w+)" for level 3.
std::string LevelStorageVariable(int level);

} // namespace Game::NamedPatternsCollection
