/*
 * Runs whole battles through FastSimulationRunner on the project's own data and checks the
 * returned outcome, its dump and the files left on disk. The fixture supplies a temporary folder
 * and a storage object that works inside it; a test builds a runner on that storage, runs the
 * settings from Teams, and in several cases feeds the recorded dump back as a replay. Other tests
 * alter the dump, the roster or the timing data first and expect a counted difference or an
 * exception. The runner receives the storage when it is built, so a test that swaps the storage
 * must do so before calling Runner.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Game/Battle/FastBattleSimulation/FastSimulationRunner.h"
#include "Game/Utils/Exceptions.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/HeadlessBattles.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

using namespace Game::BattleLogic;
using namespace Game::FastSimulation;
using Game::BattleLogic::Debug::BattleDump;
using Json = nlohmann::ordered_json;

namespace {

class FastSimulationRunnerTest : public ::testing::Test {
protected:
    FastSimulationRunnerTest()
    {
        // The folder has to exist before any battle is saved: with it removed, a dump is still
        // made but no file is written. StoredDumps also relies on it, because directory_iterator
        // throws on a missing folder.
        std::filesystem::create_directories(data.Path() / "BattleDumps");
        storage = std::make_shared<Game::BattleCommon::DebugFunctions>(data.Path());
    }

    FastSimulationRunner Runner(std::shared_ptr<const Roster> roster = nullptr)
    {
        // The project roster is owned elsewhere and only lent by reference, so the shared_ptr gets
        // a deleter that does nothing; the default one would delete an object it does not own.
        if (!roster) roster = std::shared_ptr<const Roster>(&TestSupport::ProjectRoster(), [](const Roster*) {});
        return FastSimulationRunner(TestSupport::ProjectDataContainer(), std::move(roster), storage);
    }
    // The teams and the seed are fixed, so two calls describe the same battle and tests can
    // compare time and draws between runs.
    static FastSimulationRunner::Settings Teams(bool save, bool check = false)
    {
        FastSimulationRunner::Settings settings;
        settings.playerTeam = {"un_dog", "un_medic"};
        settings.enemyTeam = {"en_bandit_melee", "en_bat"};
        settings.seed = 21;
        settings.saveDump = save;
        settings.checkResults = check;
        return settings;
    }
    std::size_t StoredDumps() const
    {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data.Path() / "BattleDumps"))
            ++count;
        return count;
    }

    TestSupport::ShippedFighterPositions positions;
    TestSupport::LogCapture logs;
    // Declared before the storage, and therefore destroyed after it: the storage is given this
    // folder's path.
    TestSupport::TempFolder data;
    std::shared_ptr<Game::BattleCommon::DebugFunctions> storage;
};

} // namespace

TEST_F(FastSimulationRunnerTest, ABattleOfTwoTeamsWithoutSavingRunsBareAndChecksNothing)
{
    auto runner = Runner();
    // Checking is requested here, but a battle built from two teams has no earlier dump to compare
    // with, so the outcome must report checked as false.
    const auto outcome = runner.Run(Teams(false, true));
    EXPECT_NE(outcome.result, BattleResult::None);
    EXPECT_GT(outcome.battleTime, 0);
    EXPECT_GT(outcome.draws, 0u);
    EXPECT_FALSE(outcome.checked);
    EXPECT_EQ(outcome.dump, nullptr);
    EXPECT_EQ(StoredDumps(), 0u);
    // The same seed fights the same battle.
    const auto again = runner.Run(Teams(false));
    EXPECT_EQ(again.battleTime, outcome.battleTime);
    EXPECT_EQ(again.draws, outcome.draws);
}

TEST_F(FastSimulationRunnerTest, BareBattlesBetweenRecordedOnesEndAsTheRecordedOnes)
{
    // Bare battles share one reset simulator and keep only their draws' count; a recorded one has its own.
    auto runner = Runner();
    const auto recorded = runner.Run(Teams(true));
    ASSERT_NE(recorded.dump, nullptr);
    // Two rounds cover both transitions: the first bare battle follows a recorded one, the second
    // follows a bare one. The recorded run after the loop covers the way back. State left over
    // from a previous battle would show up as a different time or draw count.
    for (int run = 0; run < 2; ++run) {
        const auto bare = runner.Run(Teams(false));
        EXPECT_EQ(bare.result, recorded.result);
        EXPECT_EQ(bare.battleTime, recorded.battleTime);
        EXPECT_EQ(bare.draws, recorded.draws);
        EXPECT_EQ(bare.dump, nullptr);
    }
    const auto again = runner.Run(Teams(true));
    EXPECT_EQ(again.battleTime, recorded.battleTime);
    EXPECT_EQ(again.draws, recorded.draws);
}

TEST_F(FastSimulationRunnerTest, AReplayIsCheckedAgainstItsDumpAndStoredAsANewOne)
{
    auto runner = Runner();
    const auto recorded = runner.Run(Teams(true));
    ASSERT_NE(recorded.dump, nullptr);
    EXPECT_EQ(runner.LastDumpId(), recorded.dump->ID);
    EXPECT_TRUE(std::filesystem::exists(storage->DumpPath(recorded.dump->ID)));

    FastSimulationRunner::Settings replay;
    replay.runMode = FastSimulationRunner::RunMode::FromDump;
    replay.dumpId = recorded.dump->ID;
    replay.checkResults = true;
    replay.saveDump = true;
    const auto outcome = runner.Run(replay);
    EXPECT_TRUE(outcome.checked);
    EXPECT_EQ(outcome.differences, 0);
    EXPECT_EQ(outcome.result, recorded.result);
    ASSERT_NE(outcome.dump, nullptr);
    // The replay gets an ID of its own, so its file stands beside the original instead of
    // replacing it, which makes two stored dumps.
    EXPECT_NE(outcome.dump->ID, recorded.dump->ID);
    EXPECT_EQ(StoredDumps(), 2u);

    // A stored dump that a replay contradicts fails the check.
    Json altered = Json::parse(recorded.dump->Serialize());
    // Picks a result that surely differs from the recorded one: Win becomes Loose, anything else
    // becomes Win. Only this field changes, hence exactly one difference below.
    altered["Result"] = recorded.result == BattleResult::Win ? "Loose" : "Win";
    // The ID is cleared so that the replay takes the altered text and not the intact dump stored
    // under that ID.
    replay.dumpId.clear();
    replay.dumpText = altered.dump();
    replay.saveDump = false;
    const auto failed = runner.Run(replay);
    EXPECT_EQ(failed.differences, 1);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "result <"));
}

TEST_F(FastSimulationRunnerTest, OnlyPetsAndMonstersJoinATeam)
{
    auto runner = Runner();
    EXPECT_EQ(runner.CreatePet("un_bear", 3)->Kind(), "un_bear");
    EXPECT_EQ(runner.CreatePet("en_bat", 4)->ID(), 4);
    // A foreign prefix, no prefix and an empty kind. For the empty one the expected message has
    // two spaces in a row: "the kind  is neither".
    for (const char* kind : {"sm_robo", "bear", ""}) {
        try {
            runner.CreatePet(kind, 1);
            ADD_FAILURE() << kind;
        } catch (const Game::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("the kind ") + kind + " is neither"), std::string::npos);
        }
    }
    // The prefix is acceptable here but the roster has no such entry, so a different exception is
    // expected than for the kinds above.
    EXPECT_THROW(runner.CreatePet("un_nobody", 1), Game::KeyNotFoundException);
}

TEST_F(FastSimulationRunnerTest, AFailingBattleSurfacesItsCauseAndKeepsItsDump)
{
    // A pet whose damage factor is not a number fails when it first strikes.
    auto loader = [](std::string_view path) -> std::optional<std::string> {
        auto text = TestSupport::ProjectResourcesLoader()(path);
        // Every other resource, and a roster that could not be loaded, passes through unchanged.
        if (path != "Battle/roster" || !text) return text;
        Json roster = Json::parse(*text);
        roster["un_dog"]["abilities"][0]["Args"]["damage_factor"] = "much";
        return roster.dump();
    };
    auto runner = Runner(std::make_shared<const Roster>(loader));
    EXPECT_THROW(runner.Run(Teams(true)), Game::InvalidCastException);
    // Run threw and returned no outcome, so the runner's last ID is the way to find the dump of
    // the failed battle.
    EXPECT_FALSE(runner.LastDumpId().empty());
    EXPECT_TRUE(std::filesystem::exists(storage->DumpPath(runner.LastDumpId())));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Battle error"));
}

TEST_F(FastSimulationRunnerTest, TimingDataThatCannotCarryTheBattleIsRefusedBeforeItStarts)
{
    auto roster = std::shared_ptr<const Roster>(&TestSupport::ProjectRoster(), [](const Roster*) {});
    auto container = std::make_shared<DataContainer>([](std::string_view path) -> std::optional<std::string> {
        // Only un_medic, a member of the player team, loses its animations; the roster stays as it
        // is, so the refusal comes from the timing data alone.
        if (path == "AnimationsInfo/un_medic")
            return R"({"Name":"un_medic","SimpleAnimations":[],"ComplexAnimations":[]})";
        return TestSupport::ProjectResourcesLoader()(path);
    });
    // Built directly because Runner always passes the project's data container.
    FastSimulationRunner runner(container, roster, storage);
    try {
        runner.Run(Teams(false));
        FAIL();
    } catch (const Game::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("un_medic: no animation death"), std::string::npos) << e.what();
    }
}

namespace {

// One way to alter a dump's tick log: edit changes the TickLogs array in place, and reported is
// the text the warning must contain.
struct TickEdit {
    std::string name;
    std::function<void(Json& ticks)> edit;
    std::string reported;
};

class TickLogCheckTest : public FastSimulationRunnerTest, public ::testing::WithParamInterface<TickEdit> {};

} // namespace

// The replay's clock steps are compared with the dump's like everything else: an edited tick log is a
// difference, reported with the step where it starts.
TEST_P(TickLogCheckTest, AnEditedTickLogFailsTheCheck)
{
    auto runner = Runner();
    const auto recorded = runner.Run(Teams(true));
    ASSERT_NE(recorded.dump, nullptr);
    Json edited = Json::parse(recorded.dump->Serialize());
    // Guarantees that index 3 exists for the edit that changes a step; indexing past the end of a
    // JSON array would add elements instead.
    ASSERT_GT(edited["TickLogs"].size(), 10u);
    GetParam().edit(edited["TickLogs"]);

    FastSimulationRunner::Settings replay;
    replay.runMode = FastSimulationRunner::RunMode::FromDump;
    replay.checkResults = true;
    replay.dumpText = edited.dump();
    const auto outcome = runner.Run(replay);
    EXPECT_TRUE(outcome.checked);
    EXPECT_EQ(outcome.differences, 1);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, GetParam().reported));
}

// Indices count from zero, so changing ticks[3] from 16 to 21, say, is reported as tick 3.
// Removing or adding a step at the end leaves the common steps equal, so the length is the single
// difference.
INSTANTIATE_TEST_SUITE_P(
    Edits, TickLogCheckTest,
    testing::Values(TickEdit{"a step changed", [](Json& ticks) { ticks[3] = ticks[3].get<float>() + 5.0f; },
                             "tick 3 <"},
                    TickEdit{"a step removed", [](Json& ticks) { ticks.erase(ticks.size() - 1); }, "ticks length <"},
                    TickEdit{"a step added", [](Json& ticks) { ticks.push_back(16.0f); }, "ticks length <"}),
    TestSupport::NamedCase());

TEST_F(FastSimulationRunnerTest, ADumpIsSerializedOnceForItsFileAndNotAtAllWithoutTheFolder)
{
    auto runner = Runner();
    const auto kept = runner.Run(Teams(true));
    ASSERT_NE(kept.dump, nullptr);
    ASSERT_TRUE(kept.dumpText);
    EXPECT_EQ(*kept.dumpText, kept.dump->Serialize());
    EXPECT_EQ(StoredDumps(), 1u);
    EXPECT_TRUE(storage->TrySaveLocalDump(*kept.dump));

    std::filesystem::remove_all(data.Path() / "BattleDumps");
    // A second capture, started after the folder is gone, keeps the check below to the messages of
    // the unsaved run.
    TestSupport::LogCapture quiet;
    const auto unkept = runner.Run(Teams(true));
    ASSERT_NE(unkept.dump, nullptr) << "the dump is still made for whoever asked for it";
    EXPECT_FALSE(unkept.dumpText);
    EXPECT_FALSE(storage->TrySaveLocalDump(*unkept.dump));
    EXPECT_FALSE(quiet.Contains(Engine::LogType::Warning, "saved to local disk"));
}

namespace {

// Counts the uploads; every one succeeds at once.
class CountingTransfer final : public Game::BattleCommon::IDumpTransfer {
public:
    // Keeps the ID and drops the text. There is nothing to wait for in the body, so tests can
    // expect a finished task right after the call.
    Engine::Task<bool> SaveDump(std::string id, std::string) override
    {
        uploaded.push_back(std::move(id));
        co_return true;
    }
    Engine::Task<std::optional<std::string>> LoadDump(std::string) override { co_return std::nullopt; }
    std::vector<std::string> uploaded;
};

} // namespace

TEST_F(FastSimulationRunnerTest, AReplaysDumpIsNeverUploadedNorPutOnTheClipboard)
{
    auto transfer = std::make_shared<CountingTransfer>();
    std::vector<std::string> clipboard;
    // The callback refers to a local vector while the fixture's storage outlives the test body, so
    // uploads must have finished before the body ends.
    storage = std::make_shared<Game::BattleCommon::DebugFunctions>(
        data.Path(), transfer, [&](const std::string& id) { clipboard.push_back(id); });
    auto runner = Runner();
    const auto recorded = runner.Run(Teams(true));
    ASSERT_NE(recorded.dump, nullptr);

    FastSimulationRunner::Settings replay;
    replay.runMode = FastSimulationRunner::RunMode::FromDump;
    replay.dumpText = recorded.dump->Serialize();
    replay.saveDump = true;
    const auto replayed = runner.Run(replay);
    ASSERT_NE(replayed.dump, nullptr);
    EXPECT_TRUE(Game::BattleCommon::DebugFunctions::IsReplay(*replayed.dump));

    auto upload = storage->SaveDump(replayed.dump);
    ASSERT_TRUE(upload.IsCompleted());
    EXPECT_FALSE(upload.GetResult());
    // Being empty at this point also shows that neither run uploaded anything by itself, although
    // both had saveDump set.
    EXPECT_TRUE(transfer->uploaded.empty());
    EXPECT_TRUE(clipboard.empty());

    // The battle that was recorded, not replayed, goes up and its id to the clipboard.
    auto original = storage->UploadDump(recorded.dump, recorded.dump->Serialize());
    ASSERT_TRUE(original.IsCompleted());
    EXPECT_TRUE(original.GetResult());
    EXPECT_EQ(transfer->uploaded, (std::vector<std::string>{recorded.dump->ID}));
    EXPECT_EQ(clipboard, (std::vector<std::string>{recorded.dump->ID}));
}
