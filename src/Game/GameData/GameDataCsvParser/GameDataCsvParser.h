#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/DesignDocuments/Dungeons/DungeonJson.h"
#include "Game/DesignDocuments/Quests/QuestsJson.h"
#include "Game/GameData/BoosterInfo.h"
#include "Game/GameData/FnPetsCardsInfo.h"
#include "Game/GameData/GameDataCsvParser/CSVParser.h"
#include "game_proto.pb.h"

namespace Game {

class Logger;

// The local server's own tables out of the design tables, which the design-data message does not carry: the
// booster and booster card records, the pet card schedule and the pet start cards (one array per start set,
// indexed by slot number). The local server keeps them as its data.
struct LocalServerTables {
    std::vector<BoosterInfo> BoosterInfoItems;
    std::vector<BoosterCardInfo> BoosterCardInfos;
    Game::FnPetsCardsInfo FnPetsCardsInfo;
    std::vector<std::vector<std::int32_t>> PetStartCards;
};

// Reads the design tables under "Shared/" in the resources into the design-data message, in a fixed order and
// all or nothing: the first failure ends the parse with an exception and no result. Every error names its place
// after the words of its table (" [Shared/pets.csv/un_cat, line 3, column 'level']").
//
// Table texts are found only through Engine::Resources, so a kind from the content that would make a path
// leave the resources folder is simply a missing table.
class GameDataCsvParser {
public:
    // The error of a bad table content (distinct from the reader's CSVParser::CsvParseError).
    class CsvParseError : public std::runtime_error {
    public:
        explicit CsvParseError(const std::string& message) : std::runtime_error(message) {}
    };

    static constexpr std::string_view SharedResourcesPath = "Shared/";
    static constexpr std::string_view PetsCsvDirectory = "pets.csv";
    static constexpr std::string_view MonstersCsvDirectory = "monsters.csv";
    static constexpr std::string_view CardsDirectory = "onyracards/";
    static constexpr std::string_view AbilitiesDirectory = "abilities/";
    static constexpr std::string_view PassivesDirectory = "passives/";
    static constexpr std::string_view StatesDirectory = "states/";
    static constexpr std::string_view DungeonsFolder = "Dungeons";
    // The local quest definitions: every text asset of this folder, in the resource store's order.
    static constexpr std::string_view LocalQuestsFolder = "Quests/Local";
    static constexpr int maxStars = 24;
    static constexpr std::string_view ReferencesInfoFileName = "references_info";
    static constexpr std::string_view UserPromotionLevelsFileName = "promotions";
    static constexpr std::string_view BoostersFileName = "cubes";
    static constexpr std::string_view BoosterCardsFileName = "cards";
    static constexpr std::string_view FnPetsCardsInfoFileName = "fn_pets_cards";
    static constexpr std::string_view PetStartCardsFileName = "pet_start_cards";
    static constexpr std::string_view ManaFileName = "mana";
    static constexpr std::string_view ElixirsFileName = "pets_heal_bottle";
    static constexpr std::string_view PetsHealthRegensFileName = "pets_hp_regen";
    static constexpr std::string_view EnemiesHealthRegensFileName = "enemies_hp_regen";
    static constexpr std::string_view PetPromotionLevelsFileName = "pet_promotion_levels";
    static constexpr std::string_view PetsSlotsFileName = "pets_slots";
    static constexpr std::string_view ShopItemsFileName = "shop_items";
    static constexpr std::string_view ShopSuppliesFileName = "shop_supplies";
    static constexpr std::string_view DailyChestFileName = "daily_chest";
    static constexpr std::string_view FightersStatusPanelFileName = "fighters_status_panel";
    static constexpr std::string_view OnyraCardsEnergyBottleFileName = "onyracards_energy_bottle";
    static constexpr std::string_view OnyraCardsEnergyRegenFileName = "onyracards_energy_regen";
    static constexpr std::string_view CardsListCsv = "onyracards_list";
    static constexpr std::string_view CardsPromotionCsv = "onyracards_promotion";
    static constexpr std::string_view ArenaDailyAwardsFileName = "arena_daily_awards";
    static constexpr std::string_view ArenaCompetitionAwardsFileName = "arena_competition_awards";
    static constexpr std::string_view ArenaLeagueAwardsFileName = "arena_league_awards";
    static constexpr std::string_view ArenaTutorialBattleFileName = "arena_tutorial_battle";

    // One table of a folder: its resource name (the file name without extension), its resource path (for the
    // places of errors) and its text.
    struct SharedFile {
        std::string name;
        std::string path;
        std::string text;
    };

    // One row of "pets_slots".
    struct PetSlotInfoCsvItem {
        std::int32_t slot;
        std::int32_t level;
        std::int32_t cards;
        std::string cost;
        std::int32_t exp;
    };

    struct Result {
        LocalServerTables data;
        PGameDictionary dictionary;
    };

    // Set by the balance simulator before it parses; the loading here does not consult it.
    static inline bool LoadSharedFromLocal = false;

    // Every table, in the fixed order, into the local server's tables and the design-data message.
    static Result Parse();

    // Loads the local quest definitions: reads every quest file of LocalQuestsFolder in order (a file holding
    // nothing or the JSON null is skipped) and merges them into the set the next parses convert. A failing
    // file faults the task with its error, naming the file, and the previous set stays; a second load
    // replaces the set by a fresh merge. The files are small text resources read on the calling (main)
    // thread, so the task has completed when the call returns.
    static Engine::Task<void> InitQuests();
    // The merged set of the last successful load; nullptr before one. A parse without it has no quest givers
    // and no quests and says so in one warning.
    static std::shared_ptr<const Quests::QuestsJson> LoadedQuests();
    // Back to the state before any load.
    static void ResetQuests();

    // The text of "Shared/" + fileName; a missing one fails with "null textAsset, path='Shared/…'".
    static std::string LoadText(std::string_view fileName);
    // The tables directly in the folder "Shared/" + directory, in the resource store's (sorted) order.
    static std::vector<SharedFile> LoadSharedFiles(std::string_view directory);
    static std::vector<SharedFile> LoadPetFiles();

    static PReferencesInfo ParseReferencesInfo();
    // The row's "tags" cell split at ";" (entries as written); none for a missing column or "".
    static std::vector<std::string> ParseBattleTags(const CSVParser::Item& csvLine);
    // Two 32-bit integers joined by ":"; nothing when there is no ":" or either side is no integer.
    static std::optional<PPosition> ParsePosition(std::string_view positionStr);

    // Characters.
    static std::vector<PCharacterData> ParsePetClassInfoItems(std::span<const SharedFile> petFiles);
    static std::vector<PPetLevelInfo> ParsePetLevelInfoItems(std::span<const SharedFile> petFiles);
    static std::vector<PPetStarInfo> ParsePetStarInfoItems(std::span<const SharedFile> petFiles);
    static std::vector<PCharacterData> ParseMonsterItems(std::span<const SharedFile> monsterFiles);

    // Abilities, passives and battle states.
    static std::vector<PFighterAbilityConfig> ParseFighterAbilities();
    static std::vector<PFighterPassiveConfig> ParseFighterPassives();
    static std::vector<PBattleStateConfig> ParseBattleStates();

    // Special cards.
    static std::vector<POnyraSkillConfig> ParseOnyraSkillConfigs();
    static std::vector<POnyraSkillPromotionInfo> ParseOnyraSkillPromotions();
    static std::vector<PRegenerableValueRegenInfo> ParseOnyraCardEnergyRegenInfoItems();
    static std::vector<PBottleInfo> ParseEnergyCrystalInfoItems();

    // Boosters and card schedules.
    static std::vector<BoosterInfo> ParseBoosterInfoItems();
    static std::vector<BoosterInfoInternalItem> CreateBoosterInfoInternalItems(const CSVParser::Item& csvItem);
    static std::vector<BoosterCardInfo> ParseBoosterCardInfoItems();
    static std::vector<std::string> CreateBoosterInfoInternalItems_str(const CSVParser::Item& csvItem);
    static FnPetsCardsInfo ParseFnPetsCardsInfo();
    static std::vector<std::vector<std::int32_t>> ParsePetStartCards();

    // Progression and economy.
    static std::vector<PUserPromotionLevelInfo> ParseUserPromotionLevelInfoItems();
    static std::vector<PPetPromotionLevelInfo> ParsePetPromotionLevelInfoItems();
    static std::vector<PPetSlotInfo> ParsePetSlotInfoItems();
    static std::vector<PManaInfo> ParseManaInfoItems();
    static std::vector<PBottleInfo> ParseElixirInfoItems();
    static std::vector<PRegenerableValueRegenInfo> ParsePetHealthRegenInfoItems();
    static std::vector<PRegenerableValueRegenInfo> ParseEnemyHealthRegenInfoItems();
    static std::vector<PFightersStatusPanelInfo> ParseFightersStatusPanelInfoItems();
    static std::vector<PDailyChestInfo> ParseDailyChestInfoItems();
    static std::vector<PShopItemInfo> ParseShopItemInfoItems();
    static std::vector<PSupplyGenerationInfo> ParseSupplyGenerationInfoItems();

    // Arena.
    static std::vector<PArenaDailyAwardInfo> ParseArenaDailyAwardInfoItems();
    static std::vector<PArenaCompetitionAwardInfo> ParseArenaCompetitionAwardInfoItems();
    static std::vector<PArenaLeagueAwardInfo> ParseArenaLeagueAwardInfoItems();
    static std::vector<PArenaTutorialBattleItem> ParseArenaTutorialBattleItems();

    // Quests, from the local quest definitions, in their merged order. A definition that does not convert
    // fails with its error, naming its file and kind.
    static std::vector<PQuestGiver> ParseQuestGivers();
    static std::vector<PQuestInfo> ParseQuests();

    // Dungeons: one document per text resource of the folder DungeonsFolder (at the top of the resources), in
    // the resource store's order. A document that does not read or convert fails with its error, naming it.
    static std::vector<Dungeons::DungeonJson> CreateDungeons();
    static std::vector<PDungeonInfo> ParseDungeons();

    static const Logger& logger();

private:
    static std::shared_ptr<const Quests::QuestsJson>& _quests();
};

} // namespace Game
