/*
 * Checks which locations and rooms quests point the player to, and which map points are open. A
 * test changes a copy of the fixture's design data or makes a player record, installs it, then
 * asks the shared quests controller. The controller's answers combine both sources: definitions
 * say where a task is played, while the player's record says which task is current. Installing
 * data or replacing the user therefore has to come before the question it should affect.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/Model/User/QuestPointForLocation.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "QuestFixture.h"

namespace {

using namespace Game;
using ::testing::ElementsAre;
using TestSupport::QuestsTest;

// The parameters follow a different order from the braces below, which list the values as
// QuestPointForLocation takes them. The defaults describe a point open from level 0, with no quest
// needed and not reserved for quests, so a test spells out just the condition it is about.
QuestPointForLocation Point(std::string kind, std::vector<std::string> locations, int needLevel = 0,
                            std::string needQuest = {}, bool onlyForQuests = false, int type = 0)
{
    return {std::move(kind), needLevel, std::move(needQuest), onlyForQuests, std::move(locations), type};
}

TEST_F(QuestsTest, ATasksLocationsAreTheOnesInForceInTheOrderFirstMet)
{
    PGameDictionary data = designData;
    std::vector<PQuestSubTask> subTasks(5);
    // An empty place stands for the quest's own location, set to Q below. The five sub-tasks thus
    // resolve to Q, A, Q, B, A, and dropping repeats while keeping first positions leaves Q, A, B.
    const char* places[] = {"", "A", "", "B", "A"};
    for (int i = 0; i < 5; ++i) subTasks[static_cast<std::size_t>(i)].set_location(places[i]);
    PQuestInfo walk = Definition("q_walk", "", "", {subTasks});
    walk.set_location("Q");
    *data.add_quests() = walk;
    InstallDesignData(data);
    EXPECT_THAT(quests->QuestTaskLocations("q_walk", 0), ElementsAre("Q", "A", "B"));
    // The quest has one task, so index 1 is past the end and throws instead of giving an empty
    // list.
    EXPECT_THROW(quests->QuestTaskLocations("q_walk", 1), std::out_of_range);
}

TEST_F(QuestsTest, AVisitedRoomIsKeptInTheModelForTheCurrentTaskOnly)
{
    const auto user = HoldPlayer({Record("q_rooms")});
    quests->SetVisitedRoom("loc1", "loc1room1");
    // Repeating a visit must not add the room twice: roomkinds still holds loc1room1 once.
    quests->SetVisitedRoom("loc1", "loc1room1");
    // loc9 is not a place of the current task, so this visit is dropped and the query for it below
    // stays false.
    quests->SetVisitedRoom("loc9", "loc9room1");
    const PQuest& stored = user->Quests().Get(0);
    ASSERT_EQ(stored.visitedrooms_size(), 1);
    EXPECT_THAT(stored.visitedrooms(0).visitedrooms().at("loc1").roomkinds(), ElementsAre("loc1room1"));
    EXPECT_TRUE(quests->IsVisitedRoom("loc1", "loc1room1"));
    EXPECT_FALSE(quests->IsVisitedRoom("loc1", "loc1room2"));
    EXPECT_FALSE(quests->IsVisitedRoom("loc9", "loc9room1"));

    // The next task reads its own entry.
    PQuest talk = Record("q_talk");
    user->SetQuests({talk});
    quests->SetVisitedRoom("loc1", "loc1room1");
    // The record is read back after the visit so that the stored room travels with it. Reusing the
    // earlier copy would lose the visit, and the last check would then pass without proving that
    // tasks are kept apart.
    talk = user->Quests().Get(0);
    talk.mutable_tasksprogress(0)->mutable_subtasksprogess(0)->mutable_progress()->mutable_progresscount()->set_count(
        1);
    user->SetQuests({talk});
    EXPECT_FALSE(quests->IsVisitedRoom("loc1", "loc1room1"));
}

TEST_F(QuestsTest, ALocationShowsTheFirstActiveQuestPlayedThere)
{
    // q_talk comes first in the list but still waits for its quest giver, so it is passed over and
    // q_rooms answers for loc1.
    HoldPlayer({Record("q_talk", PQuestState_NeedGoToQuestGiver), Record("q_rooms")});
    EXPECT_EQ(quests->GetQuestByLocation("loc1")->kind(), "q_rooms");
    // A place without an active quest gives an empty result, and so does an empty location name.
    EXPECT_FALSE(quests->GetQuestByLocation("loc2"));
    EXPECT_FALSE(quests->GetQuestByLocation(""));
}

TEST_F(QuestsTest, APointOpensByLevelAndQuestOrOnlyForTheQuestsThatNeedIt)
{
    PUser record = TestSupport::FixtureUserRecord();
    record.mutable_userbase()->set_level(4);
    *record.add_quests() = Record("q_items");
    auto user = MakeUser(record);
    UserHolder::ReplaceUser(user);
    // Two points share city: the first needs level 5 and the player has 4, so the unconditional
    // second one does not help. d_cave is matched with the quest by the point's kind, p_hidden by
    // its location loc1.
    user->InitLocation({Point("p_city", {"city"}, 5), Point("p_city_again", {"city"}),
                        Point("p_gate", {"gate"}, 0, "q_talk"), Point("d_cave", {"cave"}, 0, {}, true, 1),
                        Point("p_hidden", {"loc1"}, 0, {}, true)});
    EXPECT_FALSE(quests->IsAwailableLocation("city")) << "the first point decides: level 5";
    // Visibility and availability are separate answers. city is shown although its level is too
    // high, while cave below is open for q_items and still reported as not visible.
    EXPECT_TRUE(quests->IsVisibleLocationForQuest("city"));
    EXPECT_FALSE(quests->IsAwailableLocation("gate"));
    EXPECT_TRUE(quests->IsAwailableLocation("cave")) << "q_items's current task wins d_cave";
    EXPECT_FALSE(quests->IsVisibleLocationForQuest("cave"));
    EXPECT_TRUE(quests->IsAwailableLocation("loc1")) << "a sub-task without location is in the quest's";
    EXPECT_FALSE(quests->IsAwailableLocation("nowhere"));
    EXPECT_FALSE(quests->IsVisibleLocationForQuest("nowhere"));

    // Level 5 meets a need of 5 exactly, so the bound is inclusive. Closing q_talk opens the gate,
    // and removing q_items takes away the quest that opened the cave.
    record.mutable_userbase()->set_level(5);
    record.add_closedquests("q_talk");
    record.clear_quests();
    user = MakeUser(record);
    UserHolder::ReplaceUser(user);
    // The points belong to the user object, so the new user has to be given them again.
    user->InitLocation({Point("p_city", {"city"}, 5), Point("p_gate", {"gate"}, 0, "q_talk"),
                        Point("d_cave", {"cave"}, 0, {}, true, 1)});
    EXPECT_TRUE(quests->IsAwailableLocation("city"));
    EXPECT_TRUE(quests->IsAwailableLocation("gate"));
    EXPECT_FALSE(quests->IsAwailableLocation("cave"));
}

TEST_F(QuestsTest, TheGameOpensWhereTheFirstCurrentCutsceneIsPlayed)
{
    HoldPlayer({Record("q_fake")});
    EXPECT_EQ(quests->GetLocationForPlayQuests(), (std::pair<std::string, std::string>{"", ""}))
        << "its cutscene has no location of its own";
    PGameDictionary data = designData;
    // Quest 3 is q_fake, and its cutscene is the second sub-task of the first task. The location
    // and the first room kind together form the pair expected below.
    PQuestSubTask* cutscene = data.mutable_quests(3)->mutable_tasksqueue(0)->mutable_subtasks(1);
    cutscene->set_location("loc5");
    cutscene->add_roomkinds("loc5room2");
    // The player is not held again: the same record gives a new answer because the location is
    // looked up in the installed definitions.
    InstallDesignData(data);
    EXPECT_EQ(quests->GetLocationForPlayQuests(), (std::pair<std::string, std::string>{"loc5", "loc5room2"}));
}

} // namespace
