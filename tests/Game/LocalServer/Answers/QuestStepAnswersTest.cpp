/*
 * Sends quest and map step requests through HandleLocal with scripted quests, and checks both the
 * quest call a request makes and the events it answers. A step's own event comes first, then the
 * progress of all moved quests, then the closings; when no quest moves, only the step's own event
 * is left, if it has one. The patrol test depends on the player's record instead, where the room
 * and its supplies must be found.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/Net/Requests/Map/ApplySupplyPatrolRequest.h"
#include "Game/Net/Requests/Map/LoadLevelRequest.h"
#include "Game/Net/Requests/Map/SetCurrentRoomRequest.h"
#include "Game/Net/Requests/Quests/ChangeBarksRequest.h"
#include "Game/Net/Requests/Quests/ChangeQuestGiverRequest.h"
#include "Game/Net/Requests/Quests/FinishPlayCutsceneRequest.h"
#include "Game/Net/Requests/Quests/FinishShowConversationRequest.h"
#include "Game/Net/Requests/Quests/FinishTutorialRequest.h"
#include "Game/Net/Requests/Quests/LocalStartNewQuestsRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/LocalServer/Answers/Map/MapAnswers.h"
#include "Game/LocalServer/Answers/Quests/QuestAnswers.h"
#include "Game/LocalServer/LocalAnswers.h"

namespace {

using namespace Game;
using ::testing::ElementsAre;

using TestSupport::FixtureQuestRecord;

class QuestStepAnswersTest : public TestSupport::LocalAnswerTest {
protected:
    // The error check is not fatal, so the names are still returned and a failing case shows both
    // the error text and the differing events.
    std::vector<std::string> Names(IRequest& request)
    {
        const auto answer = HandleLocal(*context, request);
        EXPECT_FALSE(answer->PResponse().has_error()) << answer->PResponse().error().text();
        return CaseNames(answer->CreateProtoEvents(request));
    }
};

TEST_F(QuestStepAnswersTest, EveryStepAnswersAllProgressEventsThenTheClosingsAndEchoesItsOwnEventFirst)
{
    quests->Define("q_open");
    quests->Define("q_done");
    // Whatever the step, it moves q_done to closed and q_open along.
    quests->step = [](const std::string&) {
        // The closed quest is listed before the open one on purpose: if closings were written as
        // each quest is visited, CloseQuestProtoEvent would come between the two progress events
        // and the comparison would fail.
        return std::vector<PQuest>{FixtureQuestRecord("q_done", PQuestState_Closed),
                                   FixtureQuestRecord("q_open", PQuestState_Processed)};
    };
    const std::vector<std::string> progressThenClosing{"ProgressQuestProtoEvent", "ProgressQuestProtoEvent",
                                                       "CloseQuestProtoEvent"};
    // Puts a step's own events in front of the shared tail; an empty list stands for a step that
    // has no event of its own.
    const auto with = [&](std::vector<std::string> first) {
        first.insert(first.end(), progressThenClosing.begin(), progressThenClosing.end());
        return first;
    };
    PQuestGiver giver;
    giver.set_kind("g_smith");
    struct Case {
        // Shared ownership, because the list that initializes the vector is copied from, and a
        // unique pointer could not be.
        std::shared_ptr<IRequest> request;
        // The recorded call is the method name and its arguments joined by colons. Barks appear as
        // their number, 2 for "b1" and "b2", and the tutorial kind as its enum number.
        std::string call;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases{
        {std::make_shared<FinishShowConversationRequest>("d_file", "d_name"), "FinishConversation_Local:d_file:d_name",
         with({})},
        {std::make_shared<FinishPlayCutsceneRequest>("c_intro"), "FinishCutscene_Local:c_intro", with({})},
        {std::make_shared<FinishTutorialRequest>(PTutorialKind_Arena), "FinishTutorial_Local:4", with({})},
        {std::make_shared<ChangeBarksRequest>("g_smith", std::vector<std::string>{"b1", "b2"}),
         "ChangeBarks_Local:g_smith:2", with({"ChangeBarksProtoEvent"})},
        {std::make_shared<ChangeQuestGiverRequest>(giver), "ChangeQuestGiver_Local:g_smith",
         with({"ChangeQuestGiverProtoEvent"})},
        {std::make_shared<SetCurrentRoomRequest>("m_city", "r_gate"), "OnEnterRoom_Local:m_city:r_gate",
         with({"SetCurrentRoomProtoEvent"})},
    };
    for (const Case& c : cases) {
        // The log grows with every request, so it is emptied first; the check below then also
        // proves that the step made exactly one call.
        quests->calls.clear();
        const auto names = Names(*c.request);
        EXPECT_EQ(names, c.events) << c.call;
        EXPECT_THAT(quests->calls, ElementsAre(c.call));
    }
}

TEST_F(QuestStepAnswersTest, StepsNoQuestWaitsForAnswerOnlyTheirOwnEvents)
{
    // No step script is set in this test, so no quest reacts to the requests.
    FinishPlayCutsceneRequest cutscene("c_nothing");
    const auto answer = HandleLocal(*context, cutscene);
    EXPECT_FALSE(answer->PResponse().has_error());
    EXPECT_EQ(answer->PResponse().protoevents_size(), 0) << "no quest waits for it: no events at all";

    ChangeBarksRequest barks("g_smith", {"b1"});
    EXPECT_THAT(Names(barks), ElementsAre("ChangeBarksProtoEvent"));
    SetCurrentRoomRequest room("m_city", "r_gate");
    const auto roomAnswer = HandleLocal(*context, room);
    ASSERT_EQ(roomAnswer->PResponse().protoevents_size(), 1);
    const auto& set = roomAnswer->PResponse().protoevents(0).setcurrentroomprotoevent();
    EXPECT_EQ(set.currentmap(), "m_city");
    EXPECT_EQ(set.cuurentroom(), "r_gate");

    LoadLevelRequest level("m_dungeon", PLevelType_Dungeon);
    // The request derives this flag from the level type it was given.
    EXPECT_TRUE(level.ProtoData().isdungeon());
    EXPECT_THAT(Names(level), ElementsAre("EmptyProtoEvent"));

    quests->startEvents = [](int) { return std::vector<PProtoEventArgs>{}; };
    LocalStartNewQuestsRequest start;
    // The names are not needed; the call still checks that the answer has no error.
    Names(start);
    // Contains rather than an exact list, because the log still holds the calls of the earlier
    // requests in this test.
    EXPECT_THAT(quests->calls, ::testing::Contains("GetStartQuestsEvents:1"));
}

TEST_F(QuestStepAnswersTest, APatrolSupplyIsTakenFromTheRoomThatOffersIt)
{
    PUser record = TestSupport::FixtureUserRecord();
    // The room is filled before the record is moved into the player. Elixir comes first and energy
    // second, so a lookup that took the first supply instead of matching the kind would be
    // noticed.
    auto* room = record.mutable_currentpatrol()->add_rooms();
    room->set_kind("p_supply");
    room->add_supply()->set_kind(PPatrolSupplyKind_Elixir);
    room->mutable_supply(0)->set_value(30);
    room->add_supply()->set_kind(PPatrolSupplyKind_Energy);
    room->mutable_supply(1)->set_value(20);
    InstallPlayer(std::move(record));

    ApplySupplyPatrolRequest energy("p_supply", PPatrolSupplyKind_Energy, {}, {});
    const auto answer = HandleLocal(*context, energy);
    ASSERT_EQ(answer->PResponse().protoevents_size(), 1);
    const auto& supply = answer->PResponse().protoevents(0).applysupplypatrolprotoevent().patrolsupply();
    EXPECT_EQ(supply.kind(), PPatrolSupplyKind_Energy);
    // The answer describes the supply after it was taken: the offered 20 is now 0 and it is marked
    // as applied.
    EXPECT_EQ(supply.value(), 0);
    EXPECT_TRUE(supply.isapply());

    // What the patrol does not offer is refused by name.
    ApplySupplyPatrolRequest otherRoom("p_other", PPatrolSupplyKind_Energy, {}, {});
    EXPECT_EQ(HandleLocal(*context, otherRoom)->PResponse().error().text(),
              "no patrol room 'p_other' in the current patrol");
    // The old pointer referred to the record that was moved from, so room is fetched again from
    // the installed player.
    room = user->ProtoData().mutable_currentpatrol()->mutable_rooms(0);
    // Removes the energy supply, which was added last. The elixir stays, so the refusal below is
    // about the missing kind and not about an empty room.
    room->mutable_supply()->RemoveLast();
    ApplySupplyPatrolRequest gone("p_supply", PPatrolSupplyKind_Energy, {}, {});
    EXPECT_EQ(HandleLocal(*context, gone)->PResponse().error().text(),
              "patrol room 'p_supply' offers no supply Energy");
}

} // namespace
