#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "Game/Utils/NumberText.h"

using Game::NumberText;

TEST(NumberTextTest, ShortestInvariantText)
{
    const std::pair<float, const char*> floats[] = {
        {0.05f, "0.05"},       {1.0f, "1"},
        {0.1f, "0.1"},         {-2.5f, "-2.5"},
        {100000.0f, "100000"}, {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},   {1e15f, "1E+15"},
        {0.0f, "0"},           {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const auto& [value, text] : floats) EXPECT_EQ(NumberText::Format(value), text);
    EXPECT_EQ(NumberText::Format(0.1), "0.1");
    EXPECT_EQ(NumberText::Format(0.1f + 0.2f), "0.3"); // float digits, not those of its double
    EXPECT_EQ(NumberText::ForJson(0.1f), 0.1);
    EXPECT_EQ(static_cast<float>(NumberText::ForJson(0.3f)), 0.3f);
}
