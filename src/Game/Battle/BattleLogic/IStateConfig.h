#pragma once

#include <cstdint>

#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/BattleForward.h"

namespace Game::BattleLogic {

enum class StateType : std::int32_t { Negative = 0, Positive = 1 };

enum class StateMerge : std::int32_t { None = 0, Append = 1, Replace = 2, Merge = 3 };

// The design configuration of one state kind.
class IStateConfig {
public:
    virtual ~IStateConfig() = default;
    virtual StateKind Kind() const = 0;
    virtual StateType Type() const = 0;
    // Read in place: the states ask their configuration's tags at every tick of a dot.
    virtual const BattleCommon::Tags& Tags() const = 0;
    virtual StateMerge Merge() const = 0;
    virtual const BattleCommon::VariadicArgs& Params() const = 0;
};

} // namespace Game::BattleLogic
