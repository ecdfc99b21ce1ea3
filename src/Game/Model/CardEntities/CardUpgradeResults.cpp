/*
 * Reduces many upgrade checks to the one result worth reporting. Calc asks a single card, the
 * CalcUpgradeResult overloads collect results over slots, pets or skills, and GetUpgradeResult
 * picks the winner at each stage. Nothing is stored between calls, and the context is passed
 * through unchanged.
 */
#include "Game/Model/CardEntities/CardUpgradeResults.h"

#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"

namespace Game {

using Type = BaseCard::UpgradeResultType;

CardUpgradeResults::UpgradeResult CardUpgradeResults::Calc(const BaseCard& card,
                                                           const BaseCard::ExternalContext* context)
{
    return card.IsUpgradePossible(context);
}

// Two passes give Success priority over its position in the list: for {Err_NotEnoughResources,
// Success} the first pass returns the second element. When neither type occurs, the front element
// wins, so the order in which callers collect results decides what is reported.
CardUpgradeResults::UpgradeResult CardUpgradeResults::GetUpgradeResult(const std::vector<UpgradeResult>& results)
{
    for (const auto& result : results)
        if (result.Type() == Type::Success) return result;
    for (const auto& result : results)
        if (result.Type() == Type::Err_NotEnoughResources) return result;
    return results.empty() ? UpgradeResult() : results.front();
}

CardUpgradeResults::UpgradeResult CardUpgradeResults::CalcUpgradeResult(const Pet& pet,
                                                                        const BaseCard::ExternalContext* context)
{
    std::vector<UpgradeResult> results;
    // The stars result goes in first, so it is the one reported when no slot gives Success or
    // Err_NotEnoughResources.
    results.push_back(Calc(*pet.StarsSlot(), context));
    for (const auto& slot : pet.AbilitySlots()) results.push_back(Calc(*slot, context));
    for (const auto& slot : pet.PassiveSlots()) results.push_back(Calc(*slot, context));
    return GetUpgradeResult(results);
}

CardUpgradeResults::UpgradeResult CardUpgradeResults::CalcUpgradeResult(const std::vector<std::shared_ptr<Pet>>& pets,
                                                                        const BaseCard::ExternalContext* context)
{
    std::vector<UpgradeResult> results;
    // Each pet is reduced to one result before the pets are compared. A Success in any slot
    // survives both stages, so the outcome matches one flat list of all the slots.
    for (const auto& pet : pets) results.push_back(CalcUpgradeResult(*pet, context));
    return GetUpgradeResult(results);
}

CardUpgradeResults::UpgradeResult CardUpgradeResults::CalcUpgradeResult(const Skill& skill,
                                                                        const BaseCard::ExternalContext* context)
{
    return GetUpgradeResult({Calc(skill, context)});
}

CardUpgradeResults::UpgradeResult
CardUpgradeResults::CalcUpgradeResult(const std::vector<std::shared_ptr<Skill>>& skills,
                                      const BaseCard::ExternalContext* context)
{
    std::vector<UpgradeResult> results;
    for (const auto& skill : skills) results.push_back(CalcUpgradeResult(*skill, context));
    return GetUpgradeResult(results);
}

} // namespace Game
