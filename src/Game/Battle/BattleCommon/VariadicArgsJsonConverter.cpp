/*
 * Reads a JSON object into a VariadicArgs bag and writes one back. Read sends each member to
 * ReadValue, which picks the stored type from the JSON kind and passes arrays to ReadArray and
 * objects to ReadTypedObject; Write goes the other way through WriteValue and WriteArray. The way
 * a number is written decides its type: 1 becomes an int and 1.0 a float. Numbers too large for
 * their 32-bit type throw instead of wrapping. Parse puts the strict text parser in front of Read.
 */
#include "Game/Battle/BattleCommon/VariadicArgsJsonConverter.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Resources/StrictJson.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/NumberText.h"

namespace Game::BattleCommon {

namespace {

using Json = nlohmann::ordered_json;

// Expects an integer value, which its callers check first. The unsigned form is tested in its own
// type because 18446744073709551615 read as a signed 64-bit number would turn into -1 and seem to
// fit.
std::int32_t ReadInt32(const Json& value, std::string_view key)
{
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
                          : value.get<std::int64_t>() >= INT32_MIN && value.get<std::int64_t>() <= INT32_MAX;
    if (!fits)
        throw ArgumentException("VariadicArgs value of '" + std::string(key) +
                                "' is outside the 32-bit range: " + value.dump());
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

// The element kinds by which ReadArray sorts an array. Other covers null, booleans, nested arrays
// and objects, which it refuses.
enum class TokenKind { Integer, Float, String, Other };

float ReadFloat(const Json& value, std::string_view key)
{
    return JsonToFloat(value, "VariadicArgs value of '" + std::string(key) + "'");
}

TokenKind KindOf(const Json& value)
{
    // True for signed and unsigned integers alike, so [-1, 2] counts as one kind although nlohmann
    // stores the two differently.
    if (value.is_number_integer()) return TokenKind::Integer;
    if (value.is_number_float()) return TokenKind::Float;
    if (value.is_string()) return TokenKind::String;
    return TokenKind::Other;
}

VariadicValue ReadArray(const Json& array, std::string_view key)
{
    // With no element to tell the type, an empty array becomes an empty text array. An empty int
    // array written in the plain style therefore comes back as a text array; the type-naming style
    // keeps its type.
    if (array.empty()) return std::vector<std::string>{};
    // The first element sets the kind for the whole array and nothing is promoted: [1, 2.5] throws
    // because an integer is followed by a float.
    const TokenKind kind = KindOf(array.front());
    if (kind == TokenKind::Other) throw ArgumentException("VariadicArgs arrays must contain simple types");
    // kept-name: the message "VariadicArgs arrays must by homogenous" is worded so on purpose.
    for (const auto& element : array)
        if (KindOf(element) != kind) throw ArgumentException("VariadicArgs arrays must by homogenous");
    switch (kind) {
    case TokenKind::Integer: {
        std::vector<std::int32_t> values;
        values.reserve(array.size());
        for (const auto& element : array) values.push_back(ReadInt32(element, key));
        return values;
    }
    case TokenKind::Float: {
        std::vector<float> values;
        values.reserve(array.size());
        for (const auto& element : array) values.push_back(ReadFloat(element, key));
        return values;
    }
    default: {
        std::vector<std::string> values;
        values.reserve(array.size());
        for (const auto& element : array) values.push_back(element.get<std::string>());
        return values;
    }
    }
}

// An object written by a type-naming writer: {"$type": name, "$values": [...]} for the three array types.
VariadicValue ReadTypedObject(const Json& object, std::string_view key)
{
    const auto typeIt = object.find("$type");
    // An object without a text "$type" isn't a wrapped array, so a copy of it is kept whole and
    // can be written back unchanged.
    if (typeIt == object.end() || !typeIt->is_string()) return OtherJsonValue{std::make_shared<const Json>(object)};
    const auto& typeName = typeIt->get_ref<const std::string&>();
    const auto valuesIt = object.find("$values");
    if (valuesIt == object.end() || !valuesIt->is_array())
        throw ArgumentException("VariadicArgs value of '" + std::string(key) + "' names the type " + typeName +
                                " but has no \"$values\" array");
    const Json& values = *valuesIt;
    // The type name decides here, not the elements, so an empty "$values" still gives an array of
    // the named type.
    if (typeName == VariadicArgsJsonConverter::IntArrayTypeName) {
        std::vector<std::int32_t> out;
        for (const auto& element : values) {
            if (!element.is_number_integer())
                throw ArgumentException("An int[] of '" + std::string(key) + "' holds " + element.dump());
            out.push_back(ReadInt32(element, key));
        }
        return out;
    }
    if (typeName == VariadicArgsJsonConverter::FloatArrayTypeName) {
        std::vector<float> out;
        for (const auto& element : values) {
            // Any number will do, so [1, 2.5] is accepted under the float array name, while
            // ReadArray refuses the same list without a wrapper.
            if (!element.is_number())
                throw ArgumentException("A float[] of '" + std::string(key) + "' holds " + element.dump());
            out.push_back(ReadFloat(element, key));
        }
        return out;
    }
    if (typeName == VariadicArgsJsonConverter::StringArrayTypeName) {
        std::vector<std::string> out;
        for (const auto& element : values) {
            if (!element.is_string())
                throw ArgumentException("A string[] of '" + std::string(key) + "' holds " + element.dump());
            out.push_back(element.get<std::string>());
        }
        return out;
    }
    // Once "$type" is a text it must be one of the three names; an unknown one throws and isn't
    // kept as another JSON value.
    throw ArgumentException("VariadicArgs value of '" + std::string(key) + "' names an unknown type: " + typeName);
}

VariadicValue ReadValue(const Json& value, std::string_view key)
{
    switch (value.type()) {
    case Json::value_t::array:
        return ReadArray(value, key);
    case Json::value_t::number_float:
        return ReadFloat(value, key);
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return ReadInt32(value, key);
    case Json::value_t::string:
        return value.get<std::string>();
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::object:
        return ReadTypedObject(value, key);
    // JSON null ends up here and is stored as a null value, so its key still exists in the bag.
    default:
        return nullptr;
    }
}

// With type names on, the array is wrapped in the form ReadTypedObject reads. Ordered JSON keeps
// insertion order, so "$type" comes before "$values".
template <class T>
Json WriteArray(const std::vector<T>& values, std::string_view typeName, JsonStyle style)
{
    Json array = Json::array();
    for (const auto& v : values) {
        if constexpr (std::is_same_v<T, float>)
            array.push_back(NumberText::ForJson(v));
        else
            array.push_back(v);
    }
    if (!style.typeNames) return array;
    Json wrapped = Json::object();
    wrapped["$type"] = std::string(typeName);
    wrapped["$values"] = std::move(array);
    return wrapped;
}

// Only the three array types depend on the style. An OtherJsonValue with no document is written as
// null and so reads back as a plain null; ints, booleans and texts convert directly in the last
// branch.
Json WriteValue(const VariadicValue& value, JsonStyle style)
{
    return std::visit(
        [style](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>)
                return nullptr;
            else if constexpr (std::is_same_v<V, float>)
                return NumberText::ForJson(v);
            else if constexpr (std::is_same_v<V, std::vector<std::int32_t>>)
                return WriteArray(v, VariadicArgsJsonConverter::IntArrayTypeName, style);
            else if constexpr (std::is_same_v<V, std::vector<float>>)
                return WriteArray(v, VariadicArgsJsonConverter::FloatArrayTypeName, style);
            else if constexpr (std::is_same_v<V, std::vector<std::string>>)
                return WriteArray(v, VariadicArgsJsonConverter::StringArrayTypeName, style);
            else if constexpr (std::is_same_v<V, OtherJsonValue>)
                return v.json ? *v.json : Json(nullptr);
            else
                return v;
        },
        value);
}

} // namespace

VariadicArgs VariadicArgsJsonConverter::Read(const Json& json)
{
    VariadicArgs args;
    if (json.is_null()) return args;
    if (!json.is_object()) throw ArgumentException("VariadicArgs must be a JSON object, not " + json.dump());
    // Ordered JSON yields members in document order and Add appends them, so the bag keeps that
    // order and Write repeats it.
    for (const auto& [key, value] : json.items()) args.Add(key, ReadValue(value, key));
    return args;
}

Json VariadicArgsJsonConverter::Write(const VariadicArgs& args, JsonStyle style)
{
    Json object = Json::object();
    // Keys in a bag are unique, so the index operator adds a member each time and overwrites none.
    for (const auto& [key, value] : args) object[key] = WriteValue(value, style);
    return object;
}

VariadicArgs VariadicArgsJsonConverter::Parse(std::string_view text)
{
    return Read(ParseJsonStrict(text));
}

float JsonToFloat(const Json& value, const std::string& what)
{
    const double number = value.get<double>();
    // Tested while still a double, because narrowing a value outside the float range is undefined.
    // 1e39 throws, as the largest float is about 3.4e38; the test on the absolute value covers the
    // negative side too.
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        throw ArgumentException(what + " does not fit in a float: " + value.dump());
    return static_cast<float>(number);
}

Json ParseJsonStrict(std::string_view text)
{
    try {
        return Engine::ParseJsonStrict<Json>(text);
    } catch (const Engine::JsonFormatException& e) {
        // Malformed text thus fails with the same exception type as a wrong value found by Read.
        // Other exceptions from the parser pass through unchanged.
        throw ArgumentException(e.what());
    }
}

void to_json(nlohmann::ordered_json& json, const VariadicArgs& args)
{
    json = VariadicArgsJsonConverter::Write(args);
}
void from_json(const nlohmann::ordered_json& json, VariadicArgs& args)
{
    // Read finishes before the assignment, so when it throws, args keeps its earlier contents.
    args = VariadicArgsJsonConverter::Read(json);
}

} // namespace Game::BattleCommon
