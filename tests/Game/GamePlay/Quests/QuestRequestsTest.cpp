/*
 * Checks the messages that the quests controller sends to the server. The fixture replaces the
 * request sender with one that stores each message and answers at once with an empty response, so
 * a test starts a controller task and then reads the stored messages in sending order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/GameData/GameDictionary.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Protocol/MessageText.h"
#include "Game/Protocol/OneofCase.h"
#include "Game/Utils/Exceptions.h"
#include "QuestFixture.h"

namespace {

using namespace Game;
using ::testing::ElementsAre;
using TestSupport::QuestsTest;

// Adds a recording sender and a player without quests to the common quest fixture.
class QuestRequestsTest : public QuestsTest {
protected:
    void SetUp() override
    {
        // The controller comes from the base fixture, so the base is set up before the player and
        // the sender are put in place.
        QuestsTest::SetUp();
        HoldPlayer({});
        // The lambda writes through this, so the controller must not use it after the fixture is
        // gone. It also checks that no quest request is marked as background. It has no co_await,
        // so once started it runs to its end without suspending.
        quests->SetRequestSender([this](std::shared_ptr<IRequest> request) -> Engine::Task<PResponse> {
            EXPECT_FALSE(request->IsBackground());
            sent.push_back(request->ProtoRequest());
            co_return PResponse{};
        });
    }
    // The tests read sent right after this returns, so a request has to reach the sender before
    // Forget comes back.
    static void Run(Engine::Task<void> task) { task.Forget(); }

    std::vector<PRequest> sent;
};

TEST_F(QuestRequestsTest, EachRequestCarriesItsFields)
{
    Run(quests->TalkRequest("ch_jess"));
    Run(quests->TryStartQuests());
    Run(quests->FinishConversationRequest("dlg_file", "dlg_kind"));
    Run(quests->FinishCutsceneRequest("cs_gate"));
    Run(quests->FinishTutorialRequest(PTutorialKind_Arena));
    Run(quests->ChangeBarksRequest("ch_bob", {"hi", "bye"}));
    std::vector<std::string> cases;
    // The message type is taken from which member of the Data oneof is set, so the list below
    // checks both the types and their order.
    for (const PRequest& request : sent) cases.push_back(Protocol::CaseName(request, "Data"));
    EXPECT_THAT(cases,
                ElementsAre("TalkWithQuestGiverRequest", "LocalStartNewQuestsRequest", "FinishShowConversationRequest",
                            "FinishPlayCutsceneRequest", "FinishTutorialRequest", "ChangeBarksRequest"));
    // Stops the test before the indexing below could run past the end. sent[1] comes from
    // TryStartQuests, which is called without arguments, so its type is all that is compared.
    ASSERT_EQ(sent.size(), 6U);
    EXPECT_EQ(sent[0].talkwithquestgiverrequest().questgiverkind(), "ch_jess");
    EXPECT_EQ(sent[2].finishshowconversationrequest().conversationfile(), "dlg_file");
    EXPECT_EQ(sent[2].finishshowconversationrequest().conversationname(), "dlg_kind");
    EXPECT_EQ(sent[3].finishplaycutscenerequest().cutscenename(), "cs_gate");
    EXPECT_EQ(sent[4].finishtutorialrequest().tutorialkind(), PTutorialKind_Arena);
    EXPECT_THAT(sent[5].changebarksrequest().barks(), ElementsAre("hi", "bye"));
}

TEST_F(QuestRequestsTest, AGiverChangeLendsTheCurrentLookAndNeverWritesTheDesignData)
{
    // The giver as it stands now, with a rotation, a position and a hot position that should be
    // carried over to the new place.
    PQuestGiver current = Giver("ch_bob", "loc2", "loc2room1");
    current.set_rotationy(90.0f);
    current.mutable_position()->set_x(3);
    current.mutable_hotpos()->set_y(4);
    PGameDictionary data = designData;
    *data.mutable_questgivers(1) = current;
    InstallDesignData(data);

    const PQuestGiver& design =
        designData.quests(3).tasksqueue(1).subtasks(2).typesubtask().changequestgiver().newquestgiver();
    // The text form is kept as a snapshot, so a change to any printed field would show in the
    // comparison at the end.
    const std::string before = Protocol::ToString(design);
    Run(quests->ChangeQuestGiverRequest(design));
    ASSERT_EQ(sent.size(), 1U);
    const PQuestGiver& moved = sent[0].changequestgiverrequest().newquestgiver();
    // The place comes from the giver passed in, while the rotation 90, x 3 and y 4 come from the
    // installed current giver.
    EXPECT_EQ(moved.location(), "loc3");
    EXPECT_EQ(moved.roomkind(), "loc3room1");
    EXPECT_EQ(moved.prefabkind(), "pf_ch_bob");
    EXPECT_EQ(moved.rotationy(), 90.0f);
    EXPECT_EQ(moved.position().x(), 3);
    EXPECT_EQ(moved.hotpos().y(), 4);
    // The installed dictionary is checked because the request reads it: filling in the look must
    // happen on a copy, or the definition would change for later quests.
    const auto* held = GameDictionaryHolder::GameDictionary();
    EXPECT_EQ(Protocol::ToString(
                  held->QuestInfos().Get(3).tasksqueue(1).subtasks(2).typesubtask().changequestgiver().newquestgiver()),
              before);

    PQuestGiver stranger = Giver("ch_nobody", "loc9", "loc9room1");
    // The task is kept instead of being passed to Run, because the exception surfaces when its
    // result is asked for. The character has no entry among the quest givers, and the lookup fails
    // before the sender is reached.
    auto failed = quests->ChangeQuestGiverRequest(stranger);
    EXPECT_THROW(failed.GetResult(), KeyNotFoundException);
    EXPECT_EQ(sent.size(), 1U) << "nothing is sent";
}

} // namespace
