#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/message.h>

#include "game_proto.pb.h"

namespace Game {
class GameDictionary;
}

// The arena messages (divisions, arena users and their defence pets, alerts) and the battle messages
// (arguments, enemies, health, special cards, teams, statistics). Texts given as optional are the empty text
// when missing; lists replace the repeated field's content in order.
namespace Game::ProtoEntitiesExtensions {

// Arena.
// The dictionary and the debug text are not read.
::PArenaDivisionInfo PArenaDivisionInfo(const Game::GameDictionary* gameDictionary, std::int32_t league,
                                        std::string divisionId, std::vector<::PArenaUser> users,
                                        std::optional<std::string> debugStr = std::nullopt);
::PArenaUser PArenaUser(std::string id, std::optional<std::string> nickname, std::optional<std::string> avatar,
                        std::int32_t level, std::int32_t points, std::vector<::PArenaUserPet> defensePets);
// The arena user of a player record: its id, nickname, avatar and level, the points, and one arena pet per
// kind of ArenaDefensePets, in order (stars: the level of the star card, slot 0; ability and passive levels:
// the levels of those slot cards in the record's order). A defence kind that names no pet or several, or a
// pet without exactly one star card, is an InvalidOperationException.
::PArenaUser PArenaUser(const ::PUser& user, std::int32_t arenaPoints);
::PArenaUserPet PArenaUserPet(std::string kind, std::int32_t level, std::int32_t stars,
                              std::vector<std::int32_t> abilityLevels, std::vector<std::int32_t> passiveLevels);
::PArenaUsersContainer PArenaUsersContainer(std::vector<::PArenaUser> users);
// The division's users in the division's own order (nothing sorts them).
std::vector<::PArenaUser> Users(const ::PArenaDivisionInfo& arenaDivisionInfo);
std::vector<::PArenaUser> GetSortedUsers(const ::PArenaDivisionInfo& arenaDivisionInfo);
// The 1-based place of the first user with this id; 0 when the id is not in the division. The player
// model's overload over a User passes the user's id.
std::int32_t GetPositionInDivision(const ::PArenaDivisionInfo& arenaDivisionInfo, std::string_view userId);

// The alert carries the last part given, in the order defence, daily reward, competition finished; with none
// it carries nothing.
::PArenaAlert PArenaAlert(std::optional<::PArenaAlertDefense> defense = std::nullopt,
                          std::optional<::PArenaAlertDailyReward> dailyReward = std::nullopt,
                          std::optional<::PArenaAlertCompetitionFinished> competitionFinished = std::nullopt);
::PArenaAlertDefense PArenaAlertDefense(std::int32_t passedMyWins, std::int32_t passedMyLosses,
                                        std::int32_t passedMyDraw, std::int32_t earnedPoints);
// UserPosition stays 0.
::PArenaAlertDailyReward PArenaAlertDailyReward(std::vector<::PResource> rewards);
// A missing new league leaves NewLeague absent (the player stays); 0 is present.
::PArenaAlertCompetitionFinished PArenaAlertCompetitionFinished(std::int32_t position,
                                                                std::optional<std::int32_t> newLeague,
                                                                std::vector<::PResource> rewards);
::PUserAlert PUserAlert_PArenaAlert(std::int32_t id, ::PArenaAlert alert);
::PUserAlert PUserAlert(std::int32_t id, ::PArenaAlert arenaAlert);
// Only the case ArenaAlert, with a PArenaAlert: any other case is an ArgumentException
// "unexpected dataCase={case}, id={id}, data={data}", data of another type an ArgumentException too.
::PUserAlert PUserAlert_Internal(std::int32_t id, ::PUserAlert::DataCase dataCase,
                                 const google::protobuf::Message& data);

// Battle.
// No start time.
::PCurrentBattleData PCurrentBattleData();
::PBattleArgs PBattleArgs(PBattleType battleType, std::optional<std::string> enemyUserId, bool isEnemyUserAttacker,
                          std::string roomKind);
::PBattlePetHP PBattlePetHP(std::string petKind, std::int32_t petLevel, std::int32_t petHealth,
                            double petHealthChangedTime = 0);
// A missing health leaves Health absent; 0 is present.
::PBattleEnemy PBattleEnemy(std::string kind, std::int32_t level, std::optional<std::int32_t> health,
                            double healthChangedTime);

// An enemy of a quest or dungeon battle description: its Kind, Level, optional Health and optional
// HealthChangedTime.
template <class T>
concept BattleEnemyDescription = requires(const T& enemy)
{
    {std::string(enemy.Kind)};
    {static_cast<std::int32_t>(enemy.Level)};
    {std::optional<std::int32_t>(enemy.Health)};
    {
        enemy.HealthChangedTime.value_or(0.0)
        } -> std::convertible_to<double>;
};

// The enemy of a description; a missing health change time is 0. Nothing else of the description is carried.
template <BattleEnemyDescription EnemyModel>
::PBattleEnemy PBattleEnemy(const EnemyModel& enemyModel)
{
    return PBattleEnemy(std::string(enemyModel.Kind), static_cast<std::int32_t>(enemyModel.Level),
                        std::optional<std::int32_t>(enemyModel.Health), enemyModel.HealthChangedTime.value_or(0.0));
}

::PBattleOnyraCard PBattleOnyraCard(std::string kind, std::int32_t energy);
::PBattleTeamItems PBattleTeamItems(PBattleTeamItemsType type, std::vector<std::string> values);
// Attack to ArenaAttackPets, Defense to ArenaDefensePets; another value is an ArgumentException
// "Unexpected pArenaTeamType=...".
PBattleTeamItemsType GetPBattleTeamItemsType(PArenaTeamType pArenaTeamType);
::PBattleStat PBattleStat(std::string kind, std::int32_t value);
::PBattleStats PBattleStats(std::vector<::PBattleStat> appliedDamage, std::vector<::PBattleStat> receivedDamage,
                            std::vector<::PBattleStat> appliedHeal, std::vector<::PBattleStat> appliedStates,
                            std::vector<::PBattleStat> appliedOnyraCards);

} // namespace Game::ProtoEntitiesExtensions
