/*
 * Tests two pools of components that share the idea of a free and an in-use list but differ in
 * where items come from and how they end. ComponentPool is itself a component: it takes over what
 * is already in its container at first use, copies a prototype when nothing is free, and leaves
 * its items behind on Clear. ComponentInternalPool makes instances of a template found by its path
 * and destroys them on Clear. In both, a release deactivates the item and the next Get may hand
 * the same one out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Game/Subsystems/Pools/ComponentInternalPool.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Support/CloneProbe.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/MathMatchers.h"

using Engine::GameObject;
using Engine::Ref;
using Game::Subsystems::Pools::ComponentInternalPool;
using Game::Subsystems::Pools::ComponentPool;
using TestSupport::Probe;

namespace {

// Hands items out first among their siblings.
class FirstPlacedPool final : public ComponentPool<Probe> {
protected:
    // The pool calls this when it hands an item out. Without the override an item goes last among
    // its siblings, as the first test below expects.
    void SetSibling(Probe& item) override { item.GetTransform().SetAsFirstSibling(); }
};

class ComponentPoolTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        container = GameObject::Create("Container");
        for (const char* name : {"A", "B", "C"}) {
            GameObject& child = *GameObject::Create(name, container->GetTransform());
            child.AddComponent<Probe>();
        }
        // Whether an item is active decides its list at first use: A and C count as in use, B as
        // free.
        container->GetTransform().Find("B")->GetGameObject().SetActive(false);
        GameObject& source = *GameObject::Create("Prototype");
        // The prototype stays inactive, yet its copies must come out active and awakened once. The
        // value of 5 tells a copy of it from the container's own items.
        source.SetActive(false);
        prototype = source.AddComponent<Probe>();
        prototype->value = 5;
    }

    template <class Pool = ComponentPool<Probe>>
    Pool& MakePool()
    {
        Pool& pool = *GameObject::Create("Pool")->AddComponent<Pool>();
        pool.Initialize(prototype, &container->GetTransform());
        return pool;
    }
    Probe* Child(const char* name) const
    {
        return container->GetTransform().Find(name)->GetGameObject().GetComponent<Probe>();
    }
    std::vector<std::string> Names(const auto& items) const
    {
        std::vector<std::string> names;
        for (const Ref<Probe>& item : items) names.emplace_back(item->Name());
        return names;
    }

    GameObject* container = nullptr;
    Probe* prototype = nullptr;
};

TEST_F(ComponentPoolTest, TakesInTheContainersItemsAtFirstUseAndReusesTheInactiveOnes)
{
    auto& pool = MakePool();
    EXPECT_FALSE(pool.IsInitialized());
    // Initialize only noted the prototype and container. Asking for a count is the first use that
    // takes the items in.
    EXPECT_EQ(pool.InUseCount(), 2);
    EXPECT_EQ(pool.FreeCount(), 1);
    EXPECT_TRUE(pool.IsInitialized());
    EXPECT_EQ(Names(pool.InUse()), (std::vector<std::string>{"A", "C"}));

    Ref<Probe> reused = pool.Get();
    EXPECT_EQ(reused.Get(), Child("B"));
    EXPECT_TRUE(reused->GetGameObject().ActiveSelf());
    // B stood in the middle at index 1; being handed out moved it to the end of the three
    // children.
    EXPECT_EQ(reused->GetTransform().GetSiblingIndex(), 2u);

    // Nothing is free any more, so this one is a copy and the container grows from three children
    // to four.
    Ref<Probe> made = pool.Get();
    EXPECT_EQ(made->GetTransform().Parent(), &container->GetTransform());
    EXPECT_EQ(made->Name(), "Prototype");
    EXPECT_EQ(made->value, 5);
    EXPECT_TRUE(made->GetGameObject().ActiveSelf());
    EXPECT_EQ(made->awakes, 1);
    EXPECT_EQ(container->GetTransform().ChildCount(), 4u);

    pool.Release(reused);
    EXPECT_FALSE(reused->GetGameObject().ActiveSelf());
    EXPECT_EQ(reused->GetTransform().Parent(), &container->GetTransform());
    EXPECT_EQ(pool.Get(), reused);
}

TEST_F(ComponentPoolTest, InitializeAfterFirstUseOnlyReportsAndClearLeavesTheItemsBehind)
{
    TestSupport::LogCapture log;
    auto& pool = MakePool();
    pool.Get();
    GameObject& other = *GameObject::Create("Other");
    // The Get above ended the time in which the pool could be set up, so this call logs an error
    // and keeps the old prototype and container.
    pool.Initialize(other.AddComponent<Probe>(), &other.GetTransform());
    EXPECT_EQ(pool.Prototype(), prototype);
    EXPECT_EQ(pool.ItemsContainer(), &container->GetTransform());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ComponentPool already initialized, stop, \n this:Pool ("));

    // The pool forgets its items but does not destroy them: all three stay in the container, now
    // inactive. They are not gathered again, so the next Get makes a fourth child instead of
    // reusing one.
    pool.Clear();
    EXPECT_EQ(pool.TotalCount(), 0);
    EXPECT_EQ(container->GetTransform().ChildCount(), 3u);
    for (const char* name : {"A", "B", "C"}) EXPECT_FALSE(Child(name)->GetGameObject().ActiveSelf()) << name;
    EXPECT_EQ(pool.Get()->Name(), "Prototype");
    EXPECT_EQ(container->GetTransform().ChildCount(), 4u);
}

TEST_F(ComponentPoolTest, APoolMayPlaceItsItemsAndPassesOverItemsDestroyedBehindIt)
{
    auto& pool = MakePool<FirstPlacedPool>();
    Ref<Probe> a = Child("A");
    // The free list is now B, then A, and is served from its front.
    pool.Release(a);
    Ref<Probe> b = pool.Get(); // free before A
    EXPECT_EQ(b.Get(), Child("B"));
    EXPECT_EQ(b->GetTransform().GetSiblingIndex(), 0u);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(a->GetTransform().GetSiblingIndex(), 0u);

    pool.Release(a);
    // A is destroyed while its entry is still in the free list. Get must drop that entry and make
    // a copy, which leaves B, C and the copy: three in total.
    Engine::Object::DestroyImmediate(&a->GetGameObject());
    Ref<Probe> next = pool.Get();
    EXPECT_EQ(next->Name(), "Prototype");
    EXPECT_EQ(pool.TotalCount(), 3);
    // A reference to a destroyed item counts as null here.
    EXPECT_THROW(pool.Release(a), Game::ArgumentNullException);
}

TEST_F(ComponentPoolTest, APoolWithoutPrototypeOrContainerIsRefusedClearly)
{
    auto& pool = *GameObject::Create("Pool")->AddComponent<ComponentPool<Probe>>();
    EXPECT_THROW(pool.Get(), Game::InvalidOperationException);
    // The failed Get did not use the pool up, so it can still be set up. Without a prototype it
    // can hand out B, which exists, and fails only when it has to make an item.
    pool.Initialize(nullptr, &container->GetTransform());
    EXPECT_EQ(pool.Get().Get(), Child("B"));
    EXPECT_THROW(pool.Get(), Game::InvalidOperationException);
}

class ComponentInternalPoolTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // Lets templates name this component. The value comes from the template's settings, or is
        // 0 when they give none.
        runtime->Types().Register<Probe>(
            "Probe", [](Probe& probe, const nlohmann::json& settings) { probe.value = settings.value("value", 0); });
        container = GameObject::Create("Free");
    }
    GameObject* container = nullptr;
};

TEST_F(ComponentInternalPoolTest, MakesTemplateInstancesUnderTheContainerAndParksReturnedOnesThere)
{
    ComponentInternalPool<Probe> pool("Templates/ProbeItem", &container->GetTransform());
    EXPECT_EQ(pool.LoadedPrefabName(), "ProbeItem");
    Ref<Probe> item = pool.Get();
    EXPECT_EQ(item->Name(), "ProbeItem");
    EXPECT_EQ(item->value, 3);
    EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    EXPECT_EQ(item->GetTransform().Parent(), &container->GetTransform());

    GameObject& elsewhere = *GameObject::Create("Elsewhere");
    elsewhere.GetTransform().SetLocalPosition({100, 0, 0});
    // Moved away with a local position of its own, at 101 in global x. Release brings the item
    // back under the container and keeps the local numbers, not the place in the world.
    item->GetTransform().SetParent(&elsewhere.GetTransform(), false);
    item->GetTransform().SetLocalPosition({1, 2, 3});
    pool.Release(item);
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    EXPECT_EQ(item->GetTransform().Parent(), &container->GetTransform());
    EXPECT_THAT(item->GetTransform().LocalPosition(), TestSupport::NearVector(Engine::Vector3(1, 2, 3)));
    EXPECT_EQ(pool.Get(), item);
    EXPECT_EQ(pool.TotalCount(), 1);
}

TEST_F(ComponentInternalPoolTest, ReleasingNothingOnlyReportsAndClearDestroysEveryItem)
{
    TestSupport::LogCapture log;
    ComponentInternalPool<Probe> pool("Templates/ProbeItem", &container->GetTransform());
    Ref<Probe> kept = pool.Get();
    Ref<Probe> returned = pool.Get();
    pool.Release(returned);
    // Null is only logged here, where ComponentPool throws, and the one item still in use stays
    // counted.
    pool.Release(nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"null arg obj"});
    EXPECT_EQ(pool.InUseCount(), 1);

    pool.Clear();
    Frame(); // destruction is deferred to the end of the frame
    // Both references turn empty: Clear destroys the item still in use as well as the free one.
    EXPECT_FALSE(kept);
    EXPECT_FALSE(returned);
    EXPECT_EQ(pool.TotalCount(), 0);
    EXPECT_EQ(container->GetTransform().ChildCount(), 0u);
}

TEST_F(ComponentInternalPoolTest, ATemplateThatIsNotThereOrLacksTheTypeIsRefused)
{
    EXPECT_THROW(ComponentInternalPool<Probe>("", &container->GetTransform()), Game::ArgumentException);
    EXPECT_THROW(ComponentInternalPool<Probe>("Templates/Nothing", &container->GetTransform()),
                 Game::ArgumentException);
    // The constructor checks only that the template can be found. That it lacks the component
    // comes out at the first Get, which must leave neither a count nor a stray object behind.
    ComponentInternalPool<Probe> wrong("Templates/Named", &container->GetTransform());
    EXPECT_THROW(wrong.Get(), Game::InvalidOperationException);
    EXPECT_EQ(wrong.TotalCount(), 0);
    EXPECT_EQ(container->GetTransform().ChildCount(), 0u);
}

} // namespace
