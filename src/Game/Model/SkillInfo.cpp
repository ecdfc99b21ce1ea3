/*
 * Renders a skill record as multi-line debug text, with the rarity given by its enum name.
 */
#include "Game/Model/SkillInfo.h"

#include "Game/Proto/Entities/ProtoEntitiesExtensions.h"

namespace Game {

std::string SkillInfo::ToString() const
{
    return "[SkillInfo: Kind=" + Kind + "\nRarity=\n(" + ProtoEntitiesExtensions::EnumName(Rarity) + ")]";
}

} // namespace Game
