#include "Engine/Animation/AnimationSystem.h"

#include <exception>

#include "Engine/Animation/Animator.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Runtime/Time.h"

namespace Engine {

namespace {
// One failing member of the phase is logged; the others still run.
template <class Call>
void Guarded(Call&& call)
{
    try {
        call();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}
} // namespace

AnimationSystem::AnimationSystem(Runtime& runtime) : runtime(runtime) {}

AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::RegisterStateBehaviour(std::string name, StateBehaviourFactory factory)
{
    stateBehaviours.insert_or_assign(std::move(name), std::move(factory));
}

bool AnimationSystem::HasStateBehaviour(std::string_view name) const
{
    return stateBehaviours.find(name) != stateBehaviours.end();
}

std::unique_ptr<AnimatorStateBehaviour> AnimationSystem::MakeStateBehaviour(std::string_view name) const
{
    auto found = stateBehaviours.find(name);
    return found == stateBehaviours.end() ? nullptr : found->second();
}

void AnimationSystem::RunFrame()
{
    const float deltaTime = Time::DeltaTime();
    animators.ForEach([&](Animator& animator) {
        if (animator.IsDriven()) return;
        Guarded([&] { animator.Update(deltaTime); });
    });
}

} // namespace Engine
