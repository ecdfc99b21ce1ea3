/*
 * Checks RoomsController against a small JSON level while scripted quests, patrols and dungeons
 * stand in for its neighbours. The fixture installs these scripts, builds the controller and
 * starts a visit to the map "city", so each test begins with a level already loaded. Tests then
 * change the scripts, the user or the patrol flag and read the outcome from return values, from
 * the call list of the quests script, from the captured requests or from the log. Doors, enemy
 * sources, monster health, visited rooms and the end of a visit are covered in turn.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/GamePlay/Rooms/Model/JsonLoader.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/Model/Characters/Character.h"
#include "Game/Net/Requests/Map/SetCurrentRoomRequest.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::BattleEnemyModel;
using Game::Direction;
using Game::Rooms::JsonLoader;
using Game::Rooms::RoomsController;

// Each door is written on one side only: r1 names its East door to r2, while r2 says nothing about
// West. The tests rely on Init adding the way back, with the same NeedLevel and KeyItem.
const char* const threeRooms = R"({"Rooms": [
    {"Kind": "r1", "isStartRoom": true, "Doors": [{"Room": "r2", "Direction": "East", "NeedLevel": 5, "KeyItem": "k"}]},
    {"Kind": "r2", "Doors": [{"Room": "r3", "Direction": "North"}]},
    {"Kind": "r3", "Doors": []}], "BakedIsWholly": false, "ToAsset": false})";

// GoogleTest builds a new fixture object for each test, so the scripts, the sent requests and the
// patrol flag start afresh and nothing carries over between tests.
class RoomsControllerTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Game::GameControllers::SetQuests(quests);
        Game::GameControllers::SetPatrols(patrols);
        Game::GameControllers::SetDungeons(dungeons);
        user = MakeUser();
        Game::UserHolder::ReplaceUser(user);
        // The callbacks capture the fixture rather than copying values, so a test can set inPatrol
        // later and the controller sees the change at its next call. Requests are not sent
        // anywhere; they pile up in sent. The last two callbacks stay empty.
        controller = std::make_shared<RoomsController>(
            RoomsController::WorldFlow{[this] { return inPatrol; },
                                       [this](std::shared_ptr<Game::IRequest> request) { sent.push_back(request); },
                                       {},
                                       {}});
        controller->Init(*JsonLoader::Read(threeRooms), "city");
    }

    void SetStage(PStage stage) { user->ProtoData().set_stage(stage); }
    void SetLevel(int level) { user->ProtoData().mutable_userbase()->set_level(level); }

    // The pair covers both ways a model can describe health. The first wolf may carry a health
    // value and has a change time of 500, the second has neither and must fall back to defaults.
    // Their levels, 1 and 2, tell them apart.
    static std::vector<BattleEnemyModel> Wolves(std::optional<int> health = std::nullopt)
    {
        return {{"en_wolf", 1, health, 0, std::nullopt, std::nullopt, 500.0},
                {"en_wolf", 2, std::nullopt, 0, {}, {}, {}}};
    }

    std::shared_ptr<TestSupport::ScriptedQuests> quests = std::make_shared<TestSupport::ScriptedQuests>();
    std::shared_ptr<TestSupport::ScriptedPatrols> patrols = std::make_shared<TestSupport::ScriptedPatrols>();
    std::shared_ptr<TestSupport::ScriptedDungeons> dungeons = std::make_shared<TestSupport::ScriptedDungeons>();
    std::shared_ptr<Game::User> user;
    std::shared_ptr<RoomsController> controller;
    std::vector<std::shared_ptr<Game::IRequest>> sent;
    bool inPatrol = false;
};

TEST_F(RoomsControllerTest, InitMakesTheDoorsSymmetricAndABrokenLevelLeavesTheVisitBefore)
{
    EXPECT_EQ(controller->Rooms().size(), 3u);
    EXPECT_FALSE(controller->BakedIsWholly());
    EXPECT_FALSE(controller->LightFromAsset());
    // The JSON gives r2 no West door, so this one can only come from mirroring r1's East door. The
    // next check shows that the level requirement of 5 is mirrored with it.
    EXPECT_EQ(controller->Layout().GetRoomByDirection("r2", Direction::West)->Kind, "r1");
    EXPECT_EQ(controller->GetRoom("r2")->GetDoor(Direction::West)->NeedLevel, 5);
    EXPECT_EQ(controller->Layout().GetRoomByDirection("r3", Direction::South)->Kind, "r2");
    EXPECT_EQ(controller->CurrentMap(), "city");

    // The flag is raised first so that the failed Init has something to lose. If Init reset its
    // state before validating the level, the check after the throw would find it cleared.
    controller->SetQuestIsFinish(true);
    // The only room, x, has a door to y, which is not in the level, and the door gives no
    // direction. Init must reject this before it touches the map name, the rooms or the flags.
    EXPECT_THROW(
        controller->Init(*JsonLoader::Read(R"({"Rooms": [{"Kind": "x", "Doors": [{"Room": "y"}]}]})"), "other"),
        Game::ArgumentException);
    EXPECT_EQ(controller->CurrentMap(), "city");
    EXPECT_EQ(controller->Rooms().size(), 3u);
    EXPECT_TRUE(controller->QuestIsFinish());
    // A successful Init starts a new visit even for the same map, and that clears the finished
    // flag.
    controller->Init(*JsonLoader::Read(threeRooms), "city");
    EXPECT_FALSE(controller->QuestIsFinish());
}

TEST_F(RoomsControllerTest, OnlyTheUserLevelOpensADoorAndARefusalSaysWhy)
{
    struct Case {
        std::string room;
        Direction direction;
        int level;
        bool opens;
        std::string alert;
    };
    // The limit is inclusive: level 5 opens a door that needs 5, level 4 does not. The refusal
    // text quotes the key k, yet the reason it gives is the level alone. From r2 the mirrored West
    // door refuses with the same numbers. A missing door and a missing room are refused with an
    // alert too, not with an exception.
    const std::vector<Case> cases{
        {"r1", Direction::East, 5, true, ""},
        {"r1", Direction::East, 4, false,
         "ShowAlert:Can't open door : [r2, East, False, key=k, needLevel=5] need user level 5"},
        {"r2", Direction::West, 4, false,
         "ShowAlert:Can't open door : [r1, West, False, key=k, needLevel=5] need user level 5"},
        {"r2", Direction::North, 1, true, ""},
        {"r3", Direction::East, 9, false, "ShowAlert:Not found door East in room r3"},
        {"r9", Direction::East, 9, false, "ShowAlert:Not found room : r9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room + " " + std::to_string(c.level));
        SetLevel(c.level);
        // The script keeps adding to its call list, so without this a refusal from an earlier case
        // would show up in the next one.
        quests->calls.clear();
        EXPECT_EQ(controller->CanOpenDoor(c.room, c.direction), c.opens);
        // An empty alert in the table means that no call at all is expected, not a call with empty
        // text.
        EXPECT_EQ(quests->calls, c.alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.alert});
    }
}

TEST_F(RoomsControllerTest, EnemiesComeFromThePatrolElseTheDungeonElseTheQuests)
{
    // Each source answers with its own prize, damage and wave numbers, so the result shows which
    // one was asked. Here 7, 1 and 2 mark the quests; the patrol returns a single wolf and a prize
    // with another prefix.
    quests->enemies = [](const std::string& room) {
        return Game::IQuestsController::QuestBattleEnemies{Wolves(), "chest_" + room, 7, 1, 2};
    };
    patrols->roomEnemies = [](const std::string& room) {
        return Game::IPatrolController::RoomEnemies{std::vector<BattleEnemyModel>{Wolves()[0]}, "prize_" + room};
    };
    struct Case {
        std::string name;
        bool patrol;
        bool dungeon;
        bool dungeonHasModels;
        bool questFinished;
        bool dungeonFinished;
        std::size_t enemies;
        std::string prize;
        std::optional<int> damage;
        int waveId;
        int wavesCount;
    };
    // The order of precedence is patrol, dungeon, quests. With every flag set the patrol still
    // answers with one wolf and wave 0 of 1. Without a patrol either finished flag empties the
    // room and gives 0 of 0. An emptied dungeon room gives 0 of 1 and does not fall through to the
    // quests, although their script still offers two wolves.
    const std::vector<Case> cases{
        {"quests", false, false, false, false, false, 2, "chest_r2", 7, 1, 2},
        {"quest finished", false, false, false, true, false, 0, "", std::nullopt, 0, 0},
        {"dungeon finished", false, true, true, false, true, 0, "", std::nullopt, 0, 0},
        {"patrol ignores the finished flags", true, true, true, true, true, 1, "prize_r2", std::nullopt, 0, 1},
        {"dungeon", false, true, true, false, false, 2, "", std::nullopt, 3, 4},
        {"dungeon room emptied", false, true, false, false, false, 0, "", std::nullopt, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inPatrol = c.patrol;
        // An empty PDungeon is enough to count as a run in progress; what matters here is whether
        // the optional holds a value.
        dungeons->current = c.dungeon ? std::optional<PDungeon>(PDungeon()) : std::nullopt;
        dungeons->roomEnemies = [&c](const std::string&) {
            return c.dungeonHasModels ? Game::IDungeonController::RoomEnemies{Wolves(), 3, 4}
                                      : Game::IDungeonController::RoomEnemies{std::nullopt, 3, 4};
        };
        controller->SetQuestIsFinish(c.questFinished);
        controller->SetDungeonFinished(c.dungeonFinished);
        const auto result = controller->GetEnemies(*controller->GetRoom("r2"));
        EXPECT_EQ(result.Enemies ? result.Enemies->size() : 0u, c.enemies);
        // A room without enemies is reported as an unset optional, not as an empty list, so
        // callers have to test it before using the size.
        EXPECT_EQ(result.Enemies.has_value(), c.enemies > 0);
        EXPECT_EQ(result.Prize, c.prize);
        EXPECT_EQ(result.DamageForSimulate, c.damage);
        EXPECT_EQ(result.WaveId, c.waveId);
        EXPECT_EQ(result.WavesCount, c.wavesCount);
    }
}

TEST_F(RoomsControllerTest, AMonsterTakesTheModelsHealthAndTimeAndRegeneratesFromItsStage)
{
    quests->enemies = [](const std::string&) {
        return Game::IQuestsController::QuestBattleEnemies{Wolves(30), "", 0, 0, 1};
    };
    struct Case {
        PStage stage;
        PRegenerableValueMode mode;
    };
    // Both passes use the same wolves and differ only in the user's stage, so the change of mode
    // on the hurt wolf must come from the stage.
    for (const Case& c : {Case{static_cast<PStage>(349), PRegenerableValueMode_Default},
                          Case{PStage_BanditBullBattleEnd, PRegenerableValueMode_Regen}}) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        SetStage(c.stage);
        const auto first = controller->GetEnemies(*controller->GetRoom("r1"));
        ASSERT_EQ(first.Enemies->size(), 2u);
        const auto& hurt = *first.Enemies->at(0);
        const auto& fresh = *first.Enemies->at(1);
        EXPECT_EQ(hurt.Health(), 30);
        EXPECT_EQ(hurt.GetHealthRVProto().valuechangedtime(), 500.0);
        EXPECT_EQ(hurt.GetHealthRVProto().valuemode(), c.mode);
        EXPECT_EQ(fresh.Health(), fresh.MaxHealth()) << "no health in the model: the row's";
        // Without a time in the model the monster is stamped with the present. The comparison is
        // exact, so it needs Now() to give the same value here as during the call.
        EXPECT_EQ(fresh.GetHealthRVProto().valuechangedtime(), Now());
        EXPECT_EQ(fresh.Level(), 2);
        const auto second = controller->GetEnemies(*controller->GetRoom("r1"));
        // The first result is still held at this point, so two different pointers really mean two
        // different monsters and not a reused address.
        EXPECT_NE(second.Enemies->at(0), first.Enemies->at(0)) << "new monsters on every call";
    }

    quests->enemies = [](const std::string&) {
        return Game::IQuestsController::QuestBattleEnemies{{{"en_ghost", 1, {}, 0, {}, {}, {}}}, "", 0, 0, 1};
    };
    // The exception is caught by hand because its text is checked as well: it must name the kind
    // that could not be found. ADD_FAILURE covers the case where nothing is thrown.
    try {
        controller->GetEnemies(*controller->GetRoom("r1"));
        ADD_FAILURE() << "no error";
    } catch (const Game::KeyNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("Not found monster of kind='en_ghost'"), std::string::npos);
    }
}

TEST_F(RoomsControllerTest, SetRoomMarksTheRoomVisitedAndReportsIt)
{
    controller->SetRoom("city", "r2");
    EXPECT_EQ(quests->calls, (std::vector<std::string>{"SetVisitedRoom:city,r2"}));
    ASSERT_EQ(sent.size(), 1u);
    const auto* request = dynamic_cast<const Game::SetCurrentRoomRequest*>(sent[0].get());
    // A failed cast gives null, and ASSERT ends the test there instead of letting the next lines
    // dereference it.
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->ProtoData().currentroom(), "r2");
    EXPECT_EQ(request->ProtoData().currentmap(), "city");

    // From here the same controller is in a patrol whose room list holds only r1, so visits are
    // recorded in the patrol and no longer in the quests.
    inPatrol = true;
    PPatrol patrol;
    patrol.add_rooms()->set_kind("r1");
    patrols->patrol = patrol;
    controller->SetRoom("city", "r1");
    EXPECT_TRUE(controller->RoomIsVisied("r1"));
    TestSupport::LogCapture log;
    // r3 exists in the level but not in the patrol. The visit is logged as an error and not
    // marked, and no exception reaches the caller.
    controller->SetRoom("city", "r3");
    EXPECT_FALSE(controller->RoomIsVisied("r3"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "The patrol has no room r3"));
    // Three SetRoom calls give three requests, so even the room unknown to the patrol is reported.
    // The quests still have the one call from before the patrol.
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(quests->calls.size(), 1u);
}

TEST_F(RoomsControllerTest, CleanMapStopsTheRepeatingBarkAndLeavesTheRoomsUntilTheNextVisit)
{
    // The capture has to exist before CleanMap runs, since the warning checked below is written
    // during that call.
    TestSupport::LogCapture log;
    controller->CleanMap();
    EXPECT_EQ(controller->CurrentMap(), "");
    EXPECT_FALSE(controller->IsRoomMapActive());
    // Ending the visit clears the map name and the active state but keeps the three rooms, so an
    // empty CurrentMap does not imply an empty room list.
    EXPECT_EQ(controller->Rooms().size(), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because no tutorial controller yet: CancelRecursiveBark"));
}

TEST_F(RoomsControllerTest, TheStartRoomOfAShippedLevelAndTheInstalledController)
{
    // The root stays in force until the end of the test, because GetStartRoom is static and finds
    // the level by its name instead of using the one loaded in SetUp.
    const TestSupport::ScopedResourcesRoot root(TestSupport::ShippedResources());
    EXPECT_EQ(RoomsController::GetStartRoom("city1_loc1")->Kind, "loc1room1");
    const auto installed = RoomsController::Install();
    // Comparing addresses proves that Install registers the very object it returns, not a second
    // controller.
    EXPECT_EQ(&Game::GameControllers::Rooms(), installed.get());
}

} // namespace
