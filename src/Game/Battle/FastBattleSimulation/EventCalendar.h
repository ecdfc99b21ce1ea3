#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "Game/Utils/Logger.h"

namespace Game::FastSimulation {

// The simulator's waiting events by due time: a wheel of one slot per millisecond for the events due within
// `SlotsCount` ms of the last due time taken, and a sorted list for the few due later. They leave in the
// order of a heap keyed by (due time, insertion number): the earliest due first, equal due times in the
// order they were queued (an event whose due time changes keeps its number). A battle's delays, animations
// and flights fall due a few hundred ms ahead, so queuing one is a link at the end of its slot and taking
// the first a scan of a few words of the slots' bitmap, where a heap sifts through its levels both ways.
//
// A node has `Priority` (its due time), `InsertionIndex` and `QueueIndex` (negative while it is here, so
// the owner's other lists may use it otherwise), and the links `CalendarNext` and `CalendarPrevious`.
template <class T>
class EventCalendar {
public:
    static constexpr int SlotsCount = 16384;

    EventCalendar() = default;
    EventCalendar(const EventCalendar&) = delete;
    EventCalendar& operator=(const EventCalendar&) = delete;

    int Count() const { return wheelCount + static_cast<int>(later.size()); }
    bool Contains(const T& node) const { return node.QueueIndex == InWheel || node.QueueIndex == InLater; }

    // `due` is never before the due time of the last node taken.
    void Enqueue(T& node, std::int64_t due)
    {
        node.Priority = due;
        node.InsertionIndex = insertions++;
        if (due < origin) Logger::Assert(false, "An event due before the calendar's time");
        if (due - origin < SlotsCount)
            LinkLast(node);
        else
            InsertLater(node);
    }

    // The first to leave, or null.
    T* First() const
    {
        if (wheelCount > 0) return heads[static_cast<std::size_t>(FirstSlot())];
        return later.empty() ? nullptr : later.back();
    }

    T& Dequeue()
    {
        T* first = First();
        if (!first) Logger::Assert(false, "Dequeue on an empty event calendar");
        Pop(*first);
        return *first;
    }

    // Takes out the node `First()` just returned, which the caller holds already: the simulator's run looks at the
    // next node anyway, to know whether it joins the batch, so the take need not look for it again.
    void Pop(T& first)
    {
        if (first.QueueIndex == InWheel) {
            // The head of its slot: the slot's next node, if any, is due at the same time and leaves next.
            const auto slot = static_cast<std::size_t>(first.Priority & SlotMask);
            T* next = first.CalendarNext;
            heads[slot] = next;
            if (next) {
                next->CalendarPrevious = nullptr;
            } else {
                tails[slot] = nullptr;
                used[slot >> 6] &= ~(std::uint64_t{1} << (slot & 63));
                firstDue = UnknownDue;
            }
            first.CalendarNext = nullptr;
            --wheelCount;
        } else {
            later.pop_back();
            NoteLaterFirst();
        }
        first.QueueIndex = 0;
        if (first.Priority > origin) Advance(first.Priority);
    }

    void Remove(T& node)
    {
        if (node.QueueIndex == InWheel)
            Unlink(node);
        else if (node.QueueIndex == InLater)
            RemoveLater(node);
        else
            Logger::Assert(false, "Removing an event that is not in the calendar");
        node.QueueIndex = 0;
    }

    // Moves a queued node to a new due time; it keeps its insertion number.
    void UpdatePriority(T& node, std::int64_t due)
    {
        Remove(node);
        node.Priority = due;
        Insert(node);
    }

    // Every queued node, in the order they would leave; `action` may change anything but the calendar.
    template <class Action>
    void ForEach(Action&& action) const
    {
        if (wheelCount > 0) {
            const int start = static_cast<int>(origin & SlotMask);
            for (int i = 0; i < SlotsCount; ++i) {
                const int slot = (start + i) & SlotMask;
                for (T* node = heads[slot]; node;) {
                    T* next = node->CalendarNext;
                    action(node);
                    node = next;
                }
            }
        }
        for (auto it = later.rbegin(); it != later.rend(); ++it) action(*it);
    }

    // Forgets every node and starts the clock again at 0.
    void Clear()
    {
        // Only the used slots hold anything: a battle's end leaves a handful, and mostly none (a slot that empties
        // clears its bit), when there is nothing to pass over.
        if (wheelCount > 0) {
            for (int word = 0; word < Words; ++word) {
                for (std::uint64_t bits = used[static_cast<std::size_t>(word)]; bits; bits &= bits - 1) {
                    const int slot = (word << 6) + std::countr_zero(bits);
                    heads[static_cast<std::size_t>(slot)] = nullptr;
                    tails[static_cast<std::size_t>(slot)] = nullptr;
                }
            }
            used.fill(0);
        }
        later.clear();
        laterFirst = NoLater;
        wheelCount = 0;
        origin = 0;
        firstDue = UnknownDue;
    }

private:
    static constexpr int InWheel = -1;
    static constexpr int InLater = -2;
    static constexpr int SlotMask = SlotsCount - 1;
    static constexpr int Words = SlotsCount / 64;
    static_assert(std::has_single_bit(static_cast<unsigned>(SlotsCount)) && SlotsCount >= 64);
    static constexpr std::int64_t NoLater = std::numeric_limits<std::int64_t>::max();
    // Below every due time, so that a node queued while the earliest is unknown leaves it unknown by the same test
    // that makes an earlier node the known earliest.
    static constexpr std::int64_t UnknownDue = std::numeric_limits<std::int64_t>::min();

    // Later nodes are sorted last-leaving first, so the next to leave is at the back.
    static bool LeavesBefore(const T* a, const T* b)
    {
        return a->Priority < b->Priority || (a->Priority == b->Priority && a->InsertionIndex < b->InsertionIndex);
    }

    void Insert(T& node)
    {
        if (node.Priority < origin) Logger::Assert(false, "An event due before the calendar's time");
        if (node.Priority - origin < SlotsCount) {
            Link(node);
            return;
        }
        InsertLater(node);
    }

    // Out of line: one event in twenty-five goes there, and its search and move would otherwise make every
    // scheduling save registers for them.
    [[gnu::noinline]] void InsertLater(T& node)
    {
        node.QueueIndex = InLater;
        later.insert(std::upper_bound(later.begin(), later.end(), &node,
                                      [](const T* a, const T* b) { return LeavesBefore(b, a); }),
                     &node);
        NoteLaterFirst();
    }

    [[gnu::noinline]] void RemoveLater(T& node)
    {
        later.erase(std::find(later.begin(), later.end(), &node));
        NoteLaterFirst();
    }

    void NoteLaterFirst() { laterFirst = later.empty() ? NoLater : later.back()->Priority; }

    // Into its slot after every node queued before it: at the end, but for a node whose due time changed.
    void Link(T& node)
    {
        const int slot = static_cast<int>(node.Priority & SlotMask);
        T* before = tails[slot];
        while (before && before->InsertionIndex > node.InsertionIndex) before = before->CalendarPrevious;
        T* after = before ? before->CalendarNext : heads[slot];
        node.CalendarPrevious = before;
        node.CalendarNext = after;
        (before ? before->CalendarNext : heads[slot]) = &node;
        (after ? after->CalendarPrevious : tails[slot]) = &node;
        used[static_cast<std::size_t>(slot >> 6)] |= std::uint64_t{1} << (slot & 63);
        if (node.Priority < firstDue) firstDue = node.Priority;
        node.QueueIndex = InWheel;
        ++wheelCount;
    }

    // A node just queued has the highest insertion number: it goes at the end of its slot, no search.
    void LinkLast(T& node)
    {
        const int slot = static_cast<int>(node.Priority & SlotMask);
        T* before = tails[slot];
        node.CalendarPrevious = before;
        node.CalendarNext = nullptr;
        (before ? before->CalendarNext : heads[slot]) = &node;
        tails[slot] = &node;
        used[static_cast<std::size_t>(slot >> 6)] |= std::uint64_t{1} << (slot & 63);
        if (node.Priority < firstDue) firstDue = node.Priority;
        node.QueueIndex = InWheel;
        ++wheelCount;
    }

    void Unlink(T& node)
    {
        const int slot = static_cast<int>(node.Priority & SlotMask);
        (node.CalendarPrevious ? node.CalendarPrevious->CalendarNext : heads[slot]) = node.CalendarNext;
        (node.CalendarNext ? node.CalendarNext->CalendarPrevious : tails[slot]) = node.CalendarPrevious;
        node.CalendarNext = nullptr;
        node.CalendarPrevious = nullptr;
        if (!heads[slot]) {
            used[static_cast<std::size_t>(slot >> 6)] &= ~(std::uint64_t{1} << (slot & 63));
            if (node.Priority == firstDue) firstDue = UnknownDue;
        }
        --wheelCount;
    }

    // The slot of the earliest node of the wheel (which holds some): every node is due within SlotsCount ms
    // from `origin`, so the first used slot from there on, round the wheel, is the earliest.
    int FirstSlot() const
    {
        if (firstDue != UnknownDue) return static_cast<int>(firstDue & SlotMask);
        const int start = static_cast<int>(origin & SlotMask);
        int word = start >> 6;
        std::uint64_t bits = used[static_cast<std::size_t>(word)] & (~std::uint64_t{0} << (start & 63));
        while (!bits) {
            word = (word + 1) & (Words - 1);
            bits = used[static_cast<std::size_t>(word)];
        }
        const int slot = (word << 6) + std::countr_zero(bits);
        firstDue = heads[static_cast<std::size_t>(slot)]->Priority;
        return slot;
    }

    // The wheel now starts at `time`: the later nodes due within its reach move into it. Most advances find the
    // earliest of them still out of reach, which the kept due time tells without a look at the list.
    void Advance(std::int64_t time)
    {
        origin = time;
        if (laterFirst - origin < SlotsCount) MoveLaterIn();
    }

    [[gnu::noinline]] void MoveLaterIn()
    {
        while (!later.empty() && later.back()->Priority - origin < SlotsCount) {
            T* node = later.back();
            later.pop_back();
            Link(*node);
        }
        NoteLaterFirst();
    }

    // On the heap: a simulator may live on a stack.
    std::vector<T*> heads = std::vector<T*>(SlotsCount, nullptr);
    std::vector<T*> tails = std::vector<T*>(SlotsCount, nullptr);
    std::array<std::uint64_t, Words> used{};
    std::vector<T*> later;
    // The due time of `later`'s next node to leave, NoLater when it is empty.
    std::int64_t laterFirst = NoLater;
    std::int64_t origin = 0;
    // The due time of the earliest node of the wheel once a scan found it; UnknownDue until then.
    mutable std::int64_t firstDue = UnknownDue;
    std::int64_t insertions = 0;
    int wheelCount = 0;
};

} // namespace Game::FastSimulation
