/*
 * Turns battle statistics into text for the screen and for a table. FindModaAverage reduces a
 * histogram to its mode and average, ExportToCSV places such pairs and a few ratios in a fixed
 * array of cells, and TableText pads those cells into columns. TableText keeps the order it is
 * given, so a caller who wants the best kinds on top runs RankByWinRate first.
 */
#include "Game/BattleSimulator/StatsText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Game/BattleSimulator/BalanceModel.h"
#include "Game/Utils/NumberText.h"

namespace Game::BattleSimulator {

std::pair<int, float> Utils::FindModaAverage(const Histogram& row)
{
    int mode = -1;
    std::int64_t best = 0;
    // 64-bit sums: a long series overflows 32 bits.
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (const auto& [value, battles] : row.Entries()) {
        // The comparison is strict and starts from 0, so an entry without battles never becomes
        // the mode and the earlier of two equal counts stays.
        if (battles > best) {
            best = battles;
            mode = value;
        }
        sum += static_cast<std::int64_t>(value) * battles;
        count += battles;
    }
    // Guards the division below: with nothing counted the result is mode -1 and average 0.
    if (count == 0) return {mode, 0.0f};
    // Value 1 in three battles and value 2 in one give sum 5 and count 4, so 1.25.
    const float average = static_cast<float>(sum) / static_cast<float>(count);
    // Rounded on the float's exact value, halves to even (1.25 -> 1.2).
    const float rounded = static_cast<float>(std::nearbyint(static_cast<double>(average) * 10.0) / 10.0);
    return {mode, rounded};
}

std::string Utils::RowToString(const Histogram& row)
{
    const auto [mode, average] = FindModaAverage(row);
    return std::to_string(mode) + "/" + NumberText::Format(average);
}

std::string Utils::Fixed(double value, int decimals)
{
    // Infinity and not-a-number have no decimals to fix, so they take the general format.
    if (!std::isfinite(value)) return NumberText::Format(value);
    return NumberText::FormatFixed(value, decimals);
}

std::string FighterStatModel::FormatStatPct(int v, int t)
{
    // Converting before the division keeps the fraction: 1 of 3 gives 33.3, where integers would
    // give 0. A zero t is not caught here; ExportToCSV returns before calling this when there are
    // no battles.
    const float pct = static_cast<float>(v) / static_cast<float>(t) * 100.0f;
    return Utils::Fixed(static_cast<double>(pct), 1);
}

std::array<std::string, FighterStatModel::CellCount> FighterStatModel::ExportToCSV() const
{
    std::array<std::string, CellCount> cells;
    // Dashes go in first so that the early return below still hands back a full row.
    cells.fill("-");
    cells[0] = Kind;
    // Moved in rather than assigned from the literal: GCC 12's optimiser misreads that copy as an overflow.
    cells[1] = std::string(1, '0');
    // Everything after this line may divide by CountBattles.
    if (!Stat || Stat->CountBattles == 0) return cells;
    const FStat& s = *Stat;
    // An empty histogram becomes a dash here, because RowToString would print its mode as -1.
    const auto row = [](const Histogram& h) { return h.Empty() ? std::string("-") : Utils::RowToString(h); };
    cells[1] = std::to_string(s.CountBattles);
    cells[2] = row(s.DefaultUsages);
    cells[3] = row(s.Ability1Usages);
    cells[4] = row(s.Ability2Usages);
    cells[5] = row(s.Passive1Usages);
    cells[6] = row(s.Passive2Usages);
    cells[7] = row(s.Passive3Usages);
    cells[8] = std::to_string(s.DamageApplied / s.CountBattles);
    cells[9] = row(s.DodgesCount);
    cells[10] = row(s.CritsCount);
    cells[11] = row(s.RestsCount);
    cells[12] = row(s.LifeTime);
    cells[13] = FormatStatPct(s.Dies, s.CountBattles);
    cells[14] = FormatStatPct(s.Wins, s.CountBattles);
    return cells;
}

float FighterStatModel::WinRate() const
{
    if (!Stat) return 0.0f;
    // Not a number keeps "no battle yet" apart from a true rate of 0, which RankByWinRate relies
    // on.
    if (Stat->CountBattles == 0) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(Stat->Wins) / static_cast<float>(Stat->CountBattles);
}

std::vector<FighterStatModel> RankByWinRate(std::vector<FighterStatModel> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const FighterStatModel& a, const FighterStatModel& b) {
        const float ra = a.WinRate();
        const float rb = b.WinRate();
        // Not a number compares false with everything, which would break the ordering the sort
        // requires, so it is settled before the rates are compared. Rates 0.5, none, 0.7 come out
        // as 0.7, 0.5, none.
        if (std::isnan(ra)) return false;
        if (std::isnan(rb)) return true;
        return ra > rb;
    });
    return rows;
}

std::string BattleTimeText(std::int64_t total, std::int64_t min, std::int64_t max, std::int64_t battlesCount)
{
    if (battlesCount == 0) return "-";
    // Milliseconds become seconds first: a total of 3000 over 2 battles gives 1.50.
    const float average = static_cast<float>(total) / 1000.0f / static_cast<float>(battlesCount);
    const float shortest = static_cast<float>(min) / 1000.0f;
    const float longest = static_cast<float>(max) / 1000.0f;
    return Utils::Fixed(average, 2) + "/" + Utils::Fixed(shortest, 2) + "/" + Utils::Fixed(longest, 2);
}

std::string TableText(const std::vector<FighterStatModel>& rows)
{
    std::vector<std::array<std::string, FighterStatModel::CellCount>> lines;
    std::array<std::string, FighterStatModel::CellCount> header;
    // CsvHeader must have an entry for each of the CellCount columns, in the order in which
    // ExportToCSV fills them.
    for (std::size_t i = 0; i < header.size(); ++i) header[i] = std::string(BalanceModel::CsvHeader[i]);
    lines.push_back(header);
    for (const auto& row : rows) lines.push_back(row.ExportToCSV());
    std::array<std::size_t, FighterStatModel::CellCount> widths{};
    // The widths have to be known from all lines, the header included, before the first line can
    // be padded.
    for (const auto& line : lines)
        for (std::size_t i = 0; i < line.size(); ++i) widths[i] = std::max(widths[i], line[i].size());
    std::string text;
    for (const auto& line : lines) {
        std::string out;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0) out += "  ";
            // The first column is padded on the right and the others on the left, so that figures
            // line up at their last character.
            out += i == 0 ? fmt::format("{:<{}}", line[i], widths[i]) : fmt::format("{:>{}}", line[i], widths[i]);
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        text += out + "\n";
    }
    return text;
}

} // namespace Game::BattleSimulator
