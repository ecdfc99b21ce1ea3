/*
 * Runs the whole reading of the design data and holds what the parsers share: loading table text,
 * listing folders, and reading tags, positions and the references table. Parse calls the parsers
 * step by step and joins their rows into one game dictionary, returned together with the local
 * server's own tables. Quest definitions take another path: InitQuests loads them into a static
 * holder and Parse reads them from there, so InitQuests must finish before Parse if quests are
 * wanted. Many conversion errors are given the resource or table place they came from.
 */
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"

#include "Engine/Resources/Resources.h"
#include "Game/DesignDocuments/Dungeons/ProtoEntitiesExtensions.Dungeons.h"
#include "Game/DesignDocuments/Quests/ProtoEntitiesExtensions.Quests.h"
#include "Game/DesignDocuments/Quests/QuestsJsonReader.h"
#include "Game/GameData/GameDataCsvParser/TableReading.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

using namespace TableReading;
namespace PE = ProtoEntitiesExtensions;

const Logger& GameDataCsvParser::logger()
{
    static const Logger& instance = Logger::Create<GameDataCsvParser>();
    return instance;
}

// One holder for the whole process, returned as a non-const reference so that InitQuests and
// ResetQuests can replace the pointer. It is null until InitQuests has stored a set. The set
// itself is const and is exchanged whole, not edited.
std::shared_ptr<const Quests::QuestsJson>& GameDataCsvParser::_quests()
{
    static std::shared_ptr<const Quests::QuestsJson> quests;
    return quests;
}

// The pointer is returned by value, so a caller's set stays alive after ResetQuests or another
// InitQuests.
std::shared_ptr<const Quests::QuestsJson> GameDataCsvParser::LoadedQuests()
{
    return _quests();
}

void GameDataCsvParser::ResetQuests()
{
    _quests().reset();
}

Engine::Task<void> GameDataCsvParser::InitQuests()
{
    // Merged apart and stored at the end, so that a failing file leaves the previous set.
    auto merged = std::make_shared<Quests::QuestsJson>();
    for (const auto& path : Engine::Resources::List(LocalQuestsFolder)) {
        auto text = Engine::Resources::LoadText(path);
        // Resources without text, and files for which the reader gives nothing, are passed over;
        // one that throws ends the load.
        if (!text) continue;
        auto file = WithSuffix(" [" + path + "]", [&] { return Quests::ReadQuestsJson(*text); });
        if (!file) continue;
        // The path is noted before Merge, while it is still known which file an entry came from;
        // the quest parsers put it in their error messages.
        for (auto& quest : file->Quests) quest.fileName = path;
        for (auto& giver : file->QuestGivers) giver.FileName = path;
        merged->Merge(std::move(*file));
    }
    _quests() = std::move(merged);
    // No co_await stands in the body, so once the task runs it goes through to the end without a
    // pause; co_return is what makes this a coroutine.
    co_return;
}

std::vector<PQuestGiver> GameDataCsvParser::ParseQuestGivers()
{
    std::vector<PQuestGiver> givers;
    // Having no loaded set is a normal case and gives an empty list; the warning about it is
    // logged by Parse.
    if (!_quests()) return givers;
    // value_or serves the message alone: the conversion gets Kind as it is, absent or not.
    for (const auto& giver : _quests()->QuestGivers)
        givers.push_back(WithSuffix(" [" + giver.FileName + ", quest giver '" + giver.Kind.value_or("") + "']", [&] {
            return PE::PQuestGiver(giver.Kind, giver.Location, giver.PrefabKind, giver.RoomKind, giver.RotationY,
                                   giver.Position, giver.HotPos);
        }));
    return givers;
}

std::vector<PQuestInfo> GameDataCsvParser::ParseQuests()
{
    std::vector<PQuestInfo> quests;
    if (!_quests()) return quests;
    for (const auto& quest : _quests()->Quests)
        quests.push_back(WithSuffix(" [" + quest.fileName + ", quest '" + quest.Kind().value_or("") + "']",
                                    [&] { return PE::QuestInfo(quest); }));
    return quests;
}

namespace {

// The dungeon documents with the resource each came from, for the places of conversion errors.
std::vector<std::pair<std::string, Dungeons::DungeonJson>> ReadDungeonDocuments()
{
    std::vector<std::pair<std::string, Dungeons::DungeonJson>> dungeons;
    for (auto& path : Engine::Resources::List(GameDataCsvParser::DungeonsFolder)) {
        auto text = Engine::Resources::LoadText(path);
        if (!text) continue;
        auto dungeon = WithSuffix(" [" + path + "]", [&] { return Dungeons::ReadDungeonJson(*text); });
        dungeons.emplace_back(std::move(path), std::move(dungeon));
    }
    return dungeons;
}

} // namespace

// Reads the documents afresh on each call and keeps nothing, so the caller owns the result. The
// paths are dropped because no conversion follows that would need them.
std::vector<Dungeons::DungeonJson> GameDataCsvParser::CreateDungeons()
{
    std::vector<Dungeons::DungeonJson> dungeons;
    for (auto& [path, dungeon] : ReadDungeonDocuments()) dungeons.push_back(std::move(dungeon));
    return dungeons;
}

std::vector<PDungeonInfo> GameDataCsvParser::ParseDungeons()
{
    std::vector<PDungeonInfo> dungeons;
    for (const auto& [path, dungeon] : ReadDungeonDocuments())
        dungeons.push_back(WithSuffix(" [" + path + "]", [&] { return PE::DungeonInfo(dungeon); }));
    return dungeons;
}

std::string GameDataCsvParser::LoadText(std::string_view fileName)
{
    const std::string path = TablePath(fileName);
    // A table asked for by name has to exist, so missing text is an error here, while the folder
    // listings skip a resource without text.
    if (auto text = Engine::Resources::LoadText(path)) return std::move(*text);
    throw KeyNotFoundException("null textAsset, path='" + path + "'");
}

// Loads the texts of a folder once, so that several parsers can go over the same files without
// loading them again. Trailing slashes are cut first: "a/b//" is listed as "a/b".
std::vector<GameDataCsvParser::SharedFile> GameDataCsvParser::LoadSharedFiles(std::string_view directory)
{
    while (directory.ends_with('/')) directory.remove_suffix(1);
    std::vector<SharedFile> files;
    // Only text assets count as tables; anything else in the folder is not one.
    for (auto& path : Engine::Resources::List(TablePath(directory))) {
        auto text = Engine::Resources::LoadText(path);
        if (!text) continue;
        // For "a/b/cat" the name is "cat". With no slash, rfind gives npos, and adding 1 wraps to
        // 0, so the whole path is the name. The name must be taken before path is moved on the
        // next line.
        std::string name = path.substr(path.rfind('/') + 1);
        files.push_back({std::move(name), std::move(path), std::move(*text)});
    }
    return files;
}

std::vector<GameDataCsvParser::SharedFile> GameDataCsvParser::LoadPetFiles()
{
    return LoadSharedFiles(PetsCsvDirectory);
}

// A missing column and an empty cell both mean no tags. The parts are copied into strings, so they
// stay valid after the reader is gone.
std::vector<std::string> GameDataCsvParser::ParseBattleTags(const CSVParser::Item& csvLine)
{
    const auto cell = csvLine.TryGetString("tags");
    std::vector<std::string> tags;
    if (!cell || cell->empty()) return tags;
    for (const auto part : Split(*cell, ';')) tags.emplace_back(part);
    return tags;
}

// "3:7" gives x 3 and y 7; text without a colon, or with a side that is no whole number, gives
// nullopt. The error is left to the caller, which knows the monster and the cell to name.
std::optional<PPosition> GameDataCsvParser::ParsePosition(std::string_view positionStr)
{
    const auto colon = positionStr.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto x = NumberText::TryParseInt32(positionStr.substr(0, colon));
    const auto y = NumberText::TryParseInt32(positionStr.substr(colon + 1));
    if (!x || !y) return std::nullopt;
    PPosition position;
    position.set_x(*x);
    position.set_y(*y);
    return position;
}

namespace {

// The references table: one setting per row, found by its name and read as its type. A setting that is missing
// or does not read fails naming the setting and its place.
class ReferenceSettings {
public:
    // Keeps a reference and no copy, so the reader must outlive this object and everything Find
    // returns.
    explicit ReferenceSettings(const CSVParser& reader) : reader(reader) {}

    std::string Text(std::string_view name) const { return std::string(Find(name).value); }
    std::vector<std::string> List(std::string_view name) const
    {
        std::vector<std::string> values;
        for (const auto part : Split(Find(name).value, ';')) values.emplace_back(part);
        return values;
    }
    std::int32_t Integer(std::string_view name) const
    {
        const Setting s = Find(name);
        if (auto value = NumberText::TryParseInt32(s.value)) return *value;
        throw FormatException("problem parse '" + std::string(s.value) + "' in column '" + s.name + "'" +
                              s.Place().Suffix());
    }
    // A whole number of seconds, as the protocol keeps it: a float.
    float Seconds(std::string_view name) const { return static_cast<float>(Integer(name)); }
    float Real(std::string_view name) const
    {
        const Setting s = Find(name);
        if (auto value = NumberText::TryParseFloat(s.value)) return *value;
        throw FormatException("problem parse '" + std::string(s.value) + "' in column '" + s.name + "'" +
                              s.Place().Suffix());
    }
    // A separate parse and not a cast from Integer, so values up to 4294967295 can be read.
    std::uint32_t UnsignedInteger(std::string_view name) const
    {
        const Setting s = Find(name);
        if (auto value = NumberText::TryParseUInt32(s.value)) return *value;
        throw FormatException("problem parse " + std::string(s.value) + " in column " + s.name + s.Place().Suffix());
    }
    PIntRange Range(std::string_view name) const
    {
        const Setting s = Find(name);
        return WithPlace(s.Place(), [&] { return PE::PIntRange(s.value); });
    }
    PResource Cost(std::string_view name) const
    {
        const Setting s = Find(name);
        return WithPlace(s.Place(), [&] { return PE::ParseCostString(s.value); });
    }
    std::vector<PResource> Resources(std::string_view name) const
    {
        const Setting s = Find(name);
        return WithPlace(s.Place(), [&] {
            std::vector<PResource> values;
            for (const auto part : Split(s.value, ';')) values.push_back(PE::ParseResourceString(part));
            return values;
        });
    }

private:
    // The result of a lookup. row and value point into the reader's rows, while name is a copy so
    // that the messages can join it with +.
    struct Setting {
        const CSVParser::Item* row;
        std::string_view value;
        std::string name;
        CsvPlace Place() const { return row->Place("value"); }
    };

    // Searches from the top on every call and stops at the first match, so a later row with the
    // same name has no effect. A row may carry several name cells, and each of them leads to its
    // value. The comparison is exact, letter case included.
    Setting Find(std::string_view name) const
    {
        for (const auto& item : reader.Items())
            for (const auto cell : item.GetValues("name"))
                if (cell == name) return Setting{&item, item["value"], std::string(name)};
        throw KeyNotFoundException("Not found item, key=" + std::string(name) +
                                   CsvPlace{reader.Source(), 0, {}}.Suffix());
    }

    const CSVParser& reader;
};

} // namespace

PReferencesInfo GameDataCsvParser::ParseReferencesInfo()
{
    const CSVParser reader = ReadTable(ReferencesInfoFileName);
    const ReferenceSettings table(reader);
    // Read in this order, so that of several bad settings the first one listed is reported.
    PE::ReferencesInfoValues values;
    values.initialResources = table.Resources("initial_resources");
    values.initialPets = table.List("initial_pets");
    values.initialBattlePets = table.List("initial_battle_pets");
    values.petsHealBottleResetCooldown = table.Seconds("pets_heal_bottle_reset_cooldown");
    values.petsHpRegenTimeInterval = table.Seconds("pets_hp_regen_time_interval");
    values.enemiesHpRegenTimeInterval = table.Seconds("enemies_hp_regen_time_interval");
    values.onyraCardsEnergyBottleResetCooldown = table.Seconds("oc_energy_bottle_reset_cooldown");
    values.onyraCardsEnergyRegenTimeInterval = table.Seconds("oc_energy_regen_time_interval");
    values.shopTabs = table.List("shop_tabs");
    values.shopDefaultTab = table.Text("shop_default_tab");
    values.shopMinUserLevel = table.Integer("shop_min_user_level");
    // Kept as a whole number, while the cooldowns above go through Seconds and become floats.
    values.shopSuppliesCooldown = table.Integer("shop_supplies_cooldown");
    values.starCardPrice = table.Integer("star_card_price");
    values.abilityCardPrice = table.Integer("ability_card_price");
    values.passiveCardPrice = table.Integer("passive_card_price");
    values.onyraCardPrice = table.Integer("onyra_card_price");
    values.probStarCard = table.Real("prob_star_card");
    values.probAbilityCard = table.Real("prob_ability_card");
    values.probPassiveCard = table.Real("prob_passive_card");
    values.probOnyraCard = table.Real("prob_onyra_card");
    values.probUnlockCard = table.Real("prob_unlock_card");
    values.arenaMinUserLevel = table.Integer("arena_min_user_level");
    values.arenaMaxOpponents = table.Integer("arena_max_opponents");
    values.arenaCompetitionDurationDays = table.UnsignedInteger("arena_competition_duration_days");
    values.arenaDivisionCapacity = table.Range("arena_division_capacity");
    values.arenaRefreshPrice = table.Cost("arena_refresh_price");
    // The table says "attempts" where the field says attacks. Find compares exactly, so these
    // strings must follow the table's spelling, "arena_defencies_count" below included.
    values.arenaBattleAttacksPerDay = table.UnsignedInteger("arena_battle_attempts_per_day");
    values.arenaBattlePointsForWin = table.UnsignedInteger("arena_battle_points_for_win");
    values.arenaTopUsersForNextLeague = table.UnsignedInteger("arena_top_users_for_next_league");
    values.arenaDefenciesCount = table.UnsignedInteger("arena_defencies_count");
    values.arenaBattlePointsForDefence = table.UnsignedInteger("arena_battle_points_for_defence");
    values.pctHpForStartBattle = table.Integer("pct_hp_for_start_battle");
    values.dailyQuestsMinUserLevel = table.Integer("daily_quests_min_user_level");
    values.patrolStartQuest = table.Text("patrol_start_quest");
    return PE::PReferencesInfo(std::move(values));
}

// Gives either a complete result or an exception: everything is collected in local variables and
// handed over in the last step. The shared quest set is only read here, not loaded.
GameDataCsvParser::Result GameDataCsvParser::Parse()
{
    // 1. The local server's own tables.
    LocalServerTables data;
    data.BoosterInfoItems = ParseBoosterInfoItems();
    data.BoosterCardInfos = ParseBoosterCardInfoItems();
    data.FnPetsCardsInfo = ParseFnPetsCardsInfo();
    data.PetStartCards = ParsePetStartCards();

    // 2. The character tables, each folder listed once.
    const auto petFiles = LoadPetFiles();
    const auto monsterFiles = LoadSharedFiles(MonstersCsvDirectory);

    // 3.
    auto referencesInfo = ParseReferencesInfo();
    PE::GameDictionaryItems items;
    items.userPromotionLevelInfoItems = ParseUserPromotionLevelInfoItems();

    // 4. The message rows of the booster records.
    for (const auto& booster : data.BoosterInfoItems) items.boosterInfoItems.push_back(booster.Data);
    // The messages are copied and not moved, because data is returned too and has to keep its
    // records.
    for (const auto& card : data.BoosterCardInfos) items.boosterCardInfoItems.push_back(card.ProtoData);

    // 5.
    items.manaInfoItems = ParseManaInfoItems();
    items.elixirInfoItems = ParseElixirInfoItems();
    items.petHealthRegenInfoItems = ParsePetHealthRegenInfoItems();
    items.enemyHealthRegenInfoItems = ParseEnemyHealthRegenInfoItems();
    items.energyCrystalInfoItems = ParseEnergyCrystalInfoItems();
    items.onyraCardEnergyRegenInfoItems = ParseOnyraCardEnergyRegenInfoItems();

    // 6.
    items.petClassInfos = ParsePetClassInfoItems(petFiles);
    // The class, level and star parsers all go over the same petFiles, so the folder is loaded
    // once for the three.
    items.petLevelInfoItems = ParsePetLevelInfoItems(petFiles);
    items.petPromotionLevelInfoItems = ParsePetPromotionLevelInfoItems();
    items.petSlotInfoItems = ParsePetSlotInfoItems();
    items.petStarInfoItems = ParsePetStarInfoItems(petFiles);

    // 7.
    items.fighterAbilityConfigItems = ParseFighterAbilities();
    items.fighterPassiveConfigItems = ParseFighterPassives();
    items.battleStateConfigItems = ParseBattleStates();

    // 8.
    items.shopItemInfoItems = ParseShopItemInfoItems();
    items.monsters = ParseMonsterItems(monsterFiles);
    items.supplyGenerationInfoItems = ParseSupplyGenerationInfoItems();
    items.dailyChestInfoItems = ParseDailyChestInfoItems();

    // 9.
    if (!_quests())
        logger().LogWarning("Parse without the local quest definitions: the design data has no quest givers and "
                            "no quests");
    items.questGivers = ParseQuestGivers();
    items.questInfos = ParseQuests();

    // 10.
    items.arenaDailyAwardInfoItems = ParseArenaDailyAwardInfoItems();
    items.arenaCompetitionAwardInfoItems = ParseArenaCompetitionAwardInfoItems();
    items.arenaLeagueAwardInfoItems = ParseArenaLeagueAwardInfoItems();
    items.arenaTutorialBattleItems = ParseArenaTutorialBattleItems();

    // 11.
    items.dungeonInfoItems = ParseDungeons();
    items.fightersStatusPanelInfoItems = ParseFightersStatusPanelInfoItems();
    items.onyraSkillConfigs = ParseOnyraSkillConfigs();
    items.onyraSkillPromotions = ParseOnyraSkillPromotions();

    // 12.
    auto dictionary = PE::PGameDictionary(std::move(referencesInfo), std::move(items));
    return Result{std::move(data), std::move(dictionary)};
}

} // namespace Game
