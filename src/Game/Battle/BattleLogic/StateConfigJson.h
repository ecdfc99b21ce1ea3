#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Game/Battle/BattleLogic/StateConfig.h"

namespace Game::BattleLogic {

// The dump form of a state configuration: {"Kind", "Tags", "Type", "Merge", "Params"} with the kind, type and
// merge rule by name and the tags as names. Reading matches member names ignoring letter case and takes
// enumerations by name or number.
class StateConfigJson {
public:
    static nlohmann::ordered_json Write(const IStateConfig& config);
    static std::shared_ptr<StateConfig> Read(const nlohmann::ordered_json& json);

    static std::string_view StateTypeName(StateType type);
    static std::string_view StateMergeName(StateMerge merge);
};

} // namespace Game::BattleLogic
