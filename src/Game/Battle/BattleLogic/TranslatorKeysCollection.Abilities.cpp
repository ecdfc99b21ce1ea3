// The ability key builders read the battle's ability enumerations, so they are defined with the battle
// library; only code linking it calls them.
#include <string>

#include "Game/Battle/BattleLogic/AbilityEnums.h"
#include "Game/Global/TranslatorKeysCollection.h"

namespace Game {

// Self gives the "any" key rather than one of its own, so the text shown for it follows
// AbilityTypeAny.
std::string TranslatorKeysCollection::GetAbilityType(BattleLogic::AbilityType abilityType)
{
    using BattleLogic::AbilityType;
    switch (abilityType) {
    case AbilityType::Range:
        return std::string(AbilityTypeRange);
    case AbilityType::Melee:
        return std::string(AbilityTypeMelee);
    case AbilityType::Self:
        return std::string(AbilityTypeAny);
    }
    // Reached only by a number that no case lists: 42 would give "?42", which shows up as text
    // instead of failing. With no default in the switch, a compiler that checks enum switches can
    // point out an enumerator left without a case.
    return "?" + std::to_string(static_cast<std::int32_t>(abilityType));
}

std::string TranslatorKeysCollection::GetAbilityTargetType(BattleLogic::AbilityTargetType abilityTargetType)
{
    using BattleLogic::AbilityTargetType;
    switch (abilityTargetType) {
    case AbilityTargetType::None:
        return std::string(AbilityTargetTypeNone);
    case AbilityTargetType::All:
        return std::string(AbilityTargetTypeAll);
    case AbilityTargetType::Ally:
        return std::string(AbilityTargetTypeAlly);
    case AbilityTargetType::Enemy:
        return std::string(AbilityTargetTypeEnemy);
    // The plural enumerators take the "All" keys, while All itself, just above, has a separate key
    // for both sides.
    case AbilityTargetType::Enemies:
        return std::string(AbilityTargetTypeAllEnemies);
    case AbilityTargetType::Allies:
        return std::string(AbilityTargetTypeAllAllies);
    case AbilityTargetType::EnemyOrAlly:
        return std::string(AbilityTargetTypeEnemyOrAlly);
    }
    // The same fallback as in GetAbilityType.
    return "?" + std::to_string(static_cast<std::int32_t>(abilityTargetType));
}

} // namespace Game
