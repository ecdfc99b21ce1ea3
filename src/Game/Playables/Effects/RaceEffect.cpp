/*
 * Plays one of several child timelines by name and glides the effect between two places, both on
 * the same tick group. Awake collects the directors that PlayAnimation searches later. The
 * timeline and the glide are independent: each has its own stop method, and starting one first
 * ends the previous one of its kind. StopAll ends both and may run several times in a row, as
 * Destroy, OnDisable and OnDestroy each call it.
 */
#include "Game/Playables/Effects/RaceEffect.h"

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/EasedStream.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables {

namespace {
Logger& RaceEffectLogger()
{
    return Logger::Create("RaceEffect");
}
} // namespace

void RaceEffect::Awake()
{
    // Collected once, so a director added under the effect later is not found by PlayAnimation.
    for (Engine::Director* director : GetGameObject().GetComponentsInChildren<Engine::Director>(true))
        timelineDirectors.emplace_back(director);
    // An animator on the effect's own object would hold its root at the animation's origin.
    if (auto* animator = GetGameObject().GetComponent<Engine::Animator>()) {
        RaceEffectLogger().LogWarning(
            fmt::format("Force off animator (for fix [0;0] position), this:{0}", GetGameObject().Name()));
        animator->SetEnabled(false);
    }
}

std::vector<std::string> RaceEffect::AnimationNames() const
{
    std::vector<std::string> names;
    for (const Engine::Ref<Engine::Director>& director : timelineDirectors)
        if (const Engine::Director* alive = director.Get()) names.emplace_back(alive->GetGameObject().Name());
    return names;
}

void RaceEffect::PlayAnimation(const std::string& name)
{
    StopAnimation();
    for (const Engine::Ref<Engine::Director>& director : timelineDirectors) {
        const Engine::Director* alive = director.Get();
        // A director destroyed since Awake leaves an empty reference, which is passed over.
        if (!alive || alive->GetGameObject().Name() != name) continue;
        currentTimeline = director;
        currentTimelineTickableItem = std::make_unique<DirectorTickableItem>(director, 1.0f, false, nullptr, name);
        currentTimelineTickableItem->Play(TickableGroupId);
        return;
    }
    RaceEffectLogger().LogError("Failed Play, stop, because not found playableDirector with name:" + name);
}

void RaceEffect::StopAnimation()
{
    // Both are tested because the director may have been destroyed while its tick item remains;
    // the item must then still be stopped.
    if (!currentTimeline && !currentTimelineTickableItem) return;
    if (Engine::Director* director = currentTimeline.Get()) director->Stop();
    currentTimeline.Reset();
    if (currentTimelineTickableItem) currentTimelineTickableItem->StopWithoutEvents();
    currentTimelineTickableItem.reset();
}

void RaceEffect::StartMove(const Engine::Transform& from, const Engine::Transform& to, float duration,
                           std::function<void()> onComplete)
{
    StopMove();
    // Positions are copied, so `from` may be this effect's own transform: moving it during the
    // glide does not shift the starting point.
    const Engine::Vector3 start = from.Position();
    const Engine::Vector3 end = to.Position();
    // Zero or a negative duration ends here, and the callback runs before StartMove returns.
    if (duration <= 0.0f) {
        GetTransform().SetPosition(end);
        if (onComplete) onComplete();
        return;
    }
    const Engine::Ref<RaceEffect> self(this);
    // The path is linear in the group's time: from (0, 0, 0) to (10, 0, 0) over 2 seconds, the
    // effect is at (5, 0, 0) after 1 second. Keeping the subscription is what lets StopMove cancel
    // the glide.
    moveDisposable =
        Engine::EasedStream::FromTo(start, end, duration, Engine::Ease::Linear,
                                    &TickableManagerSingleton::Component().GetOrCreateGroup(TickableGroupId),
                                    Engine::Ref<Engine::Object>(&GetGameObject()))
            .Subscribe(
                [self](const Engine::Vector3& position) {
                    if (RaceEffect* alive = self.Get()) alive->GetTransform().SetPosition(position);
                },
                nullptr,
                [complete = std::move(onComplete)] {
                    if (complete) complete();
                });
}

void RaceEffect::StopMove()
{
    moveDisposable.Dispose();
}

void RaceEffect::StopAll()
{
    StopAnimation();
    StopMove();
}

void RaceEffect::Destroy()
{
    // Stopping here means the timeline and the glide end at once, whenever the engine gets to the
    // object's own disable and destroy calls.
    StopAll();
    Engine::Object::Destroy(&GetGameObject());
}

void RaceEffect::OnDisable()
{
    StopAll();
}

void RaceEffect::OnDestroy()
{
    StopAll();
}

// The list of timelines is not handed over, as it refers to the source's children; a copy gathers
// its own in Awake.
Engine::Component* RaceEffect::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<RaceEffect>();
}

} // namespace Game::Playables
