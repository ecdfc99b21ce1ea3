/*
 * Checks the local answers to a bottle recovery request and to the login. The fixture installs a
 * fresh player for each test, and OnlyBottle unpacks the single bottle event that a recovery
 * answer must hold. The answers describe the change without applying it to the player, so several
 * requests in one test start from the same bottles.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Initialization/AuthorizeRequest.h"
#include "Game/Net/Requests/Regeneration/TryRecoveryBottleRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/LocalServer/Answers/Regeneration/RegenerationAnswers.h"
#include "Game/LocalServer/LocalAnswers.h"

namespace {

using namespace Game;

class BottleRefillAnswerTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        user = MakeUser();
        UserHolder::ReplaceUser(user);
    }

    static PBottle OnlyBottle(const LocalResponse& answer)
    {
        // These are EXPECT checks because the fatal ASSERT macros of gtest can only be used in a
        // function that returns void.
        EXPECT_FALSE(answer.PResponse().has_error());
        EXPECT_EQ(answer.PResponse().protoevents_size(), 1);
        return answer.PResponse().protoevents(0).bottlechangedprotoevent().bottle();
    }

    std::shared_ptr<User> user;
};

TEST_F(BottleRefillAnswerTest, AForcedRefillFillsToTheCapacityOfTheLevelThatApplies)
{
    // Elixir 50 of 200 at level 1 (300 at level 2); energy 20 of 100.
    TryRecoveryBottleRequest forced(PBottleType_Elixir, true);
    const PBottle full = OnlyBottle(*HandleLocal(forced));
    EXPECT_EQ(full.currentvalue(), 200);
    // A full bottle has nothing left to recover, so it carries no end time.
    EXPECT_FALSE(full.has_recoveryendtime());

    // The local data names level 2, and its capacity of 150 is used in place of the 100 of the
    // player's own level.
    TryRecoveryBottleRequest atLevel2(PBottleType_EnergyCrystal, true, TryRecoveryBottleRequest::LocalData(2));
    EXPECT_EQ(OnlyBottle(*HandleLocal(atLevel2)).currentvalue(), 150);

    // Not forced and no recovery running: the bottle stays, and a recovery of the full cooldown starts.
    TryRecoveryBottleRequest early(PBottleType_Elixir, false);
    const PBottle unchanged = OnlyBottle(*HandleLocal(early));
    // Still 50, although the first request was answered with a full bottle.
    EXPECT_EQ(unchanged.currentvalue(), 50);
    ASSERT_TRUE(unchanged.has_recoveryendtime());
    // The comparison leaves almost no tolerance, so Now() has to give the same time here as it did
    // while the request was handled.
    EXPECT_DOUBLE_EQ(unchanged.recoveryendtime().value(), Now() + 600);
}

TEST_F(BottleRefillAnswerTest, InnerAnswersContinueFromTheBottleTheOuterAnswerLeft)
{
    LocalAnswerContext context(*user);
    PBottle overfull;
    overfull.set_type(PBottleType_Elixir);
    overfull.set_currentvalue(250);
    // The context now holds 250 while the player still has 50, so the value in the answer tells
    // which of the two was read.
    context.SetBottle(overfull);
    TryRecoveryBottleRequest forced(PBottleType_Elixir, true);
    const auto answer = HandleLocal(context, forced);
    // The capacity is 200, so a refill that simply set the bottle to its capacity would take 50
    // away.
    EXPECT_EQ(OnlyBottle(*answer).currentvalue(), 250) << "a bottle above its capacity keeps its value";
    EXPECT_EQ(user->ElixirBottle().CurrentValue(), 50) << "the model is not touched";
}

TEST_F(BottleRefillAnswerTest, TheLocalLoginIsAFixedTextAndTheDeviceId)
{
    AuthorizeRequest request("device-7", 3, std::nullopt, PMarket{});
    const auto answer = HandleLocal(request);
    ASSERT_EQ(answer->PResponse().protoevents_size(), 1);
    const auto& authorized = answer->PResponse().protoevents(0).initializationauthorizedprotoevent();
    // Of the constructor's arguments, only the device id appears in the session id.
    EXPECT_EQ(authorized.sid(), std::string(AuthorizeRequest::LocalSidPrefix) + "device-7");
    EXPECT_FALSE(authorized.isdebugdevice());
}

} // namespace
