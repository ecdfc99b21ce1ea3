#pragma once

#include <memory>
#include <vector>

#include "Game/Model/CardEntities/BaseCard.h"

namespace Game {

class Pet;
class Skill;

// The upgrade results the views combine: of one card, of a pet's seven slots, of whole collections.
class CardUpgradeResults {
public:
    using UpgradeResult = BaseCard::UpgradeResult;

    // The card's check against the context (resources left out without one).
    static UpgradeResult Calc(const BaseCard& card, const BaseCard::ExternalContext* context);
    // The first Success, else the first Err_NotEnoughResources, else the first result; none gives Unset.
    static UpgradeResult GetUpgradeResult(const std::vector<UpgradeResult>& results);
    // The stars slot, then the ability slots, then the passive slots.
    static UpgradeResult CalcUpgradeResult(const Pet& pet, const BaseCard::ExternalContext* context);
    static UpgradeResult CalcUpgradeResult(const std::vector<std::shared_ptr<Pet>>& pets,
                                           const BaseCard::ExternalContext* context);
    static UpgradeResult CalcUpgradeResult(const Skill& skill, const BaseCard::ExternalContext* context);
    static UpgradeResult CalcUpgradeResult(const std::vector<std::shared_ptr<Skill>>& skills,
                                           const BaseCard::ExternalContext* context);
};

} // namespace Game
