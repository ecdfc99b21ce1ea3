/*
 * Plays a burst of reward icons: Awake collects the icons under the holder, and Play moves the
 * holder, gives every surviving icon the same sprite and size, and starts the animator state built
 * from the two numbers. Each icon loads its sprite through a request of its own. Play works on the
 * list from Awake, so it has nothing to refresh before that has run.
 */
#include "Game/UI/Elements/Rewards/AnimationRewards.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"

namespace Game::Elements {

// The size is set at once, without waiting for the sprite to load.
void AnimationReward::Refresh(std::string iconName, Engine::Vector2 iconSizeDelta)
{
    request.Load(std::move(iconName), icon);
    if (Engine::Image* image = icon.Get()) {
        if (auto* rect = image->GetGameObject().GetComponent<Engine::RectTransform>())
            rect->SetSizeDelta(iconSizeDelta);
    }
}

Engine::Component* AnimationReward::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<AnimationReward>();
    copy->icon = icon;
    return copy;
}

void AnimationReward::RemapReferences(const Engine::CloneMap& map)
{
    icon = map.Remap(icon);
}

// Number 2 with variant 1 gives "simple_2_1"; the animator's states must be named in this form.
std::string AnimationRewards::StateName(int animNumber, int animVariant)
{
    return fmt::format("simple_{0}_{1}", animNumber, animVariant);
}

void AnimationRewards::Awake()
{
    // The icons there when the burst is made; icons added later do not fly.
    animationRewards.clear();
    if (Engine::RectTransform* holder = content.Get()) {
        for (AnimationReward* reward : holder->GetGameObject().GetComponentsInChildren<AnimationReward>(true))
            animationRewards.emplace_back(reward);
    }
}

void AnimationRewards::Play(const Engine::RectTransform& fromRT, int animNumber, int animVariant,
                            const std::string& iconName, Engine::Vector2 iconSizeDelta)
{
    if (Engine::RectTransform* holder = content.Get())
        holder->GetGameObject().GetTransform().SetPosition(fromRT.GetGameObject().GetTransform().Position());
    // The list holds Refs, so an icon destroyed since Awake is skipped.
    for (const auto& reward : animationRewards)
        if (AnimationReward* alive = reward.Get()) alive->Refresh(iconName, iconSizeDelta);
    // Started last, when the holder is in place and the icons are requested. The zeros are the
    // layer and the start time, so a repeated burst begins again.
    if (Engine::Animator* playing = animator.Get()) playing->Play(StateName(animNumber, animVariant), 0, 0.0f);
}

// The collected icons are not copied: Awake gathers the clone's own from its `content`.
Engine::Component* AnimationRewards::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<AnimationRewards>();
    copy->animator = animator;
    copy->content = content;
    copy->animInfoArr = animInfoArr;
    return copy;
}

void AnimationRewards::RemapReferences(const Engine::CloneMap& map)
{
    animator = map.Remap(animator);
    content = map.Remap(content);
}

} // namespace Game::Elements
