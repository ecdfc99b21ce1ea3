#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/BattleLogic/Debug/SnapshotText.h"

using Game::BattleLogic::Debug::BattleLogs::SnapshotText;

namespace {

// Texts of every length around the place where a text leaves its own storage for the pool.
class SnapshotTextTest : public ::testing::TestWithParam<std::size_t> {
protected:
    static std::string TextOf(std::size_t size)
    {
        std::string text;
        for (std::size_t i = 0; i < size; ++i) text.push_back(static_cast<char>('a' + i % 26));
        return text;
    }
};

} // namespace

TEST_P(SnapshotTextTest, KeepsItsTextThroughCopiesMovesAndReassignments)
{
    const std::string text = TextOf(GetParam());
    SnapshotText original(text);
    EXPECT_EQ(original, text);
    EXPECT_EQ(original.size(), text.size());
    EXPECT_EQ(original.empty(), text.empty());

    SnapshotText copy(original);
    EXPECT_EQ(copy, original);
    SnapshotText moved(std::move(copy));
    EXPECT_EQ(moved, text);
    EXPECT_TRUE(copy.empty()); // NOLINT(bugprone-use-after-move): a moved-from text is empty

    SnapshotText assigned("x");
    assigned = moved;
    EXPECT_EQ(assigned, text);
    assigned = SnapshotText(TextOf(GetParam() + 3));
    EXPECT_EQ(assigned, TextOf(GetParam() + 3));
    // A text given its own characters, or a part of them, keeps them.
    assigned = SnapshotText(assigned.View().substr(1));
    EXPECT_EQ(assigned, TextOf(GetParam() + 3).substr(1));
    const SnapshotText& same = assigned;
    assigned = same;
    EXPECT_EQ(assigned, TextOf(GetParam() + 3).substr(1));

    std::ostringstream out;
    out << original;
    EXPECT_EQ(out.str(), text);
    EXPECT_EQ(original.Str(), text);
}

INSTANTIATE_TEST_SUITE_P(Lengths, SnapshotTextTest,
                         ::testing::Values(0, 1, SnapshotText::InlineSize - 1, SnapshotText::InlineSize,
                                           SnapshotText::InlineSize + 1, 200));

TEST(SnapshotTextPoolTest, ALongTextGoesBackToThePoolItCameFrom)
{
    const std::string text(SnapshotText::InlineSize + 9, 'k');
    {
        SnapshotText warm(text);
    }
    const auto kept = Engine::Detail::FramePool::FreeBlocks();
    {
        SnapshotText first(text);
        EXPECT_EQ(Engine::Detail::FramePool::FreeBlocks(), kept - 1);
    }
    EXPECT_EQ(Engine::Detail::FramePool::FreeBlocks(), kept);
}
