#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"

namespace Game::BattleLogic {

// One special card at its level.
class IOnyraCardData {
public:
    virtual ~IOnyraCardData() = default;
    // A kind with the prefix "oc_".
    virtual std::string Kind() const = 0;
    virtual int Level() const = 0;
    // The mana the side pays to cast it.
    virtual int RequiredMana() const = 0;
    virtual BattleCommon::Tags Tags() const = 0;
    virtual const BattleCommon::VariadicArgs& Args() const = 0;
    virtual int Intelligence() const = 0;
    virtual int Lucky() const = 0;
    virtual float CritProbability() const = 0;
    virtual int Strength() const = 0;
    // Energy at the start of the battle.
    virtual int Energy() const = 0;
    virtual int MaxCharges() const = 0;
    // The energy one charge needs.
    virtual int EnergyInCharge() const = 0;
};

// The special-card deck of one side.
class IOnyraData {
public:
    virtual ~IOnyraData() = default;
    virtual int ID() const = 0;
    virtual int Level() const = 0;
    virtual int MaxMana() const = 0;
    virtual std::vector<std::shared_ptr<const IOnyraCardData>> Cards() const = 0;
};

} // namespace Game::BattleLogic
