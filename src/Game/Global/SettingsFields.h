#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Engine/Math/Vector2.h"
#include "Game/Extensions/MathUtils.h"
#include "Game/Utils/Exceptions.h"

namespace Game::SettingsFields {

// Readers of the members of a settings asset. A member that is absent keeps the field's value (the value of a
// new asset); one of the wrong type fails, so that a broken asset is refused rather than half read.

inline void RequireObject(const nlohmann::json& json, std::string_view assetType)
{
    if (!json.is_object()) throw ArgumentException("A " + std::string(assetType) + " asset must be a JSON object");
}

template <class V>
void Read(const nlohmann::json& json, std::string_view name, V& field)
{
    const auto it = json.find(name);
    if (it == json.end()) return;
    if constexpr (std::is_same_v<V, std::string>) {
        // A text that is not set is stored as null.
        field = it->is_null() ? std::string() : it->template get<std::string>();
    } else if constexpr (std::is_same_v<V, FloatRange>) {
        if (!it->is_object()) throw ArgumentException("'" + std::string(name) + "' must be an object with min and max");
        field = FloatRange(it->at("min").template get<float>(), it->at("max").template get<float>());
    } else if constexpr (std::is_same_v<V, Engine::Vector2>) {
        if (!it->is_object()) throw ArgumentException("'" + std::string(name) + "' must be an object with x and y");
        field = Engine::Vector2(it->at("x").template get<float>(), it->at("y").template get<float>());
    } else if constexpr (std::is_same_v<V, bool>) {
        if (!it->is_boolean()) throw ArgumentException("'" + std::string(name) + "' must be true or false");
        field = it->template get<bool>();
    } else if constexpr (std::is_integral_v<V>) {
        if (!it->is_number_integer()) throw ArgumentException("'" + std::string(name) + "' must be a whole number");
        field = it->template get<V>();
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!it->is_number()) throw ArgumentException("'" + std::string(name) + "' must be a number");
        field = it->template get<V>();
    } else {
        field = it->template get<V>();
    }
}

// An enumeration stored as its number or as its name; `fromName` gives the value of a name, or none.
template <class E, class FromName>
void ReadEnum(const nlohmann::json& json, std::string_view name, E& field, E maxValue, FromName fromName)
{
    const auto it = json.find(name);
    if (it == json.end()) return;
    std::optional<E> value;
    if (it->is_number_integer()) {
        const auto number = it->template get<long long>();
        if (number >= 0 && number <= static_cast<long long>(maxValue)) value = static_cast<E>(number);
    } else if (it->is_string()) {
        value = fromName(it->template get<std::string>());
    }
    if (!value) throw ArgumentException("'" + std::string(name) + "' is not a known value: " + it->dump());
    field = *value;
}

} // namespace Game::SettingsFields
