#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Battle/FastBattleSimulation/IFighterSource.h"
#include "Game/Model/User/ModelDictionary.h"

namespace Game::BattleSimulator {

// The game's own fighters for the headless tools: pets (`PetUtils.Create` at 24 stars, abilities 12 and passives
// 8) and monsters (at their highest level) of the held design data, its monsters as summons and its state
// configurations. The design data must be held (`DesignContent::InitData`); team members are made on the main
// thread, the lookups may run on any.
class DesignFighters final : public FastSimulation::IFighterSource {
public:
    explicit DesignFighters(DictionaryRef dictionary);

    // The pets, then the monsters, each in the design data's order.
    std::vector<std::string> Kinds() const override;
    // The id is the design data's own (drawn in order); `id` is not used.
    std::shared_ptr<BattleLogic::IFighterData> TeamMember(const std::string& kind, int id) const override;
    BattleLogic::BattleConfig::GetMonsterDataFunc Summons() const override;
    BattleLogic::BattleConfig::GetStateConfigFunc StateConfigs() const override;

private:
    DictionaryRef dictionary;
};

} // namespace Game::BattleSimulator
