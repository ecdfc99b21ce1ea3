#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Game/Utils/Exceptions.h"

namespace Game::BattleLogic::Internal {

// A first-in first-out queue; the fighter keeps its scheduled actions in one, and the debug tools put
// their own queue in its place.
template <class T>
class IQueue {
public:
    virtual ~IQueue() = default;
    virtual void Enqueue(T value) = 0;
    virtual T Dequeue() = 0;
    virtual int Count() const = 0;
    virtual void Clear() = 0;
};

// A ring buffer behind IQueue. A full buffer grows to the larger of twice its length and its length + 4,
// keeping the queue order. Dequeued slots are reset so that they hold on to nothing.
template <class T>
class MyQueue : public IQueue<T> {
public:
    static constexpr int MinimumGrow = 4;
    static constexpr int GrowFactor = 200; // percent

    explicit MyQueue(int capacity)
    {
        if (capacity < 0) throw ArgumentOutOfRangeException("capacity", "Non-negative number required.");
        array.resize(static_cast<std::size_t>(capacity));
    }

    int Count() const override { return size; }
    int Capacity() const { return static_cast<int>(array.size()); }

    void Enqueue(T item) override
    {
        if (size == Capacity()) Grow();
        array[static_cast<std::size_t>(tail)] = std::move(item);
        tail = (tail + 1) % Capacity();
        ++size;
    }

    T Dequeue() override
    {
        if (size == 0) throw InvalidOperationException("EmptyQueue");
        T item = std::move(array[static_cast<std::size_t>(head)]);
        array[static_cast<std::size_t>(head)] = T{};
        head = (head + 1) % Capacity();
        --size;
        return item;
    }

    const T& Peek() const
    {
        if (size == 0) throw InvalidOperationException("EmptyQueue");
        return array[static_cast<std::size_t>(head)];
    }

    void Clear() override
    {
        std::fill(array.begin(), array.end(), T{});
        head = tail = size = 0;
    }

private:
    void Grow()
    {
        const int length = Capacity();
        const int capacity =
            std::max(static_cast<int>(static_cast<long long>(length) * GrowFactor / 100), length + MinimumGrow);
        std::vector<T> grown(static_cast<std::size_t>(capacity));
        for (int i = 0; i < size; ++i)
            grown[static_cast<std::size_t>(i)] = std::move(array[static_cast<std::size_t>((head + i) % length)]);
        array = std::move(grown);
        head = 0;
        tail = size == capacity ? 0 : size;
    }

    std::vector<T> array;
    int head = 0;
    int tail = 0;
    int size = 0;
};

} // namespace Game::BattleLogic::Internal
