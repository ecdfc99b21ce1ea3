#pragma once

#include <bit>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Game {

// The array sort whose exact (unstable) order the battle's targeting and start-hex arrangement rely on,
// since it decides which of two equally ranked fighters comes first:
//
// - two entries are swapped only when the first compares greater;
// - three are ordered by compare-and-swap of the first and second, the first and third, then the second and
//   third (so melee, melee, ranged comes out ranged, second melee, first melee);
// - four to sixteen by insertion sort, which keeps equal entries in their order;
// - longer ranges by quicksort with a median-of-three pivot, falling back to heapsort below a depth limit of
//   2 * (floor(log2(n)) + 1), and finishing the small partitions as above.
//
// compare(a, b) returns a three-way result usable as `result < 0` / `result > 0` (an int or a std ordering).
// A comparer that is not consistent (for example one that finds an entry less than itself) would walk the
// partition scan off the range; that is caught and reported as std::invalid_argument instead. An exception
// of the comparer propagates with every entry still in the range (in an unspecified order).
class IntrospectiveSort {
public:
    static constexpr std::size_t SizeThreshold = 16;

    template <class T, class Compare>
    static void Sort(std::span<T> keys, Compare compare)
    {
        // A less-than predicate would compile here and silently treat every pair as unordered.
        static_assert(!std::is_same_v<std::decay_t<std::invoke_result_t<Compare&, T&, T&>>, bool>,
                      "IntrospectiveSort needs a three-way comparison (negative, zero, positive), not a predicate");
        if (keys.size() < 2) return;
        const int depthLimit = 2 * (static_cast<int>(std::bit_width(keys.size()) - 1) + 1);
        IntroSort(keys, 0, static_cast<std::ptrdiff_t>(keys.size()) - 1, depthLimit, compare);
    }

    template <class T, class Compare>
    static void Sort(std::vector<T>& keys, Compare compare)
    {
        Sort(std::span<T>(keys), compare);
    }

    // Whether, of `size` entries, Sort puts first the first of the least in their order: up to SizeThreshold
    // (the three-entry swaps never put a later equal entry first either, and insertion sort keeps equals in
    // order); beyond it quicksort's order of equals is its own.
    static constexpr bool PutsFirstLeastFirst(std::size_t size) { return size <= SizeThreshold; }

    // The entry Sort would put first, for a caller that reads only the first (nullptr for none): found in one
    // pass without moving any entry where PutsFirstLeastFirst, else by sorting the range.
    template <class T, class Compare>
    static T* First(std::span<T> keys, Compare compare)
    {
        if (keys.empty()) return nullptr;
        if (!PutsFirstLeastFirst(keys.size())) {
            Sort(keys, compare);
            return keys.data();
        }
        T* least = keys.data();
        for (T& key : keys.subspan(1))
            if (compare(key, *least) < 0) least = &key;
        return least;
    }

private:
    using Index = std::ptrdiff_t;

    template <class T, class Compare>
    static void SwapIfGreater(std::span<T> keys, Compare& compare, Index a, Index b)
    {
        if (a != b && compare(keys[a], keys[b]) > 0) std::swap(keys[a], keys[b]);
    }

    template <class T>
    static void Swap(std::span<T> keys, Index a, Index b)
    {
        if (a != b) std::swap(keys[a], keys[b]);
    }

    template <class T, class Compare>
    static void IntroSort(std::span<T> keys, Index lo, Index hi, int depthLimit, Compare& compare)
    {
        while (hi > lo) {
            const Index partitionSize = hi - lo + 1;
            if (partitionSize <= static_cast<Index>(SizeThreshold)) {
                if (partitionSize == 2) {
                    SwapIfGreater(keys, compare, lo, hi);
                    return;
                }
                if (partitionSize == 3) {
                    SwapIfGreater(keys, compare, lo, hi - 1);
                    SwapIfGreater(keys, compare, lo, hi);
                    SwapIfGreater(keys, compare, hi - 1, hi);
                    return;
                }
                InsertionSort(keys, lo, hi, compare);
                return;
            }
            if (depthLimit == 0) {
                HeapSort(keys, lo, hi, compare);
                return;
            }
            --depthLimit;
            const Index pivot = PickPivotAndPartition(keys, lo, hi, compare);
            IntroSort(keys, pivot + 1, hi, depthLimit, compare);
            hi = pivot - 1;
        }
    }

    template <class T, class Compare>
    static Index PickPivotAndPartition(std::span<T> keys, Index lo, Index hi, Compare& compare)
    {
        const Index middle = lo + ((hi - lo) >> 1);
        // Median of three, which also puts the first and last entries on the right sides of the pivot.
        SwapIfGreater(keys, compare, lo, middle);
        SwapIfGreater(keys, compare, lo, hi);
        SwapIfGreater(keys, compare, middle, hi);

        T pivot = keys[middle];
        Swap(keys, middle, hi - 1);
        Index left = lo;
        Index right = hi - 1;
        while (left < right) {
            // A consistent comparer stops these scans at the pivot (left) and at the first entry (right).
            do {
                if (++left >= hi) throw InconsistentComparer();
            } while (compare(keys[left], pivot) < 0);
            do {
                if (--right < lo) throw InconsistentComparer();
            } while (compare(pivot, keys[right]) < 0);
            if (left >= right) break;
            Swap(keys, left, right);
        }
        Swap(keys, left, hi - 1);
        return left;
    }

    template <class T, class Compare>
    static void HeapSort(std::span<T> keys, Index lo, Index hi, Compare& compare)
    {
        const Index n = hi - lo + 1;
        for (Index i = n / 2; i >= 1; --i) DownHeap(keys, i, n, lo, compare);
        for (Index i = n; i > 1; --i) {
            Swap(keys, lo, lo + i - 1);
            DownHeap(keys, 1, i - 1, lo, compare);
        }
    }

    template <class T, class Compare>
    static void DownHeap(std::span<T> keys, Index i, Index n, Index lo, Compare& compare)
    {
        T d = std::move(keys[lo + i - 1]);
        try {
            while (i <= n / 2) {
                Index child = 2 * i;
                if (child < n && compare(keys[lo + child - 1], keys[lo + child]) < 0) ++child;
                if (!(compare(d, keys[lo + child - 1]) < 0)) break;
                keys[lo + i - 1] = std::move(keys[lo + child - 1]);
                i = child;
            }
        } catch (...) {
            keys[lo + i - 1] = std::move(d);
            throw;
        }
        keys[lo + i - 1] = std::move(d);
    }

    template <class T, class Compare>
    static void InsertionSort(std::span<T> keys, Index lo, Index hi, Compare& compare)
    {
        for (Index i = lo; i < hi; ++i) {
            Index j = i;
            T t = std::move(keys[i + 1]);
            try {
                while (j >= lo && compare(t, keys[j]) < 0) {
                    keys[j + 1] = std::move(keys[j]);
                    --j;
                }
            } catch (...) {
                keys[j + 1] = std::move(t);
                throw;
            }
            keys[j + 1] = std::move(t);
        }
    }

    static std::invalid_argument InconsistentComparer()
    {
        return std::invalid_argument("IntrospectiveSort: the comparer returns inconsistent results");
    }
};

} // namespace Game
