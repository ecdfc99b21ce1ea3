/*
 * Supplies targets from the singleton's own children and picks one at random, preferring those the
 * caller has not excluded.
 */
#include "Game/Playables/Projectiles/TargetStubSingleton.h"

#include <algorithm>

#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/World/Primitives.h"

namespace Game::Playables {

std::vector<Engine::Transform*> TargetStubSingleton::Targets()
{
    Engine::Transform& root = GetGameObject().GetTransform();
    // The cube becomes a child, so the next call finds it and does not create a second one.
    if (root.ChildCount() == 0) {
        Engine::GameObject& cube = Engine::Primitives::Create(Engine::PrimitiveType::Cube, "TargetStub");
        cube.GetTransform().SetParent(&root, false);
        cube.GetTransform().SetLocalPosition(Engine::Vector3(-4.0f, 0.0f, 0.0f));
    }
    std::vector<Engine::Transform*> targets;
    targets.reserve(root.ChildCount());
    for (std::size_t i = 0; i < root.ChildCount(); ++i) targets.push_back(root.GetChild(i));
    return targets;
}

Engine::Transform* TargetStubSingleton::GetRandomTarget(const std::vector<Engine::Ref<Engine::Transform>>& excluded)
{
    const std::vector<Engine::Transform*> all = Targets();
    std::vector<Engine::Transform*> free;
    for (Engine::Transform* target : all) {
        // Compares by identity, so a target listed twice in the exclusions has no further effect.
        const bool taken =
            std::any_of(excluded.begin(), excluded.end(),
                        [target](const Engine::Ref<Engine::Transform>& ref) { return ref.Get() == target; });
        if (!taken) free.push_back(target);
    }
    // With two targets and both excluded, the choice is again between the two, so a shot still
    // gets something to fly at.
    const std::vector<Engine::Transform*>& pool = free.empty() ? all : free;
    if (pool.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: a pool of 3 has the indices 0, 1 and 2.
    return pool[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
}

Engine::Component* TargetStubSingleton::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<TargetStubSingleton>();
}

} // namespace Game::Playables
