/*
 * Tests the plain object pool, which keeps a free and an in-use list and calls back on every
 * hand-out and return. Get takes the front of the free list or calls the factory when it is empty;
 * Release moves an item to the end of that list. A release that does not fit the lists is refused
 * before the callback runs or anything changes. The same pool can also be used untyped through
 * std::any.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Game/Subsystems/Pools/ObjectPool.h"
#include "Game/Utils/Exceptions.h"

using Game::Subsystems::Pools::ObjectPool;

namespace {

struct Thing {
    std::string name;
    // The pool's error messages take their item text from here.
    std::string ToString() const { return "Thing " + name; }
};
using ThingPtr = std::shared_ptr<Thing>;

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPool<ThingPtr> MakePool(std::vector<ThingPtr> inUse = {}, std::vector<ThingPtr> free = {})
    {
        // Items are named by the count so far: the first is "a", the second "b". The callbacks
        // write to the fixture, so the pool must not be used after it.
        return ObjectPool<ThingPtr>(
            [this] { return std::make_shared<Thing>(Thing{std::string(1, static_cast<char>('a' + made++))}); },
            [this](const ThingPtr& item) { trace.push_back("got " + item->name); },
            [this](const ThingPtr& item) { trace.push_back("released " + item->name); }, 4, std::move(inUse),
            std::move(free));
    }
    static std::vector<std::string> Names(const auto& items)
    {
        std::vector<std::string> names;
        for (const ThingPtr& item : items) names.push_back(item->name);
        return names;
    }

    int made = 0;
    std::vector<std::string> trace;
};

TEST_F(ObjectPoolTest, HandsOutTheItemReturnedLongestAgoAndKeepsBothOrders)
{
    auto pool = MakePool();
    ThingPtr a = pool.Get(), b = pool.Get(), c = pool.Get();
    pool.Release(b);
    pool.Release(a);
    EXPECT_EQ(Names(pool.Free()), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Names(pool.InUse()), std::vector<std::string>{"c"});
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    // c never left the list and so stays first; b and a follow in the order they were handed out
    // again, not in the order they were made.
    EXPECT_EQ(Names(pool.InUse()), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(made, 3);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"got a", "got b", "got c", "released b", "released a", "got b", "got a"}));
    EXPECT_EQ(pool.TotalCount(), 3);
}

TEST_F(ObjectPoolTest, ReleaseAllGoesInHandOutOrderAndClearForgetsWithoutDestroying)
{
    auto pool = MakePool();
    ThingPtr a = pool.Get(), b = pool.Get();
    trace.clear();
    pool.ReleaseAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"released a", "released b"}));
    EXPECT_EQ(pool.FreeCount(), 2);
    EXPECT_EQ(pool.InUseCount(), 0);

    ThingPtr c = pool.Get(); // a again
    // With a reset, the variable c is the only holder of this item outside the pool, so it alone
    // keeps the item alive after Clear.
    std::weak_ptr<Thing> kept = a;
    a.reset();
    pool.Clear();
    EXPECT_EQ(pool.TotalCount(), 0);
    EXPECT_FALSE(kept.expired()) << "c still holds it";
    // Two items were made before, so the factory's third is named "c". The variable c is another
    // item, the one named "a".
    EXPECT_EQ(pool.Get()->name, "c") << "a new item: the old ones are forgotten";
    EXPECT_THROW(pool.Release(b), Game::InvalidOperationException);
}

TEST_F(ObjectPoolTest, RefusedCallsNameTheListAndChangeNothing)
{
    auto pool = MakePool();
    ThingPtr a = pool.Get();
    ThingPtr stranger = std::make_shared<Thing>(Thing{"x"});
    pool.Release(a);
    trace.clear();
    struct Case {
        ThingPtr item;
        std::string message;
    };
    // The returned item is in the free list and also missing from the in-use list; its message
    // shows that the free list is checked first.
    for (const Case& c :
         {Case{a, "free contains item, \n item:Thing a"}, Case{stranger, "inUse not contains item, \n item:Thing x"}}) {
        try {
            pool.Release(c.item);
            ADD_FAILURE() << c.message;
        } catch (const Game::InvalidOperationException& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    try {
        pool.Release(nullptr);
        ADD_FAILURE();
    } catch (const Game::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "item");
    }
    // The any holds an int, not a ThingPtr, so the cast fails before the lists are looked at.
    EXPECT_THROW(pool.ReleaseObject(std::any(42)), Game::InvalidCastException);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(pool.FreeCount(), 1);
    EXPECT_EQ(pool.InUseCount(), 0);

    try {
        ObjectPool<ThingPtr> none(nullptr);
        ADD_FAILURE();
    } catch (const Game::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "createNewInstance");
    }
}

TEST_F(ObjectPoolTest, StartsWithTheItemsItIsGivenAndWorksUntyped)
{
    ThingPtr used = std::make_shared<Thing>(Thing{"u"});
    ThingPtr spare = std::make_shared<Thing>(Thing{"s"});
    auto pool = MakePool({used}, {spare});
    EXPECT_EQ(pool.InUseCount(), 1);
    EXPECT_EQ(pool.FreeCount(), 1);
    std::any got = pool.GetObject();
    EXPECT_EQ(std::any_cast<ThingPtr>(got), spare);
    // The any must hold exactly a ThingPtr. Items given at construction can be released like those
    // the pool handed out itself.
    pool.ReleaseObject(std::any(used));
    EXPECT_EQ(Names(pool.Free()), std::vector<std::string>{"u"});
    EXPECT_EQ(pool.InUseObjects().size(), 1u);
    EXPECT_EQ(made, 0);
    // One item cannot be free and in use at once, so lists that share one are refused.
    EXPECT_THROW(MakePool({used}, {used}), Game::ArgumentException);
}

} // namespace
