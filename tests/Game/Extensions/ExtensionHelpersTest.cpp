/*
 * Pins down the small helpers for numbers, sequences, vectors, JSON and text search in files. Most
 * checks are plain calls with literal results, chosen around edge cases such as negative numbers,
 * empty input and not-a-number. The two file searches work on real folders they fill themselves,
 * and read the captured log to learn how many files were searched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game/Extensions/EnumerableExtension.h"
#include "Game/Extensions/JsonNodeExtension.h"
#include "Game/Extensions/MathUtils.h"
#include "Game/Extensions/OtherExtension.h"
#include "Game/Extensions/VectorsExtensions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

using namespace Game;

TEST(MathUtilsTest, ApproximateComparisons)
{
    struct Case {
        float a, b;
        bool equal;
    };
    // The tolerance grows with the operands: a gap of 0.5 passes at one million, yet 0.00001 is
    // too far from zero.
    for (const Case& c : {Case{1.0f, 1.0000005f, true}, Case{0.0f, 0.00001f, false}, Case{0.0f, 0.0f, true},
                          Case{1e6f, 1e6f + 0.5f, true}, Case{1e6f, 1e6f + 2.0f, false}}) {
        EXPECT_EQ(MathUtils::IsEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
    }
    // The first value is slightly smaller, and passes because the two count as equal.
    EXPECT_TRUE(MathUtils::IsGreaterOrEqual(1.0f, 1.0000005f));
    EXPECT_FALSE(MathUtils::IsLessOrEqual(1.1f, 1.0f));
    EXPECT_FALSE(MathUtils::IsValid(std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(MathUtils::IsValid(std::nan("")));
}

TEST(MathUtilsTest, ClampOrdersNotANumberBelowEverything)
{
    EXPECT_EQ(MathUtils::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathUtils::Clamp(-1, 0, 3), 0);
    // Comparisons with not-a-number are false, so a clamp built only on less-than tests would hand
    // it back unchanged. The lower bound is expected instead.
    EXPECT_EQ(MathUtils::Clamp(std::nanf(""), 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(MathUtils::Clamp<std::int64_t>(7, 0, 9), 7);
    EXPECT_TRUE(IntExtension::IsOdd(-3));
    // In C++ the remainder of -3 by 2 is -1, so comparing the remainder with 1 would miss negative
    // odd numbers.
    EXPECT_FALSE(IntExtension::IsOdd(-4));
}

TEST(EnumerableExtensionTest, FindDuplicatesInFirstOccurrenceOrder)
{
    // The 3 repeats at index 2 and the 1 at index 4, which gives 3 then 1; the third 3 adds
    // nothing.
    EXPECT_EQ(EnumerableExtension::FindDuplicates(std::vector<int>{3, 1, 3, 2, 1, 3}), (std::vector<int>{3, 1}));
    int first = 5;
    EXPECT_FALSE(EnumerableExtension::TryGetFirst(std::vector<int>{}, first));
    // On an empty sequence the output is reset to zero, so the earlier 5 does not survive.
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(EnumerableExtension::TryGetFirst(std::vector<int>{4, 2}, first));
    EXPECT_EQ(first, 4);
}

TEST(FormatJsonTest, IndentsByBracketsAndCommasOutsideStrings)
{
    // The comma in "x,y" is part of a string and must not start a new line.
    EXPECT_EQ(OtherExtension::FormatJson(R"({"a":[1,2],"b":"x,y"})"),
              "{\n    \"a\":[\n        1,\n        2\n    ],\n    \"b\":\"x,y\"\n}");
    // The second closing brace has no opening partner, which would take the depth below zero.
    EXPECT_THROW(OtherExtension::FormatJson("{}}"), std::invalid_argument);
    TestSupport::LogCapture log;
    EXPECT_EQ(OtherExtension::FormatJson(""), "");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "IsNullOrEmpty json"));
}

TEST(OtherExtensionTest, SmallNumericHelpers)
{
    EXPECT_EQ(OtherExtension::TruncateMilliseconds(12.999), 12.0);
    // Fractions are dropped towards zero; rounding down would give -2. The charges of -150 by 100
    // behave alike and give -1.
    EXPECT_EQ(OtherExtension::TruncateMilliseconds(-1.5), -1.0);
    EXPECT_EQ(OtherExtension::CalcCurCharges(250, 100), 2);
    EXPECT_EQ(OtherExtension::CalcCurCharges(-150, 100), -1);
    EXPECT_THROW(OtherExtension::CalcCurCharges(1, 0), std::invalid_argument);
    // The two factors apply to x and y, and z keeps its 3.
    EXPECT_EQ(OtherExtension::Mult({1, 2, 3}, 2, 3), (Engine::Vector3{2, 6, 3}));
    EXPECT_EQ(VectorsExtensions::ToSceneVector3({1, 2}), (Engine::Vector3{1, 0, 2}));
    EXPECT_EQ(VectorsExtensions::ToFullString({0.1f, -2, 3.5f}), "(0.1;-2;3.5)");
    EXPECT_EQ(VectorsExtensions::ToFullString({0.00001f, 1e15f, -0.0f}), "(1E-05;1E+15;-0)"); // as every number text
}

TEST(JsonNodeExtensionTest, ExtractsPlainValuesInMemberOrder)
{
    // The ordered JSON type keeps members as written; the default one would sort them and put "a"
    // before "z".
    const auto node = nlohmann::ordered_json::parse(R"({"z": 1, "a": [true, null, "t"], "m": {"k": 2.5}})");
    const JsonValue value = JsonNodeExtension::ExtractValue(node);
    const auto& members = std::get<JsonValue::Object>(value.value);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "z");
    // The integer 1 comes out as a double.
    EXPECT_EQ(std::get<double>(members[0].second.value), 1.0);
    const auto& list = std::get<JsonValue::Array>(members[1].second.value);
    EXPECT_EQ(std::get<bool>(list[0].value), true);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(list[1].value));
    // Binary data has no plain value to map to, so it is refused.
    EXPECT_THROW(JsonNodeExtension::ExtractValue(nlohmann::ordered_json::binary({1, 2})), std::invalid_argument);
}

TEST(OtherExtensionTest, GetFilesFindsLinesCaseInsensitively)
{
    const auto dir = std::filesystem::temp_directory_path() / "hm_getfiles_test";
    std::filesystem::create_directories(dir / "sub");
    std::ofstream(dir / "a.CS") << "first\nHas Needle here\n";
    std::ofstream(dir / "sub" / "b.cs") << "needle\n";
    std::ofstream(dir / "c.txt") << "needle\n";
    TestSupport::LogCapture log;
    auto matches = OtherExtension::GetFiles(dir, {".cs"}, "NEEDLE");
    // Sorting by name keeps the indexes below independent of the search order.
    std::sort(matches.begin(), matches.end(), [](const auto& l, const auto& r) { return l.fileName < r.fileName; });
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].fileName, "a.CS");
    EXPECT_EQ(matches[0].lineNumber, 2);
    EXPECT_EQ(matches[1].line, "needle");
    // Only the two C# files are counted; the text file is left out by its extension.
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "tasks=2"));
    std::filesystem::remove_all(dir);
}

TEST(OtherExtensionTest, GetFilesGivesTheLinesOfManyFilesInPathOrder)
{
    TestSupport::TempFolder folder;
    std::vector<std::string> expected;
    for (int i = 0; i < 200; ++i) {
        // Padding to three digits makes path order match number order; without it f10 would come
        // before f2.
        const std::string name = fmt::format("f{:03}.txt", i);
        std::ofstream(folder.Path() / name) << "needle " << i << "\nhay\nneedle again\n";
        expected.push_back(name + ":1");
        expected.push_back(name + ":3");
    }
    TestSupport::LogCapture log;
    std::vector<std::string> got;
    for (const auto& match : OtherExtension::GetFiles(folder.Path(), {".txt"}, "needle"))
        got.push_back(match.fileName + ":" + std::to_string(match.lineNumber));
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "tasks=200"));
}
