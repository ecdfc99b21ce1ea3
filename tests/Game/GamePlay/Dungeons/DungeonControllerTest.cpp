/*
 * Takes DungeonController through the life of a run: building it from a quest, starting it,
 * winning waves, opening chests and finishing with prizes. The controller is installed with a
 * scene side made of lambdas that record what it sends and opens, so the tests read its effects
 * from those records and from the user's data. It finds the user and the quests through global
 * holders. A test that rebuilds the user must therefore put the new one into the holder before it
 * calls the controller again.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Reactive/Subject.h"
#include "Game/GamePlay/Dungeons/DungeonController.h"
#include "Game/LocalServer/LocalAnswerTestSupport.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Dungeons/FinishDungeonRequest.h"
#include "Game/Net/Requests/Dungeons/OpenDungeonChestRequest.h"
#include "Game/Net/Requests/Dungeons/StartDungeonRequest.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

namespace {

using Game::Dungeons::DungeonController;

// Builds a wave with a single enemy; waves differ only by their id.
PWaveBattleInfo Wave(int id)
{
    PWaveBattleInfo wave;
    wave.set_waveid(id);
    wave.add_enemyteam()->set_kind("en_wolf");
    return wave;
}

class DungeonControllerTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The user and the scripted quests go into their global holders before the controller is
        // installed, so any call on it finds them.
        user = MakeUser();
        Game::UserHolder::ReplaceUser(user);
        Game::GameControllers::SetQuests(quests);
        DungeonController::SceneSide scene;
        // Plays the dialog that opens a booster. It takes the first one from the user and answers
        // true, or answers false when none is left or the test refuses.
        scene.tryOpenUserBooster = [this] {
            if (user->Boosters().empty() || refuse) return false;
            const auto first = user->Boosters().front();
            opened.push_back(first->Kind());
            (void)user->RemoveBooster(first);
            return true;
        };
        // A test closes the dialog by pushing into this subject, and so decides when the
        // controller may go on to the next booster.
        scene.dialogHidden = [this] { return hidden.AsObservable(); };
        // Records the request and answers at once with an empty response, so the controller's
        // tasks can be finished by a plain GetResult.
        scene.send = [this](std::shared_ptr<Game::IRequest> request) -> Engine::Task<::PResponse> {
            sent.push_back(request);
            co_return ::PResponse{};
        };
        controller = DungeonController::Install(std::move(scene));
    }

    // A run of the dungeon "crypt" with rooms of one, three and no waves.
    PDungeon Run()
    {
        PDungeon run;
        run.set_kind("crypt");
        run.set_difficult(PDungeonDifficult_Normal);
        run.set_prize("cb_basic");
        run.set_location("crypt_map");
        run.set_autoexit(true);
        PDungeonRoom* one = run.add_rooms();
        one->set_roomkind("hall");
        *one->add_enemywaves() = Wave(0);
        one->mutable_chest()->set_chestkind("cb_chest");
        // Three waves let a test see the room still unfinished after its first and second win.
        PDungeonRoom* three = run.add_rooms();
        three->set_roomkind("nest");
        for (int i = 0; i < 3; ++i) *three->add_enemywaves() = Wave(i);
        // Neither waves nor a chest: this room covers requests that find nothing to act on.
        run.add_rooms()->set_roomkind("empty");
        return run;
    }

    static PDungeonInfo Definition(float cooldown)
    {
        PDungeonInfo dungeon;
        dungeon.set_kind("crypt");
        PDungeonDifficultInfo* normal = dungeon.add_difficultes();
        normal->set_difficult(PDungeonDifficult_Normal);
        normal->set_visits(3);
        normal->set_visitscooldown(cooldown);
        return dungeon;
    }

    // Stores a visit record entered `enteredAgo` before the device clock; a negative value puts
    // the entry in the future, so -7300 means 7300 ahead. The prize count of 1 is there to show
    // that updates of the visits leave it alone.
    void SetVisits(int used, double enteredAgo)
    {
        PDungeonVisit visit;
        visit.set_difficult(PDungeonDifficult_Normal);
        visit.mutable_visitinfo()->set_currentcountvisit(used);
        visit.mutable_visitinfo()->set_lasttimeenter(deviceClock - enteredAgo);
        visit.mutable_visitinfo()->set_local_countgetprize(1);
        user->SetDungeonInfo("crypt", PDungeonDifficult_Normal, visit);
    }

    // Read from the user on each call, so a check sees what the controller has just written.
    const PDungeonVisitsInfo& Visits() { return user->GetDungeonVisitInfo("crypt", PDungeonDifficult_Normal); }

    std::shared_ptr<TestSupport::ScriptedQuests> quests = std::make_shared<TestSupport::ScriptedQuests>();
    std::shared_ptr<Game::User> user;
    std::shared_ptr<DungeonController> controller;
    Engine::Subject<Engine::Unit> hidden;
    std::vector<std::string> opened;
    std::vector<std::shared_ptr<Game::IRequest>> sent;
    bool refuse = false;
};

TEST_F(DungeonControllerTest, StartingARunUsesAVisitAndRestartsItsClock)
{
    // The entry lies 500 back so that the restart can be seen: the used visits go from 1 to 2 and
    // the entry time jumps to the present clock.
    SetVisits(1, 500);
    controller->SetCurrentDungeon(Run());
    EXPECT_TRUE(controller->IsActive());
    EXPECT_EQ(Visits().currentcountvisit(), 2);
    EXPECT_DOUBLE_EQ(Visits().lasttimeenter(), deviceClock);
    EXPECT_EQ(Visits().local_countgetprize(), 1);
    EXPECT_EQ(controller->DungeonPrize(), "cb_basic");
    EXPECT_EQ(controller->DungeonLocation(), "crypt_map");
    EXPECT_TRUE(controller->AutoExit());
}

TEST_F(DungeonControllerTest, EveryFullCooldownSinceTheEntryGivesAVisitBack)
{
    struct Case {
        std::string name;
        float cooldown;
        int used;
        double enteredAgo;
        int usedAfter;
        // The distance the entry time must move forward, not the time it must reach.
        double movedBy;
    };
    // With a cooldown of 3600, an entry 7300 ago holds two full cooldowns: two visits come back
    // and the entry moves by 2 x 3600 = 7200, so the remaining 100 still count towards the next
    // one. 3599 gives nothing back. The used count stops at 0 even when more cooldowns have passed
    // than visits were used. A clock that went back changes nothing, and a cooldown of 0 frees all
    // visits without moving the entry.
    const std::vector<Case> cases{
        {"TwoCooldowns", 3600, 2, 7300, 0, 7200}, {"NotYetOne", 3600, 2, 3599, 2, 0},
        {"MoreThanUsed", 3600, 1, 7300, 0, 7200}, {"ClockGoneBack", 3600, 2, -7300, 2, 0},
        {"NoCooldown", 0, 2, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetVisits(c.used, c.enteredAgo);
        const double before = Visits().lasttimeenter();
        TestSupport::LogCapture log;
        // Asking for the difficulty is itself what brings the stored visits up to date; no
        // separate call does it here.
        const auto info = controller->GetDungeonDifficultInfo(Definition(c.cooldown), PDungeonDifficult_Normal);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->visits(), 3);
        EXPECT_EQ(Visits().currentcountvisit(), c.usedAfter);
        EXPECT_DOUBLE_EQ(Visits().lasttimeenter(), before + c.movedBy);
        EXPECT_EQ(Visits().local_countgetprize(), 1);
        // An error is logged exactly when the cooldown is not positive, as in the last case.
        EXPECT_EQ(log.Contains(Engine::LogType::Error, "The dungeon 'crypt'"), c.cooldown <= 0);
    }
    // The definition lists only the normal difficulty, so asking for another gives an empty result
    // instead of an exception.
    EXPECT_FALSE(controller->GetDungeonDifficultInfo(Definition(3600), PDungeonDifficult_Hard));
}

TEST_F(DungeonControllerTest, ARoomIsWonWithItsLastWave)
{
    controller->SetCurrentDungeon(Run());
    // Each win counts one wave. The room is marked as fought only when the count reaches its three
    // waves, so the mark is still false after wins 1 and 2.
    for (int i = 1; i <= 3; ++i) {
        controller->WinBattle("nest");
        EXPECT_EQ(controller->GetDungeonRoom("nest")->currentwavenumber(), i);
        EXPECT_EQ(controller->GetDungeonRoom("nest")->wasbattle(), i == 3);
    }
    // The look-up answers null for an unknown room, so its callers must check; winning a battle
    // there throws instead.
    EXPECT_EQ(controller->GetDungeonRoom("nowhere"), nullptr);
    EXPECT_THROW(controller->WinBattle("nowhere"), Game::KeyNotFoundException);
}

TEST_F(DungeonControllerTest, TheRunIsWonWhenNoRoomHasATeamLeft)
{
    // Without a current run the look-ups answer with nothing, while WinAllRooms throws.
    EXPECT_FALSE(controller->GetDangeonEnemies("hall").Enemies);
    EXPECT_EQ(controller->GetDungeonRoom("hall"), nullptr);
    EXPECT_THROW(controller->WinAllRooms(), Game::InvalidOperationException);
    controller->SetCurrentDungeon(Run());
    // The script below holds this name by reference, so clearing it later empties the last room
    // without a new script.
    std::string living = "nest";
    quests->enemies = [&living](const std::string& room) {
        Game::IQuestsController::QuestBattleEnemies result;
        if (room == living) result.EnemyTeam.push_back({"en_wolf", 1, {}, 0, {}, {}, {}});
        result.WaveId = 1;
        result.WavesCount = 3;
        return result;
    };
    const auto nest = controller->GetDangeonEnemies("nest");
    ASSERT_TRUE(nest.Enemies);
    EXPECT_EQ(nest.WaveId, 1);
    EXPECT_EQ(nest.WavesCount, 3);
    // The hall and the empty room have no team in the script, yet the one team in the nest is
    // enough to keep the run going. Trying to finish is then no error, it just sends nothing.
    EXPECT_FALSE(controller->WinAllRooms());
    controller->TryFinishDungeon().GetResult();
    EXPECT_TRUE(sent.empty());

    living.clear();
    EXPECT_TRUE(controller->WinAllRooms());
    controller->TryFinishDungeon().GetResult();
    ASSERT_EQ(sent.size(), 1u);
    // static_cast does not check the type, so this relies on the size check above and on the
    // finish request being the only one sent.
    const auto& finish = static_cast<const Game::FinishDungeonRequest&>(*sent[0]).ProtoData();
    EXPECT_EQ(finish.kind(), "crypt");
    EXPECT_TRUE(finish.iswin());
}

TEST_F(DungeonControllerTest, AChestIsMarkedOpenAfterItsAnswer)
{
    controller->SetCurrentDungeon(Run());
    controller->OpenChestRequest("hall").GetResult();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<const Game::OpenDungeonChestRequest&>(*sent[0]).ProtoData().roomkind(), "hall");
    EXPECT_TRUE(controller->GetDungeonRoom("hall")->chest().isopen());
    // A room without a chest still sends its request and gets no chest made for it. The unknown
    // room throws before sending, which leaves the count at 2.
    controller->OpenChestRequest("empty").GetResult();
    EXPECT_FALSE(controller->GetDungeonRoom("empty")->has_chest());
    EXPECT_THROW(controller->OpenChestRequest("nowhere").GetResult(), Game::KeyNotFoundException);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(DungeonControllerTest, AFinishedRunPaysOnlyAWinAndOpensTheBoostersOneAfterAnother)
{
    *user->ProtoData().add_boosters() = TestSupport::FixtureBoosterRecord("cb_basic", 1);
    // The record is changed first and the user built from it afterwards, so that Boosters()
    // includes the new entry.
    user = MakeUser(user->ProtoData());
    Game::UserHolder::ReplaceUser(user);
    ASSERT_EQ(user->Boosters().size(), 1u);

    controller->SetCurrentDungeon(Run());
    // A lost run drops the booster handed over with it, but still opens the one the user already
    // had. That leaves one opened and none in store.
    controller->FinishDungeon(false, {TestSupport::FixtureBoosterRecord("cb_basic", 2)});
    EXPECT_FALSE(controller->IsActive());
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(user->Boosters().empty());
    // Asked again while the dialog shows: still one wait, so one hiding opens nothing twice.
    controller->OpenAllCubes();
    hidden.OnNext({});
    EXPECT_EQ(opened.size(), 1u);

    controller->SetCurrentDungeon(Run());
    controller->FinishDungeon(
        true, {TestSupport::FixtureBoosterRecord("cb_basic", 2), TestSupport::FixtureBoosterRecord("cb_basic", 3)});
    // The win adds two boosters. One opens at once, making 1 + 1 = 2 opened, and the other waits
    // until the dialog is hidden.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(user->Boosters().size(), 1u);
    controller->OpenAllCubes();
    hidden.OnNext({});
    EXPECT_EQ(opened.size(), 3u);
    // No booster is left, so neither of these hidings may raise the count.
    hidden.OnNext({});
    hidden.OnNext({});
    EXPECT_EQ(opened.size(), 3u);

    // A refusing dialog ends the chain; a later call starts it again.
    *user->ProtoData().add_boosters() = TestSupport::FixtureBoosterRecord("cb_basic", 4);
    user = MakeUser(user->ProtoData());
    Game::UserHolder::ReplaceUser(user);
    refuse = true;
    controller->OpenAllCubes();
    EXPECT_EQ(opened.size(), 3u);
    refuse = false;
    // This call has to open the booster by itself. Had the refused attempt left a wait behind, the
    // call would do nothing and the count would stay at 3.
    controller->OpenAllCubes();
    EXPECT_EQ(opened.size(), 4u);
}

TEST_F(DungeonControllerTest, ALocalRunComesFromTheQuestThatAsksForTheDungeon)
{
    // No active quest asks for this dungeon yet, so there is no run to build.
    EXPECT_FALSE(controller->CreateDungeon_Local("crypt", PDungeonDifficult_Easy));
    quests->Define("q_crypt");
    // The quest without a definition stands first in the list and must not stop the search.
    quests->activeQuests = {TestSupport::FixtureQuestRecord("q_undefined", PQuestState_Processed),
                            TestSupport::FixtureQuestRecord("q_crypt", PQuestState_Processed)};
    // Comes before the right sub-task in the quest, so the choice has to go by the dungeon's kind
    // and not take the first dungeon win it meets.
    PQuestSubTask other;
    other.mutable_typesubtask()->mutable_windungeonsubtask()->set_dungeonkind("cave");
    PQuestSubTask win;
    win.set_location("crypt_map");
    PWinDungeonSubTask& task = *win.mutable_typesubtask()->mutable_windungeonsubtask();
    task.set_dungeonkind("crypt");
    task.set_dungeonprize("cb_basic");
    task.set_autoexit(true);
    // Each battle entry of the sub-task becomes one room of the run, with its chest and its waves.
    PSubTaskBattleInfo& battle = *win.add_battleinfo();
    battle.set_roomkind("hall");
    battle.set_chest("cb_chest");
    *battle.add_wavebattleinfo() = Wave(0);
    *battle.add_wavebattleinfo() = Wave(1);
    quests->currentSubTasks = {{"q_undefined", {win}}, {"q_crypt", {other, win}}};

    const auto run = controller->CreateDungeon_Local("crypt", PDungeonDifficult_Hard);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->kind(), "crypt");
    // The difficulty is the one asked for; the sub-task sets none.
    EXPECT_EQ(run->difficult(), PDungeonDifficult_Hard);
    EXPECT_EQ(run->prize(), "cb_basic");
    EXPECT_EQ(run->location(), "crypt_map");
    EXPECT_TRUE(run->autoexit());
    ASSERT_EQ(run->rooms_size(), 1);
    EXPECT_EQ(run->rooms(0).roomkind(), "hall");
    EXPECT_EQ(run->rooms(0).chest().chestkind(), "cb_chest");
    EXPECT_FALSE(run->rooms(0).chest().isopen());
    EXPECT_EQ(run->rooms(0).enemywaves_size(), 2);
    // A new run starts with its chest closed and no wave counted as won.
    EXPECT_EQ(run->rooms(0).currentwavenumber(), 0);
}

TEST_F(DungeonControllerTest, StartSendsTheRequest)
{
    controller->StartDungeonRequest("crypt", PDungeonDifficult_Easy).GetResult();
    ASSERT_EQ(sent.size(), 1u);
    const auto& start = static_cast<const Game::StartDungeonRequest&>(*sent[0]).ProtoData();
    EXPECT_EQ(start.dungeonkind(), "crypt");
    EXPECT_EQ(start.difficult(), PDungeonDifficult_Easy);
    // Sending the start request has not made a run current here, so there is nothing to finish and
    // the call throws.
    EXPECT_THROW(controller->FinishDungeonRequest(true).GetResult(), Game::InvalidOperationException);
}

} // namespace
