/*
 * Steps everything that animates once a frame and makes state behaviours by registered name.
 * RunFrame reads the clock once, so all members of the phase see the same delta times, and wraps
 * each step so that an exception does not stop the rest. Tweens and runs are shared pointers kept
 * in lists that are pruned only after their loop has finished.
 */
#include "Engine/Animation/AnimationSystem.h"

#include <exception>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TrackKinds.h"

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

AnimationSystem::AnimationSystem(Runtime& runtime) : runtime(runtime), tracks(std::make_unique<TrackKinds>(runtime)) {}

// Defined here, where TrackKinds is a complete type, as the unique_ptr needs to delete it.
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
    // The factory runs on each request, so the caller owns what it returns.
    return found == stateBehaviours.end() ? nullptr : found->second();
}

void AnimationSystem::Add(std::shared_ptr<Tween> tween)
{
    if (tween) tweens.push_back(std::move(tween));
}

void AnimationSystem::Add(std::shared_ptr<FrameRun> run)
{
    if (run) runs.push_back(std::move(run));
}

void AnimationSystem::RunFrame()
{
    const float deltaTime = runtime.Clock().DeltaTime();
    const float unscaledDeltaTime = runtime.Clock().UnscaledDeltaTime();
    directors.ForEach([&](Director& director) {
        if (director.TimeUpdateMode() != DirectorUpdateMode::GameTime || director.IsDrivenByParent() ||
            !director.IsPlaying())
            return;
        Guarded([&] { director.Advance(deltaTime); });
    });
    animators.ForEach([&](Animator& animator) {
        if (animator.IsDriven()) return;
        Guarded([&] { animator.Update(deltaTime); });
    });
    // By index over the members there at the start: a callback may add tweens and runs, which wait for the
    // next frame.
    const std::size_t tweenCount = tweens.size();
    for (std::size_t i = 0; i < tweenCount; ++i) {
        // A copy, not a reference: Step may add tweens and so reallocate the list.
        const std::shared_ptr<Tween> tween = tweens[i];
        Guarded([&] { tween->Step(deltaTime, unscaledDeltaTime); });
    }
    std::erase_if(tweens, [](const std::shared_ptr<Tween>& tween) { return !tween->IsActive(); });
    const std::size_t runCount = runs.size();
    // Starts as false, so a run whose Step throws is kept and stepped again next frame.
    std::vector<bool> finished(runCount, false);
    for (std::size_t i = 0; i < runCount; ++i) {
        const std::shared_ptr<FrameRun> run = runs[i];
        Guarded([&] { finished[i] = !run->Step(deltaTime); });
    }
    std::size_t index = 0;
    std::erase_if(runs, [&](const std::shared_ptr<FrameRun>&) {
        // Runs added during the loop lie at runCount or beyond, have no entry in `finished`, and
        // stay.
        const bool drop = index < runCount && finished[index];
        ++index;
        return drop;
    });
}

} // namespace Engine
