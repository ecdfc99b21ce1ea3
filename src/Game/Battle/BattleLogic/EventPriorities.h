#pragma once

namespace Game::BattleLogic {

// The priorities of the fighter events where the order of handlers decides the outcome (who gets to
// protect a fighter from a damage first, when the statistics see the final values).
class EventPriorities {
public:
    static constexpr int Default = 100;

    enum class Kind : int {
        passive_deathproof = 0,
        state_protected = 1,
        passive_pet_protection = 2,
        shield_active = 3,
        passive_rebound = 4,
        // kept-name: passive_badit_bull_taunt, spelled so on purpose.
        passive_badit_bull_taunt = 5,
        stats = 6,
    };

    // Any value outside the enumeration gives Default.
    static int BeforeGetDamage(Kind kind);
    static int AfterGetDamage(Kind kind);
    static int GetState(Kind kind);
    static int GetHeal(Kind kind);
};

} // namespace Game::BattleLogic
