/*
 * Checks the texts, icons and figures that the controller derives from quests for display.
 * Expected lines are mostly put together with the same translator the controller uses, so they
 * test how a line is composed and not its wording; one test loads the shipped Russian table to
 * check real words. The icon, item and chapter tests combine changed design data with player
 * records. The translator and the installed data are shared state, so a test prepares them before
 * asking.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/GamePlay/Quests/QuestTexts.h"
#include "Game/Global/Translator.h"
#include "Support/ResourcesSupport.h"
#include "Game/Protocol/MessageText.h"
#include "QuestFixture.h"
#include "Support/LogCapture.h"

namespace {

using namespace Game;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using TestSupport::QuestsTest;

// With the same keys and parameters on both sides, an expectation holds whatever table is loaded.
std::string T(const std::string& key, const Translator::Parameters& parameters = {})
{
    return Translator::Singleton().Translate(key, parameters);
}

// The keys are room0, room1 and so on, which do not match the r1 to r3 of the table below. The
// counter therefore rests on the number of true flags and not on the room names.
PQuestSubTaskProgess Flags(std::vector<bool> flags)
{
    PQuestSubTaskProgess progress;
    auto& map = *progress.mutable_progress()->mutable_boolmap()->mutable_boolmap();
    for (std::size_t i = 0; i < flags.size(); ++i) map["room" + std::to_string(i)] = flags[i];
    return progress;
}

PQuestSubTaskProgess Count(int count)
{
    PQuestSubTaskProgess progress;
    progress.mutable_progress()->mutable_progresscount()->set_count(count);
    return progress;
}

// One table row: a sub-task kind, its stored progress and the two lines expected from them.
struct LineCase {
    std::string name;
    std::function<void(PQuestSubTask&)> kind;
    PQuestSubTaskProgess progress;
    std::string withProgress;
    // Equal to withProgress for kinds that never show a counter. The level row is an example: the
    // stored count is 2 and the needed level 5, and both lines end in 5.
    std::string without;
};

TEST_F(QuestsTest, EachSubTaskKindHasItsLineAndOnlyCountingKindsShowTheCounter)
{
    PQuestInfo info;
    // Used when a sub-task names no location. The clean rooms row falls back to loc1, while the
    // enter room row sets loc2 and must show that instead.
    info.set_location("loc1");
    PQuestSubTask dungeon;
    dungeon.mutable_typesubtask()->mutable_entertodungeonsubtask()->set_dungeonkind("d_cave");
    // Entering a dungeon has no phrase of its own, so the line is the text form of its kind
    // message, with the counter left out even when progress is asked for.
    const std::string target = "Target : " + Protocol::ToString(dungeon.typesubtask());
    const std::string clean = T("CleanRooms", {{"__LOCATION__", T("loc1")}});
    const std::string item = T("GetItem") + " " + T("st_key");
    const std::vector<LineCase> cases{
        {"clean rooms: one of three",
         [](PQuestSubTask& s) {
             // The three rooms make the 3 in 1/3, and the single true flag makes the 1. The false
             // flag adds nothing.
             s.mutable_typesubtask()->mutable_cleanroomsubtask();
             for (const char* room : {"r1", "r2", "r3"}) s.add_roomkinds(room);
         },
         Flags({true, false}), clean + " 1/3", clean},
        {"enter a room of its own location",
         [](PQuestSubTask& s) {
             s.mutable_typesubtask()->mutable_entertoroomsubtask();
             s.set_location("loc2");
             s.add_roomkinds("r1");
         },
         Flags({}), T("EnterToRoom", {{"__LOCATION__", T("loc2")}}) + " 0/1",
         T("EnterToRoom", {{"__LOCATION__", T("loc2")}})},
        {"get item: two of five",
         [](PQuestSubTask& s) {
             // The separator before the counter depends on the kind: an item line has a colon
             // between spaces, as in \" : 2/5\", while the room lines have a single space.
             s.mutable_typesubtask()->mutable_getitemsubtask()->set_itemkind("st_key");
             s.mutable_typesubtask()->mutable_getitemsubtask()->set_needcount(5);
         },
         Count(2), item + " : 2/5", item},
        {"kill: the enemy untranslated",
         [](PQuestSubTask& s) {
             // The enemy belongs to the progress part of the line. Without progress just the
             // translated KillEnemy phrase is left.
             s.mutable_typesubtask()->mutable_killenemysubtask()->set_enemykind("en_wolf");
             s.mutable_typesubtask()->mutable_killenemysubtask()->set_needcount(3);
         },
         Count(1), T("KillEnemy") + ": en_wolf 1/3", T("KillEnemy")},
        {"level: never a counter",
         [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_getlevelsubtask()->set_level(5); }, Count(2),
         T("GetLevel") + " 5", T("GetLevel") + " 5"},
        {"take a quest by name",
         [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_getquestsubtask()->set_questname("q_talk"); },
         Count(0), T("GetQuestByName", {{"__QKIND__", T("q_talk")}}),
         T("GetQuestByName", {{"__QKIND__", T("q_talk")}})},
        {"take a quest of a giver",
         [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_getquestsubtask()->set_questgiver("ch_bob"); },
         Count(0), T("GetQuestByGiver", {{"__QGIVER__", T("ch_bob")}}),
         T("GetQuestByGiver", {{"__QGIVER__", T("ch_bob")}})},
        {"talk: the giver and her room",
         [](PQuestSubTask& s) {
             // The sub-task names the character alone; the room in the line is found through that
             // character's quest giver entry.
             s.mutable_typesubtask()->mutable_talkwithcharactersubtask()->set_characterkind("ch_bob");
         },
         Count(1), T("TalkWithCharacter", {{"__QGIVER_KIND__", T("ch_bob")}, {"__ROOM__", T("loc2room1")}}),
         T("TalkWithCharacter", {{"__QGIVER_KIND__", T("ch_bob")}, {"__ROOM__", T("loc2room1")}})},
        {"talk with a character who is no giver",
         [](PQuestSubTask& s) {
             // With no giver entry there is no room to name, so its parameter is empty and the
             // line is still made.
             s.mutable_typesubtask()->mutable_talkwithcharactersubtask()->set_characterkind("ch_nobody");
         },
         Count(0), T("TalkWithCharacter", {{"__QGIVER_KIND__", T("ch_nobody")}, {"__ROOM__", ""}}),
         T("TalkWithCharacter", {{"__QGIVER_KIND__", T("ch_nobody")}, {"__ROOM__", ""}})},
        {"win a dungeon",
         [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_windungeonsubtask()->set_dungeonkind("d_cave"); },
         Count(0), T("WinDungeon", {{"__DUNGEON_KIND__", T("d_cave")}}),
         T("WinDungeon", {{"__DUNGEON_KIND__", T("d_cave")}})},
        {"enter a dungeon: the message's text",
         [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_entertodungeonsubtask()->set_dungeonkind("d_cave"); },
         Count(1), target, target},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        PQuestSubTask subTask;
        c.kind(subTask);
        // Both forms are asked for with the same progress, so the last argument alone accounts for
        // the difference.
        EXPECT_EQ(quests->GetTextForSubTask(subTask, c.progress, info, true), c.withProgress);
        EXPECT_EQ(quests->GetTextForSubTask(subTask, c.progress, info, false), c.without);
    }
    // The expected text comes from the same ToString call as the controller's, so this checks
    // separately that it does contain the dungeon's kind.
    EXPECT_THAT(target, ::testing::HasSubstr("d_cave"));
}

TEST_F(QuestsTest, AKillLineNamesTheEnemyByTheShippedTableAndAnUnnamedOneByItsKind)
{
    {
        // The tables must be loaded while the shipped resources are the root. They stay in the
        // translator after the block ends, which the checks below depend on.
        const TestSupport::ScopedResourcesRoot texts(TestSupport::ShippedResources());
        Translator::Singleton().ClearAll();
        Translator::Singleton().Init("RU");
    }
    PQuestInfo info;
    PQuestSubTask kill;
    kill.mutable_typesubtask()->mutable_killenemysubtask()->set_enemykind("en_bandit_melee");
    kill.mutable_typesubtask()->mutable_killenemysubtask()->set_needcount(3);
    EXPECT_EQ(quests->GetTextForSubTask(kill, Count(1), info, true), "Победите: бандит 1/3");
    kill.mutable_typesubtask()->mutable_killenemysubtask()->set_enemykind("en_nameless");
    // An enemy without an entry in the table is shown by its raw kind instead of an empty name.
    EXPECT_EQ(quests->GetTextForSubTask(kill, Count(1), info, true), "Победите: en_nameless 1/3");
    // The translator outlives the test, so the Russian texts are removed for the tests that
    // follow. A failed EXPECT does not stop the test, so this line is still reached.
    Translator::Singleton().ClearAll();
}

TEST_F(QuestsTest, ATalkWithACharacterWhoIsNoGiverIsSaidOnceALineIsMade)
{
    PQuestInfo info;
    // The warning names the quest, so the definition needs a kind here.
    info.set_kind("q_lost");
    PQuestSubTask talk;
    talk.mutable_typesubtask()->mutable_talkwithcharactersubtask()->set_characterkind("ch_nobody");
    TestSupport::LogCapture log;
    quests->GetTextForSubTask(talk, Count(0), info, false);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "'ch_nobody' to talk with in quest q_lost"));

    talk.mutable_typesubtask()->mutable_talkwithcharactersubtask()->set_characterkind("ch_bob");
    // A second capture starts after the first warning. It is searched for the shorter phrase, so a
    // warning about any character would be found.
    TestSupport::LogCapture quiet;
    quests->GetTextForSubTask(talk, Count(0), info, false);
    EXPECT_FALSE(quiet.Contains(Engine::LogType::Warning, "to talk with"));
}

TEST_F(QuestsTest, TheSmallIconFollowsTheFirstOpenSubTaskOfTheCurrentTask)
{
    PQuest items = Record("q_items");
    EXPECT_EQ(quests->SmallIconForQuest(items), "IconChest.global_map.ui");
    // A count of 2 completes the first sub-task, so the icon moves on from the chest to that of
    // the next open one.
    SetCount(items, 0, 0, 2);
    EXPECT_EQ(quests->SmallIconForQuest(items), "IconCollect.global_map.ui");

    PQuest rooms = Record("q_rooms");
    EXPECT_EQ(quests->SmallIconForQuest(rooms), "IconBiohazard.global_map.ui");
    EXPECT_EQ(quests->SmallIconForQuest(Record("q_talk")), "IconBoss.global_map.ui");

    PQuest unknown;
    // A kind with no definition falls back to the default icon and does not fail.
    unknown.set_kind("q_unknown");
    EXPECT_EQ(quests->SmallIconForQuest(unknown), Quests::QuestIconConst::DefaultQuestIcon);
}

TEST_F(QuestsTest, AMainQuestAlwaysHasTheMainIconAndASideQuestItsOwn)
{
    PGameDictionary data = designData;
    // Both quests get an icon of their own, so the one difference is the main quest flag, which
    // takes precedence over it.
    data.mutable_quests(0)->set_mainquest(true);
    data.mutable_quests(0)->set_smallicon("own.quests.ui");
    data.mutable_quests(1)->set_smallicon("own.quests.ui");
    InstallDesignData(data);
    EXPECT_EQ(quests->SmallIconForQuest(Record("q_talk")), "IconMain.global_map.ui");
    EXPECT_EQ(quests->SmallIconForQuest(Record("q_rooms")), "own.quests.ui");
}

TEST_F(QuestsTest, AQuestItemIconKeepsTheFirstTwoPartsOfTheKind)
{
    EXPECT_EQ(Quests::QuestsController::IconForQuestItems("st_key"), "st_key.quests.ui");
    // The kind is cut at the second underscore, so variants such as st_key_gold share the icon of
    // st_key. A kind with one part is used whole.
    EXPECT_EQ(Quests::QuestsController::IconForQuestItems("st_key_gold"), "st_key.quests.ui");
    EXPECT_EQ(Quests::QuestsController::IconForQuestItems("key"), "key.quests.ui");
}

TEST_F(QuestsTest, TheCollectedItemsComeFromActiveQuestsOnly)
{
    PQuest items = Record("q_items");
    SetCount(items, 0, 0, 1);
    // Same quest, but still waiting for its giver. Its count is set to 2 below, so the empty
    // result comes from the state and not from a lack of items.
    PQuest waiting = Record("q_items", PQuestState_NeedGoToQuestGiver);
    HoldPlayer({items});
    EXPECT_THAT(quests->GetQuestItems(), ElementsAre(Pair("st_key", 1)));
    SetCount(waiting, 0, 0, 2);
    HoldPlayer({waiting});
    EXPECT_THAT(quests->GetQuestItems(), IsEmpty());
}

TEST_F(QuestsTest, ChapterProgressAndNextQuestsCountFinishedQuests)
{
    PGameDictionary data = designData;
    // The first three quests, q_talk, q_rooms and q_items, become the main quests of chapter 1, so
    // each is worth a third of its progress.
    for (int i = 0; i < 3; ++i) {
        data.mutable_quests(i)->set_mainquest(true);
        data.mutable_quests(i)->set_chapter(1);
    }
    // q_fake follows q_talk and q_rooms.
    data.mutable_quests(3)->add_prevquests("q_talk");
    // Both earlier quests have to be finished before q_fake can follow.
    data.mutable_quests(3)->add_prevquests("q_rooms");
    InstallDesignData(data);

    HoldPlayer({}, {"q_talk"});
    // Chapter 2 is given no quests here and reports 100, so an empty chapter counts as complete.
    EXPECT_EQ(quests->GetChapterProgress(2), 100);
    // One of three is 33, and two of three further down is 66 and not 67: the percentage is cut
    // off, not rounded.
    EXPECT_EQ(quests->GetChapterProgress(1), 33);
    // q_rooms is still open, so q_fake cannot come next.
    EXPECT_THAT(quests->NextQuest("q_talk"), IsEmpty());

    // q_talk itself is not among the finished quests this time. NextQuest treats the quest it is
    // asked about as done, so with q_rooms closed q_fake follows.
    HoldPlayer({}, {"q_rooms", "q_items"});
    EXPECT_EQ(quests->GetChapterProgress(1), 66);
    ASSERT_EQ(quests->NextQuest("q_talk").size(), 1U);
    EXPECT_EQ(quests->NextQuest("q_talk")[0].kind(), "q_fake");
}

} // namespace
