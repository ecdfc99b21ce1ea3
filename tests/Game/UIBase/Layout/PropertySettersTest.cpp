/*
 * Checks the two setters that store a value and report whether it changed, a result a caller can
 * use to skip needless work. SetStruct is tried on an enum and a float, SetClass on shared
 * pointers.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Game/UIBase/Layout/PropertySetters.h"

using Game::PropertySetters::SetClass;
using Game::PropertySetters::SetStruct;

namespace {
enum class FitMode { Unconstrained, PreferredSize };
}

TEST(PropertySettersTest, AValueChangesOnlyWhenNotEqual)
{
    FitMode mode = FitMode::Unconstrained;
    EXPECT_FALSE(SetStruct(mode, FitMode::Unconstrained));
    EXPECT_TRUE(SetStruct(mode, FitMode::PreferredSize));
    EXPECT_EQ(mode, FitMode::PreferredSize);
    float extent = 1.5f;
    EXPECT_FALSE(SetStruct(extent, 1.5f));
    EXPECT_TRUE(SetStruct(extent, 2.0f));
    EXPECT_EQ(extent, 2.0f);
}

TEST(PropertySettersTest, AReferenceChangesUnlessBothAreNullOrTheSame)
{
    auto first = std::make_shared<int>(1);
    // Holds the same number as the first but is another object: replacing one with the other
    // counts as a change, so pointers are compared, not contents.
    auto second = std::make_shared<int>(1);
    std::shared_ptr<int> current;
    EXPECT_FALSE(SetClass(current, std::shared_ptr<int>()));
    EXPECT_TRUE(SetClass(current, first));
    EXPECT_EQ(current, first);
    EXPECT_FALSE(SetClass(current, first));
    EXPECT_TRUE(SetClass(current, second));
    EXPECT_TRUE(SetClass(current, std::shared_ptr<int>()));
    EXPECT_EQ(current, nullptr);
}
