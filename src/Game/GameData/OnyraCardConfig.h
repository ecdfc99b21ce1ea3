/*
 * Plain by-level data for one special-card kind, filled through a single constructor that moves
 * its arguments into the fields; GameDictionary keeps these rows in a vector and gives them out by
 * const reference.
 */
#pragma once

#include <optional>
#include <string>

#include "Game/Battle/BattleCommon/ArgsWithLevel.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "game_proto.onyra_skills.pb.h"

namespace Game {

// The design configuration of one special-card kind. A table is absent when the design data lists no step.
struct OnyraCardConfig {
    using IntTable = std::optional<BattleCommon::ArgsWithLevel<int>>;
    using FloatTable = std::optional<BattleCommon::ArgsWithLevel<float>>;

    // The argument order differs from the field order: critProbability comes right after strength.
    // The six int tables share one type, so two swapped arguments still compile and silently
    // exchange their values.
    OnyraCardConfig(std::string kind, POnyraSkillRarity rarity, BattleCommon::Tags tags, IntTable mana,
                    IntTable strength, FloatTable critProbability, IntTable intelligence, IntTable lucky,
                    BattleCommon::ArgsWithLevel<BattleCommon::VariadicArgs> args, IntTable energyInCharge,
                    IntTable maxCharges)
        : Kind(std::move(kind)), Rarity(rarity), Tags(std::move(tags)), Mana(std::move(mana)),
          Strength(std::move(strength)), Intelligence(std::move(intelligence)), Lucky(std::move(lucky)),
          EnergyInCharge(std::move(energyInCharge)), MaxCharges(std::move(maxCharges)),
          CritProbability(std::move(critProbability)), Args(std::move(args))
    {
    }

    std::string Kind;
    POnyraSkillRarity Rarity;
    BattleCommon::Tags Tags;
    // Test an optional table before reading it.
    IntTable Mana;
    IntTable Strength;
    IntTable Intelligence;
    IntTable Lucky;
    IntTable EnergyInCharge;
    IntTable MaxCharges;
    FloatTable CritProbability;
    // Not optional, so unlike the tables above it has no absent state to test.
    BattleCommon::ArgsWithLevel<BattleCommon::VariadicArgs> Args;
};

} // namespace Game
