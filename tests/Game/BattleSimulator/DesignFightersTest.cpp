/*
 * Makes pets, monsters, summons and state configurations through DesignFighters from the shipped
 * design data, and ends with a whole battle built from them. The fixture installs the parsed data
 * and the battle settings first, and only then creates the source from the current dictionary. The
 * last test hands that one source to both the runner and the dump storage, fights a seeded battle,
 * and replays its dump by id to see that nothing differs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/StateKind.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/FastBattleSimulation/FastSimulationRunner.h"
#include "Game/BattleSimulator/DesignFighters.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

// The battle tool's fighters by default: the shipped design data's pets, monsters, summons and states.

namespace {

using Game::BattleSimulator::DesignFighters;
using Game::FastSimulation::FastSimulationRunner;

class DesignFightersTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The dictionary has to be installed before the source is made, since the source is given
        // the current one. A failed assertion in SetUp keeps the test body from running.
        InstallParsedDesignData();
        ASSERT_TRUE(Game::BattleLogic::BattleSettings::InitFromResources());
        source = std::make_shared<DesignFighters>(Game::CurrentDictionary());
    }

    // As a member it is constructed before SetUp reads any resource, and it outlives source, which
    // is declared after it.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
    std::shared_ptr<DesignFighters> source;
};

} // namespace

TEST_F(DesignFightersTest, PetsComeAtTheTopOfEverySlotAndMonstersAtTheirHighestLevel)
{
    namespace PE = Game::ProtoEntitiesExtensions;
    const auto bear = source->TeamMember("un_bear", 3);
    EXPECT_EQ(bear->Kind(), "un_bear");
    EXPECT_EQ(bear->Level(), PE::PetMaxLevel) << "every slot at its top gives the highest pet level";
    const auto abilities = bear->Abilities();
    // Stops here on a wrong count, so that the loop below cannot pass by checking nothing.
    ASSERT_EQ(abilities.size(), 3u);
    for (const auto& ability : abilities) EXPECT_EQ(ability->Level(), PE::AbilityMaxLevel) << ability->Kind();
    for (const auto& passive : bear->Passives()) EXPECT_EQ(passive->Level(), PE::PassiveMaxLevel) << passive->Kind();

    const auto dictionary = Game::CurrentDictionary();
    const auto robodog = source->TeamMember("en_robodog", 4);
    // A monster has no slots to raise; its level is compared with the highest one the dictionary
    // holds for its kind.
    EXPECT_EQ(robodog->Level(), dictionary->GetMonsterMaxLevel("en_robodog"));
    // One unknown kind with a pet's prefix and one with a monster's: both must throw, not give an
    // empty fighter.
    for (const char* kind : {"un_nobody", "en_nobody"})
        EXPECT_THROW(source->TeamMember(kind, 1), Game::KeyNotFoundException) << kind;

    const auto kinds = source->Kinds();
    // The list takes in bosses and summons as well as pets and ordinary monsters.
    for (const char* kind : {"un_bear", "un_vampire", "en_boss_toxic", "sm_r2d2"})
        EXPECT_NE(std::ranges::find(kinds, kind), kinds.end()) << kind;
}

TEST_F(DesignFightersTest, SummonsAndStatesComeFromTheDesignData)
{
    const auto lizard = source->Summons()("sm_handy_lizard", 5, std::nullopt, std::nullopt);
    EXPECT_EQ(lizard->Kind(), "sm_handy_lizard");
    EXPECT_EQ(lizard->Level(), 5);
    // The first optional argument sets the health, 40 here; without a value the summon is made
    // from its kind and level.
    const auto decoy = source->Summons()("sm_r2d2", 1, 40, std::nullopt);
    EXPECT_EQ(decoy->Health(), 40);
    EXPECT_THROW(source->Summons()("sm_nobody", 1, std::nullopt, std::nullopt), Game::KeyNotFoundException);
    const auto states = source->StateConfigs();
    // Goes through the whole table of names, so a state added there without a configuration in the
    // design data fails here by name. The assertion also guards the dereference of kind.
    for (const auto name : Game::BattleLogic::StateKindNames) {
        const auto kind = Game::BattleLogic::StateKindFromName(name);
        ASSERT_TRUE(kind) << name;
        EXPECT_NO_THROW(states(*kind)) << name;
    }
}

TEST_F(DesignFightersTest, TheRunnerFightsTwoTeamsOfShippedKindsAndTheirReplayMatches)
{
    TestSupport::TempFolder data;
    // The recorded dump is stored in this folder, and the replay finds it there by its id.
    std::filesystem::create_directories(data.Path() / "BattleDumps");
    auto storage = std::make_shared<Game::BattleCommon::DebugFunctions>(data.Path());
    // The storage gets the lookups of the same source the runner fights with, so the replay takes
    // summons and states from the same data as the recorded battle.
    storage->SetLookups(source->Summons(), source->StateConfigs());
    FastSimulationRunner runner(std::make_shared<Game::FastSimulation::DataContainer>(), source, storage);
    FastSimulationRunner::Settings teams;
    teams.playerTeam = {"un_bear", "un_vampire", "un_sniper", "un_filin", "un_naga"};
    teams.enemyTeam = {"un_stingray", "un_boom_boom", "en_bandit_bull", "en_robodog", "en_floozy_toxic"};
    // A fixed seed makes it the same battle in each run of the test.
    teams.seed = 11;
    teams.saveDump = true;
    TestSupport::LogCapture quiet;
    const auto recorded = runner.Run(teams);
    EXPECT_NE(recorded.result, Game::BattleLogic::BattleResult::None);
    // The replay needs the dump's id, so the test cannot go on without one.
    ASSERT_NE(recorded.dump, nullptr);

    // No teams and no seed are given: the dump has to supply all the replay needs.
    FastSimulationRunner::Settings replay;
    replay.runMode = FastSimulationRunner::RunMode::FromDump;
    replay.dumpId = recorded.dump->ID;
    replay.checkResults = true;
    const auto outcome = runner.Run(replay);
    // Zero differences mean something only when the comparison took place, so that is checked
    // first.
    EXPECT_TRUE(outcome.checked);
    EXPECT_EQ(outcome.differences, 0);
    EXPECT_EQ(outcome.result, recorded.result);
}
