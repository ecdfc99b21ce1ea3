/*
 * Resolves an ability configuration at one level into plain values when the object is built, so
 * later reads do no table lookup. The arguments are the exception: they stay a pointer into the
 * configuration, or to the shared empty bag.
 */
#include "Game/Model/Characters/FighterAbilityData.h"

#include <fmt/format.h>

#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

// A table of argument steps; the design data gives a table of one empty bag where it lists none.
bool HasSteps(const BattleCommon::ArgsWithLevel<BattleCommon::VariadicArgs>& table)
{
    // One non-empty bag at any level is enough, even if the bag for the requested level is empty.
    for (const auto& [level, bag] : table.Data())
        if (!bag.IsEmpty()) return true;
    return false;
}

const FighterAbilityConfig& Checked(const std::shared_ptr<const FighterAbilityConfig>& config)
{
    if (!config) throw ArgumentNullException("config");
    return *config;
}

} // namespace

// Members are initialised in declaration order, so the null check made for the radius runs before
// the other members dereference the configuration.
FighterAbilityData::FighterAbilityData(std::shared_ptr<const FighterAbilityConfig> configuration, int abilityLevel)
    : config(std::move(configuration)), level(abilityLevel),
      radius(Checked(config).Radius ? config->Radius->Value(level) : 0),
      initCooldown(config->InitCooldown ? std::optional<int>(config->InitCooldown->Value(level)) : std::nullopt),
      cooldown(config->Cooldown.Value(level)), endurance(config->RequiredEndurance().Value(level)),
      mana(config->Mana().Value(level)),
      args(HasSteps(config->Args) ? &config->Args.Value(level) : &BattleCommon::VariadicArgs::Empty())
{
    Logger::Assert(args != nullptr, fmt::format("null args, this:{}", ToString()));
}

// The copy is owned by the new object, so the argument pointer does not depend on the caller's
// configuration.
FighterAbilityData::FighterAbilityData(const FighterAbilityConfig& configuration, int abilityLevel)
    : FighterAbilityData(std::make_shared<const FighterAbilityConfig>(configuration), abilityLevel)
{
}

std::vector<BattleLogic::AbilityCondition> FighterAbilityData::Conditions() const
{
    return config->Conditions().value_or(std::vector<BattleLogic::AbilityCondition>());
}

std::string FighterAbilityData::ToString() const
{
    return fmt::format("[FighterAbilityData: Kind={}, Level={}]", config->Kind(), level);
}

} // namespace Game
