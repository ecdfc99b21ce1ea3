/*
 * Reads typed values out of parsed JSON and turns a mismatch into an exception that names what was
 * read. The plain readers check the type, then the range where there is one, and report through
 * Refuse. The Or readers and OptionalString look the member up with Find first and pass what they
 * find to a plain reader. FloatValue goes the other way, from a float to JSON.
 */
#include "Game/Battle/BattleCommon/JsonRead.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/EnumNames.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleCommon::JsonRead {

namespace {

[[noreturn]] void Refuse(const Json& json, std::string_view what, std::string_view expected)
{
    std::string text = json.dump();
    // Keeps the message short when the refused value is a large object or array.
    if (text.size() > 200) text = text.substr(0, 200) + "...";
    throw ArgumentException(fmt::format("{0}: {1} expected, not {2}", what, expected, text));
}

} // namespace

const Json* Find(const Json& object, std::string_view key)
{
    // A value that is no object has no members, so the Or readers give their fallback for it.
    if (!object.is_object()) return nullptr;
    // The first matching name decides: in {"Level": null, "level": 3} a search for "level" ends at
    // the null and gives nullptr.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (BattleLogic::EnumNames::EqualsIgnoringCase(it.key(), key))
            return it.value().is_null() ? nullptr : &it.value();
    return nullptr;
}

const Json& Required(const Json& object, std::string_view key, std::string_view param)
{
    const Json* value = Find(object, key);
    if (!value) throw ArgumentNullException(std::string(param));
    return *value;
}

const Json& Object(const Json& json, std::string_view what)
{
    if (!json.is_object()) Refuse(json, what, "an object");
    return json;
}

const Json& Array(const Json& json, std::string_view what)
{
    if (!json.is_array()) Refuse(json, what, "an array");
    return json;
}

double Double(const Json& json, std::string_view what)
{
    if (!json.is_number()) Refuse(json, what, "a number");
    return json.get<double>();
}

float Float(const Json& json, std::string_view what)
{
    const double number = Double(json, what);
    // Converting a finite double beyond the float range is undefined, so 1e39 is refused;
    // infinities and NaN pass through.
    if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        Refuse(json, what, "a number in the float range");
    return static_cast<float>(number);
}

std::int32_t Int(const Json& json, std::string_view what)
{
    // Int64 has already refused 1.5 and even 3.0; 2147483648 gets through it and fails the range
    // test below.
    const std::int64_t number = Int64(json, what);
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        Refuse(json, what, "a 32-bit integer");
    return static_cast<std::int32_t>(number);
}

std::int64_t Int64(const Json& json, std::string_view what)
{
    // Tested first because is_number_integer is also true for unsigned values, and reading
    // 9223372036854775808 as signed would turn it negative.
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Refuse(json, what, "a 64-bit integer");
        return static_cast<std::int64_t>(number);
    }
    if (!json.is_number_integer()) Refuse(json, what, "an integer");
    return json.get<std::int64_t>();
}

std::uint32_t UInt32(const Json& json, std::string_view what)
{
    const std::int64_t number = Int64(json, what);
    if (number < 0 || number > std::numeric_limits<std::uint32_t>::max())
        Refuse(json, what, "an unsigned 32-bit integer");
    return static_cast<std::uint32_t>(number);
}

bool Bool(const Json& json, std::string_view what)
{
    if (!json.is_boolean()) Refuse(json, what, "true or false");
    return json.get<bool>();
}

std::string String(const Json& json, std::string_view what)
{
    if (!json.is_string()) Refuse(json, what, "a text");
    return json.get<std::string>();
}

// The fallback covers only an absent or null member; one of the wrong type still throws, with the
// key named in the message. The other Or readers work the same way.
double DoubleOr(const Json& object, std::string_view key, double fallback)
{
    const Json* value = Find(object, key);
    return value ? Double(*value, key) : fallback;
}

float FloatOr(const Json& object, std::string_view key, float fallback)
{
    const Json* value = Find(object, key);
    return value ? Float(*value, key) : fallback;
}

std::int32_t IntOr(const Json& object, std::string_view key, std::int32_t fallback)
{
    const Json* value = Find(object, key);
    return value ? Int(*value, key) : fallback;
}

std::int64_t Int64Or(const Json& object, std::string_view key, std::int64_t fallback)
{
    const Json* value = Find(object, key);
    return value ? Int64(*value, key) : fallback;
}

bool BoolOr(const Json& object, std::string_view key, bool fallback)
{
    const Json* value = Find(object, key);
    return value ? Bool(*value, key) : fallback;
}

std::optional<std::string> OptionalString(const Json& object, std::string_view key)
{
    const Json* value = Find(object, key);
    if (!value) return std::nullopt;
    return String(*value, key);
}

Json FloatValue(float value)
{
    // Infinity and NaN have no shortest decimal form to go through, so they are stored directly.
    if (!std::isfinite(value)) return Json(static_cast<double>(value));
    char buffer[32];
    // Widening 0.1f directly would give 0.10000000149011612; its shortest text is 0.1, and that is
    // what gets parsed as a double.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    *written.ptr = '\0';
    // strtod stops at the terminating zero, which to_chars does not write itself.
    return Json(std::strtod(buffer, nullptr));
}

} // namespace Game::BattleCommon::JsonRead
