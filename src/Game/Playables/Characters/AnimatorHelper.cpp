/*
 * Forwards a state name to an Engine::Animator, which is either assigned through SetAnimator or
 * looked up on the object at first use and kept.
 */
#include "Game/Playables/Characters/AnimatorHelper.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"

namespace Game::Playables {

Engine::Animator* AnimatorHelper::Animator()
{
    // A failed lookup leaves the reference empty, so the next call searches again.
    if (!animator) animator = Engine::Ref<Engine::Animator>(GetGameObject().GetComponent<Engine::Animator>());
    return animator.Get();
}

void AnimatorHelper::SetAnimator(Engine::Animator* value)
{
    animator = Engine::Ref<Engine::Animator>(value);
}

void AnimatorHelper::Play(std::string_view stateName)
{
    if (auto* found = Animator()) found->Play(stateName);
}

Engine::Component* AnimatorHelper::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<AnimatorHelper>();
    // Still names the source's animator until RemapReferences runs.
    copy->animator = animator;
    return copy;
}

void AnimatorHelper::RemapReferences(const Engine::CloneMap& map)
{
    animator = map.Remap(animator);
}

} // namespace Game::Playables
