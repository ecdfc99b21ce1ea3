/*
 * Checks the random arena divisions that local mode makes for a player: how many there are, how
 * they are numbered, who is in them and what pets the opponents defend with. Each test copies the
 * fixture's design data, sets the division capacity in the copy and builds its own dictionary from
 * it. The generator draws from the shared Engine::Random, so the tests seed it before each call
 * and check ranges over many seeds, or equality when a seed is repeated.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Random.h"
#include "Game/LocalServer/Data/LocalArenaDivisions.h"
#include "Game/Model/Support/ModelFixture.h"

namespace {

using namespace Game;

class LocalArenaDivisionsTest : public TestSupport::ModelTest {};

TEST_F(LocalArenaDivisionsTest, DivisionsOverManySeeds)
{
    PGameDictionary data = designData;
    // The smallest capacity that leaves room for an opponent beside the player, which makes the
    // exact user counts below predictable.
    data.mutable_referencesinfo()->mutable_arenadivisioncapacity()->set_max(2);
    const GameDictionary dictionary(data);
    PArenaUser me;
    me.set_id("me");
    me.set_level(1);
    std::set<int> divisionCounts;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        PArenaDivisionInfo mine;
        std::vector<PArenaDivisionInfo> others;
        LocalArenaDivisions::Local_CreateRandomArenaDivisionInfos(dictionary, 2, me, mine, others);
        ASSERT_GE(others.size(), 1u);
        ASSERT_LE(others.size(), 3u);
        divisionCounts.insert(static_cast<int>(others.size()));

        // Ids 1 .. n + 1, each once.
        std::vector<std::string> ids{mine.divisionid()};
        for (const auto& division : others) ids.push_back(division.divisionid());
        std::sort(ids.begin(), ids.end());
        // Sorting as text gives numeric order here because there are at most four ids, 1 to 4;
        // from ten on, "10" would sort before "2".
        for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], std::to_string(i + 1)) << "seed " << seed;

        // Capacity 2: one opponent, and in the player's own division the player after it.
        ASSERT_EQ(mine.users_size(), 2);
        // Comparing the serialized bytes covers the whole player record, not just its id.
        EXPECT_EQ(mine.users(1).SerializeAsString(), me.SerializeAsString());
        // The player's division goes in last, so one loop checks all divisions and can tell this
        // one by its address, that of others.back(). The loop must therefore iterate by reference.
        others.push_back(mine);
        for (const auto& division : others) {
            EXPECT_EQ(division.league(), 2);
            ASSERT_EQ(division.users_size(), &division == &others.back() ? 2 : 1);
            const PArenaUser& opponent = division.users(0);
            EXPECT_NE(opponent.id(), "me");
            // The id carries the index, league and division, so opponents of different divisions
            // stay distinct: in division 3 this is "local_enemy_user_0_league=2_division=3".
            EXPECT_EQ(opponent.id(), "local_enemy_user_0_league=2_division=" + division.divisionid());
            EXPECT_EQ(opponent.nickname(), "eN i:0 d:" + division.divisionid() + " l:2");
            // The player is level 1, so opponents may be one level higher but not lower than 1.
            EXPECT_GE(opponent.level(), 1);
            EXPECT_LE(opponent.level(), 2);
            EXPECT_EQ(opponent.points(), 0);
            ASSERT_GE(opponent.defensepets_size(), 1);
            ASSERT_LE(opponent.defensepets_size(), 5);
            std::set<std::string> kinds;
            for (const auto& pet : opponent.defensepets()) {
                EXPECT_TRUE(pet.kind().starts_with("un_"));
                EXPECT_TRUE(kinds.insert(pet.kind()).second) << "no kind twice: " << pet.kind();
                for (const char* notImplemented : {"un_armadillo", "un_cat", "un_medic"})
                    EXPECT_NE(pet.kind(), notImplemented);
                EXPECT_GE(pet.level(), 1);
                EXPECT_LE(pet.stars(), 12);
                ASSERT_EQ(pet.abilitylevels_size(), 3);
                EXPECT_GE(pet.abilitylevels(0), 1);
                EXPECT_LE(pet.abilitylevels(2), 7);
                EXPECT_EQ(pet.passivelevels_size(), 3);
            }
        }
    }
    // The assertions in the loop only bound the count to 1 to 3; this one shows that each of the
    // three counts is really drawn within the 40 seeds.
    EXPECT_EQ(divisionCounts, (std::set<int>{1, 2, 3})) << "every count of other divisions turns up";
}

TEST_F(LocalArenaDivisionsTest, ADivisionHoldsOneToCapacityLessOneOpponentsAndASeedRepeatsIt)
{
    PGameDictionary data = designData;
    data.mutable_referencesinfo()->mutable_arenadivisioncapacity()->set_max(5);
    const GameDictionary dictionary(data);
    Engine::Random::InitState(7);
    const auto first = LocalArenaDivisions::Local_CreateRandomArenaDivisionInfo(dictionary, 1, "3", nullptr, 4);
    // Putting the generator back to the same state is what makes the two calls comparable; without
    // it the second call would go on with the random sequence where the first stopped.
    Engine::Random::InitState(7);
    const auto again = LocalArenaDivisions::Local_CreateRandomArenaDivisionInfo(dictionary, 1, "3", nullptr, 4);
    EXPECT_EQ(first.SerializeAsString(), again.SerializeAsString());
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(seed);
        const auto division = LocalArenaDivisions::Local_CreateRandomArenaDivisionInfo(dictionary, 1, "3", nullptr, 4);
        EXPECT_GE(division.users_size(), 1);
        // Capacity 5 less one gives at most 4 users. The place stays reserved even though no
        // player is passed here, and each user is an opponent numbered from 0.
        EXPECT_LE(division.users_size(), 4);
        for (int i = 0; i < division.users_size(); ++i) {
            EXPECT_EQ(division.users(i).id(), "local_enemy_user_" + std::to_string(i) + "_league=1_division=3");
            // Levels may lie one either side of the 4 passed in, so 3 to 5.
            EXPECT_GE(division.users(i).level(), 3);
            EXPECT_LE(division.users(i).level(), 5);
        }
    }
}

} // namespace
