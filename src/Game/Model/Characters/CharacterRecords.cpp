/*
 * Reads the ability and passive lists of a character record in either form and returns them as
 * copies in one common shape, so callers need not know which form the record had.
 */
#include "Game/Model/Characters/CharacterRecords.h"

namespace Game {

namespace {

std::vector<PAbilityData> Converted(const google::protobuf::RepeatedPtrField<PAbilityData>& current,
                                    const google::protobuf::RepeatedPtrField<std::string>& old, int level)
{
    std::vector<PAbilityData> result;
    // The old list counts only when the current one is empty; if both are filled, the old one is
    // ignored. Two old kinds in a level 3 record become two entries of level 3.
    if (current.empty() && !old.empty()) {
        result.reserve(static_cast<std::size_t>(old.size()));
        for (const auto& kind : old) {
            PAbilityData& ability = result.emplace_back();
            ability.set_abilitykind(kind);
            ability.set_abilitylevel(level);
        }
        return result;
    }
    result.assign(current.begin(), current.end());
    return result;
}

} // namespace

std::vector<PAbilityData> AbilitiesOf(const PCharacterData& characterData)
{
    return Converted(characterData.abilities(), characterData.abilitiesold(), characterData.level());
}

std::vector<PAbilityData> PassivesOf(const PCharacterData& characterData)
{
    return Converted(characterData.passives(), characterData.passivesold(), characterData.level());
}

} // namespace Game
