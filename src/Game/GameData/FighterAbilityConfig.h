#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Battle/BattleCommon/ArgsWithLevel.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/AbilityEnums.h"

namespace Game {

// The design configuration of one ability kind; every value is a level table.
class FighterAbilityConfig {
public:
    // Asserts that a range ability has a radius ("Need radus for range ability [kind]"); an absent cooldown
    // becomes 0 at every level; an absent endurance or mana is an ArgumentException "Endurance required for
    // ability " / "Mana required for ability " followed by the kind, checked in that order.
    FighterAbilityConfig(std::string kind, BattleLogic::AbilityType abilityType,
                         BattleLogic::AbilityTargetType abilityTargetType,
                         BattleLogic::AbilityTargetPriority targetPriority, std::optional<std::string> script,
                         std::optional<BattleCommon::ArgsWithLevel<int>> radius,
                         std::optional<BattleCommon::ArgsWithLevel<int>> initCooldown,
                         std::optional<BattleCommon::ArgsWithLevel<int>> cooldown,
                         std::optional<BattleCommon::ArgsWithLevel<int>> requiredEndurance,
                         std::optional<BattleCommon::ArgsWithLevel<int>> mana,
                         std::optional<std::vector<BattleLogic::AbilityCondition>> conditions, BattleCommon::Tags tags,
                         BattleCommon::ArgsWithLevel<BattleCommon::VariadicArgs> args);

    const std::string& Kind() const { return kind; }
    BattleLogic::AbilityType AbilityType() const { return abilityType; }
    BattleLogic::AbilityTargetType AbilityTargetType() const { return abilityTargetType; }
    BattleLogic::AbilityTargetPriority TargetPriority() const { return targetPriority; }
    // Carried to the battle and its dumps; the dictionary leaves it absent.
    const std::optional<std::string>& Script() const { return script; }
    const BattleCommon::ArgsWithLevel<int>& RequiredEndurance() const { return requiredEndurance; }
    const BattleCommon::ArgsWithLevel<int>& Mana() const { return mana; }
    // Conditions of use that the battle tests when present; the dictionary leaves them absent.
    const std::optional<std::vector<BattleLogic::AbilityCondition>>& Conditions() const { return conditions; }
    const BattleCommon::Tags& Tags() const { return tags; }

    // Absent for abilities that do not reach.
    std::optional<BattleCommon::ArgsWithLevel<int>> Radius;
    std::optional<BattleCommon::ArgsWithLevel<int>> InitCooldown;
    BattleCommon::ArgsWithLevel<int> Cooldown;
    BattleCommon::ArgsWithLevel<BattleCommon::VariadicArgs> Args;

private:
    std::string kind;
    BattleLogic::AbilityType abilityType;
    BattleLogic::AbilityTargetType abilityTargetType;
    BattleLogic::AbilityTargetPriority targetPriority;
    std::optional<std::string> script;
    BattleCommon::ArgsWithLevel<int> requiredEndurance;
    BattleCommon::ArgsWithLevel<int> mana;
    std::optional<std::vector<BattleLogic::AbilityCondition>> conditions;
    BattleCommon::Tags tags;
};

} // namespace Game
