/*
 * Checks the static quest progress rules on messages built by hand, with no player or design data.
 * A table pairs a sub-task definition with its stored progress and states the current count, the
 * needed count and whether that finishes the sub-task. Two further tests cover whole tasks, wins
 * per room and quests made of client actions.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/GamePlay/Quests/QuestProgress.h"

namespace {

using namespace Game::Quests;

// One table row. The two functions each fill an empty message, so a row states just the fields its
// kind depends on.
struct CountCase {
    std::string name;
    std::function<void(PQuestSubTask&)> kind;
    std::function<void(PQuestSubTaskProgess&)> progress;
    int current;
    // Where this comes from depends on the kind: the number of listed rooms, a count or level in
    // the definition, or 1 for kinds without an amount and for a sub-task with no kind set.
    int need;
    // The rows agree with current >= need: 7 of 5 and 0 of 0 are finished, 3 of 4 is not.
    bool finished;
};

// Rooms already in the map keep their flags unless named again, in which case the later value
// wins. Even an empty list marks the flag map as present in the message.
void Flags(PQuestSubTaskProgess& progress, std::vector<std::pair<std::string, bool>> flags)
{
    auto& map = *progress.mutable_progress()->mutable_boolmap()->mutable_boolmap();
    for (const auto& [room, value] : flags) map[room] = value;
}

// Setting the count also marks the counter as present, which differs from a progress message that
// was never touched.
void Counter(PQuestSubTaskProgess& progress, int count)
{
    progress.mutable_progress()->mutable_progresscount()->set_count(count);
}

TEST(QuestProgressTest, CurrentAndNeededCountsByKind)
{
    // Rooms are listed on the sub-task itself, not inside its kind, and the length of that list is
    // the needed count, here 2.
    const auto twoRooms = [](PQuestSubTask& s) {
        s.add_roomkinds("r1");
        s.add_roomkinds("r2");
    };
    const std::vector<CountCase> cases{
        {"clean rooms count true flags",
         [&](PQuestSubTask& s) {
             // twoRooms is captured by reference, so the table must not outlive this function.
             twoRooms(s);
             s.mutable_typesubtask()->mutable_cleanroomsubtask();
         },
         [](PQuestSubTaskProgess& p) {
             // A false flag is stored but not counted: r1 gives 1 and r2 adds nothing, so 1 of 2
             // stays open.
             Flags(p, {{"r1", true}, {"r2", false}});
         },
         1, 2, false},
        {"enter rooms without rooms is finished from the start",
         [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_entertoroomsubtask(); }, [](PQuestSubTaskProgess&) {},
         0, 0, true},
        {"enter dungeon",
         [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_entertodungeonsubtask()->set_count(2); },
         [](PQuestSubTaskProgess& p) { Counter(p, 2); }, 2, 2, true},
        {"get item", [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_getitemsubtask()->set_needcount(4); },
         [](PQuestSubTaskProgess& p) { Counter(p, 3); }, 3, 4, false},
        {"a level above the one needed",
         [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_getlevelsubtask()->set_level(5); },
         [](PQuestSubTaskProgess& p) { Counter(p, 7); }, 7, 5, true},
        {"get quest", [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_getquestsubtask(); },
         [](PQuestSubTaskProgess&) {}, 0, 1, false},
        {"kill enemy", [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_killenemysubtask()->set_needcount(3); },
         [](PQuestSubTaskProgess& p) { Counter(p, 3); }, 3, 3, true},
        {"talk", [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_talkwithcharactersubtask(); },
         [](PQuestSubTaskProgess& p) { Counter(p, 1); }, 1, 1, true},
        {"win dungeon", [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_windungeonsubtask()->set_count(2); },
         [](PQuestSubTaskProgess& p) { Counter(p, 1); }, 1, 2, false},
        {"barks", [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_changebarks(); },
         [](PQuestSubTaskProgess& p) { Counter(p, 1); }, 1, 1, true},
        {"giver change with a flag map counts its flags",
         [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_changequestgiver(); },
         [](PQuestSubTaskProgess& p) {
             // This kind accepts either form of progress. With a flag map the true flags are
             // counted, giving 2 against a need of 1; the next row uses the plain counter instead.
             Flags(p, {{"a", true}, {"b", true}});
         },
         2, 1, true},
        {"giver change with a counter", [](PQuestSubTask& s) { s.mutable_typesubtask()->mutable_changequestgiver(); },
         [](PQuestSubTaskProgess& p) { Counter(p, 1); }, 1, 1, true},
        {"no kind and no holder", [](PQuestSubTask&) {}, [](PQuestSubTaskProgess&) {}, 0, 1, false},
    };
    for (const CountCase& c : cases) {
        // Names the row in a failure message, since the rows share the same expectations.
        SCOPED_TRACE(c.name);
        PQuestSubTask subTask;
        c.kind(subTask);
        PQuestSubTaskProgess progress;
        c.progress(progress);
        // The current count needs the progress and the kind alone, while the needed count takes
        // the whole sub-task because the rooms are listed there.
        EXPECT_EQ(QuestProgress::GetCurrentCountSubTaskProgress(progress, subTask.typesubtask()), c.current);
        EXPECT_EQ(QuestProgress::GetNeedCountSubTaskProgress(subTask), c.need);
        EXPECT_EQ(QuestProgress::SubTaskIsFinished(progress, subTask), c.finished);
    }
}

TEST(QuestProgressTest, ATaskWithoutEntriesIsFinishedAndWinsAreCountedByRoom)
{
    PQuestInfo info;
    info.add_tasksqueue()->add_subtasks()->mutable_typesubtask()->mutable_killenemysubtask()->set_needcount(1);
    PQuest quest;
    // The task gets a progress entry with no sub-task entries in it. The definition still asks for
    // one kill, yet nothing stored is open, so the task counts as finished: the stored entries
    // decide, not the definition.
    quest.add_tasksprogress();
    EXPECT_TRUE(QuestProgress::TaskIsFinished(quest, info, 0));

    PQuestSubTaskProgess progress;
    (*progress.mutable_countwin())["r1"] = 2;
    EXPECT_EQ(QuestProgress::CountWinForSubTask(progress, "r1"), 2);
    // A room that was never won has no entry in the map and reads as 0.
    EXPECT_EQ(QuestProgress::CountWinForSubTask(progress, "r2"), 0);
}

TEST(QuestProgressTest, AFakeQuestIsMadeOnlyOfClientActions)
{
    PQuestInfo info;
    EXPECT_TRUE(QuestProgress::IsFakeQuest(info)) << "without sub-tasks";
    // Calling the mutable accessor is enough to choose the kind, even with no field set. The
    // cutscene and the tutorial sit in separate tasks, so the check has to look through the whole
    // queue.
    info.add_tasksqueue()->add_subtasks()->mutable_typesubtask()->mutable_playcutscenesubtask();
    info.add_tasksqueue()->add_subtasks()->mutable_typesubtask()->mutable_playtutorial();
    EXPECT_TRUE(QuestProgress::IsFakeQuest(info));
    // The kill joins the tutorial in the second task. One sub-task of another kind, even the last
    // one, makes the quest a real one.
    info.mutable_tasksqueue(1)->add_subtasks()->mutable_typesubtask()->mutable_killenemysubtask();
    EXPECT_FALSE(QuestProgress::IsFakeQuest(info));
}

} // namespace
