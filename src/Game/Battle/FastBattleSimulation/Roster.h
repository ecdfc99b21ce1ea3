#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/StateConfig.h"
#include "Game/Battle/BattleLogic/StateKind.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/FastBattleSimulation/IFighterSource.h"

namespace Game::FastSimulation {

// The stand-in fighters and state configurations of headless battles: the fighter data of every character kind
// ("Battle/roster": kind -> fighter in its dump form, at fixed levels) and the configuration of every state kind
// in use ("Battle/states"). The engine's tests and benchmarks fight with it; the tools fight with the design
// data unless told to take it.
class Roster final : public IFighterSource {
public:
    explicit Roster(const DataContainer::TextLoader& loader);

    bool Has(const std::string& kind) const { return fighters.find(kind) != fighters.end(); }
    std::vector<std::string> Kinds() const override;
    std::shared_ptr<BattleLogic::IFighterData> TeamMember(const std::string& kind, int id) const override
    {
        return Fighter(kind, id);
    }
    BattleLogic::BattleConfig::GetMonsterDataFunc Summons() const override { return MonsterLookup(); }
    BattleLogic::BattleConfig::GetStateConfigFunc StateConfigs() const override { return StateLookup(); }
    // A copy of the kind's fighter with the id and hex; KeyNotFoundException for a kind the roster lacks.
    std::shared_ptr<BattleLogic::DFighterData> Fighter(const std::string& kind, int id, Position hex = {}) const;
    // Monsters spawned during a battle: the roster's fighter of the kind at the level, health and hex asked
    // for, numbered from firstId on (safe for concurrent callers).
    BattleLogic::BattleConfig::GetMonsterDataFunc MonsterLookup(int firstId = 1000) const;
    // The configured state kinds; another kind is a KeyNotFoundException naming it.
    BattleLogic::BattleConfig::GetStateConfigFunc StateLookup() const;
    // The same reading the roster's table through a plain pointer, which the function holds in place, without a
    // heap block of its own: for the battles of a series, each configuration made anew and none outliving the roster.
    BattleLogic::BattleConfig::GetStateConfigFunc StateLookupInPlace() const;
    const std::map<BattleLogic::StateKind, std::shared_ptr<const BattleLogic::StateConfig>>& States() const
    {
        return states;
    }

private:
    using FighterTable = std::map<std::string, std::shared_ptr<const BattleLogic::DFighterData>>;
    using StateTable = std::map<BattleLogic::StateKind, std::shared_ptr<const BattleLogic::StateConfig>>;
    // Every state a battle makes asks for its configuration: by the kind's number, not through a tree.
    using StateSlots = std::array<std::shared_ptr<const BattleLogic::StateConfig>, BattleLogic::StateKindCount>;

    FighterTable fighters;
    StateTable states;
    // What the lookups read: the roster never changes once loaded, so every lookup shares one copy of the
    // tables instead of copying them for each battle configuration.
    std::shared_ptr<const FighterTable> sharedFighters;
    std::shared_ptr<const StateSlots> sharedStates;
};

} // namespace Game::FastSimulation
