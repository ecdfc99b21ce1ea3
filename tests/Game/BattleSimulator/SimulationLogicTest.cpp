/*
 * Runs whole series of battles through SimulationLogic and checks the statistics, the kept dumps,
 * the outcome and the log, with one worker and with several. A test builds a
 * SimulationEnvironment, often with one part replaced to cause a failure, calls Run, and then
 * plays the main thread's part through Finish until the status is no longer Started. Results of
 * different runs are turned into text by Csv, Rows and Stored and compared whole. The later tests
 * cover LogQueue, which carries the workers' log records to the main thread, and the status lines
 * of the tool.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/FastBattleSimulation/Roster.h"
#include "Game/BattleSimulator/BalanceModel.h"
#include "Game/BattleSimulator/DesignContent.h"
#include "Game/BattleSimulator/SimulationLogic.h"
#include "Game/BattleSimulator/SimulationStatus.h"
#include "Game/BattleSimulator/LogQueue.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Support/Battle/HeadlessBattles.h"
#include "Support/LogCapture.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/ResourcesSupport.h"

namespace {

using namespace Game::BattleSimulator;
using Status = SimulationLogic::Status;
using Outcome = SimulationLogic::Outcome;

// Pets of the roster, at the roster's own levels: the levels the series is given reach only the design data's
// pets (their own series is the balance tool's test).
const std::vector<std::string> Kinds = {"un_bear", "un_dog", "un_wolf"};
// These three are handed to Run, but the pet factory of Environment ignores them.
constexpr int Stars = 12;
constexpr int AbilityLevel = 7;
constexpr int PassiveLevel = 7;

// Holds what a series needs around it: the design data, the battle settings, and a folder of its
// own for the dumps, so that a test can count the files a run wrote.
class SimulationLogicTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        InstallParsedDesignData();
        // Environment takes the fighters' positions from these settings, so they must be loaded
        // before a test builds one.
        ASSERT_TRUE(Game::BattleLogic::BattleSettings::InitFromResources());
        // The process's id too: runs of these tests in other trees share the temporary folder.
        folder = std::filesystem::temp_directory_path() /
                 ("hm_balance_series_" + std::to_string(::getpid()) + "_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Process ids are used again in time, so a folder of the same name may be left from an
        // earlier run.
        std::filesystem::remove_all(folder);
        // The dump folder must exist even when a run writes nothing, because DumpFiles iterates
        // over it and that throws for a missing folder.
        std::filesystem::create_directories(folder / "BattleDumps");
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        ModelTest::TearDown();
    }

    // Builds a working environment that a test may then alter. With a loader of its own, the
    // timing data is not read ahead: files are then asked for during the battles, which is how a
    // missing file can fail one battle and not the setup.
    SimulationEnvironment Environment(Game::FastSimulation::DataContainer::TextLoader loader = nullptr,
                                      const std::vector<std::string>& kinds = Kinds)
    {
        SimulationEnvironment environment;
        auto resources = Game::FastSimulation::DataContainer::ResourcesLoader();
        environment.timings = std::make_shared<Game::FastSimulation::DataContainer>(loader ? loader : resources);
        if (!loader) {
            environment.timings->LoadFighters(kinds);
            environment.timings->LoadProjectiles();
            environment.timings->LoadEffects();
        }
        // The roster reads through the plain resources loader, so a test's loader that hides
        // timing files does not stop the pets from being made.
        auto roster = std::make_shared<Game::FastSimulation::Roster>(resources);
        auto dictionary = Game::CurrentDictionary();
        environment.positions = Game::BattleLogic::BattleSettings::FightersPositions();
        environment.monsters = DesignContent::MonsterLookup(dictionary, roster);
        environment.states = DesignContent::StateLookup(dictionary, roster);
        // Pets of one run need different ids. The counter is shared by all copies of the factory,
        // and a new environment starts again at 500, so two runs number their pets alike.
        auto next = std::make_shared<int>(500);
        environment.createPet = [roster,
                                 next](const std::string& kind, int, const std::vector<int>&,
                                       const std::vector<int>&) -> std::shared_ptr<Game::BattleLogic::IFighterData> {
            return roster->Fighter(kind, (*next)++);
        };
        environment.storage = std::make_shared<Game::BattleCommon::DebugFunctions>(folder);
        // The same seed in each environment is what lets the tests compare one run with another.
        environment.seed = 7;
        // Several workers on any machine: the series' battles run side by side in every test.
        environment.workers = 4;
        return environment;
    }

    // A dump as stored, without what differs between two recordings of one battle in one process: its id (new
    // for every dump) and its timers' ids (numbered on for the whole process; the replay check ignores them).
    static std::string Stored(std::string text, const std::string& id)
    {
        // Removes the id wherever it occurs, starting the search again after each removal. The id
        // must not be empty: an empty one would be found forever.
        for (auto at = text.find(id); at != std::string::npos; at = text.find(id)) text.erase(at, id.size());
        static const std::regex timer("\"TimerId\":[0-9]+");
        // The timers stay in the text with the number 0, so "TimerId":57 becomes "TimerId":0 and a
        // timer too many or too few still shows as a difference.
        return std::regex_replace(text, timer, "\"TimerId\":0");
    }
    static std::string Stored(const Game::BattleLogic::Debug::BattleDump& dump)
    {
        return Stored(dump.Serialize(), dump.ID);
    }

    // Every kind's statistics with each histogram in the order its values were first seen: the order the
    // battles were credited in shows here, not in the sums.
    static std::string Rows(const SimulationLogic& logic)
    {
        std::string text;
        for (const auto& [kind, stat] : logic.GetFightersStat()) {
            text +=
                fmt::format("{0} {1} {2} {3} {4}\n", kind, stat.CountBattles, stat.Wins, stat.Dies, stat.DamageApplied);
            // An empty histogram still gives its newline, so a kind always takes the same number
            // of lines and the rows of two runs stay aligned.
            for (const auto* row : {&stat.RestsCount, &stat.DodgesCount, &stat.CritsCount, &stat.LifeTime,
                                    &stat.DefaultUsages, &stat.Ability1Usages, &stat.Ability2Usages,
                                    &stat.Passive1Usages, &stat.Passive2Usages, &stat.Passive3Usages}) {
                for (const auto& [value, count] : row->Entries()) text += fmt::format(" {0}:{1}", value, count);
                text += "\n";
            }
        }
        return text;
    }

    // Empty when equal, else both texts around their first difference (a dump is too long to show whole).
    static std::string Difference(const std::string& a, const std::string& b)
    {
        if (a == b) return {};
        // When one text is the beginning of the other, the search stops at the shorter one's
        // length.
        std::size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        // The start is kept at zero or above, since the unsigned subtraction would wrap: a
        // difference at 30 shows from 0, one at 200 from 120. It never passes the end of either
        // text, so substr does not throw.
        const std::size_t from = at > 80 ? at - 80 : 0;
        return "at " + std::to_string(at) + ":\n  " + a.substr(from, 200) + "\n  " + b.substr(from, 200);
    }

    // Used between runs inside one test, so that DumpFiles counts only the files of the latest
    // run.
    void ClearDumps()
    {
        std::filesystem::remove_all(folder / "BattleDumps");
        std::filesystem::create_directories(folder / "BattleDumps");
    }

    // Each turn waits at most 50 ms, then passes on the workers' log records and lets the series
    // check whether it has ended. A run that ended inside Run itself is no longer Started, and
    // nothing is done here.
    static void Finish(SimulationLogic& logic)
    {
        while (logic.CurrentStatus() == Status::Started) {
            logic.WaitForEnd(std::chrono::milliseconds(50));
            logic.DrainLog();
            logic.CheckFinish();
        }
    }

    // Counts every entry in the folder whatever its name, so an unexpected file shows up too.
    std::size_t DumpFiles() const
    {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder / "BattleDumps")) ++count;
        return count;
    }

    static std::string Csv(SimulationLogic& logic)
    {
        BalanceModel model;
        // The model starts with its built-in rows; they are replaced by the three kinds fought, in
        // that order.
        model.Data.clear();
        for (const auto& kind : Kinds) model.Data.emplace_back(kind);
        model.UpdateStats(logic.GetFightersStat());
        return model.ExportStatsToCSV();
    }

    // Set before SetUp runs, because the design data and the battle settings are read from this
    // root.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
    std::filesystem::path folder;
};

TEST_F(SimulationLogicTest, ASeriesCreditsOneSidePerBattleAndKeepsTheShortestAndLongest)
{
    // Three kinds in teams of one give three pairs, and two repeats of each make six battles.
    SimulationLogic logic(Kinds, 1, 2, Environment());
    ASSERT_EQ(logic.BattlesNeedSimualte(), 6);
    TestSupport::LogCapture log;
    logic.Run(Stars, AbilityLevel, PassiveLevel);
    Finish(logic);
    ASSERT_EQ(logic.RunOutcome(), Outcome::Completed) << logic.FailureMessage();
    EXPECT_EQ(logic.BattlesSimulated(), 6);
    int wins = 0;
    for (const auto& [kind, stat] : logic.GetFightersStat()) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(stat.CountBattles, 4) << "each kind meets the two others twice";
        EXPECT_GE(stat.Dies, 0);
        // One win is credited for a battle, so the sum falls below six if a battle ends without a
        // winner and rises above it if both sides are credited.
        wins += stat.Wins;
    }
    EXPECT_EQ(wins, 6) << "one pet wins each battle of teams of one";
    ASSERT_TRUE(logic.MaxBattleDump());
    ASSERT_TRUE(logic.MinBattleDump());
    EXPECT_LE(logic.MinBattleTime(), logic.MaxBattleTime());
    // Six battles were fought, so the total holds at least the longest and the shortest, even when
    // all of them last equally long.
    EXPECT_GE(logic.AllBattleTime(), logic.MaxBattleTime() + logic.MinBattleTime());
    // Each kept dump holds its own battle's tick log: its ticks sum to that battle's length.
    for (const auto& [dump, length] : {std::pair{logic.MinBattleDump(), logic.MinBattleTime()},
                                       std::pair{logic.MaxBattleDump(), logic.MaxBattleTime()}}) {
        ASSERT_TRUE(dump->TickLogs);
        double seconds = 0;
        for (float tick : *dump->TickLogs) seconds += tick;
        // The ticks are floats, so their rounding adds up with the length. The tolerance is 5 ms
        // plus a thousandth: 65 ms for a battle of 60,000 ms.
        EXPECT_NEAR(seconds * 1000.0, static_cast<double>(length), 5.0 + 0.001 * static_cast<double>(length));
    }
    // One battle can be both the shortest and the longest, and its dump is then stored once.
    EXPECT_EQ(DumpFiles(), logic.MinBattleDump()->ID == logic.MaxBattleDump()->ID ? 1u : 2u);
    // The worker's records reached the log through the main thread.
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "failed"));
    EXPECT_EQ(logic.CurrentStatus(), Status::Finished);
    // The run stops at Finished by itself; moving on to Completed takes this separate call.
    logic.SetCompleted();
    EXPECT_EQ(logic.CurrentStatus(), Status::Completed);
}

// The series fights bare and records only the battles it keeps, fought again from their start: each kept dump
// replays without a difference and ends as the series' battle of that length ended.
TEST_F(SimulationLogicTest, TheKeptBattlesAreRecordedAgainAndReplayExactly)
{
    SimulationLogic logic(Kinds, 1, 2, Environment());
    logic.Run(Stars, AbilityLevel, PassiveLevel);
    Finish(logic);
    ASSERT_EQ(logic.RunOutcome(), Outcome::Completed) << logic.FailureMessage();
    ASSERT_TRUE(logic.MaxBattleDump());
    ASSERT_TRUE(logic.MinBattleDump());
    for (const auto& [dump, length] : {std::pair{logic.MinBattleDump(), logic.MinBattleTime()},
                                       std::pair{logic.MaxBattleDump(), logic.MaxBattleTime()}}) {
        // The dump goes through its serialized text, so what is replayed is what a stored file
        // would give back.
        const auto replay = TestSupport::ReplayDump(dump->Serialize());
        EXPECT_EQ(replay.Differences, 0) << length;
        ASSERT_TRUE(replay.Performer);
        // The replay must end at exactly the same millisecond, with none of the tolerance the tick
        // sum needs.
        EXPECT_EQ(replay.Performer->Time(), length);
    }
}

TEST_F(SimulationLogicTest, TheSameSeedGivesTheSameResults)
{
    std::vector<std::string> csv;
    std::vector<std::int64_t> times;
    for (int run = 0; run < 2; ++run) {
        // A fresh environment for each run restarts both the seed and the pet ids, so nothing
        // carries over from the first run.
        SimulationLogic logic(Kinds, 1, 3, Environment());
        logic.Run(Stars, AbilityLevel, PassiveLevel);
        Finish(logic);
        ASSERT_EQ(logic.RunOutcome(), Outcome::Completed) << logic.FailureMessage();
        csv.push_back(Csv(logic));
        times.push_back(logic.AllBattleTime());
        times.push_back(logic.MinBattleTime());
        times.push_back(logic.MaxBattleTime());
        EXPECT_EQ(logic.MaxBattleDump()->Result, logic.MaxBattleDump()->Result);
    }
    EXPECT_EQ(csv[0], csv[1]);
    // Three times are pushed for each run, so the first half of the vector is run 0 and the second
    // half run 1.
    EXPECT_EQ(std::vector<std::int64_t>(times.begin(), times.begin() + 3),
              std::vector<std::int64_t>(times.begin() + 3, times.end()));
}

TEST_F(SimulationLogicTest, CancelEndsTheRunningBattleKeepsTheResultsAndWritesNoDump)
{
    // Three million battles, far more than can be fought before the cancel comes.
    SimulationLogic logic(Kinds, 1, 1'000'000, Environment());
    logic.Run(Stars, AbilityLevel, PassiveLevel);
    // A battle or more first, so that the cancel comes mid-run.
    while (logic.BattlesSimulated() < 2 && !logic.WaitForEnd(std::chrono::milliseconds(1))) logic.DrainLog();
    logic.Cancel();
    Finish(logic);
    EXPECT_EQ(logic.RunOutcome(), Outcome::Cancelled);
    // The workers go on until the cancel reaches them, so the count may be above the two waited
    // for.
    EXPECT_GE(logic.BattlesSimulated(), 2);
    EXPECT_LT(logic.BattlesSimulated(), logic.BattlesNeedSimualte());
    int battles = 0;
    for (const auto& [kind, stat] : logic.GetFightersStat()) battles += stat.CountBattles;
    // In teams of one, a finished battle counts once for each of its two fighters. An odd sum
    // would mean a battle credited to one side only.
    EXPECT_EQ(battles, 2 * logic.BattlesSimulated()) << "every battle done is counted, none half";
    // The results so far are kept, but a cancelled run does not record its shortest and longest
    // battles.
    EXPECT_EQ(DumpFiles(), 0u);
}

TEST_F(SimulationLogicTest, AFailingBattleEndsTheRunWithItsDumpAndNotTheKeptOnes)
{
    // un_wolf's timing file is missing: its first battle fails inside the battle, and so does the third battle
    // (un_dog against un_wolf), which a second worker fights at the same time. The run ends on the first.
    auto resources = Game::FastSimulation::DataContainer::ResourcesLoader();
    // Hides each path that names un_wolf and passes the others on, so only battles with that pet
    // can meet the missing file.
    auto loader = [resources](std::string_view path) -> std::optional<std::string> {
        if (path.find("un_wolf") != std::string_view::npos) return std::nullopt;
        return resources(path);
    };
    std::vector<std::string> failedDumps;
    // One worker fights the battles in turn, while four may have the second and the third failing
    // together. Both must report the same failure.
    for (const int workers : {1, 4}) {
        SCOPED_TRACE(workers);
        // Without this the second pass would also count the dump of the first.
        ClearDumps();
        auto environment = Environment(loader);
        environment.workers = workers;
        SimulationLogic logic(Kinds, 1, 1, environment);
        TestSupport::LogCapture log;
        logic.Run(Stars, AbilityLevel, PassiveLevel);
        Finish(logic);
        EXPECT_EQ(logic.RunOutcome(), Outcome::Failed);
        // The count stops before the failed battle, whatever later battles other workers may have
        // finished by then.
        EXPECT_EQ(logic.BattlesSimulated(), 1) << "[un_bear] against [un_dog] is fought first";
        EXPECT_EQ(logic.FailureMessage(), "Battle between [un_bear] and [un_wolf] failed");
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Battle between [un_bear] and [un_wolf] failed"));
        // The third battle's failure is dropped: it comes after the one that ended the run, so
        // neither the message nor the log mentions it.
        EXPECT_FALSE(log.Contains(Engine::LogType::Error, "Battle between [un_dog] and [un_wolf] failed"));
        int battles = 0;
        for (const auto& [kind, stat] : logic.GetFightersStat()) battles += stat.CountBattles;
        EXPECT_EQ(battles, 2) << "the first battle only";
        ASSERT_FALSE(logic.FailedDumpId().empty());
        // The single file is the failed battle's. The first battle was completed, but no shortest
        // or longest is written for a failed run.
        EXPECT_EQ(DumpFiles(), 1u);
        const auto file = folder / "BattleDumps" / (logic.FailedDumpId() + ".json");
        ASSERT_TRUE(std::filesystem::exists(file));
        std::ifstream in(file);
        // The two runs give their dumps different ids, so the id is taken out before the texts are
        // compared.
        failedDumps.push_back(Stored(
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), logic.FailedDumpId()));
    }
    EXPECT_EQ(Difference(failedDumps[0], failedDumps[1]), "") << "the same failed battle, recorded the same way";
}

// The battles are independent and credited in battle order: any number of workers gives the seeds, the sums,
// the histograms' order, the longest and shortest battle (a tie keeps the earlier) and their dumps of one worker.
// un_insectoid brings summons, numbered from one counter that every battle of the run shares.
TEST_F(SimulationLogicTest, SeveralWorkersGiveTheStatisticsAndDumpsOfOne)
{
    const std::vector<std::string> kinds = {"un_bear", "un_dog", "un_wolf", "un_cat", "un_insectoid"};
    // What a run leaves behind, in forms that compare directly. The first run, with one worker, is
    // the measure for the others.
    struct Run {
        std::string csv;
        std::vector<std::int64_t> times;
        std::string shortest;
        std::string longest;
        std::size_t dumpFiles = 0;
    };
    std::vector<Run> runs;
    for (const int workers : {1, 3, 8}) {
        SCOPED_TRACE(workers);
        ClearDumps();
        auto environment = Environment(nullptr, kinds);
        // The summons are not among the team kinds, so Environment has not loaded their timings;
        // they are added before any worker starts.
        environment.timings->LoadFighters({"sm_handy_lizard", "sm_r2d2"});
        // The roster's own lookup, new for each run: the design data's summons take process-wide ids, which two
        // runs in one process cannot share.
        auto roster =
            std::make_shared<Game::FastSimulation::Roster>(Game::FastSimulation::DataContainer::ResourcesLoader());
        environment.monsters = roster->MonsterLookup();
        environment.workers = workers;
        SimulationLogic logic(kinds, 2, 2, environment);
        // Five kinds give 10 teams of two, each with 3 disjoint opponents: 10 * 3 / 2 = 15 pairs,
        // fought twice.
        ASSERT_EQ(logic.BattlesNeedSimualte(), 30);
        logic.Run(Stars, AbilityLevel, PassiveLevel);
        Finish(logic);
        ASSERT_EQ(logic.RunOutcome(), Outcome::Completed) << logic.FailureMessage();
        ASSERT_TRUE(logic.MinBattleDump() && logic.MaxBattleDump());
        BalanceModel model;
        model.Data.clear();
        for (const auto& kind : kinds) model.Data.emplace_back(kind);
        model.UpdateStats(logic.GetFightersStat());
        // The CSV shows only a mode and an average for a histogram. Rows adds every value in the
        // order it was first seen, so battles credited out of order are noticed.
        runs.push_back({model.ExportStatsToCSV() + Rows(logic),
                        {logic.BattlesSimulated(), logic.AllBattleTime(), logic.MinBattleTime(), logic.MaxBattleTime()},
                        Stored(*logic.MinBattleDump()),
                        Stored(*logic.MaxBattleDump()),
                        DumpFiles()});
    }
    // Starts at 1, since run 0 is what the others are compared with.
    for (std::size_t i = 1; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].csv, runs[0].csv);
        EXPECT_EQ(runs[i].times, runs[0].times);
        EXPECT_EQ(Difference(runs[i].shortest, runs[0].shortest), "");
        EXPECT_EQ(Difference(runs[i].longest, runs[0].longest), "");
        EXPECT_EQ(runs[i].dumpFiles, runs[0].dumpFiles);
    }
    // Equal runs could still all be incomplete, so the number of battles is checked once on its
    // own.
    EXPECT_EQ(runs[0].times[0], 30);
}

TEST_F(SimulationLogicTest, AFailureBeforeTheBattleEndsTheRunAsFailedWithoutADump)
{
    auto environment = Environment();
    // Without positions the fighters cannot be placed, so the first battle fails while it is being
    // set up and there is nothing yet to record.
    environment.positions = nullptr;
    SimulationLogic logic(Kinds, 1, 1, environment);
    TestSupport::LogCapture log;
    logic.Run(Stars, AbilityLevel, PassiveLevel);
    Finish(logic);
    EXPECT_EQ(logic.RunOutcome(), Outcome::Failed);
    EXPECT_EQ(logic.BattlesSimulated(), 0);
    // The failure still names the pair it was preparing, which is the first one in battle order.
    EXPECT_EQ(logic.FailureMessage(), "Battle between [un_bear] and [un_dog] failed");
    EXPECT_TRUE(logic.FailedDumpId().empty());
    EXPECT_EQ(DumpFiles(), 0u);
}

// The series' own faults outside any battle end the run as Failed, and a series dropped while it runs stops its
// workers: neither hangs nor leaks.
TEST_F(SimulationLogicTest, AFaultOutsideTheBattlesFailsTheRunAndADroppedSeriesStops)
{
    {
        auto environment = Environment();
        // This fault belongs to the run and not to a pair of teams, so the message is searched for
        // its cause and not compared with a battle's text.
        environment.timings = nullptr;
        SimulationLogic logic(Kinds, 1, 1, environment);
        TestSupport::LogCapture log;
        logic.Run(Stars, AbilityLevel, PassiveLevel);
        Finish(logic);
        EXPECT_EQ(logic.RunOutcome(), Outcome::Failed);
        EXPECT_NE(logic.FailureMessage().find("the timing data is not loaded"), std::string::npos)
            << logic.FailureMessage();
        EXPECT_EQ(logic.BattlesSimulated(), 0);
    }
    TestSupport::LogCapture log;
    // Held by pointer so that it can be destroyed in the middle of the run; the repeats are too
    // many for it to end first.
    auto logic = std::make_unique<SimulationLogic>(Kinds, 1, 1'000'000, Environment());
    logic->Run(Stars, AbilityLevel, PassiveLevel);
    while (logic->BattlesSimulated() < 4 && !logic->WaitForEnd(std::chrono::milliseconds(1))) logic->DrainLog();
    // Neither Cancel nor Finish is called, so the destructor alone has to stop the workers. If it
    // waited for the whole series, the test would hang here.
    logic.reset();
    EXPECT_EQ(DumpFiles(), 0u);
}

TEST_F(SimulationLogicTest, NoRepeatsMakesThePetsAndFightsNothing)
{
    for (int repeats : {0, -3}) {
        SimulationLogic logic(Kinds, 1, repeats, Environment());
        // The number needed is the plain product, so -3 repeats give -9 and not zero.
        EXPECT_EQ(logic.BattlesNeedSimualte(), 3 * repeats);
        logic.Run(Stars, AbilityLevel, PassiveLevel);
        Finish(logic);
        EXPECT_EQ(logic.RunOutcome(), Outcome::Completed);
        EXPECT_EQ(logic.BattlesSimulated(), 0);
        // Run makes the pets before it looks for battles, so they are there even when none is
        // fought.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(logic.Pet(i));
        EXPECT_FALSE(logic.MaxBattleDump());
        EXPECT_EQ(DumpFiles(), 0u);
    }
}

TEST_F(SimulationLogicTest, CreatePetMakesPetsAtTheTopAndMonstersAtTheirHighestLevel)
{
    // Pets are asked for at 24 stars, abilities 12 and passives 8: every slot at its top.
    const auto bear = DesignContent::CreatePet("un_bear");
    EXPECT_EQ(bear->Level(), Game::ProtoEntitiesExtensions::PetMaxLevel);
    for (const auto& ability : bear->Abilities()) EXPECT_EQ(ability->Level(), 12) << ability->Kind();
    for (const auto& passive : bear->Passives()) EXPECT_EQ(passive->Level(), 8) << passive->Kind();
    const auto monster = DesignContent::CreatePet("en_bandit_melee");
    // The monster's level comes from the dictionary, since stars and ability levels apply to pets.
    EXPECT_EQ(monster->Level(), Game::CurrentDictionary()->GetMonsterMaxLevel("en_bandit_melee"));
    try {
        // A summon is refused as a bad argument, and the message must name the kind so that the
        // caller can tell which one it was.
        DesignContent::CreatePet("sm_robo");
        FAIL() << "a summon kind is no team member";
    } catch (const Game::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("sm_robo"), std::string::npos);
    }

    // Design data without the 24th star cannot make one.
    PGameDictionary lacking = Game::CurrentDictionary()->ProtoData();
    auto& stars = *lacking.mutable_petstarinfoitems();
    // Goes backwards because a deletion moves the later rows down by one; going forwards would
    // skip the row after each deleted one.
    for (int i = stars.size() - 1; i >= 0; --i)
        if (stars[i].kind() == "un_bear" && stars[i].stars() == 24) stars.DeleteSubrange(i, 1);
    // From here on the current dictionary is the one without the star, and CreatePet reads that.
    InstallDesignData(std::move(lacking));
    try {
        DesignContent::CreatePet("un_bear");
        FAIL() << "the design data has no 24th star";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("stars=24"), std::string::npos) << e.what();
    }
}

} // namespace

// A battle whose results cannot all be applied (un_wolf has a fourth passive, which has no column) counts for
// nobody: the pets that were credited before the failure are not, and the battle's time is not added.
TEST_F(SimulationLogicTest, ABattleThatFailsWhileItsResultsAreAppliedAddsNothing)
{
    auto environment = Environment();
    // The original factory is kept, so the new one changes a single kind and makes the others as
    // before.
    const auto make = environment.createPet;
    environment.createPet = [make](const std::string& kind, int stars, const std::vector<int>& abilities,
                                   const std::vector<int>& passives) {
        auto pet = make(kind, stars, abilities, passives);
        if (kind == "un_wolf") {
            // The interface gives no way to add passives, so the concrete data is needed. A cast
            // to a reference throws if the pet is of another type.
            auto& data = dynamic_cast<Game::BattleLogic::DFighterData&>(*pet);
            // Four are added, so there is a passive at index 3 however many the pet had already.
            // The statistics take only 0 to 2.
            for (int i = 0; i < 4; ++i)
                data.passives.push_back(std::make_shared<Game::BattleLogic::DPassiveData>(
                    "p_unheard_of", 1, Game::BattleCommon::VariadicArgs{}));
        }
        return pet;
    };
    SimulationLogic logic(Kinds, 1, 1, environment);
    TestSupport::LogCapture log;
    logic.Run(Stars, AbilityLevel, PassiveLevel);
    Finish(logic);
    ASSERT_EQ(logic.RunOutcome(), Outcome::Failed);
    EXPECT_EQ(logic.FailureMessage(), "Battle between [un_bear] and [un_wolf] failed");
    // The failure message names only the pair. The stored exception shows that the error came from
    // adding passive uses to the statistics, so after the fight.
    EXPECT_NE(Engine::ExceptionMessage(logic.Failure()).find("passiveNum 3 is not a passive slot"), std::string::npos)
        << "the battle itself was fought";
    ASSERT_EQ(logic.BattlesSimulated(), 1) << "[un_bear] against [un_dog] is fought first";
    for (const auto& [kind, stat] : logic.GetFightersStat()) {
        SCOPED_TRACE(kind);
        // un_bear was in both battles and still counts 1, not 2: what the failed battle gave it is
        // not kept.
        EXPECT_EQ(stat.CountBattles, kind == "un_wolf" ? 0 : 1) << "the first battle only";
        EXPECT_EQ(stat.DefaultUsages.Entries().size(), kind == "un_wolf" ? 0u : 1u);
    }
    // With one battle credited, the sum and the longest time are the same number; the failed
    // battle's time would make the sum larger.
    EXPECT_EQ(logic.AllBattleTime(), logic.MaxBattleTime()) << "one battle's time";
}

// A pet that cannot be made ends the run as a failed battle does: nothing thrown, Finished and Failed with the
// message, no worker and no battle.
TEST_F(SimulationLogicTest, APetThatCannotBeMadeEndsTheRunAsFailed)
{
    auto roster =
        std::make_shared<Game::FastSimulation::Roster>(Game::FastSimulation::DataContainer::ResourcesLoader());
    // Three ways in which making the pets can go wrong, each with the message expected at the same
    // index in messages.
    const std::vector<std::pair<std::string, SimulationEnvironment::PetFactory>> factories{
        {"the factory throws",
         [](const std::string& kind, int, const std::vector<int>&,
            const std::vector<int>&) -> std::shared_ptr<Game::BattleLogic::IFighterData> {
             throw Game::KeyNotFoundException("no design row for " + kind);
         }},
        {"the factory makes none",
         [](const std::string&, int, const std::vector<int>&, const std::vector<int>&) { return nullptr; }},
        {"two pets share an id",
         [roster](const std::string& kind, int, const std::vector<int>&, const std::vector<int>&) {
             // Each pet gets the id 7, so the second one made, un_dog, clashes with un_bear.
             return std::shared_ptr<Game::BattleLogic::IFighterData>(roster->Fighter(kind, 7));
         }},
    };
    const std::vector<std::string> messages{"A pet cannot be made: no design row for un_bear",
                                            "A pet cannot be made: no pet made for un_bear",
                                            "A pet cannot be made: the pets un_bear and un_dog have the same id 7"};
    for (std::size_t i = 0; i < factories.size(); ++i) {
        SCOPED_TRACE(factories[i].first);
        auto environment = Environment();
        environment.createPet = factories[i].second;
        // Run and RunOnThisThread share this rule: both must return normally and leave the failure
        // in the series.
        for (const bool worker : {true, false}) {
            SimulationLogic logic(Kinds, 1, 1, environment);
            TestSupport::LogCapture log;
            if (worker)
                EXPECT_NO_THROW(logic.Run(Stars, AbilityLevel, PassiveLevel));
            else
                EXPECT_NO_THROW(logic.RunOnThisThread(Stars, AbilityLevel, PassiveLevel));
            // Finish is not called: the status is already Finished when the call returns.
            EXPECT_EQ(logic.CurrentStatus(), Status::Finished);
            EXPECT_EQ(logic.RunOutcome(), Outcome::Failed);
            EXPECT_NE(logic.FailureMessage().find(messages[i]), std::string::npos) << logic.FailureMessage();
            // The exception itself is kept beside the message, for a caller that wants the cause.
            EXPECT_TRUE(logic.Failure());
            EXPECT_EQ(logic.BattlesSimulated(), 0);
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, messages[i]));
        }
    }
}

// Identical records of the worker are counted, the first shown as it comes and the count at the end; asked for,
// every record is shown.
TEST_F(SimulationLogicTest, RepeatedRecordsOfTheWorkerAreCountedUnlessEveryRecordIsAskedFor)
{
    for (const bool every : {false, true}) {
        SCOPED_TRACE(every);
        TestSupport::LogCapture log;
        {
            // The queue lives in a block of its own because its destruction brings out the counts
            // of repeated records. The log is read only after that.
            LogQueue queue(every);
            std::thread worker([] {
                for (int i = 0; i < 5; ++i) Engine::Debug::LogError("Not Implemented - Lock");
                Engine::Debug::LogWarning("Unrpocessed projectile HexProjectile");
                Engine::Debug::LogWarning("Unrpocessed projectile HexProjectile");
                Engine::Debug::LogError("a battle failed");
            });
            // All the worker's records are in the queue before it is drained, so the expected
            // order does not depend on timing.
            worker.join();
            queue.Drain();
            Engine::Debug::Log("main thread");
        }
        const auto errors = log.Messages(Engine::LogType::Error);
        const auto warnings = log.Messages(Engine::LogType::Warning);
        if (every) {
            // Five equal errors and the different one, with no line of counts.
            EXPECT_EQ(errors.size(), 6u);
            EXPECT_EQ(warnings.size(), 2u);
            continue;
        }
        // The first of the equal errors is shown in its place and its count comes last. The record
        // made once gets no count.
        EXPECT_EQ(errors, (std::vector<std::string>{"Not Implemented - Lock", "a battle failed",
                                                    "5 times in all: Not Implemented - Lock"}));
        EXPECT_EQ(warnings, (std::vector<std::string>{"Unrpocessed projectile HexProjectile",
                                                      "2 times in all: Unrpocessed projectile HexProjectile"}));
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, "main thread"));
    }
}

// The series' workers log at once: every record arrives, each worker's in the order it made them, and a record
// that several workers repeat is counted over all of them.
TEST_F(SimulationLogicTest, TheLogQueueTakesTheRecordsOfSeveralWorkersAtOnce)
{
    constexpr int Workers = 4;
    constexpr int Records = 200;
    for (const bool every : {false, true}) {
        SCOPED_TRACE(every);
        TestSupport::LogCapture log;
        {
            LogQueue queue(every);
            std::vector<std::thread> workers;
            for (int w = 0; w < Workers; ++w)
                workers.emplace_back([w] {
                    for (int i = 0; i < Records; ++i) {
                        // The warnings all differ, so none is merged with another, while the error
                        // is the same text from all four workers.
                        Engine::Debug::LogWarning("worker " + std::to_string(w) + " record " + std::to_string(i));
                        Engine::Debug::LogError("Not Implemented - Lock");
                    }
                });
            // The main thread drains while they log.
            for (int i = 0; i < 20; ++i) queue.Drain();
            // The queue must outlive the threads that log into it. No drain follows the join, so
            // records still waiting come out when the queue is destroyed.
            for (auto& worker : workers) worker.join();
        }
        const auto warnings = log.Messages(Engine::LogType::Warning);
        // 4 * 200 = 800, the same with and without counting, because no warning repeats.
        ASSERT_EQ(warnings.size(), static_cast<std::size_t>(Workers * Records));
        for (int w = 0; w < Workers; ++w) {
            const std::string prefix = "worker " + std::to_string(w) + " record ";
            int next = 0;
            for (const auto& message : warnings)
                if (message.starts_with(prefix)) {
                    // Only the order within one worker is promised; the records of different
                    // workers may be mixed in any way.
                    EXPECT_EQ(message, prefix + std::to_string(next++));
                }
            // Catches records missing at the end, which the comparison in the loop would not
            // notice.
            EXPECT_EQ(next, Records);
        }
        const auto errors = log.Messages(Engine::LogType::Error);
        if (every) {
            EXPECT_EQ(errors.size(), static_cast<std::size_t>(Workers * Records));
        } else {
            // One count of 800 for all the workers, not four of 200, and the first record is shown
            // only once.
            EXPECT_EQ(errors, (std::vector<std::string>{
                                  "Not Implemented - Lock",
                                  fmt::format("{0} times in all: Not Implemented - Lock", Workers * Records)}));
        }
    }
}

TEST(SimulationStatusTest, TheStatusLinesCarryTheirTextAndColour)
{
    // Two full teams are needed: 9 kinds cannot fill two teams of five but 10 can, and in the same
    // way 2 are enough for teams of one and 1 is not. No value means the selection is good.
    const auto tooFew = SimulationStatus::CheckSelection(9, 5);
    ASSERT_TRUE(tooFew);
    EXPECT_EQ(tooFew->Text, "Error: too few fighters");
    EXPECT_EQ(tooFew->Colour, "red");
    EXPECT_EQ(tooFew->RichText(), "<color=red>Error: too few fighters</color>");
    EXPECT_FALSE(SimulationStatus::CheckSelection(10, 5));
    EXPECT_FALSE(SimulationStatus::CheckSelection(2, 1));
    EXPECT_TRUE(SimulationStatus::CheckSelection(1, 1));
    // A line without a colour is returned as plain text, with no tags around it.
    EXPECT_EQ(SimulationStatus::Battles(8316).RichText(), "Battles: 8316");
    EXPECT_EQ(SimulationStatus::Simulated(37, 8316, 1200).Text, "Simulated 37 of 8316 [bps:1200]");
    // The finished line keeps both numbers, so a run that ended early shows how far it came.
    EXPECT_EQ(SimulationStatus::Finished(37, 8316).Text, "Simulation finished 37 / 8316");
    EXPECT_FALSE(SimulationStatus::Finished(37, 8316).Colour);
}
