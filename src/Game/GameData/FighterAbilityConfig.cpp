/*
 * Turns the optional values of an ability's design row into a configuration in which cooldown,
 * endurance and mana are present. Radius, initial cooldown, script and conditions may stay absent,
 * so their readers must test for them. The checks run in the constructor, before the values they
 * guard are moved into the members.
 */
#include "Game/GameData/FighterAbilityConfig.h"

#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

FighterAbilityConfig::FighterAbilityConfig(std::string kind, BattleLogic::AbilityType abilityType,
                                           BattleLogic::AbilityTargetType abilityTargetType,
                                           BattleLogic::AbilityTargetPriority targetPriority,
                                           std::optional<std::string> script,
                                           std::optional<BattleCommon::ArgsWithLevel<int>> radius,
                                           std::optional<BattleCommon::ArgsWithLevel<int>> initCooldown,
                                           std::optional<BattleCommon::ArgsWithLevel<int>> cooldown,
                                           std::optional<BattleCommon::ArgsWithLevel<int>> requiredEndurance,
                                           std::optional<BattleCommon::ArgsWithLevel<int>> mana,
                                           std::optional<std::vector<BattleLogic::AbilityCondition>> conditions,
                                           BattleCommon::Tags tags,
                                           BattleCommon::ArgsWithLevel<BattleCommon::VariadicArgs> args)
    : kind(std::move(kind)), abilityType(abilityType), abilityTargetType(abilityTargetType),
      targetPriority(targetPriority), script(std::move(script))
{
    // A range ability needs a radius; for other types the condition holds without one. It has to
    // be tested before the radius is moved out below, and the text uses the member because the
    // parameter kind is already moved from.
    Logger::Assert(radius.has_value() || abilityType != BattleLogic::AbilityType::Range,
                   "Need radus for range ability [" + this->kind + "]");
    Radius = std::move(radius);
    InitCooldown = std::move(initCooldown);
    Cooldown = cooldown ? std::move(*cooldown) : BattleCommon::ArgsWithLevel<int>(0, 0);
    // Both checks come before the optionals are dereferenced. If both values are missing, the
    // endurance message is the one reported.
    if (!requiredEndurance) throw ArgumentException("Endurance required for ability " + this->kind);
    if (!mana) throw ArgumentException("Mana required for ability " + this->kind);
    this->requiredEndurance = std::move(*requiredEndurance);
    this->mana = std::move(*mana);
    this->conditions = std::move(conditions);
    Args = std::move(args);
    this->tags = std::move(tags);
}

} // namespace Game
