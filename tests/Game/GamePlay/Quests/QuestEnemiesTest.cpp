/*
 * Checks which enemies a quest puts into a room, first for a single subtask and then across a
 * player's quests. Small builders make the protobuf battles, the health kept from earlier fights
 * and the models expected back. EnemyTeamForSubtask is called directly with these to pin down the
 * choice of wave; the fixture instead installs three quests of its own, gives the player records
 * and a map level through Hold, and asks GetEnemies. Hold has to come before the question, since
 * the answer depends on that player.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/GamePlay/Quests/QuestsController.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "QuestFixture.h"

namespace {

using Game::BattleEnemyModel;
using Game::Quests::QuestsController;
using Enemies = Game::IQuestsController::QuestBattleEnemies;

// Health is a submessage, and mutable_health() creates it, so it is touched just when a value is
// given; an enemy with no health set stays distinct from one with 0.
PBattleEnemy Enemy(const std::string& kind, int level, std::optional<int> health = std::nullopt)
{
    PBattleEnemy enemy;
    enemy.set_kind(kind);
    enemy.set_level(level);
    if (health) enemy.mutable_health()->set_value(*health);
    return enemy;
}

BattleEnemyModel Model(const std::string& kind, int level, std::optional<int> health = std::nullopt)
{
    BattleEnemyModel model;
    model.Kind = kind;
    model.Level = level;
    model.Health = health;
    return model;
}

// What is left of an enemy after a fight; in the cases below a health of 0 marks it as beaten.
PBattlePetHP Kept(const std::string& kind, int level, int health)
{
    PBattlePetHP kept;
    kept.set_petkind(kind);
    kept.set_petlevel(level);
    kept.set_pethealth(health);
    return kept;
}

// A battle of three waves; their ids are not their places.
PSubTaskBattleInfo ThreeWaves(const std::string& room, bool enemyResp = false)
{
    PSubTaskBattleInfo battle;
    battle.set_roomkind(room);
    battle.set_chest("bs_quest_chest");
    battle.set_damageforsimulate(12);
    battle.set_enemyresp(enemyResp);
    PWaveBattleInfo* first = battle.add_wavebattleinfo();
    // The ids 7, 3 and 5 neither start at 0 nor ascend, so code that took an id for a place, or
    // sorted by it, would give another wave than expected.
    first->set_waveid(7);
    *first->add_enemyteam() = Enemy("en_wolf", 1);
    PWaveBattleInfo* second = battle.add_wavebattleinfo();
    second->set_waveid(3);
    *second->add_enemyteam() = Enemy("en_wolf", 2);
    *second->add_enemyteam() = Enemy("en_bear", 2, 30);
    PWaveBattleInfo* third = battle.add_wavebattleinfo();
    third->set_waveid(5);
    *third->add_enemyteam() = Enemy("en_boss", 5);
    return battle;
}

PQuestSubTask KillIn(const std::string& room, const std::string& location = "", bool enemyResp = false)
{
    PQuestSubTask subTask;
    subTask.mutable_typesubtask()->mutable_killenemysubtask()->set_enemykind("en_wolf");
    subTask.mutable_typesubtask()->mutable_killenemysubtask()->set_needcount(3);
    subTask.set_location(location);
    subTask.add_roomkinds(room);
    *subTask.add_battleinfo() = ThreeWaves(room, enemyResp);
    return subTask;
}

PQuestSubTaskBattleHPEnemies KeptWave(const std::string& room, int wave, std::vector<PBattlePetHP> enemies)
{
    PQuestSubTaskBattleHPEnemies kept;
    kept.set_roomkind(room);
    kept.set_wave(wave);
    for (const PBattlePetHP& enemy : enemies) *kept.add_enemieshp() = enemy;
    return kept;
}

TEST(EnemyTeamForSubtaskTest, TheNextWaveFollowsTheKeptHealthAndTheWins)
{
    // Here wave is the expected place in the list of waves, not an id, and countWin is the number
    // of wins already counted.
    struct Case {
        const char* name;
        std::vector<PQuestSubTaskBattleHPEnemies> kept;
        int countWin;
        bool enemyResp;
        std::vector<BattleEnemyModel> team;
        int wave;
    };
    const std::vector<BattleEnemyModel> wave0{Model("en_wolf", 1)};
    const std::vector<BattleEnemyModel> wave1{Model("en_wolf", 2), Model("en_bear", 2, 30)};
    // A wave is passed when its kept enemies are all at 0. A wolf left at 40 brings back the same
    // wave with 40; at 0 it brings the second wave as defined. With the wolf at 5 and the bear at
    // 0 the second wave goes on, and the bear is still listed with 0. Once all three are beaten
    // the team is empty and the wave is 3, the number of waves. A kept entry without enemies
    // doesn't count as beaten.
    const std::vector<Case> cases{
        {"NothingKept", {}, 0, false, wave0, 0},
        {"AFreshRecordsEmptyEntry", {KeptWave("r1", 0, {})}, 0, false, wave0, 0},
        {"ALostFightKeepsEveryHealth",
         {KeptWave("r1", 0, {Kept("en_wolf", 1, 40)})},
         0,
         false,
         {Model("en_wolf", 1, 40)},
         0},
        {"ABeatenWaveGivesTheNextByPlace", {KeptWave("r1", 0, {Kept("en_wolf", 1, 0)})}, 0, false, wave1, 1},
        {"TheNextWaveKeptTooComesFromItsKeptHealth",
         {KeptWave("r1", 0, {Kept("en_wolf", 1, 0)}),
          KeptWave("r1", 1, {Kept("en_wolf", 2, 5), Kept("en_bear", 2, 0)})},
         0,
         false,
         {Model("en_wolf", 2, 5), Model("en_bear", 2, 0)},
         1},
        {"AnotherRoomsHealthIsNotThisRooms", {KeptWave("r9", 0, {Kept("en_wolf", 1, 0)})}, 0, false, wave0, 0},
        {"EveryWaveBeaten",
         {KeptWave("r1", 0, {Kept("en_wolf", 1, 0)}), KeptWave("r1", 1, {Kept("en_wolf", 2, 0), Kept("en_bear", 2, 0)}),
          KeptWave("r1", 2, {Kept("en_boss", 5, 0)})},
         0,
         false,
         {},
         3},
        {"WonOnceStaysEmpty", {}, 1, false, {}, 0},
        {"WonOnceComesBackWhenTheEnemiesDo", {}, 1, true, wave0, 0},
        {"ComingBackStillSkipsTheBeatenWaves",
         {KeptWave("r1", 0, {Kept("en_wolf", 1, 0)}),
          KeptWave("r1", 1, {Kept("en_wolf", 2, 0), Kept("en_bear", 2, 0)})},
         2,
         true,
         {Model("en_boss", 5)},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PQuestTaskHPEnemies hp;
        for (const auto& kept : c.kept) *hp.add_hpenemiessubtasks() = kept;
        const Enemies result =
            QuestsController::EnemyTeamForSubtask("r1", KillIn("r1", "", c.enemyResp), &hp, c.countWin);
        EXPECT_EQ(result.EnemyTeam, c.team);
        // A battle is there until it is won, and afterwards if its enemies come back. With all
        // waves beaten but no win counted it still stands, so the chest and the three waves are
        // reported though the team is empty.
        const bool stands = c.countWin == 0 || c.enemyResp;
        EXPECT_EQ(result.WaveId, c.wave);
        EXPECT_EQ(result.WavesCount, stands ? 3 : 0);
        EXPECT_EQ(result.Chest, stands ? "bs_quest_chest" : "");
        EXPECT_EQ(result.DamageForSimulate, stands ? 12 : 0);
    }

    const Enemies elsewhere = QuestsController::EnemyTeamForSubtask("r2", KillIn("r1"), nullptr, 0);
    EXPECT_TRUE(elsewhere.EnemyTeam.empty());
    EXPECT_EQ(elsewhere.WavesCount, 0) << "no battle there";
}

class QuestEnemiesTest : public TestSupport::QuestsTest {
protected:
    // q_first and q_second (both in loc1) fight in r1; q_first's task also fights in r2 (its own location loc2)
    // and in r3 (no location of its own: loc2 carries over). q_door must enter r5 before it fights there.
    void SetUp() override
    {
        QuestsTest::SetUp();
        PGameDictionary data = designData;
        data.clear_quests();
        // The same battle as the first quest's, but led by a bear, so the kind of the first enemy
        // tells which quest supplied it.
        PQuestSubTask second = KillIn("r1");
        *second.mutable_battleinfo(0)->mutable_wavebattleinfo(0)->mutable_enemyteam(0) = Enemy("en_bear", 9);
        PQuestSubTask enter;
        enter.mutable_typesubtask()->mutable_entertoroomsubtask();
        enter.add_roomkinds("r5");
        *data.add_quests() = Definition("q_first", "", "", {{KillIn("r1"), KillIn("r2", "loc2"), KillIn("r3")}});
        *data.add_quests() = Definition("q_second", "", "", {{second}});
        *data.add_quests() = Definition("q_door", "", "", {{enter}, {KillIn("r5")}});
        InstallDesignData(data);
    }

    void Hold(const std::vector<PQuest>& records, const std::string& mapLevel)
    {
        HoldPlayer(records)->SetMapLevel(mapLevel);
    }

    std::string FirstKind(const std::string& room) const
    {
        const Enemies result = quests->GetEnemies(room);
        return result.EnemyTeam.empty() ? "" : result.EnemyTeam[0].Kind;
    }
};

TEST_F(QuestEnemiesTest, TheFirstProcessedQuestWithABattleThereSuppliesIt)
{
    Hold({Record("q_first"), Record("q_second")}, "loc1");
    EXPECT_EQ(FirstKind("r1"), "en_wolf");
    const Enemies result = quests->GetEnemies("r1");
    EXPECT_EQ(result.Chest, "bs_quest_chest");
    EXPECT_EQ(result.WavesCount, 3);

    Hold({Record("q_first", PQuestState_ReturnToQuestGiver), Record("q_second")}, "loc1");
    EXPECT_EQ(FirstKind("r1"), "en_bear") << "a quest waiting for its finisher places no one";

    Hold({Record("q_first", PQuestState_NeedGoToQuestGiver)}, "loc1");
    EXPECT_EQ(FirstKind("r1"), "") << "not active";
}

TEST_F(QuestEnemiesTest, ASubTasksLocationHoldsForItAndTheOnesAfterIt)
{
    struct Case {
        const char* mapLevel;
        const char* room;
        const char* kind;
    };
    // On loc1 the battle in r1 is found. On loc2 it is gone and those in r2 and r3 are found
    // instead, r3 because it inherits loc2 from the subtask before it.
    const std::vector<Case> cases{
        {"loc1", "r1", "en_wolf"}, {"loc1", "r2", ""},        {"loc1", "r3", ""},
        {"loc2", "r1", ""},        {"loc2", "r2", "en_wolf"}, {"loc2", "r3", "en_wolf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mapLevel) + " " + c.room);
        Hold({Record("q_first")}, c.mapLevel);
        EXPECT_EQ(FirstKind(c.room), c.kind);
    }
}

TEST_F(QuestEnemiesTest, ATaskThatEnteringTheRoomFinishesAlreadyHandsOverItsBattle)
{
    // The first task is to enter r5 and the second to fight there. Asking for r5 counts the entry
    // as made and answers from the second task, while the stored progress must still read false:
    // the lookup may not write to the player's record.
    Hold({Record("q_door")}, "loc1");
    EXPECT_EQ(FirstKind("r5"), "en_wolf");
    EXPECT_EQ(Game::UserHolder::User()
                  ->ProtoData()
                  .quests(0)
                  .tasksprogress(0)
                  .subtasksprogess(0)
                  .progress()
                  .boolmap()
                  .boolmap()
                  .at("r5"),
              false)
        << "asking changes no record";
    EXPECT_EQ(FirstKind("r6"), "") << "another room leaves the task current";
}

TEST_F(QuestEnemiesTest, HealthKeptForFewerSubTasksThanTheTaskHasCountsAsNoneKept)
{
    // The task has three subtasks and r3 belongs to the third, so with 0 or 1 kept entries its
    // place lies past the end of the list. The lookup must then fall back to the enemies as
    // defined.
    for (const int keptSubTasks : {0, 1}) {
        SCOPED_TRACE(keptSubTasks);
        PQuest record = Record("q_first");
        auto* tasks = record.mutable_enemieshp(0)->mutable_hpenemiestasks();
        while (tasks->size() > keptSubTasks) tasks->RemoveLast();
        Hold({record}, "loc2");
        EXPECT_EQ(FirstKind("r3"), "en_wolf");
    }
    PQuest record = Record("q_first");
    record.clear_enemieshp();
    Hold({record}, "loc2");
    EXPECT_EQ(FirstKind("r2"), "en_wolf") << "no health kept for the task at all";
}

TEST_F(QuestEnemiesTest, NoPlayerMeansNoEnemies)
{
    Game::UserHolder::ResetUser();
    EXPECT_TRUE(quests->GetEnemies("r1").EnemyTeam.empty());
}

} // namespace
