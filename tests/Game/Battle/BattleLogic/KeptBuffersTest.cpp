#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <thread>
#include <vector>

#include "Game/Battle/BattleLogic/KeptBuffers.h"

using Game::BattleLogic::KeptBuffers;
using Game::BattleLogic::KeptList;

namespace {

// A type of its own, so that no other part of the battle shares these lists with the test.
struct Probe {
    int value = 0;
};
using Kept = KeptBuffers<Probe>;

void Drain()
{
    while (Kept::Count() > 0) Kept::Take();
}

// An item that notes its end, to see in which order a list's items go.
struct Noting {
    Noting(int id, std::vector<int>& ends) : id(id), ends(&ends) {}
    Noting(Noting&& other) noexcept : id(other.id), ends(other.ends) { other.ends = nullptr; }
    Noting& operator=(Noting&&) = delete;
    ~Noting()
    {
        if (ends) ends->push_back(id);
    }
    int id;
    std::vector<int>* ends;
};
using KeptNoting = KeptBuffers<Noting>;

} // namespace

// Taken as a new list or into a member list that has no room yet.
TEST(KeptBuffersTest, AListGivenBackComesAgainEmptyWithItsRoom)
{
    const auto take = [](bool into) {
        if (!into) return Kept::Take();
        std::vector<Probe> list;
        Kept::TakeInto(list);
        return list;
    };
    for (bool into : {false, true}) {
        Drain();
        std::vector<Probe> first = take(into);
        EXPECT_EQ(first.capacity(), 0u) << "nothing kept yet";
        first.assign(7, Probe{3});
        const std::size_t room = first.capacity();
        const Probe* storage = first.data();
        Kept::GiveBack(first);
        EXPECT_EQ(Kept::Count(), 1u);

        // The next taker must not see the earlier fighter's answers.
        const std::vector<Probe> second = take(into);
        EXPECT_TRUE(second.empty()) << into;
        EXPECT_EQ(second.capacity(), room) << into;
        EXPECT_EQ(second.data(), storage) << into;
        EXPECT_EQ(Kept::Count(), 0u) << into;
    }
}

TEST(KeptBuffersTest, AListWithoutRoomIsNotKeptAndTheBoundHoldsTheRest)
{
    Drain();
    std::vector<Probe> none;
    Kept::GiveBack(none);
    EXPECT_EQ(Kept::Count(), 0u);

    for (int i = 0; i < 1000; ++i) {
        std::vector<Probe> list(1);
        Kept::GiveBack(list);
    }
    EXPECT_LT(Kept::Count(), 1000u);
    EXPECT_GT(Kept::Count(), 0u);
    Drain();
}

TEST(KeptBuffersTest, EachThreadKeepsItsOwnLists)
{
    Drain();
    std::vector<Probe> list(4);
    Kept::GiveBack(list);
    std::size_t seenElsewhere = 1;
    std::thread other([&] { seenElsewhere = Kept::Count(); });
    other.join();
    EXPECT_EQ(seenElsewhere, 0u);
    EXPECT_EQ(Kept::Count(), 1u);
    Drain();
}

TEST(KeptBuffersTest, AKeptListDropsItsItemsInOrderAndLeavesItsRoomToTheNextHolder)
{
    while (KeptNoting::Count() > 0) KeptNoting::Take();
    std::vector<int> ends;
    const Noting* storage = nullptr;
    {
        auto holder = std::make_unique<KeptList<Noting>>();
        holder->items.reserve(4);
        for (int id = 1; id <= 3; ++id) holder->items.emplace_back(id, ends);
        storage = holder->items.data();
        holder.reset();
    }
    // As a plain list member would drop them: first to last.
    EXPECT_EQ(ends, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(KeptNoting::Count(), 1u);

    const KeptList<Noting> next;
    EXPECT_TRUE(next.items.empty());
    EXPECT_EQ(next.items.capacity(), 4u);
    EXPECT_EQ(next.items.data(), storage);
    EXPECT_EQ(KeptNoting::Count(), 0u);
}
