/*
 * Runs PatrolController on a real user record and on patrols that PatrolGenerate builds from small
 * JSON configs held in memory and a level file in a temporary folder. SetUp loads the configs
 * first, then creates the user, then installs the controller with callbacks that only note what
 * they were told. Most state lives in the user's current patrol, which tests edit directly and the
 * controller reads and writes. Time comes from the fixture's device clock, so expiry is set by
 * moving a patrol's finish time around it. TearDown clears the generator's static configs and
 * loader.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Addressables/TextAsset.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/GamePlay/Patrols/PatrolController.h"
#include "Game/GamePlay/Patrols/PatrolGenerate.h"
#include "Game/Global/Translator.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Map/ApplySupplyPatrolRequest.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/ErrorText.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"
#include "Game/Model/Support/ModelFixture.h"

namespace {

using Game::Patrol::PatrolController;
using Game::Patrol::PatrolGenerate;

// Which map the player is on, as the patrol controller asks it.
class ScriptedRooms final : public Game::IRoomsController {
public:
    void SetRoom(const std::string&, const std::string&) override {}
    bool QuestIsFinish() const override { return false; }
    void SetQuestIsFinish(bool) override {}
    void TouchQuestGiver(const PQuestGiver&) override {}
    bool IsRoomMapActive() override { return roomMapActive; }
    bool IsPatrol() override { return inPatrol; }

    bool roomMapActive = false;
    bool inPatrol = false;
};

// The key is the address the generator asks for, and an unknown address throws from `at`. Each
// list that is picked from offers a single choice, so a generated patrol is predictable. The order
// of the settings counts: "first" is index 0 and "second" index 1, and only "first" has a boss
// prize.
const std::map<std::string, std::string> documents{
    {"Configs/Patrols/patrols_settings.json",
     R"([{"patrol_kind": "first", "patrol_patterns": ["patrol_test"], "easy_enemies": ["wolves"],
          "patrol_boss_enemies": ["boss"], "elixir_supplies": "heal", "energy_supplies": "charge",
          "patrol_boss_prize": "big"},
         {"patrol_kind": "second", "patrol_patterns": ["patrol_test"], "easy_enemies": ["wolves"],
          "patrol_boss_enemies": ["boss"], "elixir_supplies": "heal", "energy_supplies": "charge"}])"},
    {"Configs/Patrols/enemy_variances.json", "[]"},
    {"Configs/Patrols/prizes.json", R"({"big": [{"kind": "cb_basic", "weight": 1}]})"},
    {"Configs/Patrols/supplies.json",
     R"({"heal": [{"kind": "elixir", "value": 30}], "charge": [{"kind": "energy", "value": 40}]})"},
    {"Configs/Patrols/teams.json",
     R"({"wolves": [{"kind": "en_wolf", "level": 1}, {"kind": "en_wolf", "level": 2}],
         "boss": [{"kind": "en_boss", "level": 1}]})"},
};

// Tests reach these rooms by position: 0 is the start, 1 the easy battle, 2 the supplies and 3 the
// boss. Adding or moving a room here means changing those indexes.
const char* const patrolLevel = R"({"Rooms": [
    {"Kind": "start", "TypePatrolRoom": "PatrolStartRoom", "Doors": []},
    {"Kind": "easy", "TypePatrolRoom": "PatrolEasyBattle", "Doors": []},
    {"Kind": "supply", "TypePatrolRoom": "PatrolSupplyHealAndEnergyRoom", "Doors": []},
    {"Kind": "boss", "TypePatrolRoom": "PatrolBoss", "Doors": []}]})";

class PatrolControllerTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        std::filesystem::create_directories(folder.Path() / "Levels");
        std::ofstream(folder.Path() / "Levels" / "patrol_test.json") << patrolLevel;
        std::filesystem::create_directories(folder.Path() / "Localization");
        std::ofstream(folder.Path() / "Localization" / "LangEN.json")
            << R"({"patrol": "Patrol", "patrol_end_message": "The patrol is over."})";
        root = std::make_unique<TestSupport::ScopedResourcesRoot>(folder.Path());
        // Unload drops configs left by an earlier user of the generator, and the loader has to be
        // in place before Init asks for the documents. The loader never waits, so GetResult
        // returns without a running loop.
        PatrolGenerate::Unload();
        PatrolGenerate::SetConfigLoader(
            [](std::string address) -> Engine::Task<std::shared_ptr<const Engine::TextAsset>> {
                co_return std::make_shared<const Engine::TextAsset>(documents.at(address));
            });
        PatrolGenerate::Init().GetResult();

        // The start quest has to be in the design data before a test asks whether patrols are
        // open.
        PDesignCopy();
        PUser record = TestSupport::FixtureUserRecord();
        *record.add_pets() = TestSupport::FixturePetRecord("un_cat");
        *record.add_pets() = TestSupport::FixturePetRecord("un_dog");
        *record.add_skills() = TestSupport::FixtureSkillRecord("oc_fire", 2, 7, 30);
        // Only un_cat joins the patrol team. Leaving un_dog out gives the tests a pet that the
        // player owns but that stands outside the team.
        record.add_patrolpets("un_cat");
        user = MakeUser(record);
        Game::UserHolder::ReplaceUser(user);
        Game::GameControllers::SetRooms(rooms);

        PatrolController::SceneSide scene;
        scene.showMessage = [this](const std::string& title, const std::string& message) {
            messages.push_back(title + "|" + message);
        };
        scene.leaveForGlobalMap = [this] { ++leaves; };
        scene.setPatrolOnMap = [this](const PPatrol& patrol) {
            labelled.push_back(patrol.kind());
            return true;
        };
        scene.refreshHud = [this] { ++hudRefreshes; };
        scene.currentRoomKind = [this] { return currentRoom; };
        scene.refreshChest = [this](const std::string& room, const PPatrolSupply& supply) {
            chests.push_back(room + ":" + std::to_string(supply.value()));
        };
        // The answer is copied when the request is sent, so a test has to fill `answer` before it
        // calls the controller.
        scene.send = [this](std::shared_ptr<Game::IRequest> request) -> Engine::Task<::PResponse> {
            sent.push_back(request);
            co_return answer;
        };
        controller = PatrolController::Install(std::move(scene));
        Game::Translator::Singleton().Init("EN");
    }

    // The generator is emptied while the resource folder is still in place, and the base class is
    // torn down last, in the reverse order of SetUp.
    void TearDown() override
    {
        PatrolGenerate::Unload();
        PatrolGenerate::SetConfigLoader(nullptr);
        root.reset();
        ModelTest::TearDown();
    }

    // The design data with the patrol start quest.
    void PDesignCopy()
    {
        // Works on a copy, so the design data shared with other tests keeps its own start quest.
        PGameDictionary data = designData;
        data.mutable_referencesinfo()->set_patrolstartquest("q_patrol");
        InstallDesignData(data);
    }

    // Closing the start quest in the user's own record is what opens patrols when CreatePatrol is
    // called without quest lists.
    void OpenPatrols() { user->ProtoData().add_closedquests("q_patrol"); }
    // Creating by index skips the start quest check, so no OpenPatrols call is needed. The index
    // must name one of the two settings, because the result is dereferenced unchecked.
    void GivePatrol(int index = 0) { user->SetCurrentPatrol(*controller->CreatePatrol(index, *user)); }
    // This is the record itself and not a copy. If the user has no patrol, the call creates an
    // empty one, so it can't be used to check that a patrol is missing.
    PPatrol& Patrol() { return *user->ProtoData().mutable_currentpatrol(); }
    // The reference is good only until the patrol is replaced or its rooms are removed.
    PPatrolRoom& RoomOf(int index) { return *Patrol().mutable_rooms(index); }

    static PBattlePetHP Hp(const std::string& kind, int health)
    {
        PBattlePetHP hp;
        hp.set_petkind(kind);
        hp.set_pethealth(health);
        return hp;
    }

    TestSupport::TempFolder folder;
    std::unique_ptr<TestSupport::ScopedResourcesRoot> root;
    std::shared_ptr<ScriptedRooms> rooms = std::make_shared<ScriptedRooms>();
    std::shared_ptr<Game::User> user;
    std::shared_ptr<PatrolController> controller;
    std::vector<std::string> messages;
    std::vector<std::string> labelled;
    std::vector<std::string> chests;
    std::vector<std::shared_ptr<Game::IRequest>> sent;
    std::optional<std::string> currentRoom;
    ::PResponse answer;
    int leaves = 0;
    int hudRefreshes = 0;
};

TEST_F(PatrolControllerTest, ANewPatrolLastsADayWithTheWholeTeamHealthy)
{
    const auto patrol = controller->CreatePatrol(0, *user);
    ASSERT_TRUE(patrol);
    EXPECT_EQ(patrol->kind(), "first");
    EXPECT_EQ(patrol->mapkind(), "patrol_test");
    // A day is 86400 seconds on the device clock.
    EXPECT_DOUBLE_EQ(patrol->finihedtime(), deviceClock + 86400);
    ASSERT_EQ(patrol->rooms_size(), 4);
    EXPECT_EQ(patrol->rooms(2).typeroom(), PPatrolRoomType_SupplyHealAndEnergyRoom);
    // Energy comes first in the mixed supply room and the elixir second, an order the supply tests
    // below rely on.
    EXPECT_EQ(patrol->rooms(2).supply(0).kind(), PPatrolSupplyKind_Energy);
    EXPECT_EQ(patrol->prize(), "cb_basic");
    // Both pets are entered with their full health, although only un_cat is in the patrol team.
    ASSERT_EQ(patrol->pets_size(), 2);
    EXPECT_EQ(patrol->pets(0).health(), user->GetPet("un_cat")->MaxHealth());
    ASSERT_EQ(patrol->spells_size(), 1);
    EXPECT_EQ(patrol->spells(0).energy(), user->GetSkill("oc_fire")->MaxEnergy());
}

TEST_F(PatrolControllerTest, CreatePatrolFollowsTheStartQuestTheClockAndTheWin)
{
    struct Case {
        std::string name;
        bool opened;
        bool hasPatrol;
        std::string patrolKind;
        bool expired;
        bool won;
        std::optional<std::string> made;
        bool same;
    };
    // An expired patrol that was won moves on to the next setting, and the last one repeats
    // instead of starting over. An unwon one restarts its own setting, and a kind that is no
    // longer in the settings falls back to the first.
    const std::vector<Case> cases{
        {"NotOpen", false, false, "", false, false, std::nullopt, false},
        {"NoPatrolYet", true, false, "", false, false, "first", false},
        {"Running", true, true, "first", false, false, "first", true},
        {"ExpiredUnwon", true, true, "first", true, false, "first", false},
        {"ExpiredWon", true, true, "first", true, true, "second", false},
        {"ExpiredWonLast", true, true, "second", true, true, "second", false},
        {"ExpiredSettingGone", true, true, "gone", true, false, "first", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->ProtoData().clear_closedquests();
        user->ProtoData().clear_currentpatrol();
        if (c.opened) OpenPatrols();
        if (c.hasPatrol) {
            GivePatrol(c.patrolKind == "second" ? 1 : 0);
            // The kind is overwritten after the patrol is built, since "gone" has no setting that
            // could produce it.
            Patrol().set_kind(c.patrolKind);
            Patrol().set_finihedtime(c.expired ? deviceClock - 1 : deviceClock + 10);
            // Room 3 holds the single boss, so its health alone decides the win: 0 is won, 5 is
            // not.
            Patrol().mutable_rooms(3)->mutable_enemies(0)->set_health(c.won ? 0 : 5);
        }
        // With null for both lists, the user's own quests decide whether patrols are open.
        const auto made = controller->CreatePatrol(*user, nullptr, nullptr);
        ASSERT_EQ(made.has_value(), c.made.has_value());
        if (!made) continue;
        EXPECT_EQ(made->kind(), *c.made);
        // The finish time tells a kept patrol from a new one: the running patrol still ends at the
        // clock plus 10, a new one at the clock plus 86400.
        EXPECT_EQ(made->finihedtime() == deviceClock + 86400, !c.same);
    }
}

TEST_F(PatrolControllerTest, CreatePatrolCountsTheCallersQuestsWithoutChangingThem)
{
    // The user's record has not closed q_patrol and neither has the list passed in, so the
    // processed quest in the caller's list is what opens the patrol.
    const std::vector<PQuest> quests{TestSupport::FixtureQuestRecord("q_patrol", PQuestState_Processed)};
    const std::vector<std::string> closed{"q_other"};
    EXPECT_TRUE(controller->CreatePatrol(*user, &quests, &closed));
    EXPECT_EQ(quests.size(), 1u);
    EXPECT_EQ(closed, std::vector<std::string>{"q_other"});
}

TEST_F(PatrolControllerTest, ProgressCountsClearedBattlesAndUsedSupplies)
{
    GivePatrol();
    PPatrol& patrol = Patrol();
    patrol.clear_rooms();
    // The room's kind is numbered after it was added, so the first is "r1". Empty lists make a
    // room with no enemies or supplies, which the later rooms use.
    const auto add = [&patrol](PPatrolRoomType type, std::vector<int> health, std::vector<int> supplies) {
        PPatrolRoom& room = *patrol.add_rooms();
        room.set_kind("r" + std::to_string(patrol.rooms_size()));
        room.set_typeroom(type);
        for (int h : health) room.add_enemies()->set_health(h);
        for (int v : supplies) room.add_supply()->set_value(v);
    };
    add(PPatrolRoomType_StartRoom, {}, {});
    add(PPatrolRoomType_EasyBattle, {0}, {});
    add(PPatrolRoomType_HardBattle, {12}, {});
    add(PPatrolRoomType_SupplyHealRoom, {}, {0});
    add(PPatrolRoomType_SupplyEnergyRoom, {}, {40});
    {
        const Game::CurMaxProgress progress = controller->GetProgress();
        // The start room is left out, so four rooms count. The battle with health 0 and the supply
        // with value 0 are done; the enemy with 12 and the supply with 40 are not.
        EXPECT_EQ(progress.Cur(), 2);
        EXPECT_EQ(progress.Max(), 4);
    }
    add(PPatrolRoomType_MediumBossBattle, {}, {});
    add(PPatrolRoomType_SupplyHealAndEnergyRoom, {}, {});
    // A battle room without enemies and a supply room without supplies both count as done, which
    // raises 2 to 4.
    EXPECT_EQ(controller->GetProgress().Cur(), 4);
    // The value 11 is no known room type. Counting stops with an exception rather than passing
    // over the room.
    patrol.mutable_rooms(0)->set_typeroom(static_cast<PPatrolRoomType>(11));
    EXPECT_THAT(TestSupport::ErrorText<Game::ArgumentOutOfRangeException>([this] { controller->GetProgress(); }),
                testing::StartsWith("Unknwon type room : 11"));
    user->ProtoData().clear_currentpatrol();
    // Without a patrol the maximum is 1, not 0.
    EXPECT_EQ(controller->GetProgress().Max(), 1);
}

TEST_F(PatrolControllerTest, GetEnemiesListsTheRoomOnlyWhileOneStands)
{
    GivePatrol();
    auto enemies = controller->GetEnemies("easy");
    ASSERT_TRUE(enemies.Enemies);
    ASSERT_EQ(enemies.Enemies->size(), 2u);
    EXPECT_EQ((*enemies.Enemies)[1].Kind, "en_wolf");
    EXPECT_EQ((*enemies.Enemies)[1].Level, 2);
    EXPECT_EQ((*enemies.Enemies)[1].Health, RoomOf(1).enemies(1).health());
    // Once the last enemy is down the list is absent, not empty, and the room's prize is what
    // remains to be read.
    for (auto& enemy : *RoomOf(1).mutable_enemies()) enemy.set_health(0);
    RoomOf(1).set_prize("cb_basic");
    enemies = controller->GetEnemies("easy");
    EXPECT_FALSE(enemies.Enemies);
    EXPECT_EQ(enemies.Prize, "cb_basic");
    EXPECT_THROW(controller->GetEnemies("nowhere"), Game::KeyNotFoundException);
    EXPECT_EQ(controller->GetPatrolRoom("nowhere"), nullptr);
    // GetPatrolRoom returns the address of the room inside the user's record, so a change through
    // it changes the patrol. For an unknown room it returns null, where GetEnemies throws.
    EXPECT_EQ(controller->GetPatrolRoom("easy"), &RoomOf(1));
    user->ProtoData().clear_currentpatrol();
    EXPECT_EQ(controller->GetPatrolRoom("easy"), nullptr);
}

TEST_F(PatrolControllerTest, FinishBattleGivesTheResultsToTheEnemiesThatFought)
{
    GivePatrol();
    PPatrolRoom& room = RoomOf(1);
    room.mutable_enemies(0)->set_health(0);
    room.add_enemies()->set_health(50);
    // Enemies: [0 (down before the battle), 60-ish, 50]; the report lists those that fought first.
    const std::vector<PBattleOnyraCard> cards{[] {
        PBattleOnyraCard card;
        card.set_kind("oc_fire");
        card.set_energy(3);
        return card;
    }()};
    // Results go in order to the enemies still standing: 8 to the second and 0 to the third. The
    // first was already down and takes none, so the last entry is left over, and with health 0 it
    // is accepted.
    controller->FinishBattle("easy", {Hp("un_cat", 17)}, {Hp("en_wolf", 8), Hp("en_wolf", 0), Hp("en_wolf", 0)}, cards);
    EXPECT_EQ(room.enemies(0).health(), 0);
    EXPECT_EQ(room.enemies(1).health(), 8);
    EXPECT_EQ(room.enemies(2).health(), 0);
    EXPECT_EQ(controller->GetPet("un_cat").health(), 17);
    EXPECT_EQ(controller->GetSpell("oc_fire").energy(), 3);
    // Only the second enemy still stands, so two entries are left over and both have health, which
    // is refused. Its health is still 8 afterwards, so the report is checked before anything is
    // written.
    EXPECT_THROW(controller->FinishBattle("easy", {}, {Hp("en_wolf", 1), Hp("en_wolf", 1), Hp("en_wolf", 4)}, {}),
                 Game::ArgumentOutOfRangeException);
    EXPECT_EQ(room.enemies(1).health(), 8);
}

TEST_F(PatrolControllerTest, TheTeamsValuesComeFromThePatrolOrTheirMaximum)
{
    GivePatrol();
    Patrol().clear_pets();
    Patrol().clear_spells();
    const int catMax = user->GetPet("un_cat")->MaxHealth();
    const int fireMax = user->GetSkill("oc_fire")->MaxEnergy();

    controller->AddPetHP("un_cat", 25);
    // With no entry in the patrol, the sum starts from the pet's maximum and is not capped there:
    // the result is the maximum plus 25.
    EXPECT_EQ(controller->GetPet("un_cat").health(), catMax + 25);
    ASSERT_EQ(Patrol().pets_size(), 1);

    EXPECT_EQ(controller->GetSpell("oc_fire").energy(), fireMax);
    // Reading a missing spell gives its maximum but adds no entry; the entry appears only when the
    // energy is changed.
    EXPECT_EQ(Patrol().spells_size(), 0);
    controller->AddSpellEnergy("oc_fire", 5);
    ASSERT_EQ(Patrol().spells_size(), 1);
    EXPECT_EQ(Patrol().spells(0).energy(), fireMax + 5);

    TestSupport::LogCapture log;
    // A pet or card the player does not own reads as 0 with an error in the log, and no entry is
    // made for it.
    EXPECT_EQ(controller->GetPet("un_none").health(), 0);
    EXPECT_EQ(controller->GetSpell("oc_none").energy(), 0);
    EXPECT_EQ(Patrol().pets_size(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "The player has no pet 'un_none' for the patrol"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "The player has no special card 'oc_none' for the patrol"));
}

TEST_F(PatrolControllerTest, TheReactiveValuesNotifyEvenWhenTheValueStays)
{
    GivePatrol();
    const auto hp = controller->PetHPRP("un_cat");
    EXPECT_EQ(hp, controller->PetHPRP("un_cat"));
    std::vector<int> seen;
    auto subscription = hp->Subscribe([&seen](int value) { seen.push_back(value); });
    // Drops anything the subscription itself may have delivered, so that only the two writes below
    // are counted.
    seen.clear();
    controller->ApplyPetHP("un_cat", 40);
    controller->ApplyPetHP("un_cat", 40);
    // The second write repeats the value 40 and is still announced, so listeners can't take a
    // notification as proof of a change.
    EXPECT_EQ(seen, (std::vector<int>{40, 40}));

    const auto energy = controller->SkillEnergyRP("oc_fire");
    controller->SetNewPatrol(*controller->CreatePatrol(1, *user));
    controller->ApplySpellEnergy("oc_fire", 2);
    // The property was fetched before the patrol was replaced and still follows the new patrol's
    // values, so a view may keep it across patrols.
    EXPECT_EQ(energy->Value(), 2);
    EXPECT_EQ(controller->SkillEnergyRP("oc_fire"), energy);
}

TEST_F(PatrolControllerTest, AnUnwonPatrolsEndIsToldOnceOnTheGlobalMap)
{
    GivePatrol();
    rooms->roomMapActive = true;
    rooms->inPatrol = true;
    // The player is inside the unwon patrol that is being replaced. The controller asks the scene
    // to leave once and holds the message back until the global map is shown.
    controller->SetNewPatrol(*controller->CreatePatrol(1, *user));
    EXPECT_EQ(user->CurrentPatrol()->kind(), "second");
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(controller->NeedShowEndPatrolMessage());

    rooms->roomMapActive = false;
    rooms->inPatrol = false;
    // The first call shows the waiting message and clears the mark, so the second shows nothing.
    controller->ShowEndPatrolDialog();
    controller->ShowEndPatrolDialog();
    EXPECT_EQ(messages, std::vector<std::string>{"Patrol|The patrol is over."});
    EXPECT_FALSE(controller->NeedShowEndPatrolMessage());

    // A won patrol replaced on the global map leaves no message but reaches the map's labels.
    for (auto& enemy : *RoomOf(3).mutable_enemies()) enemy.set_health(0);
    controller->SetNewPatrol(*controller->CreatePatrol(0, *user));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(labelled.back(), "first");
    // The player was already on the global map, so the second replacement does not ask to leave
    // again.
    EXPECT_EQ(leaves, 1);
}

TEST_F(PatrolControllerTest, TheBossAndStartRoomsDecideTheWinAndTheVisit)
{
    GivePatrol();
    EXPECT_FALSE(controller->IsWinPatrol(Patrol()));
    for (auto& enemy : *RoomOf(3).mutable_enemies()) enemy.set_health(0);
    EXPECT_TRUE(controller->IsWinPatrol(Patrol()));
    EXPECT_TRUE(controller->NotVisited());
    // The return value tells whether the room was found. Visiting the start room is also what
    // turns NotVisited to false.
    EXPECT_TRUE(controller->SetRoomVisited("start"));
    EXPECT_FALSE(controller->SetRoomVisited("nowhere"));
    EXPECT_FALSE(controller->NotVisited());
    EXPECT_TRUE(controller->RoomIsVisited("start"));

    TestSupport::LogCapture log;
    // The boss room goes first because removing room 0 would shift it to position 2.
    Patrol().mutable_rooms()->DeleteSubrange(3, 1);
    Patrol().mutable_rooms()->DeleteSubrange(0, 1);
    // Without these rooms the answers fall back to not won and not visited, each with a warning
    // instead of an exception.
    EXPECT_FALSE(controller->IsWinPatrol(Patrol()));
    EXPECT_TRUE(controller->NotVisited());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "has no boss room"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "has no start room"));
}

TEST_F(PatrolControllerTest, OnlyThePetsOutsideTheTeamDecideWhetherTheyAreDown)
{
    GivePatrol();
    EXPECT_FALSE(controller->PetsNotTeamDead());
    // The only pet outside the team is un_dog, so its health of 0 is enough for true.
    controller->ApplyPetHP("un_dog", 0);
    EXPECT_TRUE(controller->PetsNotTeamDead());
    // With un_cat down and un_dog back at 1 the answer is false again, so the team's own losses
    // play no part.
    controller->ApplyPetHP("un_cat", 0);
    controller->ApplyPetHP("un_dog", 1);
    EXPECT_FALSE(controller->PetsNotTeamDead());
}

TEST_F(PatrolControllerTest, ASupplyReplacesTheRoomsSupplyOfItsKind)
{
    GivePatrol();
    PPatrolSupply used;
    used.set_kind(PPatrolSupplyKind_Energy);
    used.set_isapply(true);
    controller->ApplySupply("supply", used);
    // The old energy entry is removed and the new one is added at the end, so the elixir moves up
    // to the first place with its 30 unchanged. The new value is 0 because `used` never set one.
    ASSERT_EQ(RoomOf(2).supply_size(), 2);
    EXPECT_EQ(RoomOf(2).supply(0).kind(), PPatrolSupplyKind_Elixir);
    EXPECT_EQ(RoomOf(2).supply(0).value(), 30);
    EXPECT_EQ(RoomOf(2).supply(1).value(), 0);
    EXPECT_TRUE(RoomOf(2).supply(1).isapply());
    EXPECT_EQ(hudRefreshes, 1);
}

TEST_F(PatrolControllerTest, TheSupplyAnswerGoesToTheRoomTheRequestWasFor)
{
    GivePatrol();
    PPatrolSupply returned;
    returned.set_kind(PPatrolSupplyKind_Elixir);
    returned.set_isapply(true);
    *answer.add_protoevents()->mutable_applysupplypatrolprotoevent()->mutable_patrolsupply() = returned;

    TestSupport::LogCapture log;
    // Without a current room the request ends normally: nothing is sent and only the log shows
    // why.
    controller->ApplySupplyRequest(PPatrolSupplyKind_Elixir).GetResult();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "No current room view"));

    currentRoom = "supply";
    {
        // The player moves on while the answer is on its way.
        Engine::TaskCompletionSource<::PResponse> pending;
        // The scene's members are filled by position and must follow the order in SceneSide. The
        // first three are left empty, so this path must not call them. The send callback holds a
        // reference to `pending`, which is declared first and therefore lives longer than the
        // controller.
        auto controllerWithWait = std::make_shared<PatrolController>(
            PatrolController::SceneSide{{},
                                        {},
                                        {},
                                        [] {},
                                        [this] { return currentRoom; },
                                        [this](const std::string& room, const PPatrolSupply& supply) {
                                            chests.push_back(room + ":" + std::to_string(supply.value()));
                                        },
                                        [&pending, this](std::shared_ptr<Game::IRequest> request) {
                                            sent.push_back(request);
                                            return pending.GetTask();
                                        }});
        // The call has to stop at the unanswered request, having already read the room. Changing
        // the room before the answer is set shows that the kind is not read a second time.
        auto task = controllerWithWait->ApplySupplyRequest(PPatrolSupplyKind_Elixir);
        currentRoom = "boss";
        pending.TrySetResult(answer);
        task.GetResult();
    }
    ASSERT_EQ(sent.size(), 1u);
    // The cast is unchecked, so the one recorded request has to be a supply request.
    const auto& request = static_cast<const Game::ApplySupplyPatrolRequest&>(*sent[0]).ProtoData();
    EXPECT_EQ(request.roomkind(), "supply");
    EXPECT_EQ(request.newpetshp_size(), 2);
    // The chest of the room that asked is refreshed, with the returned value 0, although the
    // player is now in the boss room.
    EXPECT_EQ(chests, std::vector<std::string>{"supply:0"});
    // The used elixir is at position 1, behind the untouched energy entry.
    EXPECT_EQ(RoomOf(2).supply(1).kind(), PPatrolSupplyKind_Elixir);
    EXPECT_EQ(RoomOf(2).supply(1).value(), 0);
}

} // namespace
