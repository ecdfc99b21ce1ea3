#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/BattleLogic/Debug/SnapshotText.h"

using Game::BattleLogic::Debug::BattleLogs::SnapshotText;

namespace {

// Texts of every length around the place where a text leaves its own storage for the pool, and of each size of
// piece a short text is copied in.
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

// A snapshot's texts are written in place: from a text of another length, across the place where a text leaves its
// own storage, and from a part of its own characters (a copy whose source and destination overlap).
TEST_P(SnapshotTextTest, AssignsInPlaceFromAnyTextIncludingAPartOfItself)
{
    const std::string text = TextOf(GetParam());
    const std::string longer = TextOf(GetParam() + SnapshotText::InlineSize);
    SnapshotText target("start");
    target.Assign(longer);
    EXPECT_EQ(target, longer);
    target.Assign(text);
    EXPECT_EQ(target, text);
    const std::size_t skip = text.empty() ? 0 : 1;
    target.Assign(target.View().substr(skip));
    EXPECT_EQ(target, text.substr(skip));
    target.Assign(longer);
    target.Assign(target.View().substr(1));
    EXPECT_EQ(target, longer.substr(1));

    // Moved over a text of the other storage, the text comes along and the source is left empty.
    SnapshotText moved(std::move(target));
    SnapshotText into(text);
    into = std::move(moved);
    EXPECT_EQ(into, longer.substr(1));
    EXPECT_TRUE(moved.empty()); // NOLINT(bugprone-use-after-move): a moved-from text is empty
    SnapshotText back(longer);
    back = SnapshotText(text);
    EXPECT_EQ(back, text);
}

// Two texts are the same exactly when every character is: a text differs from its copy with any one character
// changed (the first, the last or any between, where the compared pieces overlap or not) and from its own
// beginning.
TEST_P(SnapshotTextTest, TextsAreTheSameOnlyWhenEveryCharacterIs)
{
    const std::string text = TextOf(GetParam());
    const std::string copy = text;
    EXPECT_TRUE(SnapshotText::Same(text, copy));
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string changed = text;
        changed[i] = '#';
        EXPECT_FALSE(SnapshotText::Same(text, changed)) << "at " << i;
        EXPECT_FALSE(SnapshotText::Same(changed, text)) << "at " << i;
    }
    if (!text.empty()) {
        EXPECT_FALSE(SnapshotText::Same(text, std::string_view(text).substr(1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, SnapshotTextTest,
                         ::testing::Values(0, 1, 2, 5, 8, 12, 16, 20, SnapshotText::InlineSize - 1,
                                           SnapshotText::InlineSize, SnapshotText::InlineSize + 1, 200));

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
    {
        // Written over in place by a short text, a long one gives its block back at once.
        SnapshotText written("short");
        written.Assign(text);
        EXPECT_EQ(Engine::Detail::FramePool::FreeBlocks(), kept - 1);
        written.Assign("short");
        EXPECT_EQ(Engine::Detail::FramePool::FreeBlocks(), kept);
        EXPECT_EQ(written, "short");
    }
    EXPECT_EQ(Engine::Detail::FramePool::FreeBlocks(), kept);
}
