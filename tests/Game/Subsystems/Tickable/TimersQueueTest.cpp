/*
 * Tests the two heap-based queues directly, without a group around them. Nodes belong to the test
 * and are enqueued by reference with a priority; the lowest priority leaves first, and in the
 * timers queue equal ones leave in the order they were inserted. Capacity is fixed at
 * construction, and misuse is reported by exceptions that leave the content as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Game/Subsystems/Tickable/PriorityQueue.h"
#include "Game/Subsystems/Tickable/TimersQueue.h"
#include "Game/Utils/Exceptions.h"

using Game::TimersQueue;

namespace {
// The base holds what the queue writes into a node, such as Priority and InsertionIndex, so a node
// has to stay alive and in place while it is queued.
struct Node : Game::TimersQueueNode {
    explicit Node(int id = 0) : id(id) {}
    int id;
};

std::vector<int> Drain(TimersQueue<Node>& queue)
{
    std::vector<int> ids;
    while (queue.Count() > 0) ids.push_back(queue.Dequeue().id);
    return ids;
}
} // namespace

TEST(TimersQueueTest, EqualDueTimesLeaveInInsertionOrder)
{
    TimersQueue<Node> queue(10);
    Node a(1), b(2), c(3);
    queue.Enqueue(a, 5);
    queue.Enqueue(b, 5);
    queue.Enqueue(c, 3);
    EXPECT_EQ(Drain(queue), (std::vector<int>{3, 1, 2}));
    EXPECT_FALSE(queue.Contains(a)); // its stale slot number does not fool Contains
}

TEST(TimersQueueTest, ReenqueuedNodeGoesBehindItsEquals)
{
    TimersQueue<Node> queue(10);
    Node a(1), b(2), c(3);
    queue.Enqueue(a, 7);
    queue.Enqueue(b, 7);
    queue.Enqueue(c, 7);
    queue.Remove(a);
    EXPECT_FALSE(queue.Contains(a));
    queue.Enqueue(a, 7);
    EXPECT_EQ(Drain(queue), (std::vector<int>{2, 3, 1}));

    // Clear keeps counting insertions from where the counter stood.
    queue.Enqueue(a, 1);
    queue.Clear();
    queue.Enqueue(b, 1);
    // The counter starts at 0 and neither Remove, Dequeue nor Clear resets it. Four insertions
    // above used 0 to 3, a took 4 before the Clear, and b gets 5.
    EXPECT_EQ(b.InsertionIndex, 5);
}

TEST(TimersQueueTest, RemoveAndUpdateKeepHeapOrder)
{
    TimersQueue<Node> queue(64);
    // Sized up front, because growing the vector later would move nodes the queue points to.
    std::vector<Node> nodes(40);
    for (int i = 0; i < 40; ++i) {
        nodes[i].id = i;
        // Scatters the keys over 0 to 10 with many repeats, for example 4 for i = 1 and 8 for i =
        // 2.
        queue.Enqueue(nodes[i], (i * 37) % 11);
    }
    for (int i = 0; i < 40; i += 3) queue.Remove(nodes[i]);
    for (int i = 1; i < 40; i += 5) queue.UpdatePriority(nodes[i], 20 - i % 7);
    EXPECT_TRUE(queue.IsValidQueue());
    // Below the smallest key of 0, so the first comparison holds.
    std::int64_t previous = -1;
    while (queue.Count() > 0) {
        const Node& n = queue.Dequeue();
        EXPECT_GE(n.Priority, previous);
        previous = n.Priority;
    }
}

TEST(TimersQueueTest, RemovingANodeNotQueuedIsAnAssertion)
{
    TimersQueue<Node> queue(4);
    Node a, b;
    queue.Enqueue(a, 1);
    EXPECT_THROW(queue.Remove(b), Game::Logger::AssertException);
    // The failed Remove must not have taken the queued node out instead.
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_THROW(TimersQueue<Node>(2).Dequeue(), Game::InvalidOperationException);
}

TEST(TimersQueueTest, FixedCapacityRefusesTheNodePastIt)
{
    TimersQueue<Node> queue(100);
    std::vector<Node> nodes(101);
    // Priorities fall from 100 to 1, so each new node has to rise to the root. The refused one,
    // with 0, would have done the same, and the heap must still be intact after it.
    for (int i = 0; i < 100; ++i) queue.Enqueue(nodes[i], 100 - i);
    EXPECT_THROW(queue.Enqueue(nodes[100], 0), Game::IndexOutOfRangeException);
    EXPECT_EQ(queue.Count(), 100);
    EXPECT_TRUE(queue.IsValidQueue());
    EXPECT_FALSE(queue.Contains(nodes[100]));
}

TEST(TimersQueueTest, EnumeratesInSlotOrder)
{
    TimersQueue<Node> queue(8);
    Node a(1), b(2), c(3);
    queue.Enqueue(a, 5);
    queue.Enqueue(b, 9);
    queue.Enqueue(c, 1);
    std::vector<int> ids;
    // The priorities come out as 1, 9, 5, so a loop over the queue must not be taken for the order
    // of leaving.
    for (Node* n : queue) ids.push_back(n->id);
    EXPECT_EQ(ids, (std::vector<int>{3, 2, 1})); // c rose to the root, a moved down to c's slot
}

TEST(PriorityQueueTest, OrdersByKey)
{
    struct PNode : Game::PriorityQueueNode {
        explicit PNode(int id) : id(id) {}
        int id;
    };
    Game::PriorityQueue<PNode> queue(8);
    PNode a(1), b(2), c(3);
    queue.Enqueue(a, 2.5);
    queue.Enqueue(b, -1.0);
    queue.Enqueue(c, 0.5);
    // Takes out the node in the middle of the order; -1.0 and 2.5 must still leave in that order.
    queue.Remove(c);
    EXPECT_EQ(queue.Dequeue().id, 2);
    EXPECT_EQ(queue.Dequeue().id, 1);
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_THROW(queue.Dequeue(), Game::InvalidOperationException);

    Game::PriorityQueue<PNode> full(1);
    full.Enqueue(a, 1.0);
    // Being ahead of the queued node does not help: a full queue refuses the newcomer and pushes
    // nothing out.
    EXPECT_THROW(full.Enqueue(b, 0.0), Game::IndexOutOfRangeException);
    EXPECT_EQ(full.Count(), 1);
}
