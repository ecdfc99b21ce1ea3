/*
 * Checks how targets are picked from the children of a holder object. Callers pass the targets
 * already reserved, and the picker avoids them until none is left, when any target will do. A
 * holder without children still offers one target of its own.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Playables/Projectiles/TargetStubSingleton.h"
#include "PlayablesFixture.h"

using namespace PlayablesTest;
using Engine::Ref;
using Engine::Transform;
using Game::Playables::TargetStubSingleton;

namespace {

class TargetStubSingletonTest : public PlayablesFixture {
protected:
    // The children are created before the component is added, so it finds them in place. The
    // holder object owns the returned component.
    TargetStubSingleton& Make(int children)
    {
        Engine::GameObject* holder = Engine::GameObject::Create("Stubs");
        for (int i = 0; i < children; ++i) Engine::GameObject::Create("T" + std::to_string(i), holder->GetTransform());
        return *holder->AddComponent<TargetStubSingleton>();
    }
};

TEST_F(TargetStubSingletonTest, WithoutChildrenOneCubeToTheLeftIsTheOnlyTarget)
{
    TargetStubSingleton& stubs = Make(0);
    const auto targets = stubs.Targets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0]->LocalPosition(), Engine::Vector3(-4, 0, 0));
    EXPECT_EQ(stubs.Targets(), targets);
    EXPECT_EQ(stubs.GetRandomTarget({}), targets[0]);
    EXPECT_EQ(stubs.GetRandomTarget({Ref<Transform>(targets[0])}), targets[0]) << "all reserved: any";
}

// Three shots at two targets: the first two never share one, the third takes either.
TEST_F(TargetStubSingletonTest, ReservedTargetsAreSkippedUntilEveryTargetIsReserved)
{
    TargetStubSingleton& stubs = Make(2);
    const auto targets = stubs.Targets();
    // Picks are random, so a single seed could yield two different targets by luck; twenty seeds
    // make that unlikely. Seeding inside the loop makes a failing seed repeatable.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        std::vector<Ref<Transform>> reserved;
        for (int shot = 0; shot < 3; ++shot) {
            Transform* picked = stubs.GetRandomTarget(reserved);
            ASSERT_NE(picked, nullptr);
            reserved.emplace_back(picked);
        }
        EXPECT_NE(reserved[0].Get(), reserved[1].Get());
        EXPECT_TRUE(reserved[2].Get() == targets[0] || reserved[2].Get() == targets[1]);
    }
}

TEST_F(TargetStubSingletonTest, AHandleOfAnObjectThatIsGoneReservesNothing)
{
    TargetStubSingleton& stubs = Make(1);
    Engine::GameObject* other = Engine::GameObject::Create("Gone");
    Ref<Transform> gone(&other->GetTransform());
    // Destroyed immediately because no frame runs before the pick, and the handle has to be dead
    // by then.
    Engine::Object::DestroyImmediate(other);
    EXPECT_EQ(stubs.GetRandomTarget({gone}), stubs.Targets()[0]);
}

} // namespace
