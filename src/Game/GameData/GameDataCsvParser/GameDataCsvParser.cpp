#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"

#include "Engine/Resources/Resources.h"
#include "Game/DesignDocuments/Dungeons/ProtoEntitiesExtensions.Dungeons.h"
#include "Game/DesignDocuments/Quests/ProtoEntitiesExtensions.Quests.h"
#include "Game/DesignDocuments/Quests/QuestsJsonReader.h"
#include "Game/GameData/GameDataCsvParser/TableReading.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game {

using namespace TableReading;
namespace PE = ProtoEntitiesExtensions;

const Logger& GameDataCsvParser::logger()
{
    static const Logger& instance = Logger::Create<GameDataCsvParser>();
    return instance;
}

std::shared_ptr<const Quests::QuestsJson>& GameDataCsvParser::_quests()
{
    static std::shared_ptr<const Quests::QuestsJson> quests;
    return quests;
}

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
        if (!text) continue;
        auto file = WithSuffix(" [" + path + "]", [&] { return Quests::ReadQuestsJson(*text); });
        if (!file) continue;
        for (auto& quest : file->Quests) quest.fileName = path;
        for (auto& giver : file->QuestGivers) giver.FileName = path;
        merged->Merge(std::move(*file));
    }
    _quests() = std::move(merged);
    co_return;
}

std::vector<PQuestGiver> GameDataCsvParser::ParseQuestGivers()
{
    std::vector<PQuestGiver> givers;
    if (!_quests()) return givers;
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
    if (auto text = Engine::Resources::LoadText(path)) return std::move(*text);
    throw std::runtime_error("null textAsset, path='" + path + "'");
}

std::vector<GameDataCsvParser::SharedFile> GameDataCsvParser::LoadSharedFiles(std::string_view directory)
{
    while (directory.ends_with('/')) directory.remove_suffix(1);
    std::vector<SharedFile> files;
    // Only text assets count as tables; anything else in the folder is not one.
    for (auto& path : Engine::Resources::List(TablePath(directory))) {
        auto text = Engine::Resources::LoadText(path);
        if (!text) continue;
        std::string name = path.substr(path.rfind('/') + 1);
        files.push_back({std::move(name), std::move(path), std::move(*text)});
    }
    return files;
}

std::vector<GameDataCsvParser::SharedFile> GameDataCsvParser::LoadPetFiles()
{
    return LoadSharedFiles(PetsCsvDirectory);
}

std::vector<std::string> GameDataCsvParser::ParseBattleTags(const CSVParser::Item& csvLine)
{
    const auto cell = csvLine.TryGetString("tags");
    std::vector<std::string> tags;
    if (!cell || cell->empty()) return tags;
    for (const auto part : Split(*cell, ';')) tags.emplace_back(part);
    return tags;
}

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

PReferencesInfo GameDataCsvParser::ParseReferencesInfo()
{
    const CSVParser reader = ReadTable(ReferencesInfoFileName);
    struct Setting {
        const CSVParser::Item* row;
        std::string_view value;
        std::string name;
        CsvPlace Place() const { return row->Place("value"); }
    };
    const auto find = [&reader](std::string_view name) {
        for (const auto& item : reader.Items())
            for (const auto cell : item.GetValues("name"))
                if (cell == name) return Setting{&item, item["value"], std::string(name)};
        throw std::runtime_error("Not found item, key=" + std::string(name) +
                                 CsvPlace{reader.Source(), 0, {}}.Suffix());
    };
    const auto text = [&](std::string_view name) { return std::string(find(name).value); };
    const auto list = [&](std::string_view name) {
        std::vector<std::string> values;
        for (const auto part : Split(find(name).value, ';')) values.emplace_back(part);
        return values;
    };
    const auto integer = [&](std::string_view name) {
        const Setting s = find(name);
        if (auto value = NumberText::TryParseInt32(s.value)) return *value;
        throw std::runtime_error("problem parse '" + std::string(s.value) + "' in column '" + s.name + "'" +
                                 s.Place().Suffix());
    };
    const auto real = [&](std::string_view name) {
        const Setting s = find(name);
        if (auto value = NumberText::TryParseFloat(s.value)) return *value;
        throw std::runtime_error("problem parse '" + std::string(s.value) + "' in column '" + s.name + "'" +
                                 s.Place().Suffix());
    };
    const auto unsignedInteger = [&](std::string_view name) {
        const Setting s = find(name);
        if (auto value = NumberText::TryParseUInt32(s.value)) return *value;
        throw std::runtime_error("problem parse " + std::string(s.value) + " in column " + s.name + s.Place().Suffix());
    };
    const auto range = [&](std::string_view name) {
        const Setting s = find(name);
        return WithPlace(s.Place(), [&] { return PE::PIntRange(s.value); });
    };
    const auto cost = [&](std::string_view name) {
        const Setting s = find(name);
        return WithPlace(s.Place(), [&] { return PE::ParseCostString(s.value); });
    };
    const auto resources = [&](std::string_view name) {
        const Setting s = find(name);
        return WithPlace(s.Place(), [&] {
            std::vector<PResource> values;
            for (const auto part : Split(s.value, ';')) values.push_back(PE::ParseResourceString(part));
            return values;
        });
    };
    const auto asFloat = [](std::int32_t value) { return static_cast<float>(value); };

    // Read in this order, so that of several bad settings the first one listed is reported.
    auto initialResources = resources("initial_resources");
    auto initialPets = list("initial_pets");
    auto initialBattlePets = list("initial_battle_pets");
    const float petsHealBottleResetCooldown = asFloat(integer("pets_heal_bottle_reset_cooldown"));
    const float petsHpRegenTimeInterval = asFloat(integer("pets_hp_regen_time_interval"));
    const float enemiesHpRegenTimeInterval = asFloat(integer("enemies_hp_regen_time_interval"));
    const float onyraCardsEnergyBottleResetCooldown = asFloat(integer("oc_energy_bottle_reset_cooldown"));
    const float onyraCardsEnergyRegenTimeInterval = asFloat(integer("oc_energy_regen_time_interval"));
    auto shopTabs = list("shop_tabs");
    auto shopDefaultTab = text("shop_default_tab");
    const auto shopMinUserLevel = integer("shop_min_user_level");
    const auto shopSuppliesCooldown = integer("shop_supplies_cooldown");
    const auto starCardPrice = integer("star_card_price");
    const auto abilityCardPrice = integer("ability_card_price");
    const auto passiveCardPrice = integer("passive_card_price");
    const auto onyraCardPrice = integer("onyra_card_price");
    const float probStarCard = real("prob_star_card");
    const float probAbilityCard = real("prob_ability_card");
    const float probPassiveCard = real("prob_passive_card");
    const float probOnyraCard = real("prob_onyra_card");
    const float probUnlockCard = real("prob_unlock_card");
    const auto arenaMinUserLevel = integer("arena_min_user_level");
    const auto arenaMaxOpponents = integer("arena_max_opponents");
    const auto arenaCompetitionDurationDays = unsignedInteger("arena_competition_duration_days");
    auto arenaDivisionCapacity = range("arena_division_capacity");
    auto arenaRefreshPrice = cost("arena_refresh_price");
    const auto arenaBattleAttacksPerDay = unsignedInteger("arena_battle_attempts_per_day");
    const auto arenaBattlePointsForWin = unsignedInteger("arena_battle_points_for_win");
    const auto arenaTopUsersForNextLeague = unsignedInteger("arena_top_users_for_next_league");
    const auto arenaDefenciesCount = unsignedInteger("arena_defencies_count");
    const auto arenaBattlePointsForDefence = unsignedInteger("arena_battle_points_for_defence");
    const auto pctHpForStartBattle = integer("pct_hp_for_start_battle");
    const auto dailyQuestsMinUserLevel = integer("daily_quests_min_user_level");
    auto patrolStartQuest = text("patrol_start_quest");

    return PE::PReferencesInfo(
        std::move(initialPets), std::move(initialBattlePets), std::move(initialResources), petsHealBottleResetCooldown,
        petsHpRegenTimeInterval, enemiesHpRegenTimeInterval, onyraCardsEnergyBottleResetCooldown,
        onyraCardsEnergyRegenTimeInterval, std::move(shopTabs), std::move(shopDefaultTab), shopMinUserLevel,
        shopSuppliesCooldown, starCardPrice, abilityCardPrice, passiveCardPrice, onyraCardPrice, probStarCard,
        probAbilityCard, probPassiveCard, probOnyraCard, probUnlockCard, arenaMinUserLevel, arenaMaxOpponents,
        arenaCompetitionDurationDays, std::move(arenaDivisionCapacity), std::move(arenaRefreshPrice),
        arenaBattleAttacksPerDay, arenaBattlePointsForWin, arenaTopUsersForNextLeague, arenaDefenciesCount,
        arenaBattlePointsForDefence, pctHpForStartBattle, dailyQuestsMinUserLevel, std::move(patrolStartQuest));
}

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
    auto userPromotionLevelInfoItems = ParseUserPromotionLevelInfoItems();

    // 4. The message rows of the booster records.
    std::vector<PBoosterInfo> boosterInfoItems;
    for (const auto& booster : data.BoosterInfoItems) boosterInfoItems.push_back(booster.Data);
    std::vector<PBoosterCardInfo> boosterCardInfoItems;
    for (const auto& card : data.BoosterCardInfos) boosterCardInfoItems.push_back(card.ProtoData);

    // 5.
    auto manaInfoItems = ParseManaInfoItems();
    auto elixirInfoItems = ParseElixirInfoItems();
    auto petHealthRegenInfoItems = ParsePetHealthRegenInfoItems();
    auto enemyHealthRegenInfoItems = ParseEnemyHealthRegenInfoItems();
    auto energyCrystalInfoItems = ParseEnergyCrystalInfoItems();
    auto onyraCardEnergyRegenInfoItems = ParseOnyraCardEnergyRegenInfoItems();

    // 6.
    auto petClassInfos = ParsePetClassInfoItems(petFiles);
    auto petLevelInfoItems = ParsePetLevelInfoItems(petFiles);
    auto petPromotionLevelInfoItems = ParsePetPromotionLevelInfoItems();
    auto petSlotInfoItems = ParsePetSlotInfoItems();
    auto petStarInfoItems = ParsePetStarInfoItems(petFiles);

    // 7.
    auto fighterAbilityConfigItems = ParseFighterAbilities();
    auto fighterPassiveConfigItems = ParseFighterPassives();
    auto battleStateConfigItems = ParseBattleStates();

    // 8.
    auto shopItemInfoItems = ParseShopItemInfoItems();
    auto monsters = ParseMonsterItems(monsterFiles);
    auto supplyGenerationInfoItems = ParseSupplyGenerationInfoItems();
    auto dailyChestInfoItems = ParseDailyChestInfoItems();

    // 9.
    if (!_quests())
        logger().LogWarning("Parse without the local quest definitions: the design data has no quest givers and "
                            "no quests");
    auto questGivers = ParseQuestGivers();
    auto questInfos = ParseQuests();

    // 10.
    auto arenaDailyAwardInfoItems = ParseArenaDailyAwardInfoItems();
    auto arenaCompetitionAwardInfoItems = ParseArenaCompetitionAwardInfoItems();
    auto arenaLeagueAwardInfoItems = ParseArenaLeagueAwardInfoItems();
    auto arenaTutorialBattleItems = ParseArenaTutorialBattleItems();

    // 11.
    auto dungeonInfoItems = ParseDungeons();
    auto fightersStatusPanelInfoItems = ParseFightersStatusPanelInfoItems();
    auto onyraSkillConfigs = ParseOnyraSkillConfigs();
    auto onyraSkillPromotions = ParseOnyraSkillPromotions();

    // 12.
    auto dictionary = PE::PGameDictionary(
        std::move(referencesInfo), std::move(userPromotionLevelInfoItems), std::move(boosterInfoItems),
        std::move(boosterCardInfoItems), std::move(manaInfoItems), std::move(elixirInfoItems),
        std::move(petHealthRegenInfoItems), std::move(enemyHealthRegenInfoItems), std::move(energyCrystalInfoItems),
        std::move(onyraCardEnergyRegenInfoItems), std::move(petClassInfos), std::move(petLevelInfoItems),
        std::move(petPromotionLevelInfoItems), std::move(petSlotInfoItems), std::move(petStarInfoItems),
        std::move(fighterAbilityConfigItems), std::move(fighterPassiveConfigItems), std::move(battleStateConfigItems),
        std::move(shopItemInfoItems), std::move(monsters), std::move(supplyGenerationInfoItems),
        std::move(dailyChestInfoItems), std::move(questGivers), std::move(questInfos),
        std::move(arenaDailyAwardInfoItems), std::move(arenaCompetitionAwardInfoItems),
        std::move(arenaLeagueAwardInfoItems), std::move(arenaTutorialBattleItems), std::move(dungeonInfoItems),
        std::move(fightersStatusPanelInfoItems), std::move(onyraSkillConfigs), std::move(onyraSkillPromotions));
    return Result{std::move(data), std::move(dictionary)};
}

} // namespace Game
