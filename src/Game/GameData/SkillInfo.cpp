/*
 * Formats the kind and the rarity's enumerator name as a three-line text.
 */
#include "Game/GameData/SkillInfo.h"

#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"

namespace Game {

std::string SkillInfo::ToString() const
{
    return "[SkillInfo: Kind=" + Kind + "\nRarity=\n(" + ProtoEntitiesExtensions::EnumName(Rarity) + ")]";
}

} // namespace Game
