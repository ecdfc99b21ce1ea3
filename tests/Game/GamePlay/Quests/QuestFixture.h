#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/GamePlay/Quests/QuestsController.h"
#include "Game/Model/Support/ModelFixture.h"
#include "game_proto.pb.h"

namespace TestSupport {

// A small quest design in code, held in the fixture's dictionary: two givers, ch_jess (loc1, loc1room1) and
// ch_bob (loc2), and the definitions
//   q_talk   from ch_jess back to ch_jess: talk with ch_bob, then kill 3 en_wolf in (a battle of) loc1room2;
//   q_rooms  without giver or finisher: clean loc1room1 and loc1room2 (a battle of two waves in loc1room2),
//            enter loc1room3;
//   q_items  from ch_bob, no finisher: 2 st_key, level 5, take q_talk, enter d_cave twice, win d_cave;
//   q_fake   from ch_bob: conversation, cutscene, tutorial, barks, giver change.
// The controller under test is installed behind GameControllers.
class QuestsTest : public ModelTest {
protected:
    void SetUp() override;

    static PQuestInfo Definition(const std::string& kind, const std::string& giver, const std::string& finisher,
                                 std::vector<std::vector<PQuestSubTask>> tasks);
    static PQuestGiver Giver(const std::string& kind, const std::string& location, const std::string& room);
    // A new record of the fixture's definition, as a start makes it.
    PQuest Record(const std::string& kind, PQuestState state = PQuestState_Processed) const;
    // Makes a player with the records (and closed kinds) and holds it.
    std::shared_ptr<Game::User> HoldPlayer(const std::vector<PQuest>& quests,
                                           const std::vector<std::string>& closed = {});
    static std::vector<std::string> Kinds(const std::vector<PQuest>& quests);
    // The counter of sub-task j of task t.
    static void SetCount(PQuest& quest, int t, int j, int count);

    std::shared_ptr<Game::Quests::QuestsController> quests;
};

} // namespace TestSupport
