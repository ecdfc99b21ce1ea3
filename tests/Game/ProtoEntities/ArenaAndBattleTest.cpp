/*
 * Checks arena and battle message factories by building messages through them and comparing the
 * result with the same message read from JSON. A field left out of the JSON stays unset, so the
 * JSON also states what a factory must leave alone. The arena tests go from places in a division
 * to the arena form of a whole player record, then to alerts that hold one part at a time. The
 * battle tests cover small records, optional health and the mapping from team type to item type.
 */
#include <gtest/gtest.h>

#include "Game/ProtoEntities/ProtoEntitiesExtensions.Arena.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Player.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ProtoRoundTrip.h"

namespace PE = Game::ProtoEntitiesExtensions;
using TestSupport::FromJson;
using TestSupport::SameAfterBytes;

namespace {

::PArenaUser User(const std::string& id)
{
    // Level 1 and zero points for everyone, so these users differ in nothing but the id.
    return PE::PArenaUser(id, std::nullopt, std::nullopt, 1, 0, {});
}

// What quest and dungeon descriptions give for an enemy.
struct EnemyDescription {
    std::string Kind;
    int Level = 0;
    std::optional<int> Health;
    std::optional<double> HealthChangedTime;
    // Set to a non-zero value, yet the enemy messages expected below have no field for it, so a
    // description may hold more than the factory reads.
    int Stars = 9;
};

} // namespace

TEST(ArenaTest, DivisionsAndPlaces)
{
    // The id "b" stands at places 2 and 4, which lets the lookups below show which of two equal
    // ids wins.
    const auto division = PE::PArenaDivisionInfo(nullptr, 3, "div_1", {User("a"), User("b"), User("c"), User("b")});
    EXPECT_TRUE(SameAfterBytes(division, FromJson<PArenaDivisionInfo>(R"({"League":3,"DivisionId":"div_1","Users":[
        {"Id":"a","Level":1},{"Id":"b","Level":1},{"Id":"c","Level":1},{"Id":"b","Level":1}]})")));
    // Places count from 1 and the first match wins: in a, b, c, b the answer for "b" is 2, not 4.
    EXPECT_EQ(PE::GetPositionInDivision(division, "b"), 2);
    EXPECT_EQ(PE::GetPositionInDivision(division, "c"), 3);
    // Since places start at 1, 0 is free to mean that the id is not in the division. Check for it
    // before turning a place into an index.
    EXPECT_EQ(PE::GetPositionInDivision(division, "z"), 0);
    const auto users = PE::GetSortedUsers(division);
    ASSERT_EQ(users.size(), 4u);
    // All points are equal, and index 2 still holds "c" as in the input a, b, c, b. Ordering by id
    // would give a, b, b, c and put "b" here.
    EXPECT_EQ(users[2].id(), "c");
    EXPECT_EQ(PE::Users(division).size(), 4u);

    EXPECT_TRUE(SameAfterBytes(
        PE::PArenaUser("u", "Nick", std::nullopt, 4, 50, {PE::PArenaUserPet("un_bear", 2, 1, {1, 2}, {3})}),
        FromJson<PArenaUser>(R"({"Id":"u","Nickname":"Nick","Level":4,"Points":50,
            "DefensePets":[{"Kind":"un_bear","Level":2,"Stars":1,"AbilityLevels":[1,2],"PassiveLevels":[3]}]})")));
    EXPECT_EQ(PE::PArenaUsersContainer({User("a"), User("b")}).users_size(), 2);
}

TEST(ArenaTest, TheArenaUserOfAPlayerRecord)
{
    // The kind is the same "k" for every card, so the arena form can only depend on type, level
    // and slot id.
    const auto slot = [](PBaseCardType type, int level, std::optional<int> id) {
        return PE::PBaseCard(type, "k", level, 0, id, std::nullopt);
    };
    ::PUser user;
    *user.mutable_userbase() =
        PE::PUserBase("me", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 7, 0);
    user.set_nickname("Me");
    user.set_playeravatar("av");
    *user.add_pets() = PE::PPet("un_a", 3, std::nullopt, 0, 0, 0, 0, 0, 0, 0, 0,
                                {slot(PBaseCardType_Star, 4, 0), slot(PBaseCardType_Ability, 2, 1),
                                 slot(PBaseCardType_Passive, 5, 4), slot(PBaseCardType_Ability, 1, 2)},
                                0, false);
    *user.add_pets() =
        PE::PPet("un_b", 1, std::nullopt, 0, 0, 0, 0, 0, 0, 0, 0, {slot(PBaseCardType_Star, 0, 0)}, 0, false);
    // The defence list names un_b before un_a, the reverse of the order in which the pets were
    // added.
    user.add_arenadefensepets("un_b");
    user.add_arenadefensepets("un_a");
    // Pets follow the defence list, not the pet list. For un_a the star card gives Stars 4, the
    // ability cards in slots 1 and 2 give levels 2 and 1, and the passive card gives 5. The star
    // card of un_b has level 0, which is the field's default, so its JSON needs no Stars.
    EXPECT_TRUE(SameAfterBytes(PE::PArenaUser(user, 30), FromJson<PArenaUser>(R"({"Id":"me","Nickname":"Me",
        "Avatar":"av","Level":7,"Points":30,"DefensePets":[{"Kind":"un_b","Level":1},
        {"Kind":"un_a","Level":3,"Stars":4,"AbilityLevels":[2,1],"PassiveLevels":[5]}]})")));

    // A defence kind without its one pet, or a pet without its one star card, has no arena form.
    auto missing = user;
    // No pet of kind un_c exists, so the lookup finds zero matches where exactly one is required.
    missing.add_arenadefensepets("un_c");
    EXPECT_THROW(PE::PArenaUser(missing, 0), Game::InvalidOperationException);
    // Copying pets(1) gives two pets of kind un_b, and the lookup refuses to pick one of them.
    auto twice = user;
    *twice.add_pets() = user.pets(1);
    EXPECT_THROW(PE::PArenaUser(twice, 0), Game::InvalidOperationException);
    auto starless = user;
    // The star card itself stays; only its slot id goes. A star card without a slot id therefore
    // does not count, although slot id 0 does.
    starless.mutable_pets(1)->mutable_slots(0)->clear_slotid();
    EXPECT_THROW(PE::PArenaUser(starless, 0), Game::InvalidOperationException);
}

TEST(ArenaTest, AlertsCarryOnePart)
{
    const auto defense = PE::PArenaAlertDefense(1, 2, 3, 4);
    const auto daily = PE::PArenaAlertDailyReward({PE::CreateGold(10)});
    EXPECT_TRUE(
        SameAfterBytes(PE::PArenaAlert(std::nullopt, daily, std::nullopt),
                       FromJson<PArenaAlert>(R"({"DailyReward":{"Rewards":[{"Kind":"rs_gold","Count":10}]}})")));
    EXPECT_TRUE(
        SameAfterBytes(PE::PArenaAlert(defense),
                       FromJson<PArenaAlert>(
                           R"({"Defense":{"PassedMyWins":1,"PassedMyLosses":2,"PassedMyDraw":3,"EarnedPoints":4}})")));
    // Given several, the last one set is the one carried.
    const auto finished = PE::PArenaAlertCompetitionFinished(2, std::nullopt, {});
    // The parts share one oneof, where setting a member clears the one before. The order in which
    // the factory sets them decides the result: defense, then daily, then finished.
    EXPECT_EQ(PE::PArenaAlert(defense, daily, finished).Data_case(), PArenaAlert::kCompetitionFinished);
    EXPECT_EQ(PE::PArenaAlert().Data_case(), PArenaAlert::DATA_NOT_SET);

    // No new league and new league 0 are different results, so the field needs presence that
    // survives serialization. A plain integer would read as 0 in both cases.
    EXPECT_FALSE(TestSupport::ThroughBytes(finished).has_newleague());
    const auto relegated = TestSupport::ThroughBytes(PE::PArenaAlertCompetitionFinished(2, 0, {}));
    ASSERT_TRUE(relegated.has_newleague());
    EXPECT_EQ(relegated.newleague().value(), 0);

    EXPECT_TRUE(SameAfterBytes(PE::PUserAlert_PArenaAlert(8, PE::PArenaAlert(defense)),
                               FromJson<PUserAlert>(R"({"Id":8,"ArenaAlert":{"Defense":{"PassedMyWins":1,
                                   "PassedMyLosses":2,"PassedMyDraw":3,"EarnedPoints":4}}})")));
    EXPECT_EQ(PE::PUserAlert(8, PE::PArenaAlert(defense)).arenaalert().defense().earnedpoints(), 4);
    try {
        // The case and the data disagree: the case says nothing is set while an arena alert is
        // passed.
        PE::PUserAlert_Internal(8, PUserAlert::DATA_NOT_SET, PE::PArenaAlert(defense));
        // Reached only when nothing was thrown; without it a factory that accepts the mismatch
        // would pass unnoticed.
        FAIL();
    } catch (const Game::ArgumentException& e) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check. The text after "data={" is left open because it depends on how the message is
        // printed.
        EXPECT_EQ(std::string(e.what()).rfind("unexpected dataCase=None, id=8, data={", 0), 0u) << e.what();
    }
    // The opposite mismatch: the case is right, but the data is the inner defense part and not the
    // PArenaAlert that wraps it.
    EXPECT_THROW(PE::PUserAlert_Internal(8, PUserAlert::kArenaAlert, defense), Game::ArgumentException);
}

TEST(BattleMessagesTest, FactoriesSetExactlyTheirFields)
{
    EXPECT_TRUE(SameAfterBytes(PE::PCurrentBattleData(), PCurrentBattleData()));
    EXPECT_TRUE(SameAfterBytes(PE::PBattleArgs(PBattleType_Quest, std::nullopt, true, "room_1"),
                               FromJson<PBattleArgs>(R"({"BattleType":"PBattleType_Quest","IsEnemyUserAttacker":true,
                                   "RoomKind":"room_1"})")));
    EXPECT_TRUE(SameAfterBytes(PE::PBattlePetHP("un_bear", 2, 40),
                               FromJson<PBattlePetHP>(R"({"PetKind":"un_bear","PetLevel":2,"PetHealth":40})")));

    // Health not given and health 0 must stay apart: the first leaves the field unset, the second,
    // checked next, sends an explicit 0.
    EXPECT_FALSE(TestSupport::ThroughBytes(PE::PBattleEnemy("en_wolf", 1, std::nullopt, 0)).has_health());
    EXPECT_TRUE(SameAfterBytes(PE::PBattleEnemy("en_wolf", 1, 0, 2.5),
                               FromJson<PBattleEnemy>(R"({"Kind":"en_wolf","Level":1,"Health":0,
                                   "HealthChangedTime":2.5})")));
    // From a description: no health and no change time give no Health and time 0; the rest is not carried.
    EXPECT_TRUE(SameAfterBytes(PE::PBattleEnemy(EnemyDescription{"en_wolf", 3, std::nullopt, std::nullopt}),
                               FromJson<PBattleEnemy>(R"({"Kind":"en_wolf","Level":3})")));
    // With both optional values filled in, they are carried over unchanged.
    EXPECT_TRUE(SameAfterBytes(PE::PBattleEnemy(EnemyDescription{"en_wolf", 3, 12, 7.0}),
                               FromJson<PBattleEnemy>(R"({"Kind":"en_wolf","Level":3,"Health":12,
                                   "HealthChangedTime":7})")));

    EXPECT_TRUE(SameAfterBytes(PE::PBattleOnyraCard("oc_fire", 3),
                               FromJson<PBattleOnyraCard>(R"({"Kind":"oc_fire","Energy":3})")));
    // The values keep the order they were given in; a sorted list would start with un_a.
    EXPECT_TRUE(SameAfterBytes(PE::PBattleTeamItems(PBattleTeamItemsType_PatrolPets, {"un_b", "un_a"}),
                               FromJson<PBattleTeamItems>(R"({"Type":"PBattleTeamItemsType_PatrolPets",
                                   "Values":["un_b","un_a"]})")));
    EXPECT_EQ(PE::GetPBattleTeamItemsType(PArenaTeamType_Attack), PBattleTeamItemsType_ArenaAttackPets);
    EXPECT_EQ(PE::GetPBattleTeamItemsType(PArenaTeamType_Defense), PBattleTeamItemsType_ArenaDefensePets);
    try {
        // Unset has no matching item type, so it is an error and not a silent default. The message
        // names the value without its enum prefix.
        PE::GetPBattleTeamItemsType(PArenaTeamType_Unset);
        FAIL();
    } catch (const Game::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unexpected pArenaTeamType=Unset");
    }

    const auto stat = [](const char* kind, int value) { return PE::PBattleStat(kind, value); };
    // The third list is empty and has no entry in the JSON. The other four hold distinct kinds and
    // values, so two swapped arguments would land in the wrong field and fail the comparison.
    EXPECT_TRUE(SameAfterBytes(PE::PBattleStats({stat("a", 1)}, {stat("b", 2)}, {}, {stat("c", 3)}, {stat("d", 4)}),
                               FromJson<PBattleStats>(R"({"AppliedDamage":[{"Kind":"a","Value":1}],
                                   "ReceivedDamage":[{"Kind":"b","Value":2}],"AppliedStates":[{"Kind":"c","Value":3}],
                                   "OnyraCards":[{"Kind":"d","Value":4}]})")));
}
