#pragma once

#include <string>

#include "Game/Battle/BattleCommon/ArgsWithLevel.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"

namespace Game {

// The design configuration of one passive kind: its named arguments by level.
struct FighterPassiveConfig {
    FighterPassiveConfig(std::string kind, BattleCommon::ArgsWithLevel<BattleCommon::VariadicArgs> args)
        : Kind(std::move(kind)), Args(std::move(args))
    {
    }

    std::string Kind;
    BattleCommon::ArgsWithLevel<BattleCommon::VariadicArgs> Args;
};

} // namespace Game
