/*
 * Stores the run arguments of a play as a component on the director's game object, where code that
 * knows only that object can look them up through Of.
 */
#include "Game/Playables/Args/AnimationPlayerArgs.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Timeline/Director.h"
#include "Game/Extensions/SceneObjectExtension.h"

namespace Game::Playables {

void AnimationPlayerArgsComponent::Init(Engine::Director& director, std::shared_ptr<const AnimationPlayerArgs> args)
{
    SceneObjectExtension::GetOrAddComponent<AnimationPlayerArgsComponent>(director.GetGameObject())
        ->Init(std::move(args));
}

void AnimationPlayerArgsComponent::Clear(Engine::Director& director)
{
    // Only the arguments go; the component stays for the next Init.
    if (auto* found = director.GetGameObject().GetComponent<AnimationPlayerArgsComponent>()) found->Clear();
}

const AnimationPlayerArgs* AnimationPlayerArgsComponent::Of(const Engine::GameObject& owner)
{
    const auto* found = owner.GetComponent<AnimationPlayerArgsComponent>();
    // The pointer is borrowed: a later Init or Clear on this object can free the arguments behind
    // it.
    return found ? found->Args.get() : nullptr;
}

Engine::Component* AnimationPlayerArgsComponent::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<AnimationPlayerArgsComponent>();
}

} // namespace Game::Playables
