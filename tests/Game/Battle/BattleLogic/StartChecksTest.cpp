// What a battle refuses before it starts, and the inputs that must stay as they were given: start hexes on
// the columns a battle closes, a draw from an empty team, a recording whose teams were arranged after it began,
// fixture fighters that must not share their abilities, and what a recording copies of its fighters.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Utils/Exceptions.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

using namespace Game::BattleLogic;
using Game::Position;
using TestSupport::BattleFixtures;
using TestSupport::PreparedBattle;

namespace {

// One row of the start table. The refused field decides which branch of the test runs, as well as
// giving the text to look for in the error.
struct StartHexCase {
    std::string name;
    Position playerHex;
    Position enemyHex;
    // The fighter and hex named in the refusal; empty when the battle starts.
    std::string refused;
};

class StartHexTest : public ::testing::TestWithParam<StartHexCase> {
protected:
    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

TEST_P(StartHexTest, AFighterOnAColumnTheBattleClosesIsRefusedBeforeAnythingStarts)
{
    const StartHexCase& c = GetParam();
    // The constructor already tries to start the battle, so Task shows the outcome on the next
    // lines without any simulated time passing.
    PreparedBattle b(fixtures.Config({fixtures.Fighter("melee", 1, c.playerHex)},
                                     {fixtures.Fighter("enemy_melee", 2, c.enemyHex)}, 5));
    if (c.refused.empty()) {
        EXPECT_FALSE(b.Task.IsCompleted());
        EXPECT_EQ(b.Battle->State(), Battle::BattleState::Active);
        return;
    }
    ASSERT_TRUE(b.Task.IsCompleted());
    // The refusal does not escape from the constructor; it is kept in the task and thrown by
    // GetResult. An exception of another type passes this handler and fails the test in
    // googletest.
    try {
        (void)b.Task.GetResult();
        FAIL() << "the battle started";
    } catch (const Game::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find(c.refused), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("columns 0 and 6 are closed"), std::string::npos) << e.what();
    }
    // A refusal must leave no trace: no state change, no fighter shown and no random number drawn.
    // A single draw here would shift every later result of the seeded generator.
    EXPECT_EQ(b.Battle->State(), Battle::BattleState::NotStarted);
    EXPECT_EQ(b.Performer.Count({"Activate"}), 0) << "no fighter was shown";
    EXPECT_EQ(b.Config->Random().RandomCalls().Count(), 0u);
}

// Hexes are written {column, row} and printed as [column:row], so {0, 2} appears as [0:2]. Columns
// 1 and 5 in the first row are the outermost open ones, right beside the closed 0 and 6.
const StartHexCase startHexCases[] = {
    {"inner columns start", {1, 1}, {5, 5}, ""},
    {"player on the west column", {0, 2}, {3, 4}, "1:un_melee starts on the blocked hex [0:2]"},
    {"enemy on the east column", {3, 2}, {6, 4}, "2:en_melee starts on the blocked hex [6:4]"},
    {"west corner", {0, 0}, {3, 4}, "1:un_melee starts on the blocked hex [0:0]"},
};

INSTANTIATE_TEST_SUITE_P(Hexes, StartHexTest, testing::ValuesIn(startHexCases), TestSupport::NamedCase());

class StartInputsTest : public ::testing::Test {
protected:
    BattleFixtures fixtures;
    TestSupport::LogCapture logs;
};

TEST_F(StartInputsTest, ARandomMemberOfAnEmptyTeamIsAClearErrorAndDrawsNothing)
{
    Battle battle(fixtures.Config({fixtures.Fighter("melee", 1, {3, 2})}, {}, 5));
    try {
        (void)battle.EnemyTeam().Random();
        FAIL() << "an empty team gave a member";
    } catch (const Game::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("enemy team, which is empty"), std::string::npos) << e.what();
    }
    // The check for an empty team comes before the draw, so the count stays 0. The valid call then
    // raises it to 1 although there is only one member to choose, which also proves that the
    // counter registers draws.
    EXPECT_EQ(battle.Random().RandomCalls().Count(), 0u);
    EXPECT_EQ(battle.PlayerTeam().Random().Id(), 1);
    EXPECT_EQ(battle.Random().RandomCalls().Count(), 1u);
    battle.Dispose();
}

TEST_F(StartInputsTest, ArrangingARecordingConfigurationRecordsTheArrangedTeams)
{
    std::ifstream in(TestSupport::ProjectResourcesDir() + "/fighters_positions.json");
    std::stringstream text;
    text << in.rdbuf();
    // The position table is global, so it must be set before ArrangeFighters needs it.
    // Init(nullptr) after the call clears it again, so that later tests in the same process do not
    // inherit it.
    BattleSettings::Init(FightersPositions::Parse(text.str()));
    // The last argument switches recording on. The dump therefore exists, with the hexes given
    // here, before ArrangeFighters moves the teams, and it has to follow that move.
    auto config = fixtures.Config({fixtures.Fighter("melee", 1, {3, 2}), fixtures.Fighter("range", 3, {3, 1})},
                                  {fixtures.Fighter("enemy_melee", 2, {3, 4})}, 5, true);
    config->ArrangeFighters();
    BattleSettings::Init(nullptr);

    const auto& room = config->BattleRoom();
    const auto& dump = *config->GetDump();
    ASSERT_EQ(dump.PlayerTeam.size(), room.PlayerTeam().size());
    ASSERT_EQ(dump.EnemyTeam.size(), room.EnemyTeam().size());
    ASSERT_NE(room.PlayerTeam()[0]->HexPosition(), (Position{3, 1})) << "the fixture must move a fighter";
    for (std::size_t i = 0; i < room.PlayerTeam().size(); ++i) {
        EXPECT_EQ(dump.PlayerTeam[i]->ID(), room.PlayerTeam()[i]->ID()) << "the arranged order";
        EXPECT_EQ(dump.PlayerTeam[i]->HexPosition(), room.PlayerTeam()[i]->HexPosition());
    }
    EXPECT_EQ(dump.EnemyTeam[0]->HexPosition(), room.EnemyTeam()[0]->HexPosition());
    // A replay of the recording starts from the arranged hexes.
    BattleConfig replay(config->GetDump(), false);
    EXPECT_EQ(replay.BattleRoom().PlayerTeam()[0]->HexPosition(), room.PlayerTeam()[0]->HexPosition());
}

TEST_F(StartInputsTest, ARecordingKeepsItsFightersAsTheyStartAndSharesOnlyTheirAbilitiesAndPassives)
{
    auto turtle = fixtures.Fighter("pet_turtle", 1, {3, 2});
    ASSERT_FALSE(turtle->abilities.empty());
    ASSERT_FALSE(turtle->passives.empty());
    // Parts of level 0 are left out of a recording, as of any copy.
    auto idle = std::make_shared<DAbilityData>(*turtle->abilities[0]);
    idle->level = 0;
    turtle->abilities.push_back(idle);
    turtle->passives.push_back(std::make_shared<DPassiveData>("pas_idle", 0, Game::BattleCommon::VariadicArgs{}));
    // Taken before the configuration is built, this is the text the recorded fighter must
    // serialise to. The copy already lacks the two level 0 parts added above.
    const std::string deepCopy = DFighterData(static_cast<const IFighterData&>(*turtle)).ToJson().dump();
    auto config = fixtures.Config({turtle}, {fixtures.Fighter("enemy_melee", 2, {3, 4})}, 5, true);

    const auto& recorded = config->GetDump()->PlayerTeam.at(0);
    EXPECT_NE(recorded.get(), turtle.get());
    EXPECT_EQ(recorded->ToJson().dump(), deepCopy);
    // Just the level 0 entry is missing from each list. It was appended last, so the other entries
    // keep their indexes and can be compared pairwise below.
    ASSERT_EQ(recorded->abilities.size(), turtle->abilities.size() - 1);
    ASSERT_EQ(recorded->passives.size(), turtle->passives.size() - 1);
    // These are pointer comparisons: the recording must hold the very same ability and passive
    // objects, although the fighter around them is a separate object.
    for (std::size_t i = 0; i < recorded->abilities.size(); ++i)
        EXPECT_EQ(recorded->abilities[i], turtle->abilities[i]);
    for (std::size_t i = 0; i < recorded->passives.size(); ++i) EXPECT_EQ(recorded->passives[i], turtle->passives[i]);
    // The battle moves its fighter through the room's data; the recording keeps the start.
    turtle->SetHexPosition({2, 2});
    EXPECT_EQ(recorded->HexPosition(), (Position{3, 2}));
}

TEST_F(StartInputsTest, AFixtureFighterSharesNoAbilityOrPassiveWithItsTableOrAnotherCopy)
{
    auto first = fixtures.Fighter("pet_turtle", 1);
    auto second = fixtures.Fighter("pet_turtle", 2);
    const auto& entry = *fixtures.Fighters().at("pet_turtle");
    auto monster = fixtures.MonsterLookup()(entry.kind, 1, std::nullopt, std::nullopt);
    ASSERT_FALSE(entry.abilities.empty());
    ASSERT_FALSE(entry.passives.empty());
    const int level = entry.abilities[0]->level;
    // If any holder shared this ability object, it would now read level + 5. The unchanged level
    // in the table, the second copy and the monster shows that each has its own.
    first->abilities[0]->level = level + 5;
    EXPECT_EQ(entry.abilities[0]->level, level);
    EXPECT_EQ(second->abilities[0]->level, level);
    EXPECT_EQ(static_cast<DFighterData&>(*monster).abilities[0]->level, level);
    for (std::size_t i = 0; i < entry.passives.size(); ++i) {
        EXPECT_NE(first->passives[i], entry.passives[i]);
        EXPECT_NE(first->passives[i], second->passives[i]);
    }
}

} // namespace
