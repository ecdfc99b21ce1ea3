/*
 * Keeps the earliest node at slot 1, and adds or removes any node in logarithmic time, with no
 * search because each node carries its own slot. Changes put a node into a slot and then let
 * CascadeUp or CascadeDown shift it until no child precedes its parent. Each shift must write both
 * the array and QueueIndex, since Contains and Remove rely on the two agreeing.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

// A node of a `TimersQueue`: its key, its slot and its insertion number. A node is in at most one queue.
class TimersQueueNode {
public:
    std::int64_t Priority = 0;
    // Counts from 1. It is not cleared when the node leaves the queue, so by itself it does not
    // prove membership.
    int QueueIndex = 0;
    std::int64_t InsertionIndex = 0;
};

// A binary min-heap of nodes in an array of fixed capacity, keyed by a time in milliseconds; equal keys
// leave in insertion order. Nodes are not owned. Slot 0 stays empty; the children of slot i are 2i, 2i+1.
template <class T>
class TimersQueue {
public:
    explicit TimersQueue(int maxNodes) : nodes(static_cast<std::size_t>(maxNodes) + 1, nullptr) {}

    int Count() const { return numNodes; }
    int MaxSize() const { return static_cast<int>(nodes.size()) - 1; }
    T* First() const { return numNodes > 0 ? nodes[1] : nullptr; }

    bool Contains(const T& node) const
    {
        // The range check comes first to keep a stale index inside the used slots; the pointer
        // comparison then rules out a slot that now belongs to another node.
        return node.QueueIndex > 0 && node.QueueIndex <= numNodes && nodes[node.QueueIndex] == &node;
    }

    void Enqueue(T& node, std::int64_t priority)
    {
        // Checked before anything is written, so a refused node and the heap both stay as they
        // were.
        if (numNodes >= MaxSize())
            throw IndexOutOfRangeException("TimersQueue is full: capacity " + std::to_string(MaxSize()));
        node.Priority = priority;
        ++numNodes;
        nodes[numNodes] = &node;
        node.QueueIndex = numNodes;
        node.InsertionIndex = numNodesEverEnqueued++;
        CascadeUp(node);
    }

    T& Dequeue()
    {
        if (numNodes <= 0) throw InvalidOperationException("TimersQueue.Dequeue on an empty queue");
        T* first = nodes[1];
        if (numNodes == 1) {
            nodes[1] = nullptr;
            numNodes = 0;
            return *first;
        }
        T* last = nodes[numNodes];
        nodes[1] = last;
        last->QueueIndex = 1;
        nodes[numNodes] = nullptr;
        --numNodes;
        CascadeDown(*last);
        return *first;
    }

    void Remove(T& node)
    {
        Logger::Assert(Contains(node), "TimersQueue.Remove: the node is not in the queue");
        // The last slot has no children, so emptying it cannot disturb the order.
        if (node.QueueIndex == numNodes) {
            nodes[numNodes] = nullptr;
            --numNodes;
            return;
        }
        T* last = nodes[numNodes];
        nodes[node.QueueIndex] = last;
        last->QueueIndex = node.QueueIndex;
        nodes[numNodes] = nullptr;
        --numNodes;
        OnNodeUpdated(*last);
    }

    // The node must be in this queue, as its slot is used unchecked. It keeps its insertion
    // number, so among equal times it still ranks by when it was first queued.
    void UpdatePriority(T& node, std::int64_t priority)
    {
        node.Priority = priority;
        OnNodeUpdated(node);
    }

    void Clear()
    {
        for (int i = 1; i <= numNodes; ++i) nodes[i] = nullptr;
        // Nodes keep their old QueueIndex, but with a count of 0 Contains rejects them all.
        numNodes = 0;
    }

    // For nodes that have already left: on a queued one, Contains would turn false while the array
    // still pointed at it.
    static void ResetNode(T& node) { node.QueueIndex = 0; }

    void Resize(int maxNodes)
    {
        std::vector<T*> resized(static_cast<std::size_t>(maxNodes) + 1, nullptr);
        const int keep = std::min(maxNodes, numNodes);
        // Any leading part of a heap is itself a heap, because the parent of slot i is at i / 2.
        // What a shrink drops is the highest slots, not necessarily the latest times.
        for (int i = 0; i <= keep; ++i) resized[i] = nodes[i];
        nodes.swap(resized);
        numNodes = keep; // a shrink below the count drops the nodes that no longer fit
    }

    // The queued nodes in slot order (not due order).
    auto begin() const { return nodes.begin() + 1; }
    auto end() const { return nodes.begin() + 1 + numNodes; }

    bool IsValidQueue() const
    {
        for (int i = 1; i < static_cast<int>(nodes.size()); ++i) {
            if (!nodes[i]) continue;
            for (int child : {2 * i, 2 * i + 1}) {
                if (child < static_cast<int>(nodes.size()) && nodes[child] && Precedes(*nodes[child], *nodes[i]))
                    return false;
            }
        }
        return true;
    }

private:
    static bool Precedes(const T& a, const T& b)
    {
        // Insertion numbers differ within a queue, so two queued nodes never tie.
        return a.Priority < b.Priority || (a.Priority == b.Priority && a.InsertionIndex < b.InsertionIndex);
    }

    void CascadeUp(T& node)
    {
        int index = node.QueueIndex;
        while (index > 1) {
            const int parentIndex = index / 2;
            T* parent = nodes[parentIndex];
            // With 100 and 200 in slots 1 and 2, a new 50 starts in slot 3, moves 100 down there
            // and ends in slot 1.
            if (Precedes(*parent, node)) break;
            nodes[index] = parent;
            parent->QueueIndex = index;
            index = parentIndex;
        }
        nodes[index] = &node;
        node.QueueIndex = index;
    }

    void CascadeDown(T& node)
    {
        int index = node.QueueIndex;
        while (true) {
            const int left = 2 * index;
            if (left > numNodes) break;
            const int right = left + 1;
            int chosen;
            if (Precedes(*nodes[left], node)) {
                // The earlier child has to rise, or it would end up below its later sibling: 90
                // above 40 and 30 swaps with 30. The count is tested first because a slot past it
                // may be null.
                chosen = (right > numNodes || Precedes(*nodes[left], *nodes[right])) ? left : right;
            } else if (right <= numNodes && Precedes(*nodes[right], node)) {
                chosen = right;
            } else {
                break;
            }
            nodes[index] = nodes[chosen];
            nodes[index]->QueueIndex = index;
            index = chosen;
        }
        nodes[index] = &node;
        node.QueueIndex = index;
    }

    // A node moved here from another branch may belong higher or lower. With 10, 50, 20, 60, 70,
    // 30 in slots 1 to 6, removing 60 puts 30 into slot 4 under 50, so it has to go up to slot 2.
    void OnNodeUpdated(T& node)
    {
        const int parentIndex = node.QueueIndex / 2;
        if (parentIndex > 0 && Precedes(node, *nodes[parentIndex]))
            CascadeUp(node);
        else
            CascadeDown(node);
    }

    int numNodes = 0;
    std::vector<T*> nodes;
    std::int64_t numNodesEverEnqueued = 0;
};

} // namespace Game
