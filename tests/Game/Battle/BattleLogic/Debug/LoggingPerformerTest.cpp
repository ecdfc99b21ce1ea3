/*
 * Puts a recording performer around a virtual one, whose clock moves only when a test moves it,
 * and checks the records it writes. Some tests run a battle to its end through Battle::Start;
 * others call StartBattle on the performer and then single actions, so that they decide which
 * records follow. Where the performer is given a dump, its new records are compared with the
 * dump's, and a mismatch goes to ProcessValidationError. The fixture holds one battle of fighters
 * 1 and 2 against 11, and the log capture shows what reached the logger.
 */
#include <gtest/gtest.h>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Debug/BattleDebugPerformer.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using namespace Game::BattleLogic::Debug;
using namespace Game::BattleLogic::Debug::BattleLogs;
using TestSupport::BattleFixtures;
using TestSupport::VirtualPerformer;

namespace {

// Keeps the reports instead of logging them.
class Validating final : public BattleDebugPerformer<VirtualPerformer> {
public:
    using BattleDebugPerformer<VirtualPerformer>::BattleDebugPerformer;
    std::vector<std::string> Reports;

protected:
    // Called for a mismatch between a new record and the dump's. It returns normally, so the call
    // that made the record carries on, and the reports can be read afterwards in the order they
    // came.
    void ProcessValidationError(const DumpValidationException& exception) override
    {
        Reports.push_back(exception.what());
    }
};

std::shared_ptr<BattleDump> DumpOf(std::vector<std::shared_ptr<const BattleLog>> records)
{
    // The list is handed over as a shared handle, so a dump can be built from a few handmade
    // records without running a battle.
    auto logs = std::make_shared<LogList>(std::move(records));
    return std::make_shared<BattleDump>("00000000-0000-4000-8000-000000000000", BattleDump::DumpMode::FastSimulation,
                                        nullptr, BattleResult::None, std::vector<DCFighterState>{},
                                        std::vector<DCFighterState>{}, std::nullopt, logs, std::nullopt);
}

class LoggingPerformerTest : public ::testing::Test {
protected:
    LoggingPerformerTest()
        : battle(fixtures.Config({fixtures.Fighter("melee", 1, {3, 2}), fixtures.Fighter("range", 2, {3, 0})},
                                 {fixtures.Fighter("enemy_melee", 11, {3, 4})}, 5))
    {
    }
    // Runs before the members are destroyed, so the battle is disposed of while the inner
    // performer and the log capture still stand.
    ~LoggingPerformerTest() override { battle.Dispose(); }

    // Dereferences the lookup at once, so the id must be one the fixture put in the battle: 1, 2
    // or 11.
    CFighter& Fighter(int id) { return *battle.GetFighter(id); }
    // The classes of the records, in order, that contain the text in their stored form.
    std::vector<std::string> Classes(const LogList& logs) const
    {
        // One name per record, so a position here is the same position in the list.
        std::vector<std::string> classes;
        for (const auto& log : logs) classes.emplace_back(log->ClassName());
        return classes;
    }

    // Must stay above the battle: members are initialised in the order they are declared, and the
    // battle's configuration is built from these fixtures.
    BattleFixtures fixtures;
    TestSupport::LogCapture capture;
    VirtualPerformer inner;
    Battle battle;
};

} // namespace

TEST_F(LoggingPerformerTest, ARecordedBattleBeginsWithItsStartAndEndsWithItsFinish)
{
    BattleDebugPerformer<VirtualPerformer> performer(inner, nullptr);
    inner.Advance(100); // the stamps are counted from the start, not from the clock's zero
    auto run = battle.Start(performer);
    EXPECT_TRUE(inner.RunUntil(run, 600000));
    const LogList& logs = *performer.Logs();
    // Stops the test here if the list is too short, before front() and back() are used.
    ASSERT_GE(logs.size(), 10u);
    const auto* start = dynamic_cast<const StartBattleLog*>(logs.front().get());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->LogIndex, 0);
    EXPECT_EQ(start->Ticks, 0);
    EXPECT_EQ(start->Time, 0);
    EXPECT_EQ(std::string(logs.back()->ClassName()), "BattleFinishLog");
    // An index equal to the position means numbering from 0 without gaps or repeats.
    for (std::size_t i = 0; i < logs.size(); ++i) ASSERT_EQ(logs[i]->LogIndex, static_cast<int>(i));
    // Ordinary shots show their projectiles starting and landing.
    const auto classes = Classes(logs);
    EXPECT_NE(std::find(classes.begin(), classes.end(), "ShootLog"), classes.end());
    EXPECT_NE(std::find(classes.begin(), classes.end(), "ProjectileStartLog"), classes.end());
    EXPECT_NE(std::find(classes.begin(), classes.end(), "ProjectileHitLog"), classes.end());
    EXPECT_NE(std::find(classes.begin(), classes.end(), "DelayFinishLog"), classes.end());
    EXPECT_EQ(performer.ValidationErrors(), 0);
    EXPECT_TRUE(capture.Messages(Engine::LogType::Exception).empty());
}

// The records live in the recording's arena, held by the list's handle: they outlast the performer that made
// them and read as they did while it stood.
TEST_F(LoggingPerformerTest, AHandleOnTheListKeepsItsRecordsAfterThePerformerIsGone)
{
    // Declared outside the block so that this handle outlives the performer.
    std::shared_ptr<LogList> logs;
    std::vector<std::string> stored;
    {
        BattleDebugPerformer<VirtualPerformer> performer(inner, nullptr);
        auto run = battle.Start(performer);
        EXPECT_TRUE(inner.RunUntil(run, 600000));
        logs = performer.Logs();
        // Written to text while the performer still stands, to have something to compare with once
        // it is gone.
        for (const auto& log : *logs) stored.push_back(log->ToJson(true).dump());
    }
    ASSERT_GE(stored.size(), 10u);
    // Guards the loop below, which indexes both lists with one counter.
    ASSERT_EQ(logs->size(), stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) EXPECT_EQ((*logs)[i]->ToJson(true).dump(), stored[i]);
}

TEST_F(LoggingPerformerTest, ACallOfAnotherKindThanRecordedIsReportedAndTheBattleGoesOn)
{
    auto recordedAsync = std::make_shared<PlayAnimationAsyncLog>(LFighter::From(Fighter(1)), "idle");
    // These records are made by hand, so their indices are set to the places they take in the
    // dump: 1 here and 2 for the plain one, after the start record at 0.
    recordedAsync->LogIndex = 1;
    auto recordedPlain = std::make_shared<PlayAnimationLog>(LFighter::From(Fighter(1)), "idle");
    recordedPlain->LogIndex = 2;
    auto start = std::make_shared<StartBattleLog>(false);
    Validating performer(inner, DumpOf({start, recordedAsync, recordedPlain}));
    performer.StartBattle(battle, false);
    performer.PlayIdle(Fighter(1));                                    // a plain record against the async one
    (void)performer.PlayAnimationAsync(Fighter(1), "idle", {}, false); // async against plain
    performer.PlayIdle(Fighter(1));                                    // beyond the dump: not compared
    inner.Advance(1000);
    ASSERT_EQ(performer.Reports.size(), 2u);
    // Searching backwards from position 0 can match only at the very beginning, so this tests a
    // prefix. The two mismatches are reported differently: plain against async as unequal
    // contents, async against plain as a wrong type.
    EXPECT_EQ(performer.Reports[0].rfind("logs not equal\n<color=#A500FF>{\"LogCommand\":\"PlayAnimation\"", 0), 0u)
        << performer.Reports[0];
    EXPECT_EQ(performer.Reports[1].rfind("[2] Log Type Error: BattleLogic.Debug.BattleLogs.PlayAnimationAsyncLog <> "
                                         "BattleLogic.Debug.BattleLogs.PlayAnimationLog",
                                         0),
              0u)
        << performer.Reports[1];
    EXPECT_EQ(performer.ValidationErrors(), 2);
    // The start and three calls: a mismatch does not keep a record out of the list.
    EXPECT_EQ(performer.Logs()->size(), 4u);

    // The base handler logs each report and returns.
    BattleDebugPerformer<VirtualPerformer> logging(inner, DumpOf({recordedAsync}));
    // The start record, first in the new list, meets the animation record, first in the dump. The
    // report says [0] although that recorded entry carries LogIndex 1.
    logging.StartBattle(battle, false);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Exception, "[0] Log Type Error"));
}

TEST_F(LoggingPerformerTest, UltimateShotsAndCustomDeathsLogNoProjectilesAndTimersLogAsAsyncDelays)
{
    BattleDebugPerformer<VirtualPerformer> performer(inner, nullptr);
    performer.StartBattle(battle, false);
    const auto shot = [&](bool ultimate) {
        auto projectile = battle.CreateSelfProjectile([] {});
        auto projectiles = Projectiles::OneShot(projectile);
        if (ultimate)
            (void)performer.ShootUltimateAsync(Fighter(2).shared_from_this(), "atk_r1", projectiles, {});
        else
            (void)performer.ShootAsync(Fighter(2), "atk_r1", projectiles, {});
        // Gives the projectile time to land, so that its records, if there are to be any, are in
        // the list before it is checked.
        inner.Advance(2000);
    };
    shot(true);
    EXPECT_EQ(Classes(*performer.Logs()), (std::vector<std::string>{"StartBattleLog", "ShootLog"}));
    // A cast to a reference throws if the record is of another class, so the test fails rather
    // than reading a wrong object.
    EXPECT_TRUE(dynamic_cast<const ShootLog&>(*performer.Logs()->back()).Ultimate);
    shot(false);
    EXPECT_EQ(Classes(*performer.Logs()), (std::vector<std::string>{"StartBattleLog", "ShootLog", "ShootLog",
                                                                    "ProjectileStartLog", "ProjectileHitLog"}));
    // Position 3 follows the battle's start at 0, the ultimate shot at 1 and the ordinary shot at
    // 2.
    const auto& start = dynamic_cast<const ProjectileStartLog&>(*(*performer.Logs())[3]);
    EXPECT_EQ(start.From, "2:un_range");

    (void)performer.DeathAsync(Fighter(11).shared_from_this(),
                               CustomDeathArgs("explode", Projectiles::OneShot(battle.CreateSelfProjectile([] {}))));
    inner.Advance(2000);
    // Still the last record after 2000 more on the clock, so the projectile of the custom death
    // added none behind it.
    EXPECT_EQ(std::string(performer.Logs()->back()->ClassName()), "DeathLog");
    EXPECT_EQ(dynamic_cast<const DeathLog&>(*performer.Logs()->back()).CustomDeathArg->AnimationName, "explode");

    auto timer = performer.StartTimer(300, {}, "the reason");
    // The clock is not advanced first: the delay is recorded when the timer starts, not when it
    // runs out.
    const auto& delay = dynamic_cast<const DelayLog&>(*performer.Logs()->back());
    EXPECT_EQ(delay.DelayKind, DelayLog::Kind::Async);
    EXPECT_EQ(delay.Reason, "the reason");
    EXPECT_EQ(delay.Miliseconds, 300);
}

TEST_F(LoggingPerformerTest, ASnapshotNamesTheCurrentTargetAsTheFighterDescribesItself)
{
    Fighter(1).SetCurrentTarget(&Fighter(11));
    const LFighter snapshot = LFighter::From(Fighter(1));
    EXPECT_EQ(snapshot.CurrentTarget, Fighter(11).Desc());
    EXPECT_EQ(snapshot.ID, 1);
    EXPECT_EQ(snapshot.Hex, Game::Position(3, 2));
    // Without a target the snapshot's text is absent.
    Fighter(1).SetCurrentTarget(nullptr);
    EXPECT_FALSE(LFighter::From(Fighter(1)).CurrentTarget);
}
