#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Game/Battle/FastBattleSimulation/FastSimulationRunner.h"
#include "Game/Utils/Exceptions.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/Battle/HeadlessBattles.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using namespace Game::FastSimulation;
using Game::BattleLogic::Debug::BattleDump;
using Json = nlohmann::ordered_json;

namespace {

class FastSimulationRunnerTest : public ::testing::Test {
protected:
    FastSimulationRunnerTest()
    {
        std::filesystem::create_directories(data.Path() / "BattleDumps");
        storage = std::make_shared<Game::BattleCommon::DebugFunctions>(data.Path());
    }

    FastSimulationRunner Runner(std::shared_ptr<const Roster> roster = nullptr)
    {
        if (!roster) roster = std::shared_ptr<const Roster>(&TestSupport::ProjectRoster(), [](const Roster*) {});
        return FastSimulationRunner(TestSupport::ProjectDataContainer(), std::move(roster), storage);
    }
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
    TestSupport::TempFolder data;
    std::shared_ptr<Game::BattleCommon::DebugFunctions> storage;
};

} // namespace

TEST_F(FastSimulationRunnerTest, ABattleOfTwoTeamsWithoutSavingRunsBareAndChecksNothing)
{
    auto runner = Runner();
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
    EXPECT_NE(outcome.dump->ID, recorded.dump->ID);
    EXPECT_EQ(StoredDumps(), 2u);

    // A stored dump that a replay contradicts fails the check.
    Json altered = Json::parse(recorded.dump->Serialize());
    altered["Result"] = recorded.result == BattleResult::Win ? "Loose" : "Win";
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
    for (const char* kind : {"sm_robo", "bear", ""}) {
        try {
            runner.CreatePet(kind, 1);
            ADD_FAILURE() << kind;
        } catch (const Game::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("the kind ") + kind + " is neither"), std::string::npos);
        }
    }
    EXPECT_THROW(runner.CreatePet("un_nobody", 1), Game::KeyNotFoundException);
}

TEST_F(FastSimulationRunnerTest, AFailingBattleSurfacesItsCauseAndKeepsItsDump)
{
    // A pet whose damage factor is not a number fails when it first strikes.
    auto loader = [](std::string_view path) -> std::optional<std::string> {
        auto text = TestSupport::ProjectResourcesLoader()(path);
        if (path != "Battle/roster" || !text) return text;
        Json roster = Json::parse(*text);
        roster["un_dog"]["abilities"][0]["Args"]["damage_factor"] = "much";
        return roster.dump();
    };
    auto runner = Runner(std::make_shared<const Roster>(loader));
    EXPECT_THROW(runner.Run(Teams(true)), Game::InvalidCastException);
    EXPECT_FALSE(runner.LastDumpId().empty());
    EXPECT_TRUE(std::filesystem::exists(storage->DumpPath(runner.LastDumpId())));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Battle error"));
}

TEST_F(FastSimulationRunnerTest, TimingDataThatCannotCarryTheBattleIsRefusedBeforeItStarts)
{
    auto roster = std::shared_ptr<const Roster>(&TestSupport::ProjectRoster(), [](const Roster*) {});
    auto container = std::make_shared<DataContainer>([](std::string_view path) -> std::optional<std::string> {
        if (path == "AnimationsInfo/un_medic")
            return R"({"Name":"un_medic","SimpleAnimations":[],"ComplexAnimations":[]})";
        return TestSupport::ProjectResourcesLoader()(path);
    });
    FastSimulationRunner runner(container, roster, storage);
    try {
        runner.Run(Teams(false));
        FAIL();
    } catch (const Game::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("un_medic: no animation death"), std::string::npos) << e.what();
    }
}
