#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Game/Battle/BattleLogic/StateConfig.h"
#include "Game/Battle/BattleLogic/StateKind.h"
#include "Game/GameData/FighterAbilityConfig.h"
#include "Game/GameData/FighterPassiveConfig.h"
#include "Game/GameData/FnPetsCardsInfo.h"
#include "Game/GameData/OnyraCardConfig.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "game_proto.pb.h"

namespace Game {

class Logger;

// The design data in memory: one design-data message (from the server's initialization answer, or parsed from
// the design tables in local mode) and the answers to every question about it by kind and level.
//
// Five tables become maps when the dictionary is built: battle states, abilities, passives, special cards and
// monsters. The maps own their rows (a monster row is a copy with lists of its own), so they keep answering
// after ClearUnused has emptied those tables of the message. Everything else is a search of the message's tables
// at each call. A dictionary does not change after construction (apart from ClearUnused); a new one replaces it.
class GameDictionary {
public:
    // The dictionary's own error (a bad state kind).
    class Error : public std::runtime_error {
    public:
        explicit Error(const std::string& message) : std::runtime_error(message) {}
    };

    template <class T>
    using Table = google::protobuf::RepeatedPtrField<T>;

    // Builds the maps, table by table; any failure ends the construction and names the table and the row's
    // kind. A key given twice in any map is an ArgumentException.
    explicit GameDictionary(PGameDictionary protoData);

    // A dictionary over the design tables of the resources.
    static GameDictionary Parse();

    // Empties the message's tables of battle states, abilities, passives, special cards and monsters; the maps
    // keep their contents.
    void ClearUnused();

    const PGameDictionary& ProtoData() const { return protoData; }
    const PReferencesInfo& ReferencesInfo() const { return protoData.referencesinfo(); }
    const Table<PCharacterData>& PetClassInfoItems() const { return protoData.petclassinfoitems(); }
    // Sorted by Id (stably) when the dictionary was built.
    const Table<PPetSlotInfo>& PetSlotInfoItems() const { return protoData.petslotinfoitems(); }
    const Table<PPetStarInfo>& PetStarInfoItems() const { return protoData.petstarinfoitems(); }
    const Table<PPetLevelInfo>& PetLevelInfoItems() const { return protoData.petlevelinfoitems(); }
    const Table<PPetPromotionLevelInfo>& PetPromotionLevelInfoItems() const
    {
        return protoData.petpromotionlevelinfoitems();
    }
    const Table<PUserPromotionLevelInfo>& UserPromotionLevelInfoItems() const
    {
        return protoData.userpromotionlevelinfoitems();
    }
    const Table<PRegenerableValueRegenInfo>& PetHealthRegenInfoItems() const
    {
        return protoData.pethealthregeninfoitems();
    }
    const Table<PRegenerableValueRegenInfo>& OnyraCardEnergyRegenInfoItems() const
    {
        return protoData.onyracardenergyregeninfoitems();
    }
    const Table<PBottleInfo>& ElixirInfoItems() const { return protoData.elixirinfoitems(); }
    const Table<PBottleInfo>& EnergyCrystalInfoItems() const { return protoData.energycrystalinfoitems(); }
    const Table<PBoosterCardInfo>& BoosterCardInfoItems() const { return protoData.boostercardinfoitems(); }
    const Table<PShopItemInfo>& ShopItemInfoItems() const { return protoData.shopiteminfoitems(); }
    const Table<PQuestInfo>& QuestInfos() const { return protoData.quests(); }
    const Table<PQuestGiver>& QuestGivers() const { return protoData.questgivers(); }
    const Table<PDungeonInfo>& DungeonInfos() const { return protoData.dungeoninfoitems(); }
    // The kind of every booster row, in table order.
    std::vector<std::string> BoosterKinds() const;
    // A text for logs: the row counts of the pet tables, the pet slot rows, the passive and special-card counts.
    std::string ShortInfo() const;

    // Lookups by map. Each fails with a KeyNotFoundException naming what was missing, except where noted.
    const BattleLogic::IStateConfig& GetBattleStateConfig(BattleLogic::StateKind kind) const;
    // The name is a state kind by exact (case-sensitive) name; another name is an Error "Bad state kind ".
    const BattleLogic::IStateConfig& GetBattleStateConfig(std::string_view strKind) const;
    const FighterAbilityConfig& GetFighterAbilityConfig(const std::string& kind) const;
    const FighterPassiveConfig& GetFighterPassiveConfig(const std::string& kind) const;
    // A missing kind is a std::runtime_error "Not found onyraSkillConfigs, kind:" + kind.
    const OnyraCardConfig& GetOnyraCardConfig(const std::string& kind) const;
    std::vector<std::string> GetAllOnyraSkillsKinds() const;
    const std::vector<OnyraCardConfig>& GetAllOnyraSkills() const { return onyraSkillConfigs; }
    const PCharacterData& GetMonsterInfo(const std::string& kind, std::int32_t level) const;
    // Distinct monster kinds in the order they were first added.
    const std::vector<std::string>& GetMonsterKinds() const { return monsterKinds; }
    // 0 for a kind without rows.
    std::int32_t GetMonsterMaxLevel(const std::string& kind) const;
    // Pet class kinds (repeats kept), then the distinct monster kinds.
    std::vector<std::string> GetAllCharactersKinds() const;

    // Searches of the tables: the first exact match, nullptr for none.
    const PCharacterData* GetPetClassInfo(std::string_view kind) const;
    // The slot row whose Id is slotId (the table is sorted by Id, so ids 0..n-1 are also positions).
    const PPetSlotInfo* GetPetSlotInfo(std::int32_t slotId) const;
    const PPetStarInfo* GetPetStarInfo(std::string_view kind, std::int32_t stars) const;
    const PPetLevelInfo* GetPetLevelInfo(std::string_view kind, std::int32_t level) const;
    const PPetLevelInfo* TryGetPetLevelInfo(std::string_view kind, std::int32_t level) const;
    const PPetPromotionLevelInfo* GetPetPromotionLevelInfo(std::int32_t level) const;
    // Without canReturnNull a missing level is a std::runtime_error "not found info, level={level}".
    const PUserPromotionLevelInfo* GetUserPromotionLevelInfo(std::int32_t level, bool canReturnNull) const;
    // An empty table is an InvalidOperationException.
    std::int32_t GetUserMaxLevel() const;
    // The next `max` rows above the level (or star count), in ascending order.
    std::vector<PetCharacteristics> GetNextCharacteristicsFromLevel(std::string_view kind, std::int32_t level,
                                                                    std::int32_t max) const;
    std::vector<PetCharacteristics> GetNextCharacteristicsFromStars(std::string_view kind, std::int32_t stars,
                                                                    std::int32_t max) const;
    // The levels of the first promotion row of the rarity; none is an InvalidOperationException.
    const Table<PLevelInfo>& GetOnyraSkillLevelInfos(POnyraSkillRarity rarity) const;
    // Elixir or EnergyCrystal; another type is a std::runtime_error "unexpected bottleType={name}".
    const Table<PBottleInfo>& GetBottleInfoItems(PBottleType bottleType) const;
    // An empty kind is an ArgumentNullException of "kind", whatever canReturnNull says; without canReturnNull a
    // missing kind is a std::runtime_error "Not found boosterInfo, kind='…'" (boosterCardInfo for the cards).
    const PBoosterInfo* GetBoosterInfo(std::string_view kind, bool canReturnNull) const;
    const PBoosterCardInfo* GetBoosterCardInfo(std::string_view kind, bool canReturnNull) const;
    // A developer's aid: the view of every booster row becomes its view name (the part before the first ':')
    // followed by `suffix`. It lives in memory only, until the design data is read again.
    void Debug_SetBoosterViewsSuffix(std::string_view suffix);
    std::vector<std::string> GetShopTabs() const;
    // The rows of the tab whose level range holds the user level (MaxLevel below 1 is no upper limit).
    std::vector<const PShopItemInfo*> GetShopItemInfoItems(std::string_view tab, std::int32_t userLevel) const;
    // The single row of the kind: none is a std::runtime_error "Not found item, kind='…'", several an
    // InvalidOperationException.
    const PShopItemInfo& GetShopItemInfoItem(std::string_view kind) const;

    // The row with the highest level not above the argument (of equal levels the earlier row); none is a
    // std::runtime_error "Not found {what}, {argument}={value}, {Table}={row count}".
    const PSupplyGenerationInfo& GetSupplyGenerationInfo(std::int32_t userLevel) const;
    const PDailyChestInfo& GetDailyChestInfo(std::int32_t userLevel) const;
    const PManaInfo& GetManaInfo(std::int32_t userLevel) const;
    const PFightersStatusPanelInfo& GetFightersStatusPanelInfo(std::int32_t level) const;

    // The last row of a league not above the argument whose places hold the position; none logs an error and
    // gives nullptr.
    const PArenaDailyAwardInfo* GetArenaDailyAwardInfo(std::int32_t league, std::int32_t userPosition) const;
    const PArenaCompetitionAwardInfo* GetArenaCompetitionAwardInfo(std::int32_t league,
                                                                   std::int32_t userPosition) const;
    // The last row of a league not above the argument; none is a std::runtime_error.
    const PArenaLeagueAwardInfo& GetArenaLeagueAwardInfo(std::int32_t league) const;

    static const Logger& logger();

private:
    void FillBattleStates();
    void FillFighterAbilitiesConfigs();
    void FillFighterPassivesConfigs();
    void FillOnyraSkillConfigs();
    void FillMonsters();
    void SortPetSlots();

    PGameDictionary protoData;
    std::array<std::optional<BattleLogic::StateConfig>, BattleLogic::StateKindCount> battleStatesConfigs;
    std::unordered_map<std::string, FighterAbilityConfig> abilitiesConfigs;
    std::unordered_map<std::string, FighterPassiveConfig> passivesConfigs;
    std::vector<OnyraCardConfig> onyraSkillConfigs;
    std::unordered_map<std::string, std::size_t> onyraSkillIndex;
    std::unordered_map<std::string, std::map<std::int32_t, PCharacterData>> monstersData;
    std::vector<std::string> monsterKinds;
};

// The holder of the current dictionary, until the singletons are cleared.
class GameDictionaryHolder : public ObjectSingleton<GameDictionaryHolder> {
public:
    GameDictionaryHolder() = default;

    // Stores the dictionary without a check.
    static void Init(std::shared_ptr<Game::GameDictionary> clienDictionary);
    // A missing dictionary is an ArgumentNullException of "newDict".
    void ReplaceDictionary(std::shared_ptr<Game::GameDictionary> newDict);
    static bool IsInitialized();
    // The held dictionary; nullptr before one is set.
    static Game::GameDictionary* GameDictionary();
    // The same as a shared hold: model objects that keep design rows keep the dictionary they came from.
    static std::shared_ptr<Game::GameDictionary> SharedGameDictionary();

    void ClearSingleton() override;

private:
    std::shared_ptr<Game::GameDictionary> gameDictionary;
};

} // namespace Game
