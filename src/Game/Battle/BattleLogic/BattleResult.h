#pragma once

#include <cstdint>
#include <string_view>

#include "Game/Battle/BattleLogic/BattleForward.h"

namespace Game::BattleLogic {

// Seen from the player team. Draw is part of the stored form but no battle computes it.
enum class BattleResult : std::int32_t { None = 0, Win = 1, Loose = 2, Draw = 3 };

constexpr std::string_view BattleResultName(BattleResult result)
{
    switch (result) {
    case BattleResult::None:
        return "None";
    case BattleResult::Win:
        return "Win";
    case BattleResult::Loose:
        return "Loose";
    case BattleResult::Draw:
        return "Draw";
    }
    return {};
}

} // namespace Game::BattleLogic
