/*
 * Gives each kind of handler its priority number for four fighter events. The two damage events
 * share one table of protections, which each asks before its own cases, and a kind without a
 * special place gets Default.
 */
#include "Game/Battle/BattleLogic/EventPriorities.h"

#include <optional>

namespace Game::BattleLogic {

namespace {

using Kind = EventPriorities::Kind;

// The protections keep one order on both sides of a damage.
std::optional<int> ProtectionPriority(Kind kind)
{
    // In ascending order this is pet protection 110, state 120, shield 130, deathproof 140, all
    // above Default at 100.
    switch (kind) {
    case Kind::passive_deathproof:
        return 140;
    case Kind::state_protected:
        return 120;
    case Kind::passive_pet_protection:
        return 110;
    case Kind::shield_active:
        return 130;
    default:
        return std::nullopt;
    }
}

// The statistics see every event last, with its final values.
constexpr int StatsPriority = 300;

} // namespace

int EventPriorities::BeforeGetDamage(Kind kind)
{
    return ProtectionPriority(kind).value_or(Default);
}

int EventPriorities::AfterGetDamage(Kind kind)
{
    if (const auto protection = ProtectionPriority(kind)) return *protection;
    switch (kind) {
    // Lies between the highest protection, 140, and the statistics at 300.
    case Kind::passive_badit_bull_taunt:
        return 170;
    case Kind::stats:
        return StatsPriority;
    default:
        return Default;
    }
}

int EventPriorities::GetState(Kind kind)
{
    switch (kind) {
    // Lies between Default at 100 and the statistics at 300.
    case Kind::passive_rebound:
        return 200;
    case Kind::stats:
        return StatsPriority;
    default:
        return Default;
    }
}

int EventPriorities::GetHeal(Kind kind)
{
    return kind == Kind::stats ? StatsPriority : Default;
}

} // namespace Game::BattleLogic
