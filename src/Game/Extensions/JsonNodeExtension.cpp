/*
 * Turns a parsed JSON tree into plain values by recursion: scalars are copied out, while objects
 * and lists call ExtractValue on each child and keep the children's order. An exception from a
 * nested node abandons the whole conversion.
 */
#include "Game/Extensions/JsonNodeExtension.h"
#include "Game/Utils/Exceptions.h"

#include <stdexcept>

namespace Game {

JsonValue JsonNodeExtension::ExtractValue(const nlohmann::ordered_json& node)
{
    using Kind = nlohmann::ordered_json::value_t;
    switch (node.type()) {
    case Kind::null:
        return {};
    case Kind::string:
        return {node.get<std::string>()};
    case Kind::boolean:
        return {node.get<bool>()};
    // Integers become doubles too, so one beyond 2^53 may be rounded: 9007199254740993 turns into
    // 9007199254740992.
    case Kind::number_integer:
    case Kind::number_unsigned:
    case Kind::number_float:
        return {node.get<double>()};
    case Kind::object: {
        JsonValue::Object members;
        members.reserve(node.size());
        for (const auto& [name, member] : node.items()) {
            for (const auto& existing : members) {
                if (existing.first == name) throw ArgumentException("Repeated member name: " + name);
            }
            members.push_back({name, ExtractValue(member)});
        }
        return {std::move(members)};
    }
    case Kind::array: {
        JsonValue::Array elements;
        elements.reserve(node.size());
        for (const auto& element : node) elements.push_back(ExtractValue(element));
        return {std::move(elements)};
    }
    // Binary and discarded nodes end up here.
    default:
        break;
    }
    throw ArgumentException(std::string("Unsupported JSON node kind: ") + node.type_name());
}

} // namespace Game
