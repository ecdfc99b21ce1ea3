#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game {
class GameDictionary;
}

namespace Game::BattleTools {

// One entry of a team column: a pet, a monster or a special skill card at its level; a pet ("un_") also has its
// three ability and three passive levels.
struct DebugTeamSelectionItemModel {
    DebugTeamSelectionItemModel(std::string kind, int level, std::optional<std::vector<int>> abilitiesLevels,
                                std::optional<std::vector<int>> passivesLevels);

    std::string Kind;
    int Level = 0;
    std::optional<std::vector<int>> AbilitiesLevels;
    std::optional<std::vector<int>> PassivesLevels;
    // Marked for the column's level and delete buttons; never stored.
    bool IsSelected = false;
};

// One team column: fighters (`Characters`) or the hero's special skill cards (`HeroCards`).
struct DebugTeamSelectionPanelModel {
    enum class ItemType : int { Unset = 0, Characters = 1, HeroCards = 2 };

    DebugTeamSelectionPanelModel(ItemType itemType, std::vector<DebugTeamSelectionItemModel> items);

    ItemType Type = ItemType::Unset;
    std::vector<DebugTeamSelectionItemModel> Items;
    // Shown over the column; never stored.
    std::string Title;
};

// What the team composer composes and keeps in "Debug/DebugTeamsSelectionDialog.json" of the data folder: the
// hero's level, the three columns, the dump to replay and the battle switches.
struct DebugTeamsSelectionModel {
    static constexpr std::string_view DataFolderName = "Debug";
    static constexpr std::string_view FileName = "DebugTeamsSelectionDialog.json";

    DebugTeamsSelectionModel(int userLevel, std::optional<DebugTeamSelectionPanelModel> player,
                             std::optional<DebugTeamSelectionPanelModel> enemy,
                             std::optional<DebugTeamSelectionPanelModel> playerHero);

    int UserLevel = 1;
    DebugTeamSelectionPanelModel Player;
    DebugTeamSelectionPanelModel Enemy;
    DebugTeamSelectionPanelModel PlayerHero;
    std::optional<std::string> DumpID;
    bool ValidateDump = false;
    bool StartPaused = false;
    bool DebugMode = false;

    // Level 1, empty columns, no dump, every switch off.
    static DebugTeamsSelectionModel CreateModel();
    static std::filesystem::path FilePath(const std::filesystem::path& appFolder);
    // The saved model; a file that does not read logs "Failed load from file, create new model, because
    // exception, FilePath:<path>" and its error and gives a new model; a missing file gives one silently. With
    // the design data an entry of an unknown prefix or a level beyond its column's limits is such a file too.
    static DebugTeamsSelectionModel LoadOrCreateModel(const std::filesystem::path& appFolder,
                                                      const GameDictionary* dictionary = nullptr);
    // Indented JSON, the folder made when missing, the file replaced through a temporary one; false with the
    // error when it cannot be written.
    static bool SaveModel(const DebugTeamsSelectionModel& model, const std::filesystem::path& appFolder,
                          std::string& error);

    nlohmann::ordered_json ToJson() const;
    // Keys in any case; a missing column, a column without "Items" or of another item type, an entry without a
    // kind or with a level list not three long fails (ArgumentException).
    static DebugTeamsSelectionModel FromJson(std::string_view text);

    // "Empty Player Items", then "Empty Enemy Items"; none when both teams have entries.
    std::optional<std::string> CheckTeams() const;
};

} // namespace Game::BattleTools
