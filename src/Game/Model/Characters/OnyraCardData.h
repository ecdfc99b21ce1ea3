#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/Battle/BattleLogic/IOnyraData.h"
#include "Game/GameData/OnyraCardConfig.h"

namespace Game {

// One special card at one level with the energy it brings into a battle; every value is fixed at
// construction from the configuration's level tables.
class OnyraCardData final : public BattleLogic::IOnyraCardData {
public:
    static constexpr float DefaultCritProbability = 0.05f;

    // A null configuration is an ArgumentNullException of "config"; a configuration without one of the tables
    // Mana, Strength, Intelligence, Lucky, EnergyInCharge or MaxCharges an InvalidOperationException naming it.
    // Without `customEnergy` the card is full: energy per charge times charges.
    OnyraCardData(std::shared_ptr<const OnyraCardConfig> config, int level, std::optional<int> customEnergy = {});
    OnyraCardData(const OnyraCardConfig& config, int level, std::optional<int> customEnergy = {});

    std::string Kind() const override { return config->Kind; }
    int Level() const override { return level; }
    int RequiredMana() const override { return requiredMana; }
    BattleCommon::Tags Tags() const override { return config->Tags; }
    // The shared empty bag for a configuration without argument steps (see HasArgs).
    const BattleCommon::VariadicArgs& Args() const override { return *args; }
    bool HasArgs() const { return hasArgs; }
    int Intelligence() const override { return intelligence; }
    int Lucky() const override { return lucky; }
    float CritProbability() const override { return critProbability; }
    int Strength() const override { return strength; }
    int Energy() const override { return energy; }
    int MaxCharges() const override { return maxCharges; }
    int EnergyInCharge() const override { return energyInCharge; }

    const OnyraCardConfig& Config() const { return *config; }

private:
    std::shared_ptr<const OnyraCardConfig> config;
    int level;
    int strength;
    int intelligence;
    int lucky;
    float critProbability;
    int requiredMana;
    const BattleCommon::VariadicArgs* args;
    bool hasArgs;
    int maxCharges;
    int energyInCharge;
    int energy;
};

} // namespace Game
