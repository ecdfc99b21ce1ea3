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
    static constexpr int MaxUnitLevel = 24;
    static constexpr int MaxOnyraSkillLevel = 25;
    // The highest ability and passive levels a chooser offers, whatever the kind.
    static constexpr int MaxAbilityLevel = 12;
    static constexpr int MaxPassiveLevel = 8;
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
    static Limits LimitsOf(const GameDictionary& dictionary, const std::string& kind);
    // Every entry of the three columns within what its choosers offer (levels from 0 to the limit); else an
    // ArgumentException naming the entry, or the out-of-range error of an unknown prefix.
    static void CheckLimits(const GameDictionary& dictionary, const DebugTeamsSelectionModel& model);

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
    // That entry object of the column; false when the column no longer holds it.
    bool Delete(const DebugTeamSelectionItemModel& item);

private:
    void CheckType() const;

    const GameDictionary* dictionary;
    DebugTeamSelectionPanelModel* panel;
};

} // namespace Game::BattleTools
