/*
 * Checks the plain level and value pair and what happens to lists of such pairs when a table is
 * built from them, directly or through JSON. The order given is the order kept, which matters
 * because lookups walk the table as stored.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Battle/BattleCommon/ArgsWithLevel.h"

using Game::BattleCommon::ArgsWithLevel;
using Game::BattleCommon::ArgsWithLevelJsonConverter;
using Game::BattleCommon::SimpleValue;
using Json = nlohmann::ordered_json;

TEST(SimpleValueTest, HoldsTheLevelAndTheValueOfEachUse)
{
    const SimpleValue<int> whole{3, 7};
    EXPECT_EQ(whole.level, 3);
    EXPECT_EQ(whole.value, 7);
    const SimpleValue<float> part{2, 0.5f};
    EXPECT_FLOAT_EQ(part.value, 0.5f);
    const SimpleValue<std::string> text{1, "bear"};
    EXPECT_EQ(text.value, "bear");
    // Empty braces zero the level, so it is never left indeterminate.
    EXPECT_EQ(SimpleValue<int>{}.level, 0);
}

TEST(SimpleValueTest, ATableKeepsTheEntriesInTheirOrderUnsorted)
{
    const std::vector<SimpleValue<std::string>> entries{{5, "late"}, {1, "early"}, {3, "middle"}};
    const ArgsWithLevel<std::string> table(entries);
    // Sorting by level would give 1, 3, 5; the table must stay 5, 1, 3.
    EXPECT_EQ(table.Data(), (std::vector<std::pair<int, std::string>>{{5, "late"}, {1, "early"}, {3, "middle"}}));
    const std::vector<SimpleValue<int>> none;
    EXPECT_TRUE(ArgsWithLevel<int>(none).Data().empty());
}

TEST(SimpleValueTest, AnEmptyJsonArrayIsAnEmptyTableAndEntriesKeepTheArraysOrder)
{
    EXPECT_TRUE(ArgsWithLevelJsonConverter<int>::Read(Json::parse("[]")).Data().empty());
    // 1.5 and 0.25 are exact in binary, so comparing the floats with == is sound here.
    EXPECT_EQ(ArgsWithLevelJsonConverter<float>::Read(
                  Json::parse(R"([{"level": 4, "value": 1.5}, {"level": 2, "value": 0.25}])"))
                  .Data(),
              (std::vector<std::pair<int, float>>{{4, 1.5f}, {2, 0.25f}}));
}
