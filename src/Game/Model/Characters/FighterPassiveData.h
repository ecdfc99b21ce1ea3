#pragma once

#include <memory>
#include <string>

#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/GameData/FighterPassiveConfig.h"

namespace Game {

// One passive skill at one level: the configuration's arguments at the level (a level below the first step
// takes the first step's).
class FighterPassiveData final : public BattleLogic::IPassiveStateData {
public:
    // A null configuration is an ArgumentNullException of "config"; a configuration without argument steps
    // an IndexOutOfRangeException (the design data always gives some).
    FighterPassiveData(std::shared_ptr<const FighterPassiveConfig> config, int level);
    FighterPassiveData(const FighterPassiveConfig& config, int level);

    std::string Kind() const override { return config->Kind; }
    int Level() const override { return level; }
    const BattleCommon::VariadicArgs& Args() const override { return *args; }

private:
    std::shared_ptr<const FighterPassiveConfig> config;
    int level;
    const BattleCommon::VariadicArgs* args;
};

} // namespace Game
