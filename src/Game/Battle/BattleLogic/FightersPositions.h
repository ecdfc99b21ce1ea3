#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Common/Hexes/Position.h"

namespace Game::BattleLogic {

// The start hexes of both sides, as patterns of fighter types with the hexes they take.
class FightersPositions {
public:
    enum class FighterType : std::int32_t { Range = 0, Melee = 1, Any = 2 };

    struct PatternPositions {
        std::vector<FighterType> Pattern;
        std::vector<Position> Hexes;
    };

    std::vector<PatternPositions> Player;
    std::vector<PatternPositions> Enemy;

    // Sorts the fighters in place (ranged before melee, by the battle's array sort), then gives fighter k the
    // k-th hex of the first pattern that fits. No fitting pattern: KeyNotFoundException "positions not found".
    static bool Arrange(std::span<const PatternPositions> patterns,
                        std::vector<std::shared_ptr<IFighterData>>& fighters);
    bool ArrangePlayer(std::vector<std::shared_ptr<IFighterData>>& fighters) const;
    bool ArrangeEnemy(std::vector<std::shared_ptr<IFighterData>>& fighters) const;
    void ArrangeTeams(std::vector<std::shared_ptr<IFighterData>>& playerTeam,
                      std::vector<std::shared_ptr<IFighterData>>& enemyTeam) const;

    // {"Player": [pattern, ...], "Enemy": [...]}, each {"Pattern": [type, ...], "Hexes": [{"X", "Y"}, ...]},
    // types by name or number. A pattern with fewer hexes than entries is refused (ArgumentException).
    static std::shared_ptr<FightersPositions> FromJson(const nlohmann::json& json);
    static std::shared_ptr<FightersPositions> Parse(std::string_view text);
};

} // namespace Game::BattleLogic
