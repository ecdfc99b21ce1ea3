/*
 * Verifies that setting a resource to an absolute total changes the user's stock, and that the
 * matching events and observables follow. The fixture writes each change down as text, kind then
 * new then previous amount, beside the values heard on the coin observable. The starting user
 * holds 100 rs_gold and 5 rs_crystal, which the boundary checks rely on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Model/Booster/Booster.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

namespace {

class UserResourcesTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        user = MakeUser();
        subscription = user->Events().SubscribeResourceChanged(
            [this](const Game::UserEvents&, const Game::ResourceChangedEventArgs& e) {
                changes.push_back(e.Kind + " " + std::to_string(e.NewAmount) + " " + std::to_string(e.PrevAmount));
            });
        coins = user->CoinsRP().Subscribe([this](const int& v) { coinValues.push_back(v); });
        // Drops whatever arrived while subscribing, so the list holds only what a test itself
        // causes.
        coinValues.clear();
    }

    // The count is the new total and not a difference.
    void Replace(const std::string& kind, int count)
    {
        PResource resource;
        resource.set_kind(kind);
        resource.set_count(count);
        user->ReplaceResource(&resource);
    }

    std::shared_ptr<Game::User> user;
    std::vector<std::string> changes;
    std::vector<int> coinValues;
    Engine::Subscription subscription;
    Engine::Subscription coins;
};

} // namespace

// From 100 the steps are a spend of 80, a difference of 0 and an addition of 55; the event reports
// the totals after and before.
TEST_F(UserResourcesTest, AnAbsoluteAmountBecomesOneAdditionOrSpend)
{
    Replace("rs_gold", 20);
    EXPECT_EQ(changes, std::vector<std::string>{"rs_gold 20 100"});
    EXPECT_EQ(coinValues, std::vector<int>{20});
    Replace("rs_gold", 20);
    EXPECT_EQ(changes.back(), "rs_gold 20 20") << "an equal amount still raises the change";
    EXPECT_EQ(coinValues, std::vector<int>{20}) << "and announces nothing";
    Replace("rs_gold", 75);
    EXPECT_EQ(changes.back(), "rs_gold 75 20");
    EXPECT_EQ(user->GetResourceCount("rs_gold"), 75);
}

TEST_F(UserResourcesTest, AKindAtZeroGetsAnEntryAndOtherKindsHaveNoObservable)
{
    Replace("rs_booster_charge", 0);
    EXPECT_EQ(changes.back(), "rs_booster_charge 0 0");
    // Two kinds were there before; a total of 0 still appends a third entry at index 2.
    ASSERT_EQ(user->Resources().size(), 3);
    EXPECT_EQ(user->Resources().Get(2).kind(), "rs_booster_charge");
    Replace("rs_booster_charge", 7);
    EXPECT_EQ(user->BoosterChargesRP().Value(), 7);
    Replace("rs_heal", 3);
    EXPECT_EQ(changes.back(), "rs_heal 3 0");
    Replace("rs_pet_fragment", 2);
    EXPECT_EQ(user->PetFragmentRP().Value(), 2);
    Replace("rs_crystal", 9);
    EXPECT_EQ(user->CrystalsRP().Value(), 9);
}

// An unfamiliar kind still counts and raises its event, but must not touch the coin observable.
TEST_F(UserResourcesTest, AKindThatNamesNoTypeIsCountedWithoutHalfMadeChanges)
{
    TestSupport::LogCapture log;
    Replace("rs_unheard_of", 4);
    EXPECT_EQ(user->GetResourceCount("rs_unheard_of"), 4);
    EXPECT_EQ(changes.back(), "rs_unheard_of 4 0");
    EXPECT_TRUE(coinValues.empty());
}

TEST_F(UserResourcesTest, BadArgumentsChangeNothing)
{
    PResource negative;
    negative.set_kind("rs_gold");
    negative.set_count(-1);
    try {
        user->ReplaceResource(&negative);
        FAIL();
    } catch (const Game::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid amount:-1");
    }
    EXPECT_THROW(user->ReplaceResource(nullptr), Game::ArgumentNullException);
    // The kind is left unset and the count is valid, so it is the empty kind that gets rejected.
    PResource empty;
    empty.set_count(1);
    EXPECT_THROW(user->ReplaceResource(&empty), Game::ArgumentException);
    // Checked after all three refusals: each has to fail before the stock or the events are
    // touched.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(user->GetResourceCount("rs_gold"), 100);
}

TEST_F(UserResourcesTest, ChecksOfOwnedResources)
{
    // A kind without an entry counts as 0, so asking for 0 of it succeeds.
    EXPECT_TRUE(user->HasResource("rs_never", 0));
    EXPECT_FALSE(user->HasResource("rs_never", 1));
    EXPECT_TRUE(user->HasResource("rs_gold", 100));
    EXPECT_FALSE(user->HasResource("rs_gold", 101));
    EXPECT_THROW(user->HasResource("", 1), Game::ArgumentException);
    EXPECT_THROW(user->GetResourceCount(""), Game::ArgumentException);
    std::vector<PResource> both(2);
    both[0].set_kind("rs_gold");
    both[0].set_count(50);
    both[1].set_kind("rs_crystal");
    both[1].set_count(6);
    EXPECT_FALSE(user->HasResources(&both));
    both[1].set_count(5);
    EXPECT_TRUE(user->HasResources(&both));
    // An empty price is covered, whereas a null list is an error.
    const std::vector<PResource> none;
    EXPECT_TRUE(user->HasResources(&none));
    EXPECT_THROW(user->HasResources(nullptr), Game::ArgumentNullException);
    // The cast selects the overload that takes a record pointer.
    EXPECT_THROW(user->HasResource(static_cast<const PResource*>(nullptr)), Game::ArgumentNullException);
}

TEST_F(UserResourcesTest, AdditionalChargesAreClampedToTheBooster)
{
    Game::Booster booster(TestSupport::FixtureBoosterRecord("cb_basic", 5)); // 2 cards beyond the free ones
    EXPECT_EQ(user->CalcAdditionalChargesCount(booster), 0);
    Replace("rs_booster_charge", 7);
    EXPECT_EQ(user->BoosterChargesAmount(), 7);
    // Seven charges are held but only 2 cards can use one, so the smaller number is returned.
    EXPECT_EQ(user->CalcAdditionalChargesCount(booster), 2);
    EXPECT_EQ(user->BoosterChargesPrice().kind(), "rs_booster_charge");
}
