/*
 * Fills a fog state either by copying another state through its interface or by reading JSON. Both
 * paths write the same five members that the getters return. The JSON path changes just the
 * members it finds, starting from the values already held, and answers a bad value with an
 * ArgumentException.
 */
#include "Game/Presentation/Looks/FogStateData.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

float Finite(const nlohmann::json& json, const char* key, float fallback)
{
    if (!json.contains(key)) return fallback;
    const nlohmann::json& value = json.at(key);
    if (!value.is_number()) throw ArgumentException(std::string("fog state: \"") + key + "\" must be a number");
    // The finite check comes after narrowing because a large double can be finite and still not
    // fit: 1e39 becomes infinity as an IEEE float and is refused.
    const auto narrowed = static_cast<float>(value.get<double>());
    if (!std::isfinite(narrowed))
        throw ArgumentException(std::string("fog state: \"") + key + "\" is not a finite float");
    return narrowed;
}

std::uint8_t Byte(const nlohmann::json& value)
{
    // 255.0 is refused as well, because the parser stores it as a floating number and not as an
    // integer.
    if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 255)
        throw ArgumentException("fog state: \"color\" takes four bytes from 0 to 255");
    return static_cast<std::uint8_t>(value.get<int>());
}

} // namespace

void ScriptableFogStateData::InitFromData(const IFogStateData& fogStateData)
{
    color = fogStateData.Color();
    mode = fogStateData.Mode();
    density = fogStateData.Density();
    linearStart = fogStateData.LinearStart();
    linearEnd = fogStateData.LinearEnd();
}

void ScriptableFogStateData::Deserialize(const nlohmann::json& json)
{
    if (!json.is_object()) throw ArgumentException("fog state: an object is expected");
    if (json.contains("color")) {
        const nlohmann::json& value = json.at("color");
        if (!value.is_array() || value.size() != 4)
            throw ArgumentException("fog state: \"color\" takes four bytes from 0 to 255");
        color = {Byte(value[0]), Byte(value[1]), Byte(value[2]), Byte(value[3])};
    }
    if (json.contains("mode")) {
        const nlohmann::json& value = json.at("mode");
        // A mode that is not a string becomes an empty name, which matches none of the three and
        // ends in the same error.
        const std::string name = value.is_string() ? value.get<std::string>() : std::string();
        if (name == "linear")
            mode = Engine::FogMode::Linear;
        else if (name == "exponential")
            mode = Engine::FogMode::Exponential;
        else if (name == "exponentialSquared")
            mode = Engine::FogMode::ExponentialSquared;
        else
            throw ArgumentException("fog state: \"mode\" is one of linear, exponential, exponentialSquared");
    }
    // The current value is the fallback, so a missing key leaves the member as it was, for
    // instance as InitFromData set it.
    density = Finite(json, "density", density);
    linearStart = Finite(json, "linearStart", linearStart);
    linearEnd = Finite(json, "linearEnd", linearEnd);
}

} // namespace Game
