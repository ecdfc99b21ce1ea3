/*
 * Checks that Split returns one piece more than there are separators, so even an empty text gives
 * one empty piece.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "Game/Utils/TextSplit.h"

using Parts = std::vector<std::string_view>;

TEST(TextSplitTest, EverySeparatorMakesAPieceEmptyOnesKept)
{
    EXPECT_EQ(Game::Split("a;bc;d", ';'), (Parts{"a", "bc", "d"}));
    EXPECT_EQ(Game::Split("", ';'), (Parts{""}));
    EXPECT_EQ(Game::Split(";", ';'), (Parts{"", ""}));
    EXPECT_EQ(Game::Split("a;;b;", ';'), (Parts{"a", "", "b", ""}));
    EXPECT_EQ(Game::Split("a b", ';'), (Parts{"a b"}));
}
