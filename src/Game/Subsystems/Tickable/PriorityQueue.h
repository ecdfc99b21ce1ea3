/*
 * Keeps node pointers in a binary heap whose smallest `Priority` value sits at slot 1. Each node
 * stores its own slot in `QueueIndex`, so membership, removal and a key change find it without a
 * search. Slot 0 stays unused, which puts the parent of slot i at i / 2 and its children at 2i and
 * 2i + 1.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Game/Utils/Exceptions.h"

namespace Game {

// Node types must offer these two fields. The queue owns no nodes, and a node has room for one
// slot number, so it can be in one queue at a time.
class PriorityQueueNode {
public:
    double Priority = 0;
    int QueueIndex = 0;
};

// The same array heap as `TimersQueue`, with a floating-point key and no tie-break: nodes with equal keys
// leave in no defined order. Removing a node that is not queued is the caller's error.
// kept-empty: PriorityQueue is complete and tested, but nothing in the game uses it.
template <class T>
class PriorityQueue {
public:
    explicit PriorityQueue(int maxNodes) : nodes(static_cast<std::size_t>(maxNodes) + 1, nullptr) {}

    int Count() const { return numNodes; }
    int MaxSize() const { return static_cast<int>(nodes.size()) - 1; }
    T* First() const { return numNodes > 0 ? nodes[1] : nullptr; }
    bool Contains(const T& node) const
    {
        // The pointer comparison is needed because a node keeps its old `QueueIndex` after
        // leaving, and another node may hold that slot by then.
        return node.QueueIndex > 0 && node.QueueIndex <= numNodes && nodes[node.QueueIndex] == &node;
    }

    void Enqueue(T& node, double priority)
    {
        if (numNodes >= MaxSize())
            throw IndexOutOfRangeException("PriorityQueue is full: capacity " + std::to_string(MaxSize()));
        node.Priority = priority;
        ++numNodes;
        nodes[numNodes] = &node;
        node.QueueIndex = numNodes;
        CascadeUp(node);
    }

    T& Dequeue()
    {
        if (numNodes <= 0) throw InvalidOperationException("PriorityQueue.Dequeue on an empty queue");
        T* first = nodes[1];
        // Moving the last node to the root keeps the array without gaps. With keys 3, 5, 4 in
        // slots 1 to 3, key 4 goes to the root, stays above 5, and 3 is returned.
        Swap(*first, *nodes[numNodes]);
        nodes[numNodes] = nullptr;
        --numNodes;
        if (numNodes > 0) CascadeDown(*nodes[1]);
        return *first;
    }

    void Remove(T& node)
    {
        if (node.QueueIndex == numNodes) {
            nodes[numNodes] = nullptr;
            --numNodes;
            return;
        }
        T& last = *nodes[numNodes];
        Swap(node, last);
        nodes[numNodes] = nullptr;
        --numNodes;
        // The moved node comes from another branch, so it may have to go up as well as down.
        OnNodeUpdated(last);
    }

    void UpdatePriority(T& node, double priority)
    {
        node.Priority = priority;
        OnNodeUpdated(node);
    }

    void Clear()
    {
        for (int i = 1; i <= numNodes; ++i) nodes[i] = nullptr;
        numNodes = 0;
    }

    static bool HasHigherOrEqualPriority(const T& higher, const T& lower) { return higher.Priority <= lower.Priority; }

    // Iteration follows the array, which is not sorted order beyond the first node.
    auto begin() const { return nodes.begin() + 1; }
    auto end() const { return nodes.begin() + 1 + numNodes; }

private:
    void Swap(T& a, T& b)
    {
        nodes[a.QueueIndex] = &b;
        nodes[b.QueueIndex] = &a;
        std::swap(a.QueueIndex, b.QueueIndex);
    }

    void CascadeUp(T& node)
    {
        while (node.QueueIndex > 1) {
            T& parent = *nodes[node.QueueIndex / 2];
            if (HasHigherOrEqualPriority(parent, node)) return;
            Swap(node, parent);
        }
    }

    void CascadeDown(T& node)
    {
        while (true) {
            const int left = 2 * node.QueueIndex;
            if (left > numNodes) return;
            T* best = &node;
            // Strict comparisons leave a node in place when a child has an equal key.
            if (nodes[left]->Priority < best->Priority) best = nodes[left];
            const int right = left + 1;
            if (right <= numNodes && nodes[right]->Priority < best->Priority) best = nodes[right];
            if (best == &node) return;
            Swap(node, *best);
        }
    }

    void OnNodeUpdated(T& node)
    {
        const int parentIndex = node.QueueIndex / 2;
        if (parentIndex > 0 && node.Priority < nodes[parentIndex]->Priority)
            CascadeUp(node);
        else
            CascadeDown(node);
    }

    int numNodes = 0;
    std::vector<T*> nodes;
};

} // namespace Game
