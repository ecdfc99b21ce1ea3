#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/Debug/RecordArena.h"

namespace {

using Game::BattleLogic::Debug::BattleLogs::RecordArena;

// Notes its end in a list the test keeps, so that the order and the number of destructions show.
struct Noted {
    Noted(std::vector<int>& ends, int id) : ends(&ends), id(id) {}
    ~Noted() { ends->push_back(id); }
    std::vector<int>* ends;
    int id;
};

struct alignas(16) Wide {
    double values[5] = {1, 2, 3, 4, 5};
};

struct Throwing {
    explicit Throwing(std::vector<int>& ends) : noted(ends, -1) { throw std::runtime_error("refused"); }
    Noted noted;
};

// Objects of every size (one past a block included) keep their values and alignment while more are made, and
// are destroyed once each, the latest first, when the arena goes; an object whose constructor threw is not.
TEST(RecordArenaTest, ObjectsLiveUntilTheArenaGoesAndEndInReverse)
{
    std::vector<int> ends;
    {
        RecordArena arena;
        std::vector<Noted*> noted;
        std::vector<Wide*> wides;
        std::vector<std::string*> texts;
        for (int i = 0; i < 3000; ++i) {
            noted.push_back(arena.Make<Noted>(ends, i));
            wides.push_back(arena.Make<Wide>());
            texts.push_back(arena.Make<std::string>(static_cast<std::size_t>(i % 7 == 0 ? 100 : 3), 'a'));
            (void)arena.Make<char>('x');
        }
        (void)arena.Make<std::vector<char>>(std::size_t{200'000}, 'b');
        auto* big = arena.Make<std::array<char, 100'000>>();
        big->fill('c');
        EXPECT_THROW((void)arena.Make<Throwing>(ends), std::runtime_error);
        ASSERT_EQ(ends, std::vector<int>{-1});
        ends.clear();
        EXPECT_EQ(noted.back()->id, 2999);
        EXPECT_EQ(big->back(), 'c');
        for (std::size_t i = 0; i < wides.size(); ++i) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wides[i]) % alignof(Wide), 0u);
            EXPECT_EQ(wides[i]->values[4], 5);
            EXPECT_EQ(noted[i]->id, static_cast<int>(i));
            EXPECT_EQ(texts[i]->size(), i % 7 == 0 ? 100u : 3u);
        }
        EXPECT_GT(arena.Used(), 3000 * (sizeof(Noted) + sizeof(Wide)));
    }
    ASSERT_EQ(ends.size(), 3000u);
    for (std::size_t i = 0; i < ends.size(); ++i) EXPECT_EQ(ends[i], static_cast<int>(2999 - i));
}

// A shared handle keeps the arena with all it holds; a handle that owns nothing counts nothing.
TEST(RecordArenaTest, SharedHandlesKeepTheArenaAndUnownedOnesDoNot)
{
    std::vector<int> ends;
    auto arena = std::make_shared<RecordArena>();
    Noted* first = arena->Make<Noted>(ends, 1);
    (void)arena->Make<Noted>(ends, 2);
    const auto unowned = RecordArena::Unowned<const Noted>(first);
    EXPECT_EQ(unowned.get(), first);
    EXPECT_EQ(unowned.use_count(), 0);
    auto shared = RecordArena::Share<const Noted>(arena, first);
    EXPECT_EQ(arena.use_count(), 2);
    arena.reset();
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(shared->id, 1);
    shared.reset();
    EXPECT_EQ(ends, (std::vector<int>{2, 1}));
}

// An object with parts of its own, which says once made whether its end would give anything back.
struct Parted {
    Parted(std::vector<int>& ends, int id, RecordArena* arena, bool ownsNothing)
        : noted(ends, id), parts(RecordArena::Allocator<int>(arena)), ownsNothing(ownsNothing)
    {
    }
    bool OwnsNothing() const { return ownsNothing; }
    Noted noted;
    std::vector<int, RecordArena::Allocator<int>> parts;
    bool ownsNothing;
};

// An object that owns nothing goes with the blocks, undestroyed, and the others are destroyed as before; parts in
// the arena's storage grow in it, while a copy of them, and the parts of an object made elsewhere, are on their
// own and outlive the arena.
TEST(RecordArenaTest, ObjectsThatOwnNothingGoWithTheBlocksAndCopiesOfArenaPartsAreOnTheirOwn)
{
    std::vector<int> ends;
    std::vector<int, RecordArena::Allocator<int>> copy;
    Parted outside(ends, 0, nullptr, false);
    {
        RecordArena arena;
        auto* kept = arena.Make<Parted>(ends, 1, &arena, true);
        (void)arena.Make<Parted>(ends, 2, &arena, false);
        const std::size_t before = arena.Used();
        for (int i = 0; i < 1000; ++i) kept->parts.push_back(i);
        EXPECT_GE(arena.Used() - before, 1000 * sizeof(int));
        copy = kept->parts;
        outside.parts = kept->parts;
        const std::vector<int, RecordArena::Allocator<int>> made(kept->parts);
        EXPECT_EQ(made.get_allocator().Arena(), nullptr);
        EXPECT_EQ(kept->parts.get_allocator().Arena(), &arena);
    }
    EXPECT_EQ(ends, std::vector<int>{2});
    ASSERT_EQ(copy.size(), 1000u);
    EXPECT_EQ(copy.back(), 999);
    EXPECT_EQ(outside.parts.get_allocator().Arena(), nullptr);
    EXPECT_EQ(outside.parts[500], 500);
}

} // namespace
