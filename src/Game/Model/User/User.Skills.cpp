/*
 * Looks up the player's special cards, lists those still locked, and adds or replaces cards. Both
 * changes write the record's list first, then rebuild the client list from it, and take the record
 * change back if the rebuild throws. The event comes last, when the two lists agree again.
 */
#include <algorithm>

#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/OnyraCardData.h"
#include "Game/Model/User/User.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

std::shared_ptr<Skill> User::GetSkill(const std::string& kind) const
{
    for (const auto& skill : skills)
        if (skill->Kind() == kind) return skill;
    return nullptr;
}

std::shared_ptr<OnyraCardData> User::GetSkillBattleData(const std::string& kind, std::optional<int> energy) const
{
    const auto skill = GetSkill(kind);
    if (!skill) {
        logger().LogError("can't find skill [" + kind + "]");
        return nullptr;
    }
    return energy ? skill->BattleDataWithEnergy(*energy) : skill->BattleData();
}

std::vector<SkillInfo> User::GetLockedSkillInfoItems() const
{
    return GetLockedSkillInfoItems(*CurrentDictionary(), skills);
}

std::vector<SkillInfo> User::GetLockedSkillInfoItems(const GameDictionary& gameDictionary,
                                                     const std::vector<std::shared_ptr<Skill>>& skills)
{
    std::vector<SkillInfo> result;
    for (const auto& config : gameDictionary.GetAllOnyraSkills()) {
        const bool owned =
            std::any_of(skills.begin(), skills.end(), [&](const auto& skill) { return skill->Kind() == config.Kind; });
        // The result keeps the order of the design data.
        if (!owned) result.emplace_back(config.Kind, config.Rarity);
    }
    return result;
}

void User::AddSkill(const std::shared_ptr<Skill>& skill)
{
    if (!skill) throw ArgumentNullException("skill");
    const std::string kind = skill->Kind();
    if (GetSkill(kind)) {
        logger().LogError("Cannot AddSkill, stop, because user already has skill with kind:" + kind);
        return;
    }
    auto& records = *ProtoData().mutable_skills();
    // The record goes in before the rebuild because BuildSkills recognises the given object by the
    // address of its record in this list.
    keeper->Append(records, skill->Record());
    try {
        RefillSkillsList(skill);
    } catch (...) {
        // Append placed the record last, so the last one is removed. The client list still holds
        // its old content, since RefillSkillsList assigns it only after a complete build.
        keeper->RemoveAt(records, records.size() - 1);
        throw;
    }
    Events().SkillsChangedSubject.OnNext(SomeEventArgs{kind, SomeActionType::Add});
}

void User::ReplaceSkill(const std::shared_ptr<Skill>& skill)
{
    if (!skill) throw ArgumentNullException("skill");
    const std::string kind = skill->Kind();
    const auto found =
        std::find_if(skills.begin(), skills.end(), [&](const auto& item) { return item->Kind() == kind; });
    if (found == skills.end()) throw KeyNotFoundException("Cannot find skill " + kind);
    // The position in the client list also serves for the record's list, because both keep the
    // same order.
    const int index = static_cast<int>(found - skills.begin());
    const std::shared_ptr<Skill> oldSkill = *found;
    // Giving the object already in the list is logged, but the replacement still goes on.
    if (oldSkill == skill) logger().LogError("oldSkill == skill, " + kind);

    auto& records = *ProtoData().mutable_skills();
    keeper->RemoveAt(records, index);
    keeper->Insert(records, skill->Record(), index);
    try {
        RefillSkillsList(skill);
    } catch (...) {
        // Puts the old record back at the same index, so the order survives a failed rebuild.
        keeper->RemoveAt(records, index);
        keeper->Insert(records, oldSkill->Record(), index);
        throw;
    }
    Events().SkillsChangedSubject.OnNext(SomeEventArgs{kind, SomeActionType::Replace});
}

} // namespace Game
