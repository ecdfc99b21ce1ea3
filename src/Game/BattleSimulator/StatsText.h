#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/BattleSimulator/FStat.h"

namespace Game::BattleSimulator {

// The text forms of the statistics, on screen and in the results table; every number invariant (a point).
namespace Utils {
// The most frequent value (the first seen among equal counts; -1 when empty) and the average, in single
// precision rounded to one decimal with halves to even.
std::pair<int, float> FindModaAverage(const Histogram& row);
// "{mode}/{average}", the average in its shortest form (3/2.6, 0/0).
std::string RowToString(const Histogram& row);
// A number in fixed form with the decimals, halves away from zero (6.25 at one decimal: 6.3).
std::string Fixed(double value, int decimals);
} // namespace Utils

// One row of the table: a kind, whether it takes part in the next run, and its statistics once a run gave any.
struct FighterStatModel {
    static constexpr std::size_t CellCount = 15;

    explicit FighterStatModel(std::string kind) : Kind(std::move(kind)) {}
    FighterStatModel(bool selected, std::string kind) : Selected(selected), Kind(std::move(kind)) {}

    bool Selected = true;
    std::string Kind;
    // A copy taken from the engine at the last refresh; none before the first and after a reset.
    std::shared_ptr<const FStat> Stat;

    // v / t x 100 in single precision, one decimal.
    static std::string FormatStatPct(int v, int t);
    // The row's cells for the results table; without statistics or battles: the kind, "0" and "-".
    std::array<std::string, CellCount> ExportToCSV() const;
    // Wins / battles in single precision: 0 without statistics, not a number with no battle yet.
    float WinRate() const;
};

// The five run settings; a team size below 1 is 1.
struct SimulationSettingsModel {
    SimulationSettingsModel() = default;
    SimulationSettingsModel(int level, int abLevel, int passiveLevel, int teamSize, int repeats)
        : Level(level), AbLevel(abLevel), PassiveLevel(passiveLevel), TeamSize(teamSize < 1 ? 1 : teamSize),
          Repeats(repeats)
    {
    }

    int Level = 24;
    int AbLevel = 12;
    int PassiveLevel = 8;
    int TeamSize = 5;
    int Repeats = 1;
};

// The rows ordered by win rate, highest first, equal rates in the given order; rows with statistics but no
// battle after every number.
std::vector<FighterStatModel> RankByWinRate(std::vector<FighterStatModel> rows);
// "{average}/{shortest}/{longest}" seconds with two decimals; "-" with no battle. Inputs in virtual ms.
std::string BattleTimeText(std::int64_t total, std::int64_t min, std::int64_t max, std::int64_t battlesCount);
// The text table of the rows in the given order: a header line and one line per row, columns aligned.
std::string TableText(const std::vector<FighterStatModel>& rows);

} // namespace Game::BattleSimulator
