/*
 * Checks how the balance tool forms and pairs teams, gathers a fighter's statistics, prints them
 * as text and CSV, ranks the fighters and stores its settings. Make and Played build small known
 * statistics, which reach the CSV through UpdateStats or the ranking as a row's Stat, so the
 * expected texts can be worked out by hand. The settings tests share a fixture that gives each of
 * them an empty temporary folder, and they go through Save and Load on a real file there. Expected
 * strings and vectors are compared whole where order matters, so a change of order fails as a
 * change of value does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "Game/BattleSimulator/BalanceModel.h"
#include "Game/BattleSimulator/FStat.h"
#include "Game/BattleSimulator/SimulationLogic.h"
#include "Game/BattleSimulator/StatsText.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

namespace {

using namespace Game::BattleSimulator;

// Adds each value as many times as its count says, so the values are first seen in the order they
// are listed: {{3, 3}, {2, 2}} adds 3, 3, 3, 2, 2. That order decides the mode on a tie.
Histogram Make(std::initializer_list<std::pair<int, int>> counts)
{
    Histogram h;
    for (const auto& [value, count] : counts)
        for (int i = 0; i < count; ++i) h.Add(value);
    return h;
}

TEST(BalanceTeams, CombinationsPutEachNewMemberInFrontAndPairDisjointTeams)
{
    const auto teams = SimulationLogic::Combinations({}, {0, 1, 2, 3}, 2);
    // The comparison is exact, so it also pins the order of members inside a team: {1, 0} but {0,
    // 3}.
    EXPECT_EQ(teams, (std::vector<std::vector<int>>{{1, 0}, {2, 0}, {0, 3}, {2, 1}, {1, 3}, {2, 3}}));
    // Of these six teams only three pairs share nobody: 0 {1, 0} with 5 {2, 3}, 1 {2, 0} with 4
    // {1, 3}, and 2 {0, 3} with 3 {2, 1}.
    EXPECT_EQ(SimulationLogic::CompositeBattlePairs(teams), (std::vector<std::pair<int, int>>{{0, 5}, {1, 4}, {2, 3}}));
}

TEST(BalanceTeams, CountsOfTeamsAndPairs)
{
    struct Case {
        int kinds, size;
        std::size_t teams, pairs;
    };
    // With 12 kinds in fives there are 792 teams, and each has 21 opponents among the 7 kinds left
    // (7 choose 5); 792 * 21 / 2 = 8316 pairs. In sixes a team has a single opponent, its
    // complement, so 924 / 2 = 462.
    for (const Case c : {Case{12, 5, 792, 8316}, Case{12, 6, 924, 462}, Case{12, 1, 12, 66}, Case{10, 5, 252, 126},
                         Case{4, 2, 6, 3}}) {
        SCOPED_TRACE(std::to_string(c.kinds) + " kinds, teams of " + std::to_string(c.size));
        std::vector<int> all;
        for (int i = 0; i < c.kinds; ++i) all.push_back(i);
        const auto teams = SimulationLogic::Combinations({}, all, c.size);
        EXPECT_EQ(teams.size(), c.teams);
        const auto pairs = SimulationLogic::CompositeBattlePairs(teams);
        EXPECT_EQ(pairs.size(), c.pairs);
        for (const auto& [i, j] : pairs) {
            // The strict order also rules out a team paired with itself and one pair listed both
            // ways round.
            ASSERT_LT(i, j) << "the lower index plays the player side";
            ASSERT_TRUE(
                SimulationLogic::GoodEnemy(teams[static_cast<std::size_t>(i)], teams[static_cast<std::size_t>(j)]));
        }
    }
}

TEST(BalanceStats, LifeTimeRoundsToTheNearestSecondHalvesToEvenAndSkipsSurvivors)
{
    FStat stat;
    // 0 and -10 add no entry. 2500 and 3500 are exact halves and go to the even seconds 2 and 4,
    // while 1499 gives 1 and 2501 gives 3. The entries then stand in the order they were first
    // seen, not sorted.
    for (std::int64_t ms : {0LL, -10LL, 2500LL, 3500LL, 1499LL, 2501LL}) stat.AddLifeTime(ms);
    EXPECT_EQ(stat.LifeTime.Entries(), (std::vector<Histogram::Entry>{{2, 1}, {4, 1}, {1, 1}, {3, 1}}));
}

TEST(BalanceStats, PassiveSlotsAreZeroToTwo)
{
    FStat stat;
    stat.AddPassiveUsages(0, 1);
    stat.AddPassiveUsages(2, 5);
    // Slots count from zero and the rows from one, so slot 2 lands in Passive3Usages. The second
    // argument is the value put in the histogram, not a number of additions.
    EXPECT_EQ(stat.Passive1Usages.Count(1), 1);
    EXPECT_EQ(stat.Passive3Usages.Count(5), 1);
    EXPECT_THROW(stat.AddPassiveUsages(3, 1), Game::ArgumentException);
    EXPECT_THROW(stat.AddPassiveUsages(-1, 1), Game::ArgumentException);
}

TEST(BalanceText, HistogramsModeAndAverage)
{
    struct Case {
        Histogram row;
        std::string text;
    };
    Histogram tie; // 2 seen first
    tie.Add(2);
    tie.Add(1);
    tie.Add(2);
    tie.Add(1);
    tie.Add(2);
    tie.Add(1);
    // The text is the mode, a slash and the average. Both ties here give the value seen first: 2
    // with 9 / 6 = 1.5, and 12 with 46 / 4 = 11.5. The average 5 / 4 = 1.25 becomes 1.2, and a
    // whole average has no decimals.
    for (const auto& c : {Case{tie, "2/1.5"}, Case{Make({{0, 1}, {1, 1}, {2, 2}}), "2/1.2"},
                          Case{Make({{3, 4}}), "3/3"}, Case{Make({{0, 3}}), "0/0"},
                          Case{Make({{3, 3}, {2, 2}}), "3/2.6"}, Case{Make({{12, 2}, {11, 2}}), "12/11.5"}}) {
        EXPECT_EQ(Utils::RowToString(c.row), c.text);
    }
    // An empty histogram answers with -1, because 0 is a real mode, as in "0/0" above.
    EXPECT_EQ(Utils::FindModaAverage(Histogram()).first, -1);
}

TEST(BalanceText, FixedFormsPercentagesAndBattleTimes)
{
    // One decimal is kept even for whole percentages, so a column has one form: 0 of 5 is "0.0".
    EXPECT_EQ(FighterStatModel::FormatStatPct(1, 3), "33.3");
    EXPECT_EQ(FighterStatModel::FormatStatPct(2, 3), "66.7");
    EXPECT_EQ(FighterStatModel::FormatStatPct(3, 8), "37.5");
    EXPECT_EQ(FighterStatModel::FormatStatPct(0, 5), "0.0");
    EXPECT_EQ(FighterStatModel::FormatStatPct(5, 5), "100.0");
    // 6.25 and 0.125 are exact in binary, so these are true halves and show that Fixed rounds them
    // up, unlike the average 1.25 above.
    EXPECT_EQ(Utils::Fixed(6.25, 1), "6.3");
    EXPECT_EQ(Utils::Fixed(0.125, 2), "0.13");
    EXPECT_EQ(Utils::Fixed(9.995, 2), "9.99") << "9.995 is a little below the half in binary";
    EXPECT_EQ(Utils::Fixed(99.96, 1), "100.0");
    // 45 seconds over 3 battles average 15.00; the next two arguments are printed as they are, in
    // seconds.
    EXPECT_EQ(BattleTimeText(45'000, 9'000, 21'000, 3), "15.00/9.00/21.00");
    // With no battle there is nothing to divide by, and the INT64_MAX must not be printed as a
    // time.
    EXPECT_EQ(BattleTimeText(0, INT64_MAX, 0, 0), "-");
}

// The counters are set directly, while each battle adds 4 default ability uses and one rest
// through the recording methods. The other usage rows stay empty, which the CSV shows as "-".
FStat Played(int battles, int wins, int dies, std::int64_t damage)
{
    FStat stat;
    stat.CountBattles = battles;
    stat.Wins = wins;
    stat.Dies = dies;
    stat.DamageApplied = damage;
    for (int i = 0; i < battles; ++i) {
        stat.AddDefaultAbilityUsages(4);
        stat.AddRestCount(1);
    }
    // One life time is recorded whatever the number of deaths; its 2500 ms become 2 seconds, the
    // "2/2" of the CSV.
    stat.AddLifeTime(2500);
    return stat;
}

TEST(BalanceCsv, HeaderRowsInKindOrderAndEmptyRows)
{
    BalanceModel model;
    model.Data = {FighterStatModel("un_bear"), FighterStatModel("un_dog"), FighterStatModel("un_wolf")};
    // un_bear gets no statistics and un_dog gets some without a battle; both must print the same
    // empty row. The row order comes from model.Data.
    model.UpdateStats({{"un_wolf", Played(3, 1, 2, 100)}, {"un_dog", FStat{}}});
    const std::string csv = model.ExportStatsToCSV();
    // For un_wolf the damage is 100 / 3 = 33 per battle, the deaths 2 / 3 and the wins 1 / 3. The
    // default ability's uses appear under ab1Us, and the last row ends without a newline.
    EXPECT_EQ(csv, "kind,battles,ab1Us,ab2Us,ab3Us,pab1Us,pab2Us,pab3Us,damage,dodges,crits,rest,ltime,%dies,%wins\n"
                   "un_bear,0,-,-,-,-,-,-,-,-,-,-,-,-,-\n"
                   "un_dog,0,-,-,-,-,-,-,-,-,-,-,-,-,-\n"
                   "un_wolf,3,4/4,-,-,-,-,-,33,-,-,1/1,2/2,66.7,33.3");
}

TEST(BalanceRanking, ByWinRateStableWithEmptyRowsAtZeroAndBattlelessRowsLast)
{
    std::vector<FighterStatModel> rows;
    for (const auto* kind : {"a", "b", "c", "d", "e"}) rows.emplace_back(kind);
    rows[0].Stat = std::make_shared<FStat>(FStat{}); // statistics, no battle: last
    rows[1].Stat = std::make_shared<FStat>(Played(4, 1, 0, 0));
    // c wins 2 of 2. b wins 1 of 4 and e 2 of 8, both 25%, so only a stable sort keeps b in front.
    // d has no statistics at all and ranks as a rate of zero, still ahead of a.
    rows[2].Stat = std::make_shared<FStat>(Played(2, 2, 0, 0));
    rows[4].Stat = std::make_shared<FStat>(Played(8, 2, 0, 0)); // the same rate as b, after it
    std::vector<std::string> order;
    for (const auto& row : RankByWinRate(rows)) order.push_back(row.Kind);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "e", "d", "a"}));
}

class BalanceSettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("hm_balance_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Whatever an interrupted run left is removed first, so a test starts without a settings
        // file.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / std::string(BalanceModel::FileName);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(const std::string& text)
    {
        // Binary mode writes the text byte for byte on any platform, and opening truncates, so a
        // second Write replaces the first.
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(BalanceSettingsFile, SavesInMemberOrderAndReadsBack)
{
    BalanceModel model;
    // Five different values, so that two fields swapped on the way to the file or back would show.
    model.Settings = SimulationSettingsModel(10, 3, 2, 4, 7);
    // The twelve built-in rows start selected, so this leaves 11.
    model.UpdateSelected("un_razor", false);
    std::string error;
    ASSERT_TRUE(model.Save(file, error)) << error;
    const std::string text = model.ToJson();
    // The positions found give the order of the members in the text. un_razor is the one
    // deselected row, so the first "Selected": false belongs to it.
    EXPECT_LT(text.find("\"Settings\""), text.find("\"Data\""));
    EXPECT_LT(text.find("\"Data\""), text.find("\"SelectedCount\": 11"));
    EXPECT_LT(text.find("\"Level\": 10"), text.find("\"AbLevel\": 3"));
    EXPECT_LT(text.find("\"Selected\": false"), text.find("\"Kind\": \"un_razor\""));
    const auto read = BalanceModel::Load(file);
    EXPECT_EQ(read.Settings.Level, 10);
    EXPECT_EQ(read.Settings.Repeats, 7);
    EXPECT_EQ(read.SelectedCount(), 11);
    // Comparing the whole text covers the fields not checked one by one.
    EXPECT_EQ(read.ToJson(), text);
}

TEST_F(BalanceSettingsFile, UnknownKindsDroppedMissingOnesSelectedTeamSizeAtLeastOne)
{
    // The file repeats un_dog with two different selections, and the first one counts. TeamSize 0
    // is raised to 1, while the negative Repeats is kept as it is.
    Write(R"({"Settings":{"Level":5,"AbLevel":6,"PassiveLevel":7,"TeamSize":0,"Repeats":-2},
              "Data":[{"Selected":false,"Kind":"un_extra"},{"Selected":false,"Kind":"un_dog"},
                      {"Selected":true,"Kind":"un_dog"}],"SelectedCount":99})");
    const auto model = BalanceModel::Load(file);
    EXPECT_EQ(model.Settings.TeamSize, 1);
    EXPECT_EQ(model.Settings.Repeats, -2);
    ASSERT_EQ(model.Data.size(), 12u);
    for (const auto& row : model.Data) EXPECT_EQ(row.Selected, row.Kind != "un_dog") << row.Kind;
    EXPECT_EQ(model.Data[6].Kind, "un_dog") << "rows in the built-in order";
}

TEST_F(BalanceSettingsFile, BadFilesGiveTheDefaultsWithTheFailureMissingOnesSilently)
{
    // In turn: an empty file, a JSON null, broken JSON, settings with members missing, and full
    // settings without Data. None is taken in part: the Level of 1 in the last two does not
    // survive.
    for (const std::string text :
         {"", "null", "{not json", R"({"Settings":{"Level":1}})",
          R"({"Settings":{"Level":1,"AbLevel":1,"PassiveLevel":1,"TeamSize":1,"Repeats":1}})"}) {
        SCOPED_TRACE(text);
        Write(text);
        TestSupport::LogCapture log;
        const auto model = BalanceModel::Load(file);
        EXPECT_EQ(model.Settings.Level, 24);
        EXPECT_EQ(model.Settings.TeamSize, 5);
        EXPECT_EQ(model.SelectedCount(), 12);
        EXPECT_TRUE(
            log.Contains(Engine::LogType::Error,
                         "Failed load from file, create new model, because exception, FilePath:" + file.string()));
    }
    // A file that does not exist is a normal first start, so the defaults come without a log
    // record.
    std::filesystem::remove(file);
    TestSupport::LogCapture log;
    EXPECT_EQ(BalanceModel::Load(file).Settings.AbLevel, 12);
    EXPECT_TRUE(log.records.empty());
}

TEST(BalanceResults, FileNameIsMonthDayHourMinute)
{
    std::tm time{};
    // tm_mon counts from zero, so 2 is March. Each part takes two digits: 03, 07, 00, 05.
    time.tm_mon = 2;
    time.tm_mday = 7;
    time.tm_hour = 0;
    time.tm_min = 5;
    EXPECT_EQ(BalanceModel::ResultsFileName(time), "03070005.csv");
}

} // namespace
