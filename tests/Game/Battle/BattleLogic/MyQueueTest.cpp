/*
 * Checks a growable ring buffer queue: first-in first-out order across wraps and growth, its
 * errors, and the release of stored items. The last test goes through IQueue, where a derived
 * queue changes the answers while the base still does the storing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Battle/BattleLogic/MyQueue.h"
#include "Game/Utils/Exceptions.h"

using Game::ArgumentOutOfRangeException;
using Game::InvalidOperationException;
using Game::BattleLogic::Internal::IQueue;
using Game::BattleLogic::Internal::MyQueue;

TEST(MyQueueTest, GrowsAndKeepsOrder)
{
    MyQueue<int> queue(3);
    for (int i = 1; i <= 3; ++i) queue.Enqueue(i);
    EXPECT_EQ(queue.Capacity(), 3);
    queue.Enqueue(4);
    // Doubling gives 6 and adding 4 gives 7, so the larger, 7, is taken.
    EXPECT_EQ(queue.Capacity(), 7); // max(200 % of 3, 3 + 4)
    std::vector<int> out;
    while (queue.Count() > 0) out.push_back(queue.Dequeue());
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4}));
}

TEST(MyQueueTest, WrapsAroundAndGrowsFromTheMiddle)
{
    // Doubling 0 stays 0, so from an empty buffer it is the added 4 that makes room.
    MyQueue<int> queue(0);
    std::vector<int> expected, out;
    int next = 0;
    // Interleave so that head and tail wrap before the buffer grows.
    for (int round = 0; round < 20; ++round) {
        // Three in and two out leave one more item each round: 60 go in, 40 come out here and the
        // last 20 are drained below.
        for (int i = 0; i < 3; ++i) {
            queue.Enqueue(next);
            expected.push_back(next++);
        }
        out.push_back(queue.Dequeue());
        out.push_back(queue.Dequeue());
    }
    while (queue.Count() > 0) out.push_back(queue.Dequeue());
    EXPECT_EQ(out, expected);
}

TEST(MyQueueTest, PeekClearAndEmptyErrors)
{
    MyQueue<int> queue(2);
    EXPECT_THROW((void)queue.Dequeue(), InvalidOperationException);
    EXPECT_THROW((void)queue.Peek(), InvalidOperationException);
    // Thrown once more to read the message, which EXPECT_THROW does not give access to.
    try {
        (void)queue.Dequeue();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "EmptyQueue");
    }
    queue.Enqueue(5);
    queue.Enqueue(6);
    EXPECT_EQ(queue.Peek(), 5);
    EXPECT_EQ(queue.Count(), 2);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    queue.Enqueue(7);
    EXPECT_EQ(queue.Dequeue(), 7);
}

TEST(MyQueueTest, NegativeCapacityNamesTheParameter)
{
    try {
        MyQueue<int> queue(-1);
        // Reached only if the constructor accepts -1.
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "capacity");
    }
}

TEST(MyQueueTest, DequeuedAndClearedSlotsLetGo)
{
    auto item = std::make_shared<int>(1);
    MyQueue<std::shared_ptr<int>> queue(4);
    queue.Enqueue(item);
    queue.Enqueue(item);
    (void)queue.Dequeue();
    // One count for the local pointer and one for the item still queued; a slot that kept its
    // dequeued copy would make it 3.
    EXPECT_EQ(item.use_count(), 2);
    queue.Clear();
    EXPECT_EQ(item.use_count(), 1);
}

TEST(MyQueueTest, DerivedQueuesOverrideThroughTheInterface)
{
    // The debug tools count one more and hand out a default when empty.
    struct DefaultingQueue final : MyQueue<int> {
        DefaultingQueue() : MyQueue<int>(3) {}
        int Count() const override { return MyQueue<int>::Count() + 1; }
        // Asks the base for the count, since the override reports 1 for an empty queue and the
        // default would never be returned.
        int Dequeue() override { return MyQueue<int>::Count() == 0 ? -1 : MyQueue<int>::Dequeue(); }
    };
    DefaultingQueue derived;
    IQueue<int>& queue = derived;
    queue.Enqueue(3);
    // One stored item plus the extra one.
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.Dequeue(), 3);
    EXPECT_EQ(queue.Dequeue(), -1);
}
