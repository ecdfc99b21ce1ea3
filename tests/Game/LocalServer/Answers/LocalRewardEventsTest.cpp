/*
 * Feeds reward strings to Local_CreateRewardProtoEvent and checks the events, the error log and
 * the running counts of the answer context. A resource kind with a count gives an event holding
 * the new total, an exact booster kind gives a booster event, and unknown text gives no event but
 * a logged error. Resource strings with a missing, unreadable or too large count throw instead.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/LocalServer/Answers/ProtoEntitiesExtensions.LocalRewards.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

// A reward string granted by the local server: a booster or a resource, as events of one answer.

namespace {

using Game::ProtoEntitiesExtensions::Local_CreateRewardProtoEvent;

class LocalRewardEventsTest : public TestSupport::LocalAnswerTest {
protected:
    // "case kind count" for each event.
    static std::vector<std::string> Texts(const std::vector<Game::PProtoEventArgs>& events)
    {
        std::vector<std::string> texts;
        for (const auto& item : events) {
            const PProtoEvent& event = item.PProtoEvent;
            if (event.has_userresourcechangedprotoevent()) {
                const auto& resource = event.userresourcechangedprotoevent().resource();
                texts.push_back("resource " + resource.kind() + " " + std::to_string(resource.count()));
            } else if (event.has_boosteraddedprotoevent()) {
                const auto& booster = event.boosteraddedprotoevent().booster();
                // The last word for a booster is the number of its source type, not a count.
                texts.push_back("booster " + booster.kind() + " " + std::to_string(booster.sourcetype()));
            } else {
                // Any other event shows only its case name, which makes an unexpected event
                // readable in the failed comparison.
                texts.push_back(Game::Protocol::CaseName(event, "Data"));
            }
        }
        return texts;
    }
};

} // namespace

TEST_F(LocalRewardEventsTest, AResourceOrABoosterIsOneEventAndAnythingElseIsLoggedAndGivesNone)
{
    struct Case {
        std::string reward;
        std::vector<std::string> texts;
        std::string error;
    };
    // The rows share one context, so their order matters: 100 + 50 = 150, then 150 + 20 = 170.
    // cb_none and wood both give nothing but fail differently: the first is looked up as a booster
    // kind and not found, the second is not recognised as a reward.
    for (const Case& c : {
             // The fixture's player holds 100 gold; each grant is counted on top of the answer's earlier ones.
             Case{"rs_gold 50", {"resource rs_gold 150"}, ""},
             Case{"rs_gold 20", {"resource rs_gold 170"}, ""},
             Case{"cb_basic", {"booster cb_basic " + std::to_string(PBoosterSourceType_Quest)}, ""},
             // The whole text is the kind: no count is split off a booster.
             Case{"cb_basic 2",
                  {},
                  "Fail Local_CreateRewardProtoEvent, because null boosterInfo, boosterKind='cb_basic 2'"},
             Case{"cb_none", {}, "Fail Local_CreateRewardProtoEvent, because null boosterInfo, boosterKind='cb_none'"},
             Case{"wood", {}, "Fail Local_CreateRewardProtoEvent, because unexpected rewardStr='wood'"},
         }) {
        SCOPED_TRACE(c.reward);
        // A new capture for each row keeps an error logged by one row from satisfying or spoiling
        // the check of the next.
        TestSupport::LogCapture log;
        EXPECT_EQ(Texts(Local_CreateRewardProtoEvent(*context, c.reward, PBoosterSourceType_Quest)), c.texts);
        if (c.error.empty()) {
            EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
        } else {
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error));
        }
    }
    // The two failed booster rows, "cb_basic 2" and "cb_none", leave no entry in this list.
    EXPECT_EQ(boosters, std::vector<std::string>{"cb_basic"}) << "made by the answer's booster maker, once";
    EXPECT_EQ(context->ResourceCount("rs_gold"), 170);
    EXPECT_EQ(user->GetResourceCount("rs_gold"), 100) << "the model changes only when the events are processed";
}

TEST_F(LocalRewardEventsTest, AResourceStringWithoutACountOrBeyondWhatAPlayerMayHoldFailsTheAnswer)
{
    EXPECT_THROW(Local_CreateRewardProtoEvent(*context, "rs_gold", PBoosterSourceType_Quest),
                 Game::IndexOutOfRangeException);
    EXPECT_THROW(Local_CreateRewardProtoEvent(*context, "rs_gold x", PBoosterSourceType_Quest), Game::FormatException);
    // The count itself is a valid 32-bit number; adding it to the 100 already held is what
    // overflows.
    EXPECT_THROW(Local_CreateRewardProtoEvent(*context, "rs_gold 2147483647", PBoosterSourceType_Quest),
                 Game::OverflowException);
    // None of the three failures has moved the running count.
    EXPECT_EQ(context->ResourceCount("rs_gold"), 100);
}
