/*
 * Tests the quest look-ups, state changes and events of a quests controller against a small
 * fixture dictionary. A test makes a player current with HoldPlayer, passing quest records and
 * sometimes closed kinds, and then reads the result through the shared quests object. The
 * controller joins two sources, the player's records and the dictionary's definitions, so several
 * tests swap one source and look up again to see that no stale table answers. Other tests work on
 * a local record that no player holds. Failures are checked by exception type, and often by
 * message.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Runtime/Runtime.h"
#include "Game/Global/GameConfig.h"
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Utils/Exceptions.h"
#include "QuestFixture.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace {

using namespace Game;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TestSupport::QuestsTest;

// The fixture dictionary has no q_unknown, so that record is dropped while the others keep their
// order. A quest still waiting at its giver stays in the full table but does not count as active,
// hence two kinds in one list and one in the other.
TEST_F(QuestsTest, TheUserTableKeepsTheModelsOrderAndOnlyKindsWithADefinition)
{
    HoldPlayer({Record("q_rooms"), Record("q_unknown"), Record("q_talk", PQuestState_NeedGoToQuestGiver)});
    EXPECT_THAT(Kinds(quests->AllUserQuests()), ElementsAre("q_rooms", "q_talk"));
    EXPECT_THAT(Kinds(quests->ActiveQuests()), ElementsAre("q_rooms"));
    EXPECT_FALSE(quests->GetQuest("q_unknown"));
    EXPECT_FALSE(quests->IsActiveQuest("q_talk"));
}

TEST_F(QuestsTest, TheTablesFollowTheCurrentPlayerAndTheHeldDictionary)
{
    HoldPlayer({Record("q_rooms")});
    EXPECT_THAT(Kinds(quests->AllUserQuests()), ElementsAre("q_rooms"));

    // The init answer replaces the player.
    const auto next = HoldPlayer({Record("q_fake")});
    EXPECT_THAT(Kinds(quests->AllUserQuests()), ElementsAre("q_fake"));
    // The model is refilled, or written directly (as the admin finish does).
    next->SetQuests({Record("q_items"), Record("q_talk")});
    EXPECT_THAT(Kinds(quests->AllUserQuests()), ElementsAre("q_items", "q_talk"));
    // A freshly made record is enough to remove the held one, so the match does not depend on
    // object identity.
    next->RemoveQuest(Record("q_items"));
    EXPECT_THAT(Kinds(quests->AllUserQuests()), ElementsAre("q_talk"));

    // A new dictionary without q_talk.
    PGameDictionary data = designData;
    // This relies on the fixture's order: q_talk must be definition 0. The player still holds its
    // q_talk record afterwards, but without a definition the record drops out, which leaves the
    // user table empty.
    data.mutable_quests()->DeleteSubrange(0, 1);
    InstallDesignData(data);
    EXPECT_EQ(quests->GetQuestInfo("q_talk"), nullptr);
    EXPECT_TRUE(quests->AllUserQuests().empty());
}

// The table of definitions is built on a look-up, not when the data is installed, so the exception
// comes out of GetQuestInfo. Asking for q_talk, which is not the repeated kind, shows that one bad
// entry fails the whole table.
TEST_F(QuestsTest, ARepeatedKindFailsTheBuildAndLeavesNothingHalfBuilt)
{
    // This first look-up gives the controller a good table, so the failures below also prove that
    // it is not served after new data is installed.
    ASSERT_NE(quests->GetQuestInfo("q_rooms"), nullptr);
    // Definition 1 is q_rooms, as the expected message shows. Appending a copy of it makes two
    // entries with one key.
    PGameDictionary repeated = designData;
    *repeated.add_quests() = repeated.quests(1);
    // A separate copy is taken before the install, so the sound data can be put back whatever the
    // install does to designData.
    const PGameDictionary good = designData;
    InstallDesignData(repeated);
    try {
        quests->GetQuestInfo("q_talk");
        ADD_FAILURE() << "a repeated kind must fail";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: q_rooms");
    }
    // Every look-up keeps failing until the data is sound, and none sees a part of the broken table.
    EXPECT_THROW(quests->GetQuestInfo("q_fake"), ArgumentException);
    InstallDesignData(good);
    EXPECT_NE(quests->GetQuestInfo("q_fake"), nullptr);
}

// Giver records come from two sources, and the player's own record replaces the dictionary's for
// the same kind. They are merged into a table that is kept, so ch_bob reads loc2, still loc2 after
// SetQuestGiver, and loc3 once CancelAllGivers has dropped the table.
TEST_F(QuestsTest, AGiversOwnRecordWinsOverTheDictionarysUntilTheTableIsDropped)
{
    const auto user = HoldPlayer({});
    EXPECT_EQ(quests->GetGiver("ch_bob")->location(), "loc2");
    EXPECT_FALSE(quests->GetGiver(""));
    EXPECT_FALSE(quests->GetGiver("ch_nobody"));

    user->SetQuestGiver(Giver("ch_bob", "loc3", "loc3room1"));
    EXPECT_EQ(quests->GetGiver("ch_bob")->location(), "loc2") << "the table is kept until it is dropped";
    quests->CancelAllGivers();
    EXPECT_EQ(quests->GetGiver("ch_bob")->location(), "loc3");
    EXPECT_EQ(quests->QuestGivers().at("ch_jess").roomkind(), "loc1room1");

    // A new player brings its own givers.
    HoldPlayer({});
    // No CancelAllGivers is needed here: a change of player is enough to make the table be built
    // again, and loc3 is gone with the old player.
    EXPECT_EQ(quests->GetGiver("ch_bob")->location(), "loc2");
}

// The current task is the first unfinished one, or the last when all are finished.
// CheckFinishQuest writes the new state into the record it is given: a finished q_talk goes to
// ReturnToQuestGiver, because someone must accept it, while a finished q_rooms closes at once.
TEST_F(QuestsTest, CurrentTaskAndTheEndOfAQuestWithAndWithoutAFinisher)
{
    PQuest talk = Record("q_talk");
    EXPECT_EQ(quests->CurrentTaskIndex(talk), 0);
    // The numbers are task, subtask and count. One talk finishes task 0, so the index moves from 0
    // to 1, but task 1 is still open and the state must stay Processed.
    SetCount(talk, 0, 0, 1);
    EXPECT_EQ(quests->CurrentTaskIndex(talk), 1);
    quests->CheckFinishQuest(talk);
    EXPECT_EQ(talk.state(), PQuestState_Processed);
    // Three kills finish the second and last task. The index stays at 1 and does not run past the
    // end to 2.
    SetCount(talk, 1, 0, 3);
    EXPECT_EQ(quests->CurrentTaskIndex(talk), 1) << "all finished: the last task";
    quests->CheckFinishQuest(talk);
    EXPECT_EQ(talk.state(), PQuestState_ReturnToQuestGiver);

    PQuest rooms = Record("q_rooms");
    // The reference matters: a plain auto would copy the map, and the flags would be set on the
    // copy and not on the record. Rooms 1 and 2 belong to subtask 0 and room 3 to subtask 1, and
    // the quest ends once both subtasks are complete.
    auto& flags = *rooms.mutable_tasksprogress(0)
                       ->mutable_subtasksprogess(0)
                       ->mutable_progress()
                       ->mutable_boolmap()
                       ->mutable_boolmap();
    flags["loc1room1"] = true;
    flags["loc1room2"] = true;
    (*rooms.mutable_tasksprogress(0)
          ->mutable_subtasksprogess(1)
          ->mutable_progress()
          ->mutable_boolmap()
          ->mutable_boolmap())["loc1room3"] = true;
    quests->CheckFinishQuest(rooms);
    EXPECT_EQ(rooms.state(), PQuestState_Closed);
}

// A task index is checked against the player's record and against the definition, and the two
// failures have different messages. That tells a bad argument from a record that no longer fits
// the dictionary.
TEST_F(QuestsTest, EveryIndexOutsideTheRecordOrTheDefinitionIsTheIndexError)
{
    PQuest quest = Record("q_talk");
    const std::string record = "for quest= ";
    try {
        // The record of q_talk has two tasks, so 2 is the first index past its end. The record is
        // checked first, hence "quest task" and not "questinfo task" in the message.
        quests->TaskIsFinished(quest, 2);
        ADD_FAILURE();
    } catch (const IndexOutOfRangeException& error) {
        EXPECT_THAT(error.what(), HasSubstr("Not found quest task  by index=2 for quest= "));
        EXPECT_THAT(error.what(), HasSubstr("; qinfo = "));
    }
    EXPECT_THROW(quests->TaskIsFinished(quest, -1), IndexOutOfRangeException);

    // A record with more tasks, or more entries, than its definition.
    PQuest longer = quest;
    // With a third task in the record index 2 passes the first check, so the error must now come
    // from the definition, which still has two.
    longer.add_tasksprogress();
    try {
        quests->TaskIsFinished(longer, 2);
        ADD_FAILURE();
    } catch (const IndexOutOfRangeException& error) {
        EXPECT_THAT(error.what(), HasSubstr("Not found questinfo task by index=2 for quest= "));
    }
    PQuest wider = quest;
    // Here the task exists on both sides, but it has one subtask entry more than its definition.
    // Finding the current task walks these entries and must fail instead of skipping the surplus
    // one.
    wider.mutable_tasksprogress(0)->add_subtasksprogess();
    EXPECT_THROW(quests->CurrentTaskIndex(wider), IndexOutOfRangeException);

    // Without task progress the current task is -1, and its end cannot be told.
    PQuest empty = quest;
    empty.clear_tasksprogress();
    EXPECT_THROW(quests->CheckFinishQuest(empty), IndexOutOfRangeException);
    // A record without definition names its kind.
    EXPECT_THROW(quests->CurrentTaskIndex(TestSupport::FixtureQuestRecord("q_none", PQuestState_Processed)),
                 KeyNotFoundException);
}

// Each look-up depends on the state of the held record: a quest in NeedGoToQuestGiver is found
// through its giver, and one in ReturnToQuestGiver through its finisher. The three records are in
// different states so that a look-up which ignored the state would return the wrong kind.
TEST_F(QuestsTest, LookUpsOfClosedFakeAndGiversQuests)
{
    PQuest closing = Record("q_rooms", PQuestState_Closed);
    HoldPlayer(
        {closing, Record("q_talk", PQuestState_NeedGoToQuestGiver), Record("q_fake", PQuestState_ReturnToQuestGiver)},
        {"q_old"});
    // Between the progress event and the close event the record is held closed.
    EXPECT_TRUE(quests->QuestIsClosed("q_rooms"));
    // No record of q_old is held. It counts as closed through the list of closed kinds, the second
    // argument of HoldPlayer.
    EXPECT_TRUE(quests->QuestIsClosed("q_old"));
    EXPECT_FALSE(quests->QuestIsClosed("q_talk"));
    EXPECT_TRUE(quests->IsFakeQuest(Record("q_fake")));
    EXPECT_FALSE(quests->IsFakeQuest(Record("q_talk")));
    EXPECT_TRUE(quests->HasCompleteQuest());

    EXPECT_EQ(quests->GetQuestsForQuestGiver("ch_jess")->kind(), "q_talk");
    EXPECT_FALSE(quests->GetQuestsForQuestGiver("ch_bob")) << "q_fake waits for its finisher";
    EXPECT_EQ(quests->GetQuestsForQuestFinisher("ch_bob")->kind(), "q_fake");
    // Offered whatever the player holds.
    EXPECT_EQ(quests->GetNotStartedQuestForQuestGiver("ch_bob")->kind(), "q_items");
    EXPECT_EQ(quests->GetNotStartedQuestForQuestGiver("ch_nobody"), nullptr);
}

// A talk is reported for a character only while the quest is active, its current task asks for
// that talk, and the talk has not been counted. The test breaks the first and the last condition
// in turn, and also asks for a character that the task does not name.
TEST_F(QuestsTest, ATalkIsNeededOnlyInTheCurrentTaskOfAnActiveQuestUntilItCounts)
{
    PQuest talk = Record("q_talk");
    const auto user = HoldPlayer({Record("q_talk", PQuestState_NeedGoToQuestGiver)});
    EXPECT_FALSE(quests->GetGuestWithNeedTalk("ch_bob")) << "not taken yet";
    user->SetQuests({talk});
    EXPECT_EQ(quests->GetGuestWithNeedTalk("ch_bob")->kind(), "q_talk");
    EXPECT_FALSE(quests->GetGuestWithNeedTalk("ch_jess"));
    SetCount(talk, 0, 0, 1);
    // SetCount changes only the local record, and the player was given a copy of it, so the record
    // has to be handed over again.
    user->SetQuests({talk});
    EXPECT_FALSE(quests->GetGuestWithNeedTalk("ch_bob"));
    // With the talk counted, task 1 is current, and its single subtask is the wolf hunt.
    EXPECT_EQ(quests->GetCurrentSubTasks(talk).at(0).typesubtask().killenemysubtask().enemykind(), "en_wolf");
    EXPECT_EQ(quests->GetProgressCurrentTask(talk).size(), 1U);
}

TEST_F(QuestsTest, AddQuestRefusesAHeldOrUndefinedKindBeforeItChangesAnything)
{
    const auto user = HoldPlayer({Record("q_talk")});
    try {
        // The refused record has another state than the held one, so the check for Processed below
        // would notice if the held record had been overwritten before the exception.
        quests->AddQuest(Record("q_talk", PQuestState_NeedGoToQuestGiver));
        ADD_FAILURE();
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Quest q_talk also exist in user");
    }
    EXPECT_THROW(quests->AddQuest(TestSupport::FixtureQuestRecord("q_none", PQuestState_Processed)),
                 KeyNotFoundException);
    EXPECT_THAT(Kinds({user->Quests().begin(), user->Quests().end()}), ElementsAre("q_talk"));
    EXPECT_EQ(user->Quests().Get(0).state(), PQuestState_Processed);

    quests->AddQuest(Record("q_rooms"));
    EXPECT_THAT(Kinds(quests->AllUserQuests()), ElementsAre("q_talk", "q_rooms"));
}

// QuestsChanged both saves the local game and raises an event. The first call is made before
// anyone subscribes, so the file proves that saving does not hang on a listener.
TEST_F(QuestsTest, QuestsChangedSavesAlsoWhenNobodyListens)
{
    TestSupport::TempFolder folder;
    Engine::RuntimeSettings settings;
    settings.dataPath = folder.Path() / "data";
    // The runtime is declared after the temporary folder and is therefore destroyed before it, so
    // the data path exists for as long as the runtime does.
    Engine::Runtime runtime(std::move(settings));
    // Puts the shared configuration back in its destructor, so local mode does not leak into other
    // tests even if this one leaves early. It must be created before the flag is set, since it
    // copies the configuration on construction.
    struct RestoredConfig {
        GameConfig saved = GameConfig::Singleton();
        ~RestoredConfig() { GameConfig::Singleton() = saved; }
    } restored;
    GameConfig::Singleton().isLocalMode_v1 = true;
    const auto user = HoldPlayer({Record("q_rooms")});
    {
        TestSupport::LogCapture quiet;
        // The save of the local game reads the held player.
        const auto held = [user] { return GameLocalDataHelper::UserPair(user, nullptr); };
        GameLocalDataHelper::Singleton().LoadFromLocalData(held, held);
        quests->QuestsChanged();
    }
    EXPECT_THAT(TestSupport::ReadFile(GameLocalDataHelper::FilePath()), HasSubstr("q_rooms"));

    int heard = 0;
    auto listening = quests->OnQuestsChanged().Subscribe([&](const Engine::Unit&) { ++heard; });
    std::vector<std::string> closed;
    auto closing = quests->OnQuestClose().Subscribe([&](const std::string& kind) { closed.push_back(kind); });
    {
        TestSupport::LogCapture quiet;
        quests->QuestsChanged();
    }
    // Closing raises the close event with the kind but not the change event, so heard stays at 1.
    quests->DispatchCloseQuest("q_rooms");
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(closed, ElementsAre("q_rooms"));
}

// The installed controller is a different object from the fixture's. It is reached through
// GameControllers, and it must read the same current player without being told about it.
TEST_F(QuestsTest, InstallPutsTheControllerBehindTheControllers)
{
    const auto installed = Game::Quests::QuestsController::Install();
    EXPECT_EQ(&GameControllers::Quests(), installed.get());
    HoldPlayer({Record("q_rooms")});
    EXPECT_THAT(Kinds(GameControllers::Quests().AllUserQuests()), ElementsAre("q_rooms"));
}

} // namespace
