#pragma once

#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game {

struct JsonMember;

// A JSON node as plain values: empty, text, number (as a double), boolean, an object with its members in
// order, or a list.
struct JsonValue {
    using Object = std::vector<JsonMember>;
    using Array = std::vector<JsonValue>;
    std::variant<std::monostate, std::string, double, bool, Object, Array> value;

    // Compared out of line, after `JsonMember`: with members as a `std::pair` of a name and this still incomplete
    // type, or a comparison defaulted in here, Clang instantiates the pair before the value is complete.
    friend bool operator==(const JsonValue& a, const JsonValue& b);
};

// A member of an object: its name and its value.
struct JsonMember {
    std::string first;
    JsonValue second;

    friend bool operator==(const JsonMember& a, const JsonMember& b)
    {
        return a.first == b.first && a.second == b.second;
    }
};

inline bool operator==(const JsonValue& a, const JsonValue& b)
{
    return a.value == b.value;
}

class JsonNodeExtension {
public:
    // Fails with std::invalid_argument naming the node kind it cannot turn into a plain value.
    static JsonValue ExtractValue(const nlohmann::ordered_json& node);
};

} // namespace Game
