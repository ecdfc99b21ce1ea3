#include "Game/Battle/BattleLogic/EventPriorities.h"

namespace Game::BattleLogic {

int EventPriorities::BeforeGetDamage(Kind kind)
{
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
        return Default;
    }
}

int EventPriorities::AfterGetDamage(Kind kind)
{
    switch (kind) {
    case Kind::passive_deathproof:
        return 140;
    case Kind::state_protected:
        return 120;
    case Kind::passive_pet_protection:
        return 110;
    case Kind::shield_active:
        return 130;
    case Kind::passive_badit_bull_taunt:
        return 170;
    case Kind::stats:
        return 300;
    default:
        return Default;
    }
}

int EventPriorities::GetState(Kind kind)
{
    switch (kind) {
    case Kind::passive_rebound:
        return 200;
    case Kind::stats:
        return 300;
    default:
        return Default;
    }
}

int EventPriorities::GetHeal(Kind kind)
{
    switch (kind) {
    case Kind::stats:
        return 300;
    default:
        return Default;
    }
}

} // namespace Game::BattleLogic
