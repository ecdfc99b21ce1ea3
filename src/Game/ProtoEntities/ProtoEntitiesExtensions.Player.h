#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game_proto.pb.h"

// The messages of the player's own state: the player record and its base, pets, cards, regenerable values,
// bottles, the daily chest, the protocol error, and two checks of daily tasks. Texts given as optional are
// the empty text when missing; a singular message given as optional is left absent when missing.
namespace Game::ProtoEntitiesExtensions {

::PUserBase PUserBase(std::optional<std::string> id, std::optional<std::string> name, std::optional<std::string> avatar,
                      std::optional<std::string> avatarSmall, std::optional<std::string> avatarBig,
                      std::optional<std::string> sex, std::int32_t level, std::int32_t exp);

// A new player record: every argument to its field, MapLevel "city1_loc1"; the patrol teams, the current
// rooms, the last dungeon, the dungeon visits, the stage, the barks, the player's quest givers, the current
// patrol and the parameters are left at their defaults.
::PUser PUser(std::optional<::PUserBase> userBase, std::optional<std::string> nickname,
              std::optional<std::string> playerAvatar, std::optional<::PCurrentBattleData> currentBattleData,
              std::vector<::PResource> resources, std::vector<::PPet> pets, std::vector<::PBaseCard> skills,
              std::vector<::PBooster> boosters, std::vector<::PBooster> boardChests,
              std::vector<std::string> battlePets, std::vector<std::string> battleSkills,
              std::vector<std::string> arenaAttackPets, std::vector<std::string> arenaDefensePets,
              std::optional<::PBottle> elixirBottle, std::optional<::PBottle> energyCrystalBottle,
              std::vector<::PSupply> supplies, std::vector<::PDailyTask> dailyTasks,
              const std::map<std::string, std::int32_t>& consumablePurchases, std::optional<::PDailyChest> dailyChest,
              double dailyChestEndTime, double shopPricesEndTime, double shopSuppliesEndTime, double arenaDayEndTime,
              double arenaCompetitionEndTime, double dailyTasksEndTime, std::int32_t arenaLeague,
              std::string arenaDivision, std::uint32_t arenaPassedAttacks, std::uint32_t arenaPassedDefenses,
              std::int32_t arenaGlobalPoints, bool hasNewInCardsCollection, bool hasNewInBattleCards,
              bool hasNewInQuests, bool hasNewInShop, std::vector<::PQuest> quests,
              std::vector<std::string> closedQuests, std::vector<::PUserAlert> alerts);

::PPet PPet(std::string kind, std::int32_t level, std::optional<::PRegenerableValue> health, std::int32_t maxHealth,
            std::int32_t strength, std::int32_t endurance, std::int32_t enduranceRefillTime,
            std::int32_t enduranceAutoRecovery, std::int32_t intelligence, std::int32_t lucky,
            std::int32_t manaCapacity, std::vector<::PBaseCard> slots, std::int32_t experience, bool isNew);

// A missing slot id leaves SlotId absent (0 is present: the star card's slot); a missing energy leaves
// Energy absent.
::PBaseCard PBaseCard(PBaseCardType type, std::string kind, std::int32_t level, std::int32_t cards,
                      std::optional<std::int32_t> slotId, std::optional<::PRegenerableValue> energy);

::PRegenerableValue PRegenerableValue(std::int32_t value, double valueChangedTime, PRegenerableValueMode valueMode);

// A missing recovery end time leaves RecoveryEndTime absent; 0 is present.
::PBottle PBottle(PBottleType type, std::int32_t currentValue, std::optional<double> recoveryEndTime);

// A missing info is an ArgumentNullException of "info".
::PDailyChest PDailyChest(std::optional<::PDailyChestInfo> info, bool isTaken);

::PError PError(PErrorType type, PErrorActionType actionType, std::optional<std::string> text = std::nullopt);

// CountCurrent ≥ CountRequired.
bool IsCountCompleted(const ::PDailyTask& dailyTask);
// The count is reached and the reward taken.
bool IsFullCompleted(const ::PDailyTask& dailyTask);

// kept-empty: Assert_CheckArenaFieldsAndDivisionInfo checks nothing; callers are written against it.
void Assert_CheckArenaFieldsAndDivisionInfo(const std::string& userId, std::int32_t userLeague,
                                            const std::string& userDivision, const ::PArenaDivisionInfo& divisionInfo);

} // namespace Game::ProtoEntitiesExtensions
