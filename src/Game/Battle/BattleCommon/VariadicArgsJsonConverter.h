#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Game/Battle/BattleCommon/JsonStyle.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"

namespace Game::BattleCommon {

// The JSON form of VariadicArgs.
// Reading: an integer is an int (outside 32 bits fails), a number with a fraction or exponent a float,
// texts, booleans, null and objects as they are; arrays must be homogeneous arrays of integers, numbers with
// a fraction or texts ([] is an empty text array). An object that names an array type (as the battle dump
// writes arrays) gives that array back.
// Writing: one member per key in the bag's order; with style.typeNames arrays are wrapped in
// {"$type": ..., "$values": [...]}.
class VariadicArgsJsonConverter {
public:
    static VariadicArgs Read(const nlohmann::ordered_json& json);
    static nlohmann::ordered_json Write(const VariadicArgs& args, JsonStyle style = {});

    // Reads a JSON text, failing on a key given twice in any object of it (a parsed document would keep
    // only one of them silently) and on malformed JSON, both as ArgumentException.
    static VariadicArgs Parse(std::string_view text);

    // The "$type" texts of the wrapped arrays.
    static constexpr std::string_view IntArrayTypeName = "int[], Hollowmere";
    static constexpr std::string_view FloatArrayTypeName = "float[], Hollowmere";
    static constexpr std::string_view StringArrayTypeName = "string[], Hollowmere";
};

// The engine's strict parse (Engine/Resources/StrictJson.h), failing with ArgumentException on malformed text
// and on a key given twice in one object, so that a duplicate in design data or a dump is an error.
nlohmann::ordered_json ParseJsonStrict(std::string_view text);

// A JSON number as a float; one beyond the float range (1.5e300) fails with ArgumentException naming `what`
// rather than turning into an infinity.
float JsonToFloat(const nlohmann::ordered_json& value, const std::string& what);

} // namespace Game::BattleCommon
