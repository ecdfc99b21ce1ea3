/*
 * Keeps the balance simulator's settings and kind selection between sessions, and turns finished
 * statistics into a CSV table. The constructor lays out one row per built-in kind, and later calls
 * change those rows in place without adding, removing or reordering them. Load reads the text and
 * hands it to FromJson, falling back to a default model on failure; Save writes what ToJson
 * produces. Statistics live only in memory: UpdateStats fills them, ResetStats clears them, and
 * the JSON never carries them.
 */
#include "Game/BattleSimulator/BalanceModel.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Resources/StrictJson.h"
#include "Engine/Storage/AtomicFile.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleSimulator {

namespace {

Logger& logger = Logger::Create("BattleSimulator.BattleSimulator");

// Throws for a missing member as well as for a fraction such as 2.5, which get<int> alone would
// cut to 2 without complaint.
int IntMember(const nlohmann::json& object, const char* name)
{
    const auto& value = object.at(name);
    if (!value.is_number_integer()) throw FormatException(std::string(name) + " is not an integer");
    return value.get<int>();
}

} // namespace

BalanceModel::BalanceModel()
{
    for (const auto kind : KindOfCharacters) Data.emplace_back(std::string(kind));
}

// Starts from the default model and overlays only the selection, so the row set comes from the
// built-in list whatever the text holds. The stored "SelectedCount" is not read.
BalanceModel BalanceModel::FromJson(std::string_view text)
{
    if (text.empty()) throw InvalidOperationException("IsNullOrEmpty fileText");
    const auto json = Engine::ParseJsonStrict(text);
    if (json.is_null()) throw InvalidOperationException("null model");
    BalanceModel model;
    const auto& settings = json.at("Settings");
    model.Settings = SimulationSettingsModel(IntMember(settings, "Level"), IntMember(settings, "AbLevel"),
                                             IntMember(settings, "PassiveLevel"), IntMember(settings, "TeamSize"),
                                             IntMember(settings, "Repeats"));
    const auto& rows = json.at("Data");
    if (!rows.is_array()) throw FormatException("Data is not an array");
    for (auto& row : model.Data) {
        for (const auto& saved : rows) {
            // The first saved row of a kind wins over later duplicates. A row without "Kind" that
            // is reached before a match throws, which makes Load drop the whole file, settings
            // included.
            if (saved.at("Kind").get<std::string>() != row.Kind) continue;
            row.Selected = saved.at("Selected").get<bool>();
            break;
        }
    }
    return model;
}

BalanceModel BalanceModel::Load(const std::filesystem::path& file)
{
    std::error_code ec;
    // With the error code passed, a failed existence check does not throw and counts as a missing
    // file.
    if (!std::filesystem::exists(file, ec)) return BalanceModel();
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw InvalidOperationException("cannot open the file");
        std::stringstream text;
        text << in.rdbuf();
        return FromJson(text.str());
    } catch (...) {
        logger.LogError("Failed load from file, create new model, because exception, FilePath:" + file.string());
        logger.LogException(std::current_exception());
        return BalanceModel();
    }
}

std::string BalanceModel::ToJson() const
{
    // The ordered variant keeps members in the order they are inserted here, where plain json
    // would sort them by name.
    nlohmann::ordered_json json;
    json["Settings"] = {{"Level", Settings.Level},
                        {"AbLevel", Settings.AbLevel},
                        {"PassiveLevel", Settings.PassiveLevel},
                        {"TeamSize", Settings.TeamSize},
                        {"Repeats", Settings.Repeats}};
    auto rows = nlohmann::ordered_json::array();
    for (const auto& row : Data) rows.push_back({{"Selected", row.Selected}, {"Kind", row.Kind}});
    json["Data"] = std::move(rows);
    json["SelectedCount"] = SelectedCount();
    return json.dump(2);
}

bool BalanceModel::Save(const std::filesystem::path& file, std::string& error) const
{
    return Engine::AtomicFile::Write(file, ToJson(), error);
}

int BalanceModel::SelectedCount() const
{
    int count = 0;
    for (const auto& row : Data) count += row.Selected ? 1 : 0;
    return count;
}

std::vector<std::string> BalanceModel::SelectedKinds() const
{
    std::vector<std::string> kinds;
    for (const auto& row : Data)
        if (row.Selected) kinds.push_back(row.Kind);
    return kinds;
}

// A kind outside the built-in list changes nothing.
void BalanceModel::UpdateSelected(const std::string& kind, bool selected)
{
    for (auto& row : Data) {
        if (row.Kind == kind) {
            row.Selected = selected;
            return;
        }
    }
}

void BalanceModel::UpdateStats(const std::vector<std::pair<std::string, FStat>>& engineStats)
{
    for (auto& row : Data) {
        for (const auto& [kind, stat] : engineStats) {
            if (kind != row.Kind) continue;
            // A new object replaces the old one instead of being written over, so whoever still
            // shares the previous statistics keeps them unchanged.
            row.Stat = std::make_shared<const FStat>(stat);
            break;
        }
    }
}

void BalanceModel::ResetStats()
{
    for (auto& row : Data) row.Stat.reset();
}

std::string BalanceModel::ExportStatsToCSV() const
{
    std::string text;
    for (std::size_t i = 0; i < CsvHeader.size(); ++i) {
        if (i > 0) text += ",";
        text += CsvHeader[i];
    }
    for (const auto& row : Data) {
        // The break goes before each row, which is why the text has none at its end. Cells are
        // joined unquoted, so a comma inside one would shift the columns after it.
        text += "\n";
        const auto cells = row.ExportToCSV();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) text += ",";
            text += cells[i];
        }
    }
    return text;
}

std::string BalanceModel::ResultsFileName(const std::tm& localTime)
{
    // tm_mon counts from 0, hence the + 1: 5 March, 14:07 gives 03051407.csv. Two exports within
    // the same minute get the same name.
    return fmt::format("{:02}{:02}{:02}{:02}.csv", localTime.tm_mon + 1, localTime.tm_mday, localTime.tm_hour,
                       localTime.tm_min);
}

} // namespace Game::BattleSimulator
