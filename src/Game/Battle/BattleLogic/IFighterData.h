#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/AbilityEnums.h"
#include "Game/Common/Hexes/IHexPositionHolder.h"

namespace Game::BattleLogic {

class DAbilityData;
class DFighterData;

// One ability of a fighter at its level, as the battle reads it.
class IAbilityData {
public:
    virtual ~IAbilityData() = default;
    // The stored form read in place (an ability keeps its data and reads its kind there); null for other data.
    virtual const DAbilityData* AsStored() const { return nullptr; }
    // The factory key.
    virtual std::string Kind() const = 0;
    virtual std::string Script() const = 0;
    // 0 or less: not learned.
    virtual int Level() const = 0;
    virtual BattleLogic::AbilityType AbilityType() const = 0;
    virtual BattleLogic::AbilityTargetType AbilityTargetType() const = 0;
    virtual AbilityTargetPriority TargetPriority() const = 0;
    virtual int Radius() const = 0;
    // Milliseconds before the first use, when the ability has its own.
    virtual std::optional<int> InitCooldown() const = 0;
    // Milliseconds.
    virtual int Cooldown() const = 0;
    virtual int RequiredEndurance() const = 0;
    virtual int Mana() const = 0;
    virtual std::vector<AbilityCondition> Conditions() const = 0;
    virtual BattleCommon::Tags Tags() const = 0;
    virtual const BattleCommon::VariadicArgs& Args() const = 0;
};

// One passive skill of a fighter at its level.
class IPassiveStateData {
public:
    virtual ~IPassiveStateData() = default;
    // The factory key.
    virtual std::string Kind() const = 0;
    // 0 or less: not learned.
    virtual int Level() const = 0;
    virtual const BattleCommon::VariadicArgs& Args() const = 0;
};

// A fighter as the battle reads it. The fighter's board position lives here: a fighter reads and writes its
// position through the hex-position part.
class IFighterData : public IHexPositionHolder {
public:
    // Unique in a battle; debug commands and logs address fighters by it.
    virtual int ID() const = 0;
    virtual std::string Race() const = 0;
    // Character kind (prefixes "un_", "en_", "sm_").
    virtual std::string Kind() const = 0;
    // Used when start positions are arranged; the fighter's own flag comes from its basic attack.
    virtual bool IsMelee() const = 0;
    virtual std::string PrefabName() const = 0;
    virtual int Strength() const = 0;
    virtual int Level() const = 0;
    // Maximum endurance; the fighter starts full.
    virtual int Endurance() const = 0;
    // Endurance regained every 1000 ms; 0 or less: none.
    virtual int EnduranceAutoRecovery() const = 0;
    // Milliseconds to refill endurance from 0 to full while resting.
    virtual int EnduranceRefillTime() const = 0;
    virtual int Intelligence() const = 0;
    virtual int Lucky() const = 0;
    // The mana the fighter carries into the team's special-card mana.
    virtual int ManaCapacity() const = 0;
    virtual BattleCommon::Tags Tags() const = 0;
    virtual std::optional<int> Health() const = 0;
    virtual int MaxHealth() const = 0;
    // The current health of a regenerating health value, brought to the present; preferred over Health.
    virtual std::optional<int> ExtrapolatedHealthOptional() const = 0;
    // The first is the basic attack, the others ultimates.
    virtual std::vector<std::shared_ptr<const IAbilityData>> Abilities() const = 0;
    virtual std::vector<std::shared_ptr<const IPassiveStateData>> Passives() const = 0;
    // The stored form when this is one: a fighter made from it reads its abilities and passives in place instead
    // of through the copies above (a series makes ten fighters a battle from stored data).
    virtual const DFighterData* AsStored() const { return nullptr; }
};

} // namespace Game::BattleLogic
