#pragma once

#include <nlohmann/json.hpp>

#include "Game/Battle/BattleCommon/JsonStyle.h"
#include "Game/Battle/BattleCommon/Tags.h"

namespace Game::BattleCommon {

// The JSON form of Tags: an array of tags, each as its number, or as its name when the style writes
// enumerations by name. Reading takes names (any letter case) or numbers; null and [] give the empty set.
class TagsJsonConverter {
public:
    static nlohmann::ordered_json Write(const Tags& tags, JsonStyle style = {});
    static Tags Read(const nlohmann::ordered_json& json);
    static Tags Read(const nlohmann::json& json);
};

} // namespace Game::BattleCommon
