/*
 * Checks how a booster's cards are opened with rewards and how a reward turns into the events that
 * change the user's state. The first fixture works on booster and reward records alone, writing
 * through the booster's own record and reading the effect back from its cards. The second puts a
 * user with known belongings in UserHolder, because LocalProtoEvents reads the current amounts
 * from there. Its argument is what earlier rewards of the same batch already gave, so the expected
 * totals are owned plus earlier plus new.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Model/Booster/Booster.h"
#include "Game/Model/Booster/RewardCard.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

using Game::Booster;
using Game::RewardCard;
using TestSupport::LogCapture;

namespace {

// The reward is collected by default, so a test that opens a card with it does not set off the
// warning about a forced flag. Pass false as the last argument to get that warning.
PRewardCard Reward(PRewardCard::PType type, const std::string& kind, int value, int extra = 0, bool collected = true)
{
    PRewardCard reward;
    reward.set_type(type);
    reward.set_kind(kind);
    reward.set_value(value);
    reward.set_extravalue(extra);
    reward.set_iscollected(collected);
    return reward;
}

class BoosterTest : public TestSupport::ModelTest {};

} // namespace

TEST_F(BoosterTest, CountsOfFreeAndExtraOpenings)
{
    Booster booster(TestSupport::FixtureBoosterRecord("cb_basic", 5));
    EXPECT_EQ(booster.View(), "pack_gold");
    EXPECT_EQ(booster.Icon(), "pack_gold");
    EXPECT_EQ(booster.CardsCount(), 5);
    EXPECT_EQ(booster.MaxAdditionalCharges(), 2);
    EXPECT_FALSE(booster.IsFullAtStart());
    const PRewardCard gold = Reward(PRewardCard::Resource, "rs_gold", 10);
    // Each card is a different one, since a second opening of the same card is refused.
    for (int i = 0; i < 4; ++i) booster.Cards()[static_cast<std::size_t>(i)]->Open(&gold);
    EXPECT_EQ(booster.OpenedCardsCount(), 4);
    // Opening past the free allowance takes the count below zero; it is not clamped, so callers
    // must expect negative values.
    EXPECT_EQ(booster.OpenableCount(), -1);
    EXPECT_TRUE(booster.ProtoData().cards(0).rewardcard().iscollected()) << "opened through the booster's record";
    // The argument is a card ID and the result a zero-based position: ID 3 sits at index 2. An
    // unknown ID throws instead of returning a marker value.
    EXPECT_EQ(booster.GetCardIndex(3), 2);
    try {
        booster.GetCardIndex(9);
        FAIL();
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "Not found card with cardID:9");
    }
    EXPECT_TRUE(Booster(TestSupport::FixtureBoosterRecord("cb_chest", 3)).IsFullAtStart());
    try {
        Booster{TestSupport::FixtureBoosterRecord("cb_ghost", 1)};
        // FAIL() records the failure and returns from the test body rather than throwing, so the
        // broad handler below cannot mistake it for the expected exception.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Not found boosterInfo, kind='cb_ghost'");
    }
}

// A card accepts one reward. A repeated opening is logged as an error and ignored without
// throwing, so the value stays 10 and not 99, while a null reward does throw.
TEST_F(BoosterTest, OpeningKeepsTheFirstRewardAndMarksRewardsCollected)
{
    Booster booster(TestSupport::FixtureBoosterRecord("cb_basic", 2));
    const auto& card = booster.Cards()[0];
    EXPECT_EQ(card->Shirt(), "shirt_common");
    EXPECT_TRUE(card->IsClosed());
    LogCapture log;
    const PRewardCard first = Reward(PRewardCard::Resource, "rs_gold", 10, 0, false);
    card->Open(&first);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "force set flag for RewardCard="));
    EXPECT_TRUE(card->IsOpened());
    const PRewardCard second = Reward(PRewardCard::Resource, "rs_gold", 99);
    card->Open(&second);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "Fail Open BoosterCard, stop, because already opened, Kind:bc_common"));
    EXPECT_EQ(card->RewardCard()->value(), 10);
    EXPECT_THROW(booster.Cards()[1]->Open(nullptr), Game::ArgumentNullException);
    // The shirt is looked up on demand: a custom one written into the record after construction
    // replaces the default of the card's kind.
    booster.ProtoData().mutable_cards(1)->set_customshirt("shirt_gold");
    EXPECT_EQ(booster.Cards()[1]->Shirt(), "shirt_gold");
    EXPECT_NE(card->ToString().find("[BoosterCard: Id=1, Kind='bc_common', Count=1, IsOpened=True"), std::string::npos);
}

TEST_F(BoosterTest, RewardKindsCountsKeysAndViews)
{
    EXPECT_EQ(RewardCard(Reward(PRewardCard::Elixir, "", 5)).Kind(), "elixir");
    EXPECT_EQ(RewardCard(Reward(PRewardCard::Energy, "", 5)).Kind(), "energy");
    // For a pet slot the value field holds the slot ID and the extra value holds the number of
    // cards, so this reward is 7 cards for slot 2.
    const RewardCard slot(Reward(PRewardCard::PetSlot, "un_cat", 2, 7));
    EXPECT_EQ(slot.Count(), 7);
    EXPECT_EQ(slot.Key(), (RewardCard::RKey{PRewardCard::PetSlot, "un_cat", 2}));
    // Bottle rewards drop both kind and value from the key, so two elixir rewards of different
    // sizes share one key. Only then can their amounts be added up as a batch.
    EXPECT_EQ(RewardCard(Reward(PRewardCard::Elixir, "x", 5)).Key(),
              (RewardCard::RKey{PRewardCard::Elixir, std::nullopt, 0}));
    EXPECT_THROW(RewardCard(Reward(PRewardCard::Unset, "", 1)).Kind(), Game::ArgumentException);

    EXPECT_EQ(RewardCard(Reward(PRewardCard::Resource, "rs_gold", 1)).View().Icon, "sh_golds.shop.ui");
    EXPECT_EQ(RewardCard(Reward(PRewardCard::Resource, "rs_crystal", 1)).View().Color, (RewardCard::Tint{1, 0, 0, 1}));
    LogCapture log;
    // An unknown resource still gets a view: its kind stands in as the icon name, and an error is
    // logged.
    const auto odd = RewardCard(Reward(PRewardCard::Resource, "rs_odd", 1)).View();
    EXPECT_EQ(odd.Icon, "rs_odd");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "(resource kind:rs_odd)"));
    EXPECT_EQ(RewardCard(Reward(PRewardCard::OnyraCard, "oc_fire", 1)).View().Icon, "oc_fire.hero_skills.ui");
    EXPECT_EQ(RewardCard(Reward(PRewardCard::Elixir, "", 1)).View().Icon, "elixir_bottle.common.ui");
}

namespace {

class RewardEventsTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The numbers below depend on this user: oc_fire is owned with 2 cards, while oc_ice and
        // un_dog are not owned.
        PUser record = TestSupport::FixtureUserRecord();
        *record.add_pets() = TestSupport::FixturePetRecord("un_cat");
        *record.add_skills() = TestSupport::FixtureSkillRecord("oc_fire", 1, 2, 0);
        user = MakeUser(record);
        // LocalProtoEvents takes no user argument, so the one under test has to be the current
        // user.
        Game::UserHolder::ReplaceUser(user);
    }

    std::shared_ptr<Game::User> user;
};

} // namespace

TEST_F(RewardEventsTest, ResourceRewardsCarryTheRunningTotal)
{
    const RewardCard ten(Reward(PRewardCard::Resource, "rs_gold", 10));
    const RewardCard five(Reward(PRewardCard::Resource, "rs_gold", 5));
    // Events carry the new total, not the increase. The user owns 100 gold: the first gives 100 +
    // 0 + 10 = 110, the second 100 + 10 + 5 = 115. Passing 0 to the second would lose the first
    // reward's gold.
    const auto first = ten.LocalProtoEvents(0);
    const auto second = five.LocalProtoEvents(10);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].userresourcechangedprotoevent().resource().count(), 110);
    EXPECT_EQ(second[0].userresourcechangedprotoevent().resource().count(), 115);
    EXPECT_EQ(second[0].userresourcechangedprotoevent().resource().kind(), "rs_gold");
}

TEST_F(RewardEventsTest, SpecialCardRewardsAddTheCardOnceThenCountOnIt)
{
    // An owned card yields a single count event: 2 owned + 0 earlier + 3 new = 5.
    const auto owned = RewardCard(Reward(PRewardCard::OnyraCard, "oc_fire", 3)).LocalProtoEvents(0);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].userskillcardschangedprotoevent().cards(), 5);

    const auto added = RewardCard(Reward(PRewardCard::OnyraCard, "oc_ice", 3)).LocalProtoEvents(0);
    ASSERT_EQ(added.size(), 3u);
    const auto& card = added[0].userskilladdedprotoevent().skill();
    EXPECT_EQ(card.level(), 1);
    EXPECT_EQ(card.cards(), 3);
    EXPECT_EQ(card.energy().value(), 100) << "a full card";
    EXPECT_EQ(card.energy().valuemode(), PRegenerableValueMode_Regen);
    EXPECT_EQ(added[1].hudnotificationschangedprotoevent().buttontype(), PHUDButtonType_CardsCollection);
    EXPECT_EQ(added[2].hudnotificationschangedprotoevent().buttontype(), PHUDButtonType_BattleCards);

    // The second reward of the batch for the card the first one adds counts onto it rather than adding it
    // again (which the model would refuse, losing the cards).
    const auto again = RewardCard(Reward(PRewardCard::OnyraCard, "oc_ice", 2)).LocalProtoEvents(3);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].userskillcardschangedprotoevent().skillkind(), "oc_ice");
    EXPECT_EQ(again[0].userskillcardschangedprotoevent().cards(), 5);
}

TEST_F(RewardEventsTest, PetSlotRewardsMarkTheCollectionForALockedSlot)
{
    // Slot 2 is still locked and holds no cards, so the total is 0 + 1 earlier + 4 new = 5, and a
    // second event marks the collection button.
    const auto locked = RewardCard(Reward(PRewardCard::PetSlot, "un_cat", 2, 4)).LocalProtoEvents(1);
    ASSERT_EQ(locked.size(), 2u);
    EXPECT_EQ(locked[0].petslotcardschangedprotoevent().slotid(), 2);
    EXPECT_EQ(locked[0].petslotcardschangedprotoevent().cards(), 5);
    EXPECT_EQ(locked[1].hudnotificationschangedprotoevent().buttontype(), PHUDButtonType_CardsCollection);
    EXPECT_EQ(RewardCard(Reward(PRewardCard::PetSlot, "un_cat", 1, 4)).LocalProtoEvents(0).size(), 1u)
        << "slot 1 is open already";
    // Slot cards need an owned pet; without it the call throws and yields no events.
    EXPECT_THROW(RewardCard(Reward(PRewardCard::PetSlot, "un_dog", 1, 4)).LocalProtoEvents(0),
                 Game::KeyNotFoundException);
}

TEST_F(RewardEventsTest, BottleRewardsRecoverUnlessFull)
{
    // The bottle holds 50, so 50 + 5 + 20 = 75. It is still below full, and the event therefore
    // carries a time at which recovery ends.
    const auto partial = RewardCard(Reward(PRewardCard::Elixir, "", 20)).LocalProtoEvents(5);
    const auto& bottle = partial[0].bottlechangedprotoevent().bottle();
    EXPECT_EQ(bottle.type(), PBottleType_Elixir);
    EXPECT_EQ(bottle.currentvalue(), 75);
    EXPECT_EQ(bottle.recoveryendtime().value(), Now() + 600);
    // This reward fills the bottle to 100, and a full bottle must leave the recovery time unset.
    const auto full = RewardCard(Reward(PRewardCard::Energy, "", 80)).LocalProtoEvents(0);
    EXPECT_EQ(full[0].bottlechangedprotoevent().bottle().currentvalue(), 100);
    EXPECT_FALSE(full[0].bottlechangedprotoevent().bottle().has_recoveryendtime());
    EXPECT_THROW(RewardCard(Reward(PRewardCard::Unset, "", 1)).LocalProtoEvents(0), Game::ArgumentException);
}
