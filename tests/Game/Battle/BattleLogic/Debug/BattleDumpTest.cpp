/*
 * Records one short battle for the whole suite, serializes it, and checks that the text reads back
 * unchanged and that replaying it yields no differences. The other replay tests parse that shared
 * text, change one part of the JSON, replay the result and look for the matching message in the
 * captured log. Because the recording is shared and static, tests change copies of it and leave
 * the original alone. The last tests cover input that Deserialize must refuse and the format of
 * dump ids.
 */
#include <gtest/gtest.h>

#include <regex>

#include <nlohmann/json.hpp>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Utils/Exceptions.h"
#include "Support/Battle/HeadlessBattles.h"
#include "Support/LogCapture.h"

using namespace Game::BattleLogic;
using namespace Game::BattleLogic::Debug;
using Json = nlohmann::ordered_json;

namespace {

// Holds one recording for all tests in the suite, since it is only read after setup, while the log
// capture is an ordinary member and so starts fresh with each test.
class BattleDumpTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A named local, so it lives until the battle has been recorded and serialized; a bare
        // temporary would be gone before RecordBattle runs.
        TestSupport::ShippedFighterPositions positions;
        recorded = std::make_unique<TestSupport::RecordedBattle>(TestSupport::RecordBattle(
            {"un_bear", "un_sniper", "un_wolf"}, {"en_bandit_melee", "en_bandit_bb", "en_bat"}, 11));
        text = recorded->Dump->Serialize();
    }
    static void TearDownTestSuite() { recorded.reset(); }

    // The stored dump with one change made to its JSON.
    static std::string Altered(const std::function<void(Json&)>& change)
    {
        // The ordered JSON type keeps the keys in their stored order, so after the change and the
        // new dump only the altered part differs.
        Json json = Json::parse(text);
        change(json);
        return json.dump();
    }
    bool Reported(const std::string& part) const
    {
        // Looks for a substring in every record captured so far, so an earlier message can satisfy
        // a later check unless the records are cleared in between.
        for (const auto& record : logs.records)
            if (record.message.find(part) != std::string::npos) return true;
        return false;
    }

    static std::unique_ptr<TestSupport::RecordedBattle> recorded;
    static std::string text;
    TestSupport::LogCapture logs;
};

std::unique_ptr<TestSupport::RecordedBattle> BattleDumpTest::recorded;
std::string BattleDumpTest::text;

} // namespace

TEST_F(BattleDumpTest, ADumpReadBackHoldsWhatWasWritten)
{
    const BattleDump& original = *recorded->Dump;
    const auto read = BattleDump::Deserialize(text, TestSupport::ProjectRoster().MonsterLookup(),
                                              TestSupport::ProjectRoster().StateLookup());
    EXPECT_EQ(read->ID, original.ID);
    EXPECT_EQ(read->Mode, BattleDump::DumpMode::FastSimulation);
    EXPECT_EQ(read->Result, recorded->Task.GetResult());
    // Rules out the case where the line above passes only because neither side has a result.
    EXPECT_NE(read->Result, BattleResult::None);
    ASSERT_EQ(read->PlayerTeam.size(), 3u);
    EXPECT_EQ(read->PlayerTeam[2].Health, original.PlayerTeam[2].Health);
    EXPECT_EQ(read->EnemyTeam[2].HexPosition, original.EnemyTeam[2].HexPosition);
    EXPECT_EQ(read->TickLogs, original.TickLogs);
    ASSERT_EQ(read->Logs->size(), original.Logs->size());
    // The entries are reached through pointers, so they are compared by content with Equals. The
    // size assertion above keeps the index valid for both lists.
    for (std::size_t i = 0; i < read->Logs->size(); ++i)
        ASSERT_TRUE((*read->Logs)[i]->Equals(*(*original.Logs)[i])) << (*original.Logs)[i]->ToJson(true).dump();
    EXPECT_EQ(read->DebugMode(), original.DebugMode());
    ASSERT_EQ(read->RandomCount(), original.RandomCount());
    EXPECT_EQ(read->RandomValue(7), original.RandomValue(7));
    // The strictest check of the round trip: writing the dump that was read must give the same
    // text, character for character, which also covers fields not compared above.
    EXPECT_EQ(read->Serialize(), text);

    const Json json = Json::parse(text);
    EXPECT_EQ(json["Logs"][0]["$type"], "BattleLogic.Debug.BattleLogs.StartBattleLog, hm_battle");
    EXPECT_EQ(json["Mode"], "FastSimulation");
    // Log entries carry a class tag, as checked above, but the dump itself and its fighters must
    // be written without one.
    EXPECT_FALSE(json.contains("$type"));
    EXPECT_FALSE(json["PlayerTeam"][0].contains("$type"));
}

TEST_F(BattleDumpTest, AReplayOfTheStoredDumpPassesItsCheck)
{
    const auto replay = TestSupport::ReplayDump(text);
    EXPECT_EQ(replay.Differences, 0);
    EXPECT_EQ(replay.Battle->Result(), recorded->Battle->Result());
    EXPECT_EQ(replay.Performer->Logs()->size(), recorded->Dump->Logs->size());
    EXPECT_NO_THROW(replay.Dump->Check(*replay.Battle, true));
}

TEST_F(BattleDumpTest, EachPerturbationOfTheStoredDumpFailsTheReplay)
{
    {
        // Only the entry at index 3 is replaced, and the message must name that same index, so the
        // draw comparison counts from zero.
        auto replay = TestSupport::ReplayDump(Altered([](Json& json) { json["RandomValues"][3] = 0.5; }));
        EXPECT_GT(replay.Differences, 0);
        EXPECT_TRUE(Reported("Random 3 call not equal <"));
        EXPECT_THROW(replay.Dump->Check(*replay.Battle, true), Game::BattleLogic::DumpValidationException);
    }
    // Without clearing, messages from the block above would still be found by Reported and could
    // make the checks below pass.
    logs.records.clear();
    {
        // Another seed changes the random sequence from its start, so the first mismatch is draw
        // 0, and the course of the battle then drifts away from the stored logs too.
        auto replay = TestSupport::ReplayDump(
            Altered([](Json& json) { json["Config"]["RandomSeed"] = json["Config"]["RandomSeed"].get<int>() + 1; }));
        EXPECT_GT(replay.Differences, 0);
        EXPECT_TRUE(Reported("Random 0 call not equal <"));
        EXPECT_TRUE(Reported("logs not equal"));
    }
    logs.records.clear();
    {
        // Exactly one difference is expected: the altered health must show up in the comparison of
        // that fighter and must not disturb the draws or the logs of the replay.
        auto replay = TestSupport::ReplayDump(Altered(
            [](Json& json) { json["PlayerTeam"][1]["Health"] = json["PlayerTeam"][1]["Health"].get<int>() + 7; }));
        EXPECT_EQ(replay.Differences, 1);
        const std::string prefix = replay.Battle->PlayerTeam()[1].ToString();
        EXPECT_TRUE(Reported(prefix + " health <")) << prefix;
    }
    logs.records.clear();
    {
        auto replay = TestSupport::ReplayDump(Altered([](Json& json) {
            // Shifts only the first record of this class by one and then stops, so exactly one log
            // differs. If the recording held no such record, nothing would change and the count of
            // 1 below would fail.
            for (auto& log : json["Logs"])
                if (log["$type"] == "BattleLogic.Debug.BattleLogs.PlayAnimationAsyncLog, hm_battle") {
                    log["Time"] = log["Time"].get<long long>() + 1;
                    break;
                }
        }));
        EXPECT_EQ(replay.Differences, 1);
        EXPECT_TRUE(Reported("logs not equal\n<color=#A500FF>"));
    }
}

TEST_F(BattleDumpTest, AReplayThatDrawsLessOrLogsLessThanItsDumpIsReported)
{
    // A dump with draws and records the replay never makes.
    auto replay = TestSupport::ReplayDump(Altered([](Json& json) {
        // Both additions go at the end, so everything the replay really does still matches. One
        // surplus draw and one surplus log make the two differences expected below.
        json["RandomValues"].push_back(0.25);
        json["Logs"].push_back(json["Logs"].back());
    }));
    EXPECT_EQ(replay.Differences, 2);
    EXPECT_TRUE(Reported(" call not equal NONE <> <0.25 >"));
    EXPECT_TRUE(Reported("logs length <"));
    // One that draws more than its dump names the first extra draw.
    logs.records.clear();
    // Dropping the last stored draw leaves the replay with one draw more than the dump has, so
    // NONE now stands on the dump's side of the message.
    auto more = TestSupport::ReplayDump(
        Altered([](Json& json) { json["RandomValues"].erase(json["RandomValues"].size() - 1); }));
    EXPECT_TRUE(Reported("> <> NONE"));
    // A dump written without its draws skips the draw check.
    logs.records.clear();
    auto older = TestSupport::ReplayDump(Altered([](Json& json) { json.erase("RandomValues"); }));
    EXPECT_EQ(older.Differences, 0);
}

TEST_F(BattleDumpTest, TeamChecksNameTheFighterAndGoOnUnlessTheyThrow)
{
    const auto replay = TestSupport::ReplayDump(text);
    // A copy of the first two of three fighters, so the changes below do not reach the shared
    // recording.
    std::vector<DCFighterState> two(recorded->Dump->PlayerTeam.begin(), recorded->Dump->PlayerTeam.begin() + 2);
    two[0].Health += 1;
    two[0].Endurance += 1;
    // The 3 is one for the length (3 against 2), one for the health and one for the endurance of
    // fighter 0. A length mismatch does not end the check; the fighters present on both sides are
    // still compared.
    EXPECT_EQ(replay.Dump->CheckTeam("playerTeam", replay.Battle->PlayerTeam(), two, false), 3);
    EXPECT_TRUE(Reported("playerTeam length <3> != <2>"));
    EXPECT_TRUE(Reported(replay.Battle->PlayerTeam()[0].ToString() + " health <"));
    EXPECT_TRUE(Reported(replay.Battle->PlayerTeam()[0].ToString() + " endurance <"));
    // With the last argument true the same mismatches end in an exception instead of a count.
    EXPECT_THROW(replay.Dump->CheckTeam("playerTeam", replay.Battle->PlayerTeam(), two, true),
                 Game::BattleLogic::DumpValidationException);
}

TEST_F(BattleDumpTest, WhatIsNotADumpIsRefusedAndLoggedAsABadDump)
{
    const auto& roster = TestSupport::ProjectRoster();
    // In order: text cut off halfway, JSON that is not an object, an object lacking most parts of
    // a dump, a log entry with an unknown class tag, and text where a number belongs.
    for (const std::string& bad :
         {text.substr(0, text.size() / 2), std::string("[1,2,3]"), std::string(R"({"ID":"x","Logs":[]})"),
          Altered([](Json& json) { json["Logs"][1]["$type"] = "System.Diagnostics.Process, System"; }),
          Altered([](Json& json) { json["Logs"][1]["Ticks"] = "soon"; })}) {
        logs.records.clear();
        // Each kind of bad input must surface as the game's own exception type, not as one from
        // the JSON library.
        EXPECT_THROW(BattleDump::Deserialize(bad, roster.MonsterLookup(), roster.StateLookup()),
                     Game::ArgumentException);
        // The log quotes the refused text from its start. Twenty characters are enough to tell the
        // cases apart, and substr simply returns the whole text when it is shorter, as with
        // [1,2,3].
        EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Bad Dump: [" + bad.substr(0, 20)));
    }
}

TEST(BattleDumpIdTest, IdsAreFreshLowercaseGuids)
{
    const std::string a = BattleDump::NewId();
    const std::string b = BattleDump::NewId();
    EXPECT_NE(a, b);
    // The fixed 4 opens the third group, and the fourth must begin with 8, 9, a or b: the version
    // and variant marks of a random GUID.
    EXPECT_TRUE(std::regex_match(a, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << a;
    EXPECT_TRUE(BattleDump::IsValidId(a));
    // Covers an empty text, a path, 32 digits without dashes, a last group of 13 digits, a slash
    // in place of the last digit, and underscores instead of dashes.
    for (const char* bad :
         {"", "../../etc/passwd", "0123456789abcdef0123456789abcdef", "01234567-89ab-cdef-0123-456789abcdef0",
          "01234567-89ab-cdef-0123-456789abcde/", "01234567_89ab_cdef_0123_456789abcdef"})
        EXPECT_FALSE(BattleDump::IsValidId(bad)) << bad;
}
