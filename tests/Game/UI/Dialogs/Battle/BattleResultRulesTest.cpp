/*
 * Checks the rules behind the battle result's figures without building a dialog: how statistics
 * become rows, which value in a column is highlighted, and how points, durations and loss texts
 * are formed. Damage fills the protobuf statistics from pairs of kind and number, and
 * BuildStatRows turns them into one row for each requested kind, in the order asked.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/UI/Dialogs/Battle/BattleResultRules.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using namespace Game::Dialogs::BattleResult;

// Gives the four lists identical entries, so checking the first and last value of a row also
// covers different source lists with one expectation.
PBattleStats Damage(const std::vector<std::pair<std::string, int>>& entries)
{
    PBattleStats stats;
    for (const auto& [kind, value] : entries) {
        for (auto* list : {stats.mutable_applieddamage(), stats.mutable_receiveddamage(), stats.mutable_appliedheal(),
                           stats.mutable_appliedstates()}) {
            PBattleStat& stat = *list->Add();
            stat.set_kind(kind);
            stat.set_value(value);
        }
    }
    return stats;
}

struct HighlightCase {
    std::string name;
    std::vector<std::pair<std::string, int>> entries;
    std::vector<bool> highlighted;
};

class HighlightTest : public testing::TestWithParam<HighlightCase> {};

TEST_P(HighlightTest, OnlyASoleMaximumOfTwoOrMoreIsHighlighted)
{
    const HighlightCase& c = GetParam();
    std::vector<std::string> kinds;
    for (const auto& entry : c.entries) kinds.push_back(entry.first);
    const auto rows = BuildStatRows(kinds, Damage(c.entries));
    // Ends the test on a wrong row count, because the loop below indexes the expectations by row.
    ASSERT_EQ(rows.size(), c.highlighted.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Value1.Value, c.entries[i].second);
        EXPECT_EQ(rows[i].Value1.IsHighlighted, c.highlighted[i]) << i;
        EXPECT_EQ(rows[i].Value4.IsHighlighted, c.highlighted[i]) << i;
    }
}

// In 500, 300, 500 the maximum is shared, so nothing is highlighted; in 500, 300, 200 the first
// alone is. A single row has nothing to beat, and two zeros are a tie as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, HighlightTest,
    testing::Values(HighlightCase{"shared maximum", {{"a", 500}, {"b", 300}, {"c", 500}}, {false, false, false}},
                    HighlightCase{"sole maximum", {{"a", 500}, {"b", 300}, {"c", 200}}, {true, false, false}},
                    HighlightCase{"one pet", {{"a", 500}}, {false}},
                    HighlightCase{"all zero", {{"a", 0}, {"b", 0}}, {false, false}}),
    NamedCase());

TEST(BattleStatRowsTest, APetMissingFromAListReadsZeroWithAWarning)
{
    LogCapture log;
    PBattleStats stats = Damage({{"a", 10}, {"b", 5}});
    // The last healing entry is b's, so b keeps its damage of 5 but loses its healing.
    stats.mutable_appliedheal()->RemoveLast();
    const auto rows = BuildStatRows({"a", "b"}, stats);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Value3.Value, 0);
    EXPECT_FALSE(rows[1].Value3.IsHighlighted);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "kind=b, list=AppliedHeal"));
}

TEST(ResultTextsTest, PointsDurationsAndLossKeys)
{
    EXPECT_EQ(ArenaPointsText(12), "+12");
    EXPECT_EQ(ArenaPointsText(0), "+0");
    EXPECT_EQ(ArenaPointsText(-5), "-5");
    EXPECT_EQ(Game::GlobalUIConstants::GetFormattedTime1(75.4), "01:15");
    EXPECT_EQ(Game::GlobalUIConstants::GetFormattedTime1(3700.0), "01:01:40");
    EXPECT_STREQ(LoseDescKey(PBattleType_ArenaPVP), "battle_lose_arena_desc");
    EXPECT_STREQ(LoseDescKey(PBattleType_Quest), "battle_lose_desc");
}

} // namespace
} // namespace TestSupport
