#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Game::BattleCommon::JsonRead {

// Typed reading of the battle's stored JSON forms (dumps, timing files): members are matched by name in any
// letter case, a null member counts as absent, and a value of the wrong type or out of its range is an
// ArgumentException naming what was read, never an error of the JSON library.
using Json = nlohmann::ordered_json;

// The member, or null when it is absent or null.
const Json* Find(const Json& object, std::string_view key);
// The member; its absence is an ArgumentNullException naming `param`.
const Json& Required(const Json& object, std::string_view key, std::string_view param);

const Json& Object(const Json& json, std::string_view what);
const Json& Array(const Json& json, std::string_view what);
double Double(const Json& json, std::string_view what);
// A double within the float range.
float Float(const Json& json, std::string_view what);
std::int32_t Int(const Json& json, std::string_view what);
std::int64_t Int64(const Json& json, std::string_view what);
std::uint32_t UInt32(const Json& json, std::string_view what);
bool Bool(const Json& json, std::string_view what);
std::string String(const Json& json, std::string_view what);

double DoubleOr(const Json& object, std::string_view key, double fallback = 0);
float FloatOr(const Json& object, std::string_view key, float fallback = 0);
std::int32_t IntOr(const Json& object, std::string_view key, std::int32_t fallback = 0);
std::int64_t Int64Or(const Json& object, std::string_view key, std::int64_t fallback = 0);
bool BoolOr(const Json& object, std::string_view key, bool fallback = false);
std::optional<std::string> OptionalString(const Json& object, std::string_view key);

// A float as the JSON number whose shortest text reads back to the same float (0.1f is written 0.1).
Json FloatValue(float value);

} // namespace Game::BattleCommon::JsonRead
