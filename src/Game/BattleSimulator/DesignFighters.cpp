/*
 * Offers the design data's fighters through the fighter source interface: kinds are listed and
 * checked against the dictionary given here, while DesignContent makes the members and both
 * lookups.
 */
#include "Game/BattleSimulator/DesignFighters.h"

#include "Game/BattleSimulator/DesignContent.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleSimulator {

DesignFighters::DesignFighters(DictionaryRef designData) : dictionary(std::move(designData))
{
    // The member is tested because the argument has already been moved from.
    if (!dictionary) throw ArgumentNullException("dictionary");
}

std::vector<std::string> DesignFighters::Kinds() const
{
    return dictionary->GetAllCharactersKinds();
}

std::shared_ptr<BattleLogic::IFighterData> DesignFighters::TeamMember(const std::string& kind, int) const
{
    // A kind with neither prefix passes both checks and is left for CreatePet to refuse.
    if (kind.starts_with("un_") && !DesignContent::IsPet(*dictionary, kind))
        throw KeyNotFoundException("the design data has no pet of the kind " + kind);
    if (kind.starts_with("en_") && dictionary->GetMonsterMaxLevel(kind) < 1)
        throw KeyNotFoundException("the design data has no monster of the kind " + kind);
    return DesignContent::CreatePet(kind);
}

BattleLogic::BattleConfig::GetMonsterDataFunc DesignFighters::Summons() const
{
    // No roster stands behind this lookup.
    return DesignContent::MonsterLookup(dictionary, nullptr);
}

BattleLogic::BattleConfig::GetStateConfigFunc DesignFighters::StateConfigs() const
{
    return DesignContent::StateLookup(dictionary, nullptr);
}

} // namespace Game::BattleSimulator
