/*
 * Binds a passive configuration to a level by keeping a pointer to the argument bag for that
 * level.
 */
#include "Game/Model/Characters/FighterPassiveData.h"

#include "Game/Utils/Exceptions.h"

namespace Game {

FighterPassiveData::FighterPassiveData(std::shared_ptr<const FighterPassiveConfig> configuration, int passiveLevel)
    : config(std::move(configuration)), level(passiveLevel)
{
    if (!config) throw ArgumentNullException("config");
    // The bag lives inside the configuration, which `config` keeps alive for as long as this
    // object.
    args = &config->Args.Value(level);
}

FighterPassiveData::FighterPassiveData(const FighterPassiveConfig& configuration, int passiveLevel)
    : FighterPassiveData(std::make_shared<const FighterPassiveConfig>(configuration), passiveLevel)
{
}

} // namespace Game
