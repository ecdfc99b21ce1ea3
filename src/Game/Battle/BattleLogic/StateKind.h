#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Game::BattleLogic {

// The state kinds. The numbers are part of the stored forms (dumps, design data), so the order never changes.
// Seven kinds (counter_damage, electro_shield, recharge, resurrection, stone_skin, superlucky, theft_health) have
// no state class: design data may name them, nothing builds them.
enum class StateKind : std::int32_t {
    refill_endurance,
    protected_,
    bleeding,
    conversion,
    counter_damage,
    disorientation,
    distraction,
    dullness,
    electrified,
    electro_shield,
    fascinated,
    fire,
    injury,
    insult,
    invisible,
    mana_lock,
    petrification,
    play_animation,
    poison,
    rage,
    recharge,
    endurance_recovery,
    resurrection,
    self_fire,
    shield_active,
    shield_passive,
    silence,
    sleep,
    slowdown,
    speed,
    stone_skin,
    stun,
    superlucky,
    taunt,
    theft_health,
    unlucky,
    vulnerability,
    weakness,
    healing,
    mana_boost,
    lightness,
    crit_chance,
    tiredness,
    dodge,
    lucky,
    vampire_mutant,
    heal_block,
    boss_toxic_kill,
};

inline constexpr int StateKindCount = 48;
static_assert(static_cast<int>(StateKind::boss_toxic_kill) == StateKindCount - 1);

// The names as design data and dumps spell them ("protected" is a C++ keyword, hence `protected_` above).
inline constexpr std::array<std::string_view, StateKindCount> StateKindNames{
    "refill_endurance",
    "protected",
    "bleeding",
    "conversion",
    "counter_damage",
    "disorientation",
    "distraction",
    "dullness",
    "electrified",
    "electro_shield",
    "fascinated",
    "fire",
    "injury",
    "insult",
    "invisible",
    "mana_lock",
    "petrification",
    "play_animation",
    "poison",
    "rage",
    "recharge",
    "endurance_recovery",
    "resurrection",
    "self_fire",
    "shield_active",
    "shield_passive",
    "silence",
    "sleep",
    "slowdown",
    "speed",
    "stone_skin",
    "stun",
    "superlucky",
    "taunt",
    "theft_health",
    "unlucky",
    "vulnerability",
    "weakness",
    "healing",
    "mana_boost",
    "lightness",
    "crit_chance",
    "tiredness",
    "dodge",
    "lucky",
    "vampire_mutant",
    "heal_block",
    "boss_toxic_kill",
};

// The kind's name; "" for a number outside the enumeration.
constexpr std::string_view StateKindName(StateKind kind)
{
    const auto index = static_cast<std::int32_t>(kind);
    return index >= 0 && index < StateKindCount ? StateKindNames[static_cast<std::size_t>(index)] : std::string_view{};
}

// The kind of an exact, case-sensitive name.
constexpr std::optional<StateKind> StateKindFromName(std::string_view name)
{
    for (std::size_t i = 0; i < StateKindNames.size(); ++i)
        if (StateKindNames[i] == name) return static_cast<StateKind>(i);
    return std::nullopt;
}

constexpr bool IsDefinedStateKind(std::int32_t number)
{
    return number >= 0 && number < StateKindCount;
}

} // namespace Game::BattleLogic
