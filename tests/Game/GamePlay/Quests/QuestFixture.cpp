/*
 * Builds the small quest design that the quest tests share and the helpers that make records and
 * players from it. SetUp extends the model fixture's dictionary, installs it and then creates the
 * controller. Record later reads the definitions back from the installed dictionary, so a test
 * that changes the design has to install it before it makes records. HoldPlayer turns such records
 * into the current user, on which the controller's calls then work.
 */
#include "QuestFixture.h"

#include <utility>

#include "Game/DesignDocuments/Quests/ProtoEntitiesExtensions.Quests.h"
#include "Game/Global/GameConfig.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

namespace {

// A sub-task without a type; the caller sets the type afterwards. The rooms are taken by value so
// that their strings can be moved into the message.
PQuestSubTask SubTask(std::vector<std::string> rooms = {})
{
    PQuestSubTask subTask;
    for (std::string& room : rooms) subTask.add_roomkinds(std::move(room));
    return subTask;
}

} // namespace

// The outer list holds the tasks in the order they are played, the inner one the sub-tasks open at
// the same time. Each definition lies in loc1, so quests of this design compete for that location,
// which the start rules build on.
PQuestInfo QuestsTest::Definition(const std::string& kind, const std::string& giver, const std::string& finisher,
                                  std::vector<std::vector<PQuestSubTask>> tasks)
{
    PQuestInfo info;
    info.set_kind(kind);
    info.set_questgiver(giver);
    info.set_questfinisher(finisher);
    info.set_location("loc1");
    for (auto& subTasks : tasks) {
        PQuestTask* task = info.add_tasksqueue();
        for (PQuestSubTask& subTask : subTasks) *task->add_subtasks() = std::move(subTask);
    }
    return info;
}

// The prefab kind is derived from the giver's kind: ch_bob gets pf_ch_bob.
PQuestGiver QuestsTest::Giver(const std::string& kind, const std::string& location, const std::string& room)
{
    PQuestGiver giver;
    giver.set_kind(kind);
    giver.set_location(location);
    giver.set_roomkind(room);
    giver.set_prefabkind("pf_" + kind);
    return giver;
}

void QuestsTest::SetUp()
{
    // The base must run first, since the design below starts from the dictionary it provides.
    ModelTest::SetUp();
    {
        // What the quests show and save reads the shipped configuration, which is loaded once per process.
        const ScopedResourcesRoot shipped(ShippedResources());
        // The call is made for its effect: the first access loads the configuration, and it has to
        // happen while the shipped resources root is in force.
        Game::GameConfig::Singleton();
    }
    PGameDictionary data = designData;

    // The order in which definitions are added is fixed for the tests, which reach them by index:
    // 0 is q_talk, 1 q_rooms, 2 q_items and 3 q_fake. Sub-tasks are addressed the same way.
    PQuestSubTask talk = SubTask();
    talk.mutable_typesubtask()->mutable_talkwithcharactersubtask()->set_characterkind("ch_bob");
    PQuestSubTask kill = SubTask();
    kill.mutable_typesubtask()->mutable_killenemysubtask()->set_enemykind("en_wolf");
    kill.mutable_typesubtask()->mutable_killenemysubtask()->set_needcount(3);
    kill.add_roomkinds("loc1room2");
    kill.add_battleinfo()->set_roomkind("loc1room2");
    *data.add_quests() = Definition("q_talk", "ch_jess", "ch_jess", {{talk}, {kill}});

    // Two rooms have to be cleaned but only loc1room2 has a battle. Its waves 0 and 1 let a test
    // tell an earlier wave from the last one.
    PQuestSubTask clean = SubTask({"loc1room1", "loc1room2"});
    clean.mutable_typesubtask()->mutable_cleanroomsubtask();
    PSubTaskBattleInfo* twoWaves = clean.add_battleinfo();
    twoWaves->set_roomkind("loc1room2");
    twoWaves->add_wavebattleinfo()->set_waveid(0);
    twoWaves->add_wavebattleinfo()->set_waveid(1);
    PQuestSubTask enter = SubTask({"loc1room3"});
    enter.mutable_typesubtask()->mutable_entertoroomsubtask();
    *data.add_quests() = Definition("q_rooms", "", "", {{clean, enter}});

    // Five kinds of counter side by side in a single task, so each can advance without the others
    // being done. Their indexes run from 0 for the item to 4 for the dungeon win.
    PQuestSubTask item = SubTask();
    item.mutable_typesubtask()->mutable_getitemsubtask()->set_itemkind("st_key");
    item.mutable_typesubtask()->mutable_getitemsubtask()->set_needcount(2);
    PQuestSubTask level = SubTask();
    level.mutable_typesubtask()->mutable_getlevelsubtask()->set_level(5);
    PQuestSubTask take = SubTask();
    take.mutable_typesubtask()->mutable_getquestsubtask()->set_questname("q_talk");
    PQuestSubTask dungeon = SubTask();
    dungeon.mutable_typesubtask()->mutable_entertodungeonsubtask()->set_dungeonkind("d_cave");
    dungeon.mutable_typesubtask()->mutable_entertodungeonsubtask()->set_count(2);
    PQuestSubTask win = SubTask();
    win.mutable_typesubtask()->mutable_windungeonsubtask()->set_dungeonkind("d_cave");
    win.mutable_typesubtask()->mutable_windungeonsubtask()->set_count(1);
    *data.add_quests() = Definition("q_items", "ch_bob", "", {{item, level, take, dungeon, win}});

    // Task 0 holds the two actions the client plays by itself. Tutorial, barks and giver change
    // sit in task 1 and must not react while task 0 is open.
    PQuestSubTask conversation = SubTask();
    conversation.mutable_typesubtask()->mutable_showconversationsubtask()->set_conversationname("c_hello");
    PQuestSubTask cutscene = SubTask();
    cutscene.mutable_typesubtask()->mutable_playcutscenesubtask()->set_cutsenename("cs_gate");
    PQuestSubTask tutorial = SubTask();
    tutorial.mutable_typesubtask()->mutable_playtutorial();
    PQuestSubTask barks = SubTask();
    barks.mutable_typesubtask()->mutable_changebarks()->set_questgiver("ch_bob");
    PQuestSubTask giverChange = SubTask();
    *giverChange.mutable_typesubtask()->mutable_changequestgiver()->mutable_newquestgiver() =
        Giver("ch_bob", "loc3", "loc3room1");
    *data.add_quests() =
        Definition("q_fake", "ch_bob", "ch_bob", {{conversation, cutscene}, {tutorial, barks, giverChange}});

    *data.add_questgivers() = Giver("ch_jess", "loc1", "loc1room1");
    *data.add_questgivers() = Giver("ch_bob", "loc2", "loc2room1");
    // Comes after the last definition and before the controller is created, so the controller
    // starts with the complete design.
    InstallDesignData(std::move(data));

    quests = Game::Quests::QuestsController::Install();
}

// Builds the record from the definition, so its progress lists match the tasks, and then sets the
// state. A kind without a definition falls through to a plain fixture record, which tests use for
// unknown quests.
PQuest QuestsTest::Record(const std::string& kind, PQuestState state) const
{
    for (const PQuestInfo& info : designData.quests()) {
        if (info.kind() != kind) continue;
        PQuest quest = Game::ProtoEntitiesExtensions::Quest(info);
        quest.set_state(state);
        return quest;
    }
    return FixtureQuestRecord(kind, state);
}

// Replaces the current user completely, so nothing from an earlier call in the same test remains.
// The records are copied: changing a PQuest afterwards does not change the held one.
std::shared_ptr<Game::User> QuestsTest::HoldPlayer(const std::vector<PQuest>& records,
                                                   const std::vector<std::string>& closed)
{
    PUser record = FixtureUserRecord();
    for (const PQuest& quest : records) *record.add_quests() = quest;
    for (const std::string& kind : closed) record.add_closedquests(kind);
    auto user = MakeUser(std::move(record));
    Game::UserHolder::ReplaceUser(user);
    return user;
}

std::vector<std::string> QuestsTest::Kinds(const std::vector<PQuest>& records)
{
    std::vector<std::string> kinds;
    for (const PQuest& quest : records) kinds.push_back(quest.kind());
    return kinds;
}

// Both indexes start at 0 and must exist in the record; the counter itself is created if it is not
// set yet. SetCount(quest, 1, 0, 3) on q_talk marks three wolves as killed.
void QuestsTest::SetCount(PQuest& quest, int t, int j, int count)
{
    quest.mutable_tasksprogress(t)->mutable_subtasksprogess(j)->mutable_progress()->mutable_progresscount()->set_count(
        count);
}

} // namespace TestSupport
