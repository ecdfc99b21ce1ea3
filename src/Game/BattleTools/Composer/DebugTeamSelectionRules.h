#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/BattleTools/Composer/DebugTeamsSelectionModel.h"

namespace Game {
class GameDictionary;
}

namespace Game::BattleTools {

// What one team column of the composer allows, over the design data: the kinds it offers, the prefixes it takes,
// a new entry's levels, the entries' level limits and the column's add, level and delete actions. Refusals are
// errors (ArgumentException, or ArgumentOutOfRangeException for an unknown kind prefix); the column keeps its
// entries then.
class DebugTeamSelectionRules {
public:
    enum class KindType : int { Unit = 0, Enemy = 1, OnyraSkill = 2 };
    struct Limits {
        int level = 0;
        // 0: the entry has no such levels.
        int ability = 0;
        int passive = 0;
    };

    DebugTeamSelectionRules(const GameDictionary& dictionary, DebugTeamSelectionPanelModel& panel);

    // "un_" a pet, "en_" and "sm_" a monster, "oc_" a special skill card.
    static KindType KindTypeOf(const std::string& kind);
    Limits LimitsOf(const std::string& kind) const;

    std::vector<std::string> CurrentKinds() const;
    bool IsValidPrefix(const std::string& kind) const;
    // A new pet of the fighters' column: abilities [1, 0, 0], passives [0, 0, 0]; none for every other entry.
    std::pair<std::optional<std::vector<int>>, std::optional<std::vector<int>>>
    GetCurrentLevels(const std::string& kind) const;
    // "Add Character" or "Add Hero Card".
    std::string AddButtonLabel() const;

    // "Invalid prefix, kind:<kind>", "No kind in all kinds, kind:<kind>"; else a new entry at level 1.
    void Add(const std::string& kind);
    void ToMax();
    void ToMin();
    void DeleteSelected();
    // The entry at that place, none outside the list.
    void Delete(std::size_t index);

private:
    void CheckType() const;

    const GameDictionary* dictionary;
    DebugTeamSelectionPanelModel* panel;
};

} // namespace Game::BattleTools
