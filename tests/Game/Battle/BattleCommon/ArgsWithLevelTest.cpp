/*
 * Pins how a table of (level, value) pairs is looked up, built, read from JSON and written back. A
 * lookup walks the pairs in stored order, and the JSON reader produces the same tables from a bare
 * value, an array of steps or the table's own text form. The writer's output is fed back to the
 * reader, so the two must change together.
 */
#include <gtest/gtest.h>

#include "Game/Battle/BattleCommon/ArgsWithLevel.h"
#include "Game/Utils/Exceptions.h"

using namespace Game::BattleCommon;
using Game::ArgumentException;
using Game::IndexOutOfRangeException;
using Game::KeyNotFoundException;
using Json = nlohmann::ordered_json;

TEST(ArgsWithLevelTest, StepRule)
{
    const ArgsWithLevel<int> steps({{1, 10}, {5, 50}, {10, 100}});
    // Level 4 stays on the step of 1 because 5 is not reached, and 99 keeps the last step. Levels
    // below the first step, such as 0 and -5, still get the first value instead of an error.
    const std::pair<int, int> cases[] = {{0, 10}, {1, 10}, {4, 10}, {5, 50}, {9, 50}, {10, 100}, {99, 100}, {-5, 10}};
    for (const auto& [level, value] : cases) EXPECT_EQ(steps.Value(level), value) << level;

    const ArgsWithLevel<int> single(3, 7);
    for (int level : {-1, 0, 3, 100}) EXPECT_EQ(single.Value(level), 7);

    // Out of order: the walk still goes in stored order.
    const ArgsWithLevel<int> unordered({{5, 50}, {1, 10}});
    // The first pair already lies above 3, so the walk stops there with its value and never sees
    // the pair for level 1. At 7 both pairs are reached and the later one wins, giving 10.
    EXPECT_EQ(unordered.Value(3), 50);
    EXPECT_EQ(unordered.Value(7), 10);
}

TEST(ArgsWithLevelTest, EmptyTable)
{
    const ArgsWithLevel<int> ints(std::vector<ArgsWithLevel<int>::Pair>{});
    // With no first pair to fall back on, Value throws, while ValueOrDefault returns the type's
    // default: 0 for int, an empty bag for VariadicArgs.
    EXPECT_THROW((void)ints.Value(1), IndexOutOfRangeException);
    EXPECT_EQ(ints.ValueOrDefault(1), 0);
    const ArgsWithLevel<VariadicArgs> bags;
    EXPECT_TRUE(bags.ValueOrDefault(1).IsEmpty());
}

TEST(ArgsWithLevelTest, Constructors)
{
    // A value without a level is stored at level 0.
    EXPECT_EQ(ArgsWithLevel<float>(2.5f).Data(), (std::vector<std::pair<int, float>>{{0, 2.5f}}));
    const std::vector<SimpleValue<int>> simple{{1, 4}, {3, 9}};
    EXPECT_EQ(ArgsWithLevel<int>(simple).Data(), (std::vector<std::pair<int, int>>{{1, 4}, {3, 9}}));
}

TEST(ArgsWithLevelJsonTest, ReadsEveryForm)
{
    EXPECT_EQ(ArgsWithLevelJsonConverter<int>::Read(Json::parse("5")).Value(42), 5);
    // Key names match whatever their case.
    EXPECT_EQ(
        ArgsWithLevelJsonConverter<int>::Read(Json::parse(R"([{"level": 1, "value": 10}, {"Level": 5, "VALUE": 50}])")),
        ArgsWithLevel<int>({{1, 10}, {5, 50}}));
    EXPECT_FLOAT_EQ(ArgsWithLevelJsonConverter<float>::Read(Json::parse(R"([{"level": 2, "value": 1}])")).Value(2),
                    1.0f);

    // For bags the whole object of a step is its value, with "level" doubling as the step, so
    // there is no "value" key. Level 2 falls on the step of 1.
    const auto bags = ArgsWithLevelJsonConverter<VariadicArgs>::Read(
        Json::parse(R"([{"level": 1, "damage_factor": 10}, {"level": 3, "damage_factor": 15}])"));
    ASSERT_EQ(bags.Data().size(), 2u);
    EXPECT_EQ(bags.Data()[1].first, 3);
    EXPECT_EQ(bags.Value(2).GetInt("damage_factor"), 10);
    EXPECT_EQ(bags.Value(2).GetInt("level"), 1); // the level stays in the bag

    // A lone object is one value for every level and needs no "level" key.
    const auto one = ArgsWithLevelJsonConverter<VariadicArgs>::Read(Json::parse(R"({"heal": 2})"));
    EXPECT_EQ(one.Value(9).GetInt("heal"), 2);
}

TEST(ArgsWithLevelJsonTest, MalformedInputFails)
{
    // Inside an array the same bag must have a level, and lacking it is reported as a missing key,
    // unlike the malformed int tables below.
    EXPECT_THROW((void)ArgsWithLevelJsonConverter<VariadicArgs>::Read(Json::parse(R"([{"heal": 2}])")),
                 KeyNotFoundException);
    for (const char* text : {R"([{"level": 1}])", R"([{"value": 1}])", R"([3])", R"([{"level": 1.5, "value": 1}])",
                             R"([{"level": 1, "value": "x"}])", R"("x")", R"(true)"}) {
        EXPECT_THROW((void)ArgsWithLevelJsonConverter<int>::Read(Json::parse(text)), ArgumentException) << text;
    }
    // Beyond the float range, in a step, as one value, and inside a bag.
    for (const char* text :
         {R"([{"level": 1, "value": 1.5e300}])", R"(-1e39)", R"("[{\"Item1\": 0, \"Item2\": 1e300}]")"})
        EXPECT_THROW((void)ArgsWithLevelJsonConverter<float>::Read(Json::parse(text)), ArgumentException) << text;
    // 1e300 is a valid double but far beyond the float limit of about 3.4e38, so it must be
    // refused and not turned into infinity.
    EXPECT_THROW((void)ArgsWithLevelJsonConverter<VariadicArgs>::Read(Json::parse(R"([{"level": 1, "f": 1e300}])")),
                 ArgumentException);
}

TEST(ArgsWithLevelJsonTest, WritesItsTextFormAndReadsItBack)
{
    const ArgsWithLevel<int> ints({{1, 10}, {5, 50}});
    EXPECT_EQ(ints.ToString(), R"([{"Item1":1,"Item2":10},{"Item1":5,"Item2":50}])");
    // The table becomes one JSON string holding the array's text, not a JSON array, so reading it
    // back has to parse that inner text.
    const Json written = ints;
    ASSERT_TRUE(written.is_string());
    EXPECT_EQ(written.get<std::string>(), ints.ToString());
    EXPECT_EQ(written.get<ArgsWithLevel<int>>(), ints);

    const ArgsWithLevel<float> floats(0, 0.1f);
    // The float is written in its short form, not as the widened double 0.10000000149.
    EXPECT_EQ(floats.ToString(), R"([{"Item1":0,"Item2":0.1}])");
    EXPECT_EQ(Json(floats).get<ArgsWithLevel<float>>(), floats);

    const ArgsWithLevel<VariadicArgs> bags({{1, VariadicArgs{{"heal", 2}}}, {3, VariadicArgs{{"heal", 4}}}});
    EXPECT_EQ(bags.ToString(), R"([{"Item1":1,"Item2":{"heal":2}},{"Item1":3,"Item2":{"heal":4}}])");
    EXPECT_EQ(Json(bags).get<ArgsWithLevel<VariadicArgs>>(), bags);
}
