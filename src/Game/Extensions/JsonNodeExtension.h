#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game {

// A JSON node as plain values: empty, text, number (as a double), boolean, an object with its members in
// order, or a list.
struct JsonValue {
    using Object = std::vector<std::pair<std::string, JsonValue>>;
    using Array = std::vector<JsonValue>;
    std::variant<std::monostate, std::string, double, bool, Object, Array> value;

    bool operator==(const JsonValue&) const = default;
};

class JsonNodeExtension {
public:
    // Fails with std::invalid_argument naming the node kind it cannot turn into a plain value.
    static JsonValue ExtractValue(const nlohmann::ordered_json& node);
};

} // namespace Game
