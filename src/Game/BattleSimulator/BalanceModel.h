#pragma once

#include <array>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Game/BattleSimulator/FStat.h"
#include "Game/BattleSimulator/StatsText.h"

namespace Game::BattleSimulator {

// What the balance simulator remembers between sessions (the settings and the kind selection, in
// "battleSimulator.json" of the data folder) and the results table it exports.
class BalanceModel {
public:
    static constexpr std::array<std::string_view, 12> KindOfCharacters = {
        "un_bear", "un_boom_boom", "un_razor",    "un_naga", "un_sniper",     "un_filin",
        "un_dog",  "un_insectoid", "un_stingray", "un_wolf", "un_pyromancer", "un_vampire"};
    static constexpr std::array<std::string_view, FighterStatModel::CellCount> CsvHeader = {
        "kind",   "battles", "ab1Us", "ab2Us", "ab3Us", "pab1Us", "pab2Us", "pab3Us",
        "damage", "dodges",  "crits", "rest",  "ltime", "%dies",  "%wins"};
    static constexpr std::string_view FileName = "battleSimulator.json";

    // Default settings, every built-in kind selected, no statistics.
    BalanceModel();

    SimulationSettingsModel Settings;
    std::vector<FighterStatModel> Data;

    // The saved model when the file exists and reads; a file that does not read logs "Failed load from
    // file, create new model, because exception, FilePath:<path>" and its error, and gives the defaults; a
    // missing file gives them silently. Rows come in the built-in order: unknown kinds dropped, missing
    // ones selected.
    static BalanceModel Load(const std::filesystem::path& file);
    // Indented JSON: "Settings", "Data" (selection and kind per row), "SelectedCount". False with `error`
    // when the file cannot be written (the old one stays).
    bool Save(const std::filesystem::path& file, std::string& error) const;
    std::string ToJson() const;
    static BalanceModel FromJson(std::string_view text);

    int SelectedCount() const;
    std::vector<std::string> SelectedKinds() const;
    void UpdateSelected(const std::string& kind, bool selected);
    // Each row takes a copy of the first pair with its kind; rows without a pair keep theirs.
    void UpdateStats(const std::vector<std::pair<std::string, FStat>>& engineStats);
    void ResetStats();
    void UpdateSettings(const SimulationSettingsModel& settings) { Settings = settings; }
    // The header and one line per row in row order, "," between cells, "\n" between lines, none at the end.
    std::string ExportStatsToCSV() const;

    // "MMDDhhmm.csv" of the local time given.
    static std::string ResultsFileName(const std::tm& localTime);
};

} // namespace Game::BattleSimulator
