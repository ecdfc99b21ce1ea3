/*
 * Turns the composer's choices into JSON and back, and keeps them in a file under the data folder.
 * Loading runs from LoadOrCreateModel through FromJson and ReadPanel to the model's constructor; a
 * fault on that path is thrown, then caught in LoadOrCreateModel, which falls back to an empty
 * model. Saving runs through ToJson and PanelJson to an atomic write. The reader and the writer
 * have to agree on key names and on what null means, so a field added to one needs its counterpart
 * in the other.
 */
#include "Game/BattleTools/Composer/DebugTeamsSelectionModel.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "Engine/Storage/AtomicFile.h"
#include "Game/BattleTools/Composer/DebugTeamSelectionRules.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleTools {

namespace {

Logger& logger = Logger::Create<DebugTeamsSelectionModel>();

using Json = nlohmann::json;

// The sizes are compared first because std::equal takes its length from the first range alone and
// would read past a shorter second one. The casts matter too: tolower is undefined for a negative
// char.
bool SameKey(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The member of that name in any case; null when absent.
const Json* Member(const Json& object, std::string_view key)
{
    // Anything but an object counts as having no members, so a file holding just [] fails later as
    // a missing column and not inside the JSON library.
    if (!object.is_object()) return nullptr;
    // The first match wins. This JSON type keeps its keys sorted by byte, so if a file has both
    // "Level" and "level", the capitalised one is taken.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameKey(it.key(), key)) return &it.value();
    return nullptr;
}

// Only a JSON integer is accepted: "5" in quotes and 5.0 both give the fallback, without an error.
int IntOr(const Json& object, std::string_view key, int fallback)
{
    const Json* value = Member(object, key);
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

// Absent or of another type means off: neither 1 nor "true" in quotes turns a switch on.
bool BoolOr(const Json& object, std::string_view key)
{
    const Json* value = Member(object, key);
    return value && value->is_boolean() && value->get<bool>();
}

// An absent key and an explicit null both mean that the entry has no such levels, while a
// malformed list throws: [1, 2] fails and [1, 2, 3] passes. The range of the numbers is not looked
// at here.
std::optional<std::vector<int>> Levels(const Json& object, std::string_view key)
{
    const Json* value = Member(object, key);
    if (!value || value->is_null()) return std::nullopt;
    // A pet has exactly three of each: a shorter list would be read past its end by the column and the battle.
    if (!value->is_array() || value->size() != 3 ||
        !std::all_of(value->begin(), value->end(), [](const Json& level) { return level.is_number_integer(); }))
        throw ArgumentException(std::string(key) + " is not a list of three levels");
    return value->get<std::vector<int>>();
}

// A missing column is returned as none, which the model's constructor turns into an exception; the
// other faults throw here, with the column's key in the message.
std::optional<DebugTeamSelectionPanelModel> ReadPanel(const Json& root, std::string_view key,
                                                      DebugTeamSelectionPanelModel::ItemType expected)
{
    const Json* panel = Member(root, key);
    if (!panel || !panel->is_object()) return std::nullopt;
    const Json* items = Member(*panel, "Items");
    if (!items || !items->is_array()) throw ArgumentException(std::string(key) + " has no Items");
    std::vector<DebugTeamSelectionItemModel> entries;
    for (const Json& item : *items) {
        const Json* kind = Member(item, "Kind");
        if (!kind || !kind->is_string() || kind->get<std::string>().empty())
            throw ArgumentException(std::string(key) + " has an entry without a kind");
        // An entry without a level gets 0 and is still read; limits are a matter for CheckLimits,
        // which runs only when the loader has a dictionary.
        entries.emplace_back(kind->get<std::string>(), IntOr(item, "Level", 0), Levels(item, "AbilitiesLevels"),
                             Levels(item, "PassivesLevels"));
    }
    // The column's type decides what it offers and how its entries become fighters or cards.
    const auto type = static_cast<DebugTeamSelectionPanelModel::ItemType>(IntOr(*panel, "ItemType", 0));
    // A missing ItemType reads as 0, Unset, which no caller expects, so it is refused as well. A
    // Player column stored with type 2 gives "Player has item type 2, not 1".
    if (type != expected)
        throw ArgumentException(
            fmt::format("{0} has item type {1}, not {2}", key, static_cast<int>(type), static_cast<int>(expected)));
    return DebugTeamSelectionPanelModel(type, std::move(entries));
}

// Writes null for absent levels, which Levels reads back as none.
nlohmann::ordered_json LevelsJson(const std::optional<std::vector<int>>& levels)
{
    return levels ? nlohmann::ordered_json(*levels) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json PanelJson(const DebugTeamSelectionPanelModel& panel)
{
    // Starts as an explicit array so that an empty column is written as []. A default value would
    // be written as null, and ReadPanel would then refuse the file for having no Items.
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& item : panel.Items)
        items.push_back({{"Kind", item.Kind},
                         {"Level", item.Level},
                         {"AbilitiesLevels", LevelsJson(item.AbilitiesLevels)},
                         {"PassivesLevels", LevelsJson(item.PassivesLevels)}});
    return {{"ItemType", static_cast<int>(panel.Type)}, {"Items", std::move(items)}};
}

// Called from the constructor's initializer list, so a missing column throws before a model
// exists.
DebugTeamSelectionPanelModel Required(std::optional<DebugTeamSelectionPanelModel> panel, const char* name)
{
    if (!panel) throw ArgumentNullException(name);
    return std::move(*panel);
}

} // namespace

DebugTeamSelectionItemModel::DebugTeamSelectionItemModel(std::string kind, int level,
                                                         std::optional<std::vector<int>> abilitiesLevels,
                                                         std::optional<std::vector<int>> passivesLevels)
    : Kind(std::move(kind)), Level(level), AbilitiesLevels(std::move(abilitiesLevels)),
      PassivesLevels(std::move(passivesLevels))
{
}

DebugTeamSelectionPanelModel::DebugTeamSelectionPanelModel(ItemType itemType,
                                                           std::vector<DebugTeamSelectionItemModel> items)
    : Type(itemType), Items(std::move(items))
{
}

DebugTeamsSelectionModel::DebugTeamsSelectionModel(int userLevel, std::optional<DebugTeamSelectionPanelModel> player,
                                                   std::optional<DebugTeamSelectionPanelModel> enemy,
                                                   std::optional<DebugTeamSelectionPanelModel> playerHero)
    : UserLevel(userLevel), Player(Required(std::move(player), "player")), Enemy(Required(std::move(enemy), "enemy")),
      PlayerHero(Required(std::move(playerHero), "playerHero"))
{
    // The titles are not in the file, so they are set here, on the one path that both new and
    // loaded models go through.
    Player.Title = "Player";
    Enemy.Title = "Enemy";
    PlayerHero.Title = "Player Hero Cards";
}

DebugTeamsSelectionModel DebugTeamsSelectionModel::CreateModel()
{
    using Type = DebugTeamSelectionPanelModel::ItemType;
    // The item types must match those FromJson expects for each column, or a new model, once
    // saved, would be refused at the next load.
    return DebugTeamsSelectionModel(1, DebugTeamSelectionPanelModel(Type::Characters, {}),
                                    DebugTeamSelectionPanelModel(Type::Characters, {}),
                                    DebugTeamSelectionPanelModel(Type::HeroCards, {}));
}

std::filesystem::path DebugTeamsSelectionModel::FilePath(const std::filesystem::path& appFolder)
{
    return appFolder / DataFolderName / FileName;
}

nlohmann::ordered_json DebugTeamsSelectionModel::ToJson() const
{
    // Each inner pair starts with a string, which makes the library build an object from the list;
    // the ordered type keeps the keys in the order written here.
    return {{"UserLevel", UserLevel},
            {"Player", PanelJson(Player)},
            {"Enemy", PanelJson(Enemy)},
            {"PlayerHero", PanelJson(PlayerHero)},
            {"DumpID", DumpID ? nlohmann::ordered_json(*DumpID) : nlohmann::ordered_json(nullptr)},
            {"ValidateDump", ValidateDump},
            {"StartPaused", StartPaused},
            {"DebugMode", DebugMode}};
}

DebugTeamsSelectionModel DebugTeamsSelectionModel::FromJson(std::string_view text)
{
    if (text.empty()) throw ArgumentException("IsNullOrEmpty fileText");
    // With exceptions off, a syntax error comes back as a discarded value, which the next line
    // turns into an ArgumentException.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) throw ArgumentException("the file is not JSON");
    if (root.is_null()) throw ArgumentException("null model");
    using Type = DebugTeamSelectionPanelModel::ItemType;
    // The order in which the three ReadPanel calls are evaluated is unspecified, so with two
    // broken columns either may be the one reported.
    DebugTeamsSelectionModel model(IntOr(root, "UserLevel", 0), ReadPanel(root, "Player", Type::Characters),
                                   ReadPanel(root, "Enemy", Type::Characters),
                                   ReadPanel(root, "PlayerHero", Type::HeroCards));
    if (const Json* dump = Member(root, "DumpID"); dump && dump->is_string()) model.DumpID = dump->get<std::string>();
    model.ValidateDump = BoolOr(root, "ValidateDump");
    model.StartPaused = BoolOr(root, "StartPaused");
    model.DebugMode = BoolOr(root, "DebugMode");
    return model;
}

DebugTeamsSelectionModel DebugTeamsSelectionModel::LoadOrCreateModel(const std::filesystem::path& appFolder,
                                                                     const GameDictionary* dictionary)
{
    const auto path = FilePath(appFolder);
    std::error_code ec;
    // This overload reports trouble through ec and returns false, so a path that cannot be
    // examined is treated like a missing file.
    if (!std::filesystem::exists(path, ec)) return CreateModel();
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw IOException("cannot open " + path.string());
        std::stringstream text;
        // An empty file leaves an empty string here, which FromJson rejects, so it ends in the
        // handler below like other unreadable content.
        text << in.rdbuf();
        auto model = FromJson(text.str());
        if (dictionary) DebugTeamSelectionRules::CheckLimits(*dictionary, model);
        return model;
    } catch (const std::exception&) {
        // Nothing is written here: the unreadable file stays on disk until a later SaveModel
        // replaces it.
        logger.LogError("Failed load from file, create new model, because exception, FilePath:" + path.string());
        logger.LogException(std::current_exception());
        return CreateModel();
    }
}

bool DebugTeamsSelectionModel::SaveModel(const DebugTeamsSelectionModel& model, const std::filesystem::path& appFolder,
                                         std::string& error)
{
    const auto path = FilePath(appFolder);
    std::error_code ec;
    // The error code is not examined, because without the folder the write below fails and gives
    // the caller the reason.
    std::filesystem::create_directories(path.parent_path(), ec);
    return Engine::AtomicFile::Write(path, model.ToJson().dump(2), error);
}

// Only the first problem is returned. The hero's cards are not checked, so a battle without them
// is allowed.
std::optional<std::string> DebugTeamsSelectionModel::CheckTeams() const
{
    if (Player.Items.empty()) return std::string("Empty Player Items");
    if (Enemy.Items.empty()) return std::string("Empty Enemy Items");
    return std::nullopt;
}

} // namespace Game::BattleTools
