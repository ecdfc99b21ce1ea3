#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/IFighterData.h"

namespace Game::FastSimulation {

// Where a headless battle of developer's tools takes its fighters from: the team members by kind, the monsters
// spawned during the battle and the state configurations. The design data serves the game's content; the
// roster of resources/Battle is the stand-in the engine's own tests fight with.
class IFighterSource {
public:
    virtual ~IFighterSource() = default;

    // The kinds a team may name.
    virtual std::vector<std::string> Kinds() const = 0;
    // A team member of the kind; `id` is the fighter id a source without ids of its own gives it. A kind the
    // source lacks is a KeyNotFoundException naming it.
    virtual std::shared_ptr<BattleLogic::IFighterData> TeamMember(const std::string& kind, int id) const = 0;
    // The monsters a battle spawns (summons, decoys), by kind and level.
    virtual BattleLogic::BattleConfig::GetMonsterDataFunc Summons() const = 0;
    // The configuration of every state kind a battle builds.
    virtual BattleLogic::BattleConfig::GetStateConfigFunc StateConfigs() const = 0;
};

} // namespace Game::FastSimulation
