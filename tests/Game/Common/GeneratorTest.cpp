/*
 * Checks that a coroutine generator is lazy, can be moved halfway, passes exceptions to the
 * consumer and can be dropped unfinished.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Common/Generator.h"

using Game::Generator;

namespace {

// Yields 1 to `last`, throwing in place of element throwAfter + 1: with 2, the consumer gets 1 and
// 2 and then the exception. The default of -1 would need i == 0, which never occurs. `started` is
// held by reference and must outlive the generator.
Generator<int> CountTo(int last, int& started, int throwAfter = -1)
{
    ++started;
    for (int i = 1; i <= last; ++i) {
        if (i == throwAfter + 1) throw std::runtime_error("stopped");
        co_yield i;
    }
}

} // namespace

TEST(GeneratorTest, NothingRunsBeforeTheFirstElementIsAskedFor)
{
    int started = 0;
    Generator<int> numbers = CountTo(3, started);
    EXPECT_EQ(started, 0);
    auto it = numbers.begin();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(*it, 1);
    ++it;
    // Moving keeps the enumeration where it stands.
    Generator<int> moved = std::move(numbers);
    // ToVector starts with the current element, so 2 is included and only the consumed 1 is
    // missing.
    EXPECT_EQ(moved.ToVector(), (std::vector<int>{2, 3}));
}

TEST(GeneratorTest, ExceptionSurfacesAtTheStepThatRaisedIt)
{
    int started = 0;
    std::vector<int> seen;
    auto enumerate = [&] {
        for (int i : CountTo(5, started, 2)) seen.push_back(i);
    };
    EXPECT_THROW(enumerate(), std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(GeneratorTest, AbandonedAndEmptyGeneratorsAreSafe)
{
    int started = 0;
    {
        Generator<int> abandoned = CountTo(100, started);
        abandoned.begin(); // suspended inside its body, destroyed here
    }
    Generator<int> empty;
    EXPECT_TRUE(empty.ToVector().empty());
    EXPECT_TRUE(CountTo(0, started).ToVector().empty());
}
