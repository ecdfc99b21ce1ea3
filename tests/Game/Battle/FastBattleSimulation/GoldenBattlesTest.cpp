// The golden set: battles of the fixture fighters recorded once and stored as dumps. Whatever is changed in how
// battles run, each of them must still be fought, replayed and written exactly as stored.
//
// HM_RECORD_GOLDEN=1 writes the dumps anew instead of comparing (only after a change that is meant to change
// results, and then only the battles it changes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Utils/Logger.h"
#include "Support/Battle/GoldenBattles.h"
#include "Support/ParamNames.h"

namespace {

using namespace TestSupport;
using Game::BattleLogic::BattleResultName;

std::string ReadStored(const GoldenBattle& battle)
{
    std::ifstream in(GoldenDumpPath(battle), std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Recording()
{
    const char* value = std::getenv("HM_RECORD_GOLDEN");
    return value && std::string(value) == "1";
}

class GoldenBattlesTest : public ::testing::TestWithParam<GoldenBattle> {
protected:
    void SetUp() override
    {
        Game::Logger::LogEnabled = false;
        if (Recording()) {
            std::ofstream(GoldenDumpPath(GetParam()), std::ios::binary) << RecordGolden(GetParam());
            GTEST_SKIP() << "recorded " << GoldenDumpPath(GetParam());
        }
        stored = ReadStored(GetParam());
        ASSERT_FALSE(stored.empty()) << "no stored dump " << GoldenDumpPath(GetParam());
    }
    void TearDown() override { Game::Logger::LogEnabled = true; }

    std::string stored;
};

TEST_P(GoldenBattlesTest, FoughtAfreshWritesTheStoredDump)
{
    // Not EXPECT_EQ on the texts: a difference in a dump of some hundred kilobytes is read from the first
    // place where they part.
    const std::string fresh = RecordGolden(GetParam());
    const auto parted = std::mismatch(fresh.begin(), fresh.end(), stored.begin(), stored.end());
    const auto at = static_cast<std::size_t>(parted.first - fresh.begin());
    EXPECT_TRUE(fresh == stored) << "the dumps part at byte " << at << ": fresh \"" << fresh.substr(at, 160)
                                 << "\", stored \"" << stored.substr(at, 160) << "\"";
}

TEST_P(GoldenBattlesTest, ReplayOfTheStoredDumpFindsNoDifferenceAndWritesItAgain)
{
    const GoldenReplay replay = ReplayGolden(stored);
    EXPECT_EQ(replay.Differences, 0);
    EXPECT_TRUE(replay.Rewritten == stored) << "the replay's dump differs from the stored one";
}

TEST_P(GoldenBattlesTest, FoughtBareEndsAsRecorded)
{
    const auto json = nlohmann::ordered_json::parse(stored);
    const GoldenOutcome bare = FightGoldenBare(GetParam());
    EXPECT_EQ(BattleResultName(bare.Result), json.at("Result").get<std::string>());
    EXPECT_EQ(bare.Draws, json.at("RandomValues").size());
    EXPECT_EQ(bare.BattleTime, json.at("Logs").back().at("Time").get<std::int64_t>());
}

INSTANTIATE_TEST_SUITE_P(Battles, GoldenBattlesTest, ::testing::ValuesIn(GoldenBattles()),
                         [](const ::testing::TestParamInfo<GoldenBattle>& info) { return CaseName(info.param.Name); });

// The set is only worth its name while it exercises the content: every ability and passive kind of the fighters
// it fights acts in at least one of its battles. Of some passives only their presence is asked for: a few act
// without announcing it (their effect is in the numbers of the damage they change), and a few never come to act
// on the fixture data (the dot resistance looks for a "dot" tag the fixture's dot states do not carry; the
// vampire's regeneration and the wolf's repeated fatality need rests and kills that no seed tried gave).
TEST(GoldenSetTest, EveryAbilityAndPassiveKindOfItsFightersActs)
{
    const std::set<std::string> silent{
        "passive disguise",       "passive dont_attack_sleeping", "passive habit_to_target", "passive robot_resistance",
        "passive dot_resistance", "passive regeneration",         "passive superfatality"};
    Game::Logger::LogEnabled = false;
    std::set<std::string> wanted;
    std::set<std::string> acted;
    for (const auto& golden : GoldenBattles()) {
        for (const auto* team : {&golden.Player, &golden.Enemy})
            for (const auto& name : *team) {
                const auto fighter = GoldenFixtures().Fighter(name, 1);
                for (const auto& ability : fighter->abilities) wanted.insert("ability " + ability->Kind());
                for (const auto& passive : fighter->passives) wanted.insert("passive " + passive->Kind());
            }
        acted.merge(GoldenActs(golden));
    }
    std::vector<std::string> missing;
    for (const auto& kind : wanted)
        if (!acted.contains(kind) && !silent.contains(kind)) missing.push_back(kind);
    for (const auto& kind : silent) EXPECT_TRUE(wanted.contains(kind)) << kind << " is fought by none";
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    Game::Logger::LogEnabled = true;
}

} // namespace
