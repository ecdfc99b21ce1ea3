#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/GameData/FighterAbilityConfig.h"

namespace Game {

// One ability at one level as the battle reads it: the values of the configuration's level tables, all taken
// at construction (the battle tools read them off the main thread). The arguments are the bag of the
// configuration's table, so the object keeps the configuration alive.
class FighterAbilityData final : public BattleLogic::IAbilityData {
public:
    // A null configuration is an ArgumentNullException of "config".
    FighterAbilityData(std::shared_ptr<const FighterAbilityConfig> config, int level);
    // Over a copy of the configuration.
    FighterAbilityData(const FighterAbilityConfig& config, int level);

    std::string Kind() const override { return config->Kind(); }
    std::string Script() const override { return config->Script().value_or(std::string()); }
    int Level() const override { return level; }
    BattleLogic::AbilityType AbilityType() const override { return config->AbilityType(); }
    BattleLogic::AbilityTargetType AbilityTargetType() const override { return config->AbilityTargetType(); }
    BattleLogic::AbilityTargetPriority TargetPriority() const override { return config->TargetPriority(); }
    // 0 for an ability without a radius table.
    int Radius() const override { return radius; }
    // None for an ability without an initial-cooldown table.
    std::optional<int> InitCooldown() const override { return initCooldown; }
    int Cooldown() const override { return cooldown; }
    int RequiredEndurance() const override { return endurance; }
    int Mana() const override { return mana; }
    std::vector<BattleLogic::AbilityCondition> Conditions() const override;
    BattleCommon::Tags Tags() const override { return config->Tags(); }
    // The same bag on every read: the configuration's bag at the level, or the shared empty bag.
    const BattleCommon::VariadicArgs& Args() const override { return *args; }

    const FighterAbilityConfig& Config() const { return *config; }
    // "[FighterAbilityData: Kind={0}, Level={1}]"
    std::string ToString() const;

private:
    std::shared_ptr<const FighterAbilityConfig> config;
    int level;
    int radius;
    std::optional<int> initCooldown;
    int cooldown;
    int endurance;
    int mana;
    const BattleCommon::VariadicArgs* args;
};

} // namespace Game
