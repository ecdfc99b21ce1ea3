/*
 * Checks the running totals that LocalAnswerContext keeps while one answer is built. A total
 * starts from the player's model, and each further change continues from the last total while the
 * model itself keeps its old value. The tests also cover the changes that are refused, and the
 * context built without a user, which takes its player from UserHolder.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Model/Support/ModelFixture.h"

namespace {

using Game::LocalAnswerContext;

class LocalAnswerContextTest : public TestSupport::ModelTest {};

TEST_F(LocalAnswerContextTest, BuildersContinueFromWhatEarlierBuildersOfTheAnswerSet)
{
    // The fixture player gets un_cat so that one pet is known to the model, while un_dog stays
    // unknown until it is noted below.
    PUser record = TestSupport::FixtureUserRecord();
    *record.add_pets() = TestSupport::FixturePetRecord("un_cat");
    const auto user = MakeUser(record);
    LocalAnswerContext context(*user);

    // Two gains of one answer: the second starts from the first's total, not from the model's 30.
    EXPECT_EQ(context.AddExp(50), 80);
    EXPECT_EQ(context.AddExp(50), 130);
    EXPECT_EQ(user->Exp(), 30);

    // The model holds 100 gold: 100 + 25 = 125, then 125 - 100 = 25. ResourceGranted is the net
    // change against the model, 25 - 100 = -75, not the sum of the gains.
    EXPECT_EQ(context.AddResource("rs_gold", 25), 125);
    EXPECT_EQ(context.AddResource("rs_gold", -100), 25);
    EXPECT_EQ(context.ResourceCount("rs_gold"), 25);
    EXPECT_EQ(context.ResourceGranted("rs_gold"), -75);
    // The comparison includes the exact count: 25 held is enough for 25 but not for 26.
    EXPECT_TRUE(context.HasResource("rs_gold", 25));
    EXPECT_FALSE(context.HasResource("rs_gold", 26));
    // A kind this answer has not touched still reads the model's count.
    EXPECT_EQ(context.ResourceCount("rs_crystal"), 5);

    // A card the player lacks starts at 0 and counts as held once the answer adds it.
    EXPECT_FALSE(context.HasSkill("oc_fire"));
    EXPECT_EQ(context.AddSkillCards("oc_fire", 3), 3);
    EXPECT_TRUE(context.HasSkill("oc_fire"));
    EXPECT_EQ(context.AddSkillCards("oc_fire", 2), 5);

    const int slotCards = user->GetPet("un_cat")->GetSlot(1)->Cards();
    EXPECT_EQ(context.AddPetSlotCards("un_cat", 1, 4), slotCards + 4);
    EXPECT_EQ(context.AddPetSlotCards("un_cat", 1, 1), slotCards + 5);
    // Must come before NotePetAdded: a pet that neither the model nor the answer knows has no
    // slots to count. Once noted, its slots start from the cards in the noted record.
    EXPECT_THROW(context.PetSlotCards("un_dog", 1), Game::KeyNotFoundException);
    const PPet dog = TestSupport::FixturePetRecord("un_dog");
    ASSERT_GT(dog.slots_size(), 0);
    const int dogSlot = dog.slots(0).slotid().value();
    context.NotePetAdded(dog);
    EXPECT_TRUE(context.HasPet("un_dog"));
    EXPECT_EQ(context.AddPetSlotCards("un_dog", dogSlot, 2), dog.slots(0).cards() + 2);

    EXPECT_EQ(context.BottleValue(PBottleType_Elixir), 50);
    PBottle bottle;
    bottle.set_type(PBottleType_Elixir);
    bottle.set_currentvalue(70);
    bottle.mutable_recoveryendtime()->set_value(1600);
    context.SetBottle(bottle);
    EXPECT_EQ(context.BottleValue(PBottleType_Elixir), 70);
    EXPECT_EQ(context.BottleRecoveryEndTime(PBottleType_Elixir), 1600.0);
    // Setting one bottle leaves the other type at the model's value.
    EXPECT_EQ(context.BottleValue(PBottleType_EnergyCrystal), 20);
    EXPECT_THROW(context.BottleValue(PBottleType_Unset), Game::ArgumentException);

    EXPECT_FALSE(context.HasPatrol());
    context.NotePatrolStarted();
    EXPECT_TRUE(context.HasPatrol());
}

TEST_F(LocalAnswerContextTest, CountsOutside32BitsNegativeCountsAndUnknownKindsFail)
{
    const auto user = MakeUser();
    LocalAnswerContext context(*user);
    // 100 + 2147483647 no longer fits a signed 32-bit count.
    EXPECT_THROW(context.AddResource("rs_gold", std::numeric_limits<std::int32_t>::max()), Game::OverflowException);
    EXPECT_EQ(context.ResourceCount("rs_gold"), 100) << "a refused change leaves the running count";
    // 100 - 101 would leave -1, and a held count may not go below zero.
    EXPECT_THROW(context.AddResource("rs_gold", -101), Game::OverflowException);
    EXPECT_THROW(context.AddResource("rs_nothing", 1), Game::ArgumentException);
    EXPECT_THROW(context.AddResource("", 1), Game::ArgumentException);
    // The sum with the model's 30 still fits 64 bits, so it is the narrower count range that
    // refuses it.
    EXPECT_THROW(context.AddExp(std::numeric_limits<std::int64_t>::max() / 2), Game::OverflowException);
    EXPECT_THROW(context.AddSkillCards("oc_fire", -1), Game::OverflowException);
    // CheckedCount tests only the 32-bit range, so -5 passes; 1 << 31 is 2147483648, one past the
    // largest value.
    EXPECT_EQ(LocalAnswerContext::CheckedCount(-5, "x"), -5);
    EXPECT_THROW(LocalAnswerContext::CheckedCount(std::int64_t{1} << 31, "x"), Game::OverflowException);
}

TEST_F(LocalAnswerContextTest, TheDefaultContextTakesTheCurrentPlayerAndWorksWithoutOneUntilItIsRead)
{
    {
        // Runs before ReplaceUser. Building a context without a player succeeds, and only reading
        // the player through User() throws.
        LocalAnswerContext context;
        EXPECT_FALSE(context.HasUser());
        EXPECT_THROW(context.User(), Game::InvalidOperationException);
    }
    Game::UserHolder::ReplaceUser(MakeUser());
    LocalAnswerContext context;
    ASSERT_TRUE(context.HasUser());
    EXPECT_EQ(context.Exp(), 30);
    EXPECT_EQ(context.Level(), 1);
}

} // namespace
