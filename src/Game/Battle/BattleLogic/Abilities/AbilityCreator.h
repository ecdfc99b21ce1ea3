#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "Game/Battle/BattleLogic/Abilities/DefaultAbility.h"
#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"

namespace Game::BattleLogic {

// Turns an ability's kind into its class, one table for basic attacks and one for ultimates. Kinds are
// compared exactly. A kind that is missing, or listed without a factory yet, logs and falls back: a basic
// attack to the simple melee or range attack by ability type, an ultimate to the empty ultimate.
//
// To add a kind, fill its factory in the table in AbilityKinds.cpp; nothing else changes.
class AbilityCreator {
public:
    using DefaultFactory = std::unique_ptr<DefaultAbility> (*)(std::shared_ptr<const IAbilityData>, CFighter&);
    using UltimateFactory = std::unique_ptr<UltimateAbility> (*)(std::shared_ptr<const IAbilityData>, CFighter&,
                                                                 int index);

    struct DefaultKind {
        std::string_view Kind;
        DefaultFactory Create; // null: the class comes later
    };
    struct UltimateKind {
        std::string_view Kind;
        UltimateFactory Create;
    };

    static std::unique_ptr<DefaultAbility> CreateDefault(std::shared_ptr<const IAbilityData> data, CFighter& owner);
    static std::unique_ptr<UltimateAbility> CreateUltimate(std::shared_ptr<const IAbilityData> data, CFighter& owner,
                                                           int index);
    // The same for a caller that holds the data's kind already (stored data keeps it as a field).
    static std::unique_ptr<DefaultAbility> CreateDefault(std::string_view kind,
                                                         std::shared_ptr<const IAbilityData> data, CFighter& owner);
    static std::unique_ptr<UltimateAbility>
    CreateUltimate(std::string_view kind, std::shared_ptr<const IAbilityData> data, CFighter& owner, int index);

    static std::span<const DefaultKind> DefaultKinds();
    static std::span<const UltimateKind> UltimateKinds();
};

} // namespace Game::BattleLogic
