/*
 * Compares the messages that the reward and booster builders make with the same messages read from
 * JSON, so the JSON text spells out which fields the receiver must find filled. Cards are built
 * first and then put into a booster, whose expected JSON repeats them in the same order. Award
 * lists are checked directly, as the vector of strings that GetAwards returns.
 */
#include <gtest/gtest.h>

#include "Game/ProtoEntities/ProtoEntitiesExtensions.Rewards.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Support/ProtoRoundTrip.h"

namespace PE = Game::ProtoEntitiesExtensions;
using TestSupport::FromJson;
using TestSupport::SameAfterBytes;

TEST(RewardsTest, RewardCardsCarryTheirValuesWhereTheReceiverLooks)
{
    EXPECT_TRUE(SameAfterBytes(PE::PRewardCard_Resource(PE::CreateGold(30)),
                               FromJson<PRewardCard>(R"({"Type":"Resource","Value":30,"Kind":"rs_gold"})")));
    EXPECT_TRUE(SameAfterBytes(PE::PRewardCard_OnyraCard("oc_fire", 2),
                               FromJson<PRewardCard>(R"({"Type":"OnyraCard","Value":2,"Kind":"oc_fire"})")));
    EXPECT_TRUE(SameAfterBytes(PE::PRewardCard_Elixir(5), FromJson<PRewardCard>(R"({"Type":"Elixir","Value":5})")));
    EXPECT_TRUE(SameAfterBytes(PE::PRewardCard_Energy(6), FromJson<PRewardCard>(R"({"Type":"Energy","Value":6})")));
    // The slot id travels in Value, the number of cards in ExtraValue.
    EXPECT_TRUE(
        SameAfterBytes(PE::PRewardCard_PetSlot("un_bear", 3, 7),
                       FromJson<PRewardCard>(R"({"Type":"PetSlot","Value":3,"Kind":"un_bear","ExtraValue":7})")));
    // The general builder takes type, collected flag and value; the expected message has neither
    // Kind nor ExtraValue.
    EXPECT_TRUE(SameAfterBytes(PE::PRewardCard(PRewardCard::Resource, true, 1),
                               FromJson<PRewardCard>(R"({"Type":"Resource","IsCollected":true,"Value":1})")));
}

TEST(RewardsTest, BoostersAndTheirCards)
{
    const auto card = PE::PBoosterCard(4, "fn_card", 2, PE::PRewardCard_Elixir(1), std::nullopt);
    EXPECT_TRUE(SameAfterBytes(
        card,
        FromJson<PBoosterCard>(R"({"Id":4,"Kind":"fn_card","Count":2,"RewardCard":{"Type":"Elixir","Value":1}})")));
    // Without a reward the card has none, not an empty one.
    const auto closed = PE::PBoosterCard(5, "fn_card", 1, std::nullopt, "shirt_gold");
    EXPECT_FALSE(PE::PBoosterCard(5, "fn_card", 1, std::nullopt, std::nullopt).has_rewardcard());
    EXPECT_TRUE(SameAfterBytes(
        closed, FromJson<PBoosterCard>(R"({"Id":5,"Kind":"fn_card","Count":1,"CustomShirt":"shirt_gold"})")));

    const auto booster = PE::PBooster("cb_a", {card, closed}, PBoosterSourceType_Quest);
    // The cards keep the order of the list passed in: the card with Id 4 first, then 5.
    EXPECT_TRUE(SameAfterBytes(booster, FromJson<PBooster>(R"({"Kind":"cb_a","SourceType":"PBoosterSourceType_Quest",
        "Cards":[{"Id":4,"Kind":"fn_card","Count":2,"RewardCard":{"Type":"Elixir","Value":1}},
                 {"Id":5,"Kind":"fn_card","Count":1,"CustomShirt":"shirt_gold"}]})")));
    // No value was passed to PBooster, so value1 must be absent and not merely zero.
    EXPECT_FALSE(booster.has_value1());
}

TEST(RewardsTest, AwardListsAreSplitAndTrimmed)
{
    PArenaLeagueAwardInfo league;
    league.set_award("cb_a; rs_gold 10 ;");
    // The text is cut at the semicolons, then the pieces are trimmed: the blank inside "rs_gold
    // 10" stays, and the nothing after the last semicolon still counts as a third piece.
    EXPECT_EQ(PE::GetAwards(league), (std::vector<std::string>{"cb_a", "rs_gold 10", ""}));
    PArenaCompetitionAwardInfo competition;
    competition.set_award("\trs_crystal 5");
    // A leading tab is trimmed like a space.
    EXPECT_EQ(PE::GetAwards(competition), (std::vector<std::string>{"rs_crystal 5"}));
    competition.set_award("");
    EXPECT_EQ(PE::GetAwards(competition), (std::vector<std::string>{""}));
}
