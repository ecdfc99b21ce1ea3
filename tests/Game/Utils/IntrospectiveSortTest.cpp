/*
 * Pins down the exact order IntrospectiveSort::Sort leaves, including where entries that compare
 * equal end up, so a stable sort or std::sort could not simply stand in for it. Named entries and
 * tags make the order of equals visible, and random arrays compare Sort with std::sort and First
 * with Sort. The last tests give Sort hostile comparers: one that forces bad pivots, one that
 * contradicts itself and one that throws. They check that the work stays bounded and that no entry
 * is lost.
 */
#include <algorithm>
#include <compare>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Utils/IntrospectiveSort.h"

using Game::IntrospectiveSort;

namespace {

// The comparers look only at the two flags; the name tells apart entries that compare equal.
struct Fighter {
    std::string name;
    bool melee = false;
    bool attacksOwner = false;
};

std::vector<std::string> Names(const std::vector<Fighter>& fighters)
{
    std::vector<std::string> names;
    for (const Fighter& f : fighters) names.push_back(f.name);
    return names;
}

// Ranged before melee; two of one kind are equal.
int RangedFirst(const Fighter& a, const Fighter& b)
{
    // False counts as 0 and true as 1, so ranged against melee gives 0 - 1 = -1 and ranged goes
    // first.
    return static_cast<int>(a.melee) - static_cast<int>(b.melee);
}

// At equal distance the one attacking the owner comes first; the others are equal.
int AttackerFirst(const Fighter& a, const Fighter& b)
{
    // Without this line two attackers would each claim to come before the other, which is no
    // consistent order.
    if (a.attacksOwner == b.attacksOwner) return 0;
    return a.attacksOwner ? -1 : 1;
}

} // namespace

TEST(IntrospectiveSortTest, SmallArraysInTheOrdersTheBattleRelies)
{
    struct Case {
        const char* name;
        std::vector<Fighter> fighters;
        int (*compare)(const Fighter&, const Fighter&);
        std::vector<std::string> expected;
    };
    // With three entries, M1, M2, R becomes R, M2, M1: the equal melee fighters change places,
    // where a stable sort would give R, M1, M2. With two or four entries equals keep their order.
    const Case cases[] = {
        {"melee, melee, ranged", {{"M1", true}, {"M2", true}, {"R", false}}, RangedFirst, {"R", "M2", "M1"}},
        {"two melee keep their order", {{"M1", true}, {"M2", true}}, RangedFirst, {"M1", "M2"}},
        {"melee, ranged", {{"M", true}, {"R", false}}, RangedFirst, {"R", "M"}},
        {"four keep kinds in order",
         {{"M1", true}, {"R1", false}, {"M2", true}, {"R2", false}},
         RangedFirst,
         {"R1", "R2", "M1", "M2"}},
        {"three, only C attacks the owner",
         {{"A", true, false}, {"B", true, false}, {"C", true, true}},
         AttackerFirst,
         {"C", "B", "A"}},
        {"four, only D attacks the owner",
         {{"A", true, false}, {"B", true, false}, {"C", true, false}, {"D", true, true}},
         AttackerFirst,
         {"D", "A", "B", "C"}},
        {"one", {{"A"}}, RangedFirst, {"A"}},
        {"none", {}, RangedFirst, {}},
    };
    for (const Case& c : cases) {
        // Sort works in place and the table is const, so each case sorts a copy.
        std::vector<Fighter> fighters = c.fighters;
        IntrospectiveSort::Sort(fighters, c.compare);
        EXPECT_EQ(Names(fighters), c.expected) << c.name;
    }
}

TEST(IntrospectiveSortTest, SixteenEqualEntriesKeepTheirOrderSeventeenDoNot)
{
    // Every pair counts as equal, so any movement comes from the algorithm alone and not from the
    // values.
    auto equal = [](int, int) { return 0; };
    std::vector<int> sixteen(16);
    for (int i = 0; i < 16; ++i) sixteen[i] = i;
    std::vector<int> expected16 = sixteen;
    IntrospectiveSort::Sort(sixteen, equal);
    EXPECT_EQ(sixteen, expected16);

    // Above sixteen entries the median-of-three partition reorders equal entries.
    std::vector<int> seventeen(17);
    for (int i = 0; i < 17; ++i) seventeen[i] = i;
    IntrospectiveSort::Sort(seventeen, equal);
    // The first, middle and last entries (0, 8, 16) end where they began, 1 to 6 and 9 to 14 are
    // mirrored, and 7 and 15 trade places. Another pivot choice or scan order would give another
    // list.
    EXPECT_EQ(seventeen, (std::vector<int>{0, 14, 13, 12, 11, 10, 9, 15, 8, 6, 5, 4, 3, 2, 1, 7, 16}));
}

TEST(IntrospectiveSortTest, SortsArraysOfEverySizeWithRepeats)
{
    // The fixed seed gives the same arrays on every run, so a failure can be repeated.
    std::mt19937 random(11);
    // Takes each size from 0 to 40, then steps by 37: 77, 114 and so on up to 299.
    for (int size = 0; size <= 300; size += (size < 40 ? 1 : 37)) {
        std::vector<int> values(static_cast<std::size_t>(size));
        for (int& v : values) v = static_cast<int>(random() % 10);
        std::vector<int> expected = values;
        std::sort(expected.begin(), expected.end());
        // This comparer returns a std::strong_ordering, not an int, so Sort must accept both.
        IntrospectiveSort::Sort(values, [](int a, int b) { return a <=> b; });
        EXPECT_EQ(values, expected) << size;
    }
}

// Few keys, so that most entries have equals: the entry First gives is the very one Sort puts first, at every size
// up to the threshold, just past it and well beyond (where First sorts).
TEST(IntrospectiveSortTest, FirstIsTheEntrySortPutsFirst)
{
    // The tag is the entry's original index; it shows which of several equal keys was chosen.
    struct Entry {
        int key;
        int tag;
    };
    const auto byKey = [](const Entry& a, const Entry& b) { return a.key == b.key ? 0 : (a.key < b.key ? -1 : 1); };
    std::mt19937 random(31);
    for (std::size_t size = 0; size <= 40; ++size)
        for (int round = 0; round < 200; ++round) {
            std::vector<Entry> entries;
            for (std::size_t i = 0; i < size; ++i)
                entries.push_back({static_cast<int>(random() % 3), static_cast<int>(i)});
            // Sort gets a copy, so that First starts from the same unsorted order.
            std::vector<Entry> sorted = entries;
            IntrospectiveSort::Sort(sorted, byKey);
            const Entry* first = IntrospectiveSort::First(std::span<Entry>(entries), byKey);
            if (size == 0) {
                EXPECT_EQ(first, nullptr);
                // An empty array has no front() to compare with, so this round ends here.
                continue;
            }
            ASSERT_NE(first, nullptr);
            ASSERT_EQ(first->tag, sorted.front().tag) << "size " << size << ", round " << round;
        }
}

TEST(IntrospectiveSortTest, FallsBackToHeapSortAgainstAnAdversary)
{
    // An adversary that fixes values only as the sort asks about them, always against the pivot, drives plain
    // quicksort to quadratic work; the depth limit must hand over to heapsort long before that.
    const int n = 2000;
    // The value of an item not yet fixed. Fixed values run from 0 to at most n - 1, so an unfixed
    // item compares greater than every fixed one.
    const int gas = n;
    std::vector<int> value(n, gas);
    int solid = 0;
    int candidate = -1;
    long long comparisons = 0;
    auto compare = [&](int x, int y) {
        ++comparisons;
        // Two unfixed items force a decision: the candidate, the unfixed item seen last and so
        // probably the pivot, gets the next smallest value. For a first call compare(3, 8), item 8
        // becomes 0, item 3 becomes the candidate and the result is 2000 - 0. Later fixed values
        // are larger than earlier ones, so answers already given stay true.
        if (value[x] == gas && value[y] == gas) value[x == candidate ? x : y] = solid++;
        if (value[x] == gas)
            candidate = x;
        else if (value[y] == gas)
            candidate = y;
        return value[x] - value[y];
    };
    std::vector<int> items(n);
    for (int i = 0; i < n; ++i) items[i] = i;
    IntrospectiveSort::Sort(items, compare);
    for (int i = 1; i < n; ++i) ASSERT_LE(value[items[i - 1]], value[items[i]]) << i;
    // Here n * n / 2 is 2,000,000, while n * log2(n) is about 22,000, so the bound separates the
    // two clearly.
    EXPECT_LT(comparisons, 200000); // quadratic work would be about n * n / 2
}

TEST(IntrospectiveSortTest, InconsistentComparerIsReportedNotOverrun)
{
    // Forty entries are past the threshold of sixteen, so the sort has to partition, where a scan
    // that never meets a stop could leave the array.
    std::vector<int> values(40);
    for (int i = 0; i < 40; ++i) values[i] = i % 7;
    EXPECT_THROW(IntrospectiveSort::Sort(values, [](int, int) { return -1; }), std::invalid_argument);
    // The failed sort may leave any order, so both sides are sorted and only their contents are
    // compared.
    std::sort(values.begin(), values.end());
    std::vector<int> expected(40);
    for (int i = 0; i < 40; ++i) expected[i] = i % 7;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(values, expected); // still a permutation of what was given
}

TEST(IntrospectiveSortTest, ThrowingComparerLosesNoEntry)
{
    for (int size : {5, 12, 40}) {
        std::vector<std::string> given;
        // 7 shares no factor with 5, 12 or 40, so the entries are all different; size 5 gives 0,
        // 2, 4, 1, 3. A lost or doubled entry therefore shows.
        for (int i = 0; i < size; ++i) given.push_back(std::to_string((i * 7) % size));
        std::vector<std::string> sortedGiven = given;
        std::sort(sortedGiven.begin(), sortedGiven.end());

        int total = 0;
        std::vector<std::string> counting = given;
        // This full run counts the comparisons. The runs below start from the same input, so each
        // reaches its stopAt and throws.
        IntrospectiveSort::Sort(counting, [&](const std::string& a, const std::string& b) {
            ++total;
            return a.compare(b);
        });

        // Stop the sort at each of its comparisons in turn: every entry must still be there.
        for (int stopAt = 1; stopAt <= total; ++stopAt) {
            std::vector<std::string> values = given;
            int calls = 0;
            auto compare = [&](const std::string& a, const std::string& b) {
                if (++calls == stopAt) throw std::runtime_error("stop");
                return a.compare(b);
            };
            ASSERT_THROW(IntrospectiveSort::Sort(values, compare), std::runtime_error);
            std::sort(values.begin(), values.end());
            ASSERT_EQ(values, sortedGiven) << size << " stopped at " << stopAt;
        }
    }
}
