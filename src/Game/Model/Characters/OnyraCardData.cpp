#include "Game/Model/Characters/OnyraCardData.h"

#include <cstdint>
#include <limits>

#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

// A table of argument steps; the design data gives a table of one empty bag where it lists none.
bool HasSteps(const BattleCommon::ArgsWithLevel<BattleCommon::VariadicArgs>& table)
{
    for (const auto& [level, bag] : table.Data())
        if (!bag.IsEmpty()) return true;
    return false;
}

int Required(const OnyraCardConfig::IntTable& table, const char* name, const OnyraCardConfig& config, int level)
{
    if (!table || table->Data().empty())
        throw InvalidOperationException(std::string("The special card '") + config.Kind + "' has no " + name +
                                        " table");
    return table->Value(level);
}

// The member is checked as it is made, before any other member reads it: in one initialiser the order in which
// the arguments are evaluated is not fixed, so a check among them may come after a read.
std::shared_ptr<const OnyraCardConfig> NotNull(std::shared_ptr<const OnyraCardConfig> config)
{
    if (!config) throw ArgumentNullException("config");
    return config;
}

int Product(int a, int b)
{
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

} // namespace

OnyraCardData::OnyraCardData(std::shared_ptr<const OnyraCardConfig> configuration, int cardLevel,
                             std::optional<int> customEnergy)
    : config(NotNull(std::move(configuration))), level(cardLevel),
      strength(Required(config->Strength, "Strength", *config, level)),
      intelligence(Required(config->Intelligence, "Intelligence", *config, level)),
      lucky(Required(config->Lucky, "Lucky", *config, level)),
      critProbability(config->CritProbability && !config->CritProbability->Data().empty()
                          ? config->CritProbability->Value(level)
                          : DefaultCritProbability),
      requiredMana(Required(config->Mana, "Mana", *config, level)),
      args(HasSteps(config->Args) ? &config->Args.Value(level) : &BattleCommon::VariadicArgs::Empty()),
      hasArgs(HasSteps(config->Args)), maxCharges(Required(config->MaxCharges, "MaxCharges", *config, level)),
      energyInCharge(Required(config->EnergyInCharge, "EnergyInCharge", *config, level)),
      energy(customEnergy ? *customEnergy : Product(energyInCharge, maxCharges))
{
}

OnyraCardData::OnyraCardData(const OnyraCardConfig& configuration, int cardLevel, std::optional<int> customEnergy)
    : OnyraCardData(std::make_shared<const OnyraCardConfig>(configuration), cardLevel, customEnergy)
{
}

} // namespace Game
