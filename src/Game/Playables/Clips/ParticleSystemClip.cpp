/*
 * Runs a particle system from a timeline clip: the start prepares and shows the object, each tick
 * advances the simulation by hand, and the stop chooses between cleaning, holding and playing on.
 * The cleaning paths share one flag, `isNeedCleaning`, which is set when there is something to
 * clean and cleared by the clean itself, so the stop, graph and destroy callbacks may follow one
 * another without repeating it. When the system plays on, the trigger component on its object
 * reports the end, and the behaviour then does the cleaning it had put off and tells its
 * listeners.
 */
#include "Game/Playables/Clips/ParticleSystemClip.h"

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Game/Extensions/ComponentExtension.h"
#include "Game/Extensions/MathUtils.h"
#include "Game/Extensions/SceneObjectExtension.h"

namespace Game::Playables {

namespace {
// The function-local static is created on the first call and shared by all behaviours of this
// kind.
Logger& ParticlesLogger()
{
    static Logger& logger = Logger::Create("ParticleSystemBehaviour");
    return logger;
}
} // namespace

// The reference is stored before the check, so on an object without a particle system it stays
// null and GetParticleSystem returns null. The stop action is corrected here, but a looping system
// is only warned about and keeps looping, unlike in TryInitParticleSystemEventTrigger, which turns
// the loop off.
void ParticleSystemEventTrigger::Awake()
{
    static Logger& logger = Logger::Create("ParticleSystem");
    particleSystem = Engine::Ref<Engine::ParticleSystem>(GetGameObject().GetComponent<Engine::ParticleSystem>());
    Engine::ParticleSystem* system = particleSystem.Get();
    if (!system) {
        logger.LogWarning("stop because no particleSystem on the object, this:" +
                          ComponentExtension::GetHierarchyString(this));
        return;
    }
    if (system->Main().stopAction != Engine::ParticleSystem::StopAction::Callback) {
        logger.LogWarning(fmt::format("Force set stopAction to Callback, this:{0}, \n hierarchy:[{1}]", Name(),
                                      ComponentExtension::GetHierarchyString(this)));
        system->Main().stopAction = Engine::ParticleSystem::StopAction::Callback;
    }
    if (system->Main().loop)
        logger.LogWarning("particleSystem is loop, turn off loop or remove / don't use this component, this=" +
                          ComponentExtension::GetHierarchyString(this));
}

// Returns the trigger found earlier, or prepares the system and finds or adds one. Null means that
// the clip does not continue, that nothing is bound, or that the component could not be had.
ParticleSystemEventTrigger* ParticleSystemBehaviour::TryInitParticleSystemEventTrigger()
{
    if (ParticleSystemEventTrigger* known = trigger.Get()) return known;
    Engine::ParticleSystem* system = TrackBinding();
    // Checked before anything on the system is changed: a looping system under a Hold or None clip
    // keeps its loop and its stop action.
    if (ClipData().PostExtrapolationMode != Engine::ClipExtrapolation::Continue || !system) return nullptr;
    if (system->Main().loop) {
        // A looping system would never stop.
        ParticlesLogger().LogWarning("ParticleSystem is loop, loop will be disabled, ps=" +
                                     ComponentExtension::GetHierarchyString(system));
        system->Main().loop = false;
    }
    // The system tells the components of its object only with this stop action.
    system->Main().stopAction = Engine::ParticleSystem::StopAction::Callback;
    // Comes after the loop and stop action are set, so the Awake of a newly added trigger finds
    // both as it wants them and logs no warning. A null result is stored too, which makes the next
    // call try again.
    auto* found = SceneObjectExtension::GetOrAddComponent<ParticleSystemEventTrigger>(system->GetGameObject());
    if (!found) ParticlesLogger().LogError("null _particleSystemEventTrigger");
    trigger = Engine::Ref<ParticleSystemEventTrigger>(found);
    return found;
}

// Cleans when something is marked for cleaning and the caller's flag allows it. A call with false
// leaves the mark in place, so a later callback can still clean.
void ParticleSystemBehaviour::TryClean(bool isDeactivate)
{
    if (!isNeedCleaning || !isDeactivate) return;
    isNeedCleaning = false;
    // Makes the next tick count as the first one again, which OnTick uses for the third argument
    // of Simulate.
    wasSimulate = false;
    TryInitParticleSystemEventTrigger();
    continuing = false;
    // Ends a continuation that is still running, for example when the clip starts again before the
    // particles have died out.
    continuation.Dispose();
    if (Engine::ParticleSystem* system = TrackBinding()) {
        system->Stop(ClipData().WithChildren);
        system->Clear(ClipData().WithChildren);
        system->GetGameObject().SetActive(false);
    }
}

void ParticleSystemBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    Engine::ParticleSystem* system = TrackBinding();
    if (!system) {
        ParticlesLogger().LogError(fmt::format(
            "null ParticleSystem, \n hierarchy:[{0}], \n this:{1}",
            SceneObjectExtension::GetHierarchyString(Engine::Ref<Engine::GameObject>(Owner())), ToString()));
        return;
    }
    if (system->Main().playOnAwake)
        ParticlesLogger().LogWarning(
            fmt::format("Invalid playOnAwake, ParticleSystem:{0}, \n hierarchy:[{1}], \n this:{2}", system->Name(),
                        ComponentExtension::GetHierarchyString(system), ToString()));
    // Turned off before the object is activated below, so that waking it does not start playback
    // alongside the manual simulation.
    system->Main().playOnAwake = false;
    TryInitParticleSystemEventTrigger();
    // Marked first because TryClean does nothing without the mark. With IsDeactivateOnStarted the
    // system is stopped, emptied and switched off, then switched on again by the last line;
    // without it, the particles already there stay.
    isNeedCleaning = true;
    TryClean(ClipData().IsDeactivateOnStarted);
    system->GetGameObject().SetActive(true);
}

void ParticleSystemBehaviour::OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnTick(node, frame);
    // Zero at a pause in mid-clip as well, and there it must stay zero: at normalized time 0.5 the
    // particles stand still, while at 1.0 with a frame of 0.016 s they advance by 0.016.
    float step = LastDeltaTime();
    // Held at its end, the clip's time stands still; the particles go on with the frames.
    if (MathUtils::IsEqual(step, 0.0f) && MathUtils::IsGreaterOrEqual(GetNormalizedPassedTime(node), 1.0f))
        step = static_cast<float>(frame.deltaTime);
    Engine::ParticleSystem* system = TrackBinding();
    if (!system) {
        ParticlesLogger().LogWarning(
            fmt::format("{0}, null {1}, IsDestroyed:{2},", Engine::Time::FrameCount(), "ParticleSystem", true) +
            fmt::format("\n{0}:{1}\n{2}:{3} \n this:{4}", "Owner", Owner() ? Owner()->Name() : "null", "DebugString",
                        DebugString(), ToString()));
        return;
    }
    // The third argument is true for the first step after a clean at most, and only with
    // IsDeactivateOnStarted; from the second step on `wasSimulate` makes it false.
    system->Simulate(step, ClipData().WithChildren, !wasSimulate && ClipData().IsDeactivateOnStarted, false);
    wasSimulate = true;
}

void ParticleSystemBehaviour::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                                 const Engine::FrameData* frame)
{
    BaseBehaviour::OnBehaviourStopped(node, e, frame);
    // An interrupted clip skips the switch and goes straight to TryClean, whatever its
    // extrapolation mode.
    isNeedCleaning = true;
    if (e.IsCompleted) {
        switch (ClipData().PostExtrapolationMode) {
        case Engine::ClipExtrapolation::Continue: {
            // Cleared so that a graph stop or destroy arriving while the system plays on does not
            // clean it away.
            isNeedCleaning = false;
            Engine::ParticleSystem* system = TrackBinding();
            ParticleSystemEventTrigger* found = TryInitParticleSystemEventTrigger();
            if (!found || !system) {
                Engine::Debug::LogWarning(
                    "[" + DebugString() + "] null ParticleSystemEventTrigger \n hierarchy: [" +
                    SceneObjectExtension::GetHierarchyString(Engine::Ref<Engine::GameObject>(Owner())) + "]");
                return;
            }
            // The handler holds the behaviour: it lives on for the continuation after its graph is gone.
            std::shared_ptr<ParticleSystemBehaviour> self = node.GetBehaviour<ParticleSystemBehaviour>();
            // Subscribed before Play, so that even a very early stop is heard.
            continuation = found->ParticleSystemStopped().Subscribe(
                [self](ParticleSystemEventTrigger&) { self->ParticleSystemStopped(); });
            // Set before the event is raised, so listeners of ContinueStarted already see
            // IsContinuing() as true.
            continuing = true;
            system->Play(ClipData().WithChildren);
            continueStarted.Raise(*this, EventArgs{this, system});
            return;
        }
        // Returns with the mark still set: the frozen particles remain until the graph stops or
        // the playable is destroyed, and are cleaned then if IsDeactivateOnStopped allows.
        case Engine::ClipExtrapolation::Hold:
            return;
        case Engine::ClipExtrapolation::None:
            break;
        default:
            Engine::Debug::LogError(fmt::format(
                "[{0}] Unexpected {1}:{2} \n hierarchy:[{3}] \n this:{4}", DebugString(), "PostExtrapolationMode",
                static_cast<int>(ClipData().PostExtrapolationMode),
                SceneObjectExtension::GetHierarchyString(Engine::Ref<Engine::GameObject>(Owner())), ToString()));
            return;
        }
    }
    TryClean(ClipData().IsDeactivateOnStopped);
}

void ParticleSystemBehaviour::ParticleSystemStopped()
{
    // Held: dropping the subscription drops the last hold on this behaviour once the raise is over.
    Engine::Subscription ending = std::move(continuation);
    // The completed stop cleared this mark for the length of the continuation; without setting it
    // again, TryClean would return at once.
    isNeedCleaning = true;
    TryClean(ClipData().IsDeactivateOnStopped);
    // Raised after the clean, so with IsDeactivateOnStopped listeners find the object already
    // switched off. The system passed along is null if the binding is gone.
    continueCompleted.Raise(*this, EventArgs{this, TrackBinding()});
    ending.Dispose();
}

void ParticleSystemBehaviour::OnGraphStartInternal(Engine::TimelineNode& node)
{
    BaseBehaviour::OnGraphStartInternal(node);
    // Has an effect only if an earlier start or stop left the mark set; a behaviour that has not
    // run yet has nothing to clean.
    TryClean(ClipData().IsDeactivateOnStarted);
}

void ParticleSystemBehaviour::OnGraphStopInternal(Engine::TimelineNode& node)
{
    BaseBehaviour::OnGraphStopInternal(node);
    TryClean(ClipData().IsDeactivateOnStopped);
}

void ParticleSystemBehaviour::OnPlayableDestroyInternal(Engine::TimelineNode& node)
{
    BaseBehaviour::OnPlayableDestroyInternal(node);
    // After a graph stop that has already cleaned, the mark is gone and this does nothing.
    TryClean(ClipData().IsDeactivateOnStopped);
}

std::shared_ptr<Engine::ClipAsset> ParticleSystemClip::Read(const Engine::ComponentSettings& settings)
{
    auto asset = std::make_shared<ParticleSystemClip>();
    asset->withChildren = settings.Bool("withChildren", true);
    asset->isDeactivateOnStarted = settings.Bool("isDeactivateOnStarted", true);
    asset->isDeactivateOnStopped = settings.Bool("isDeactivateOnStopped", true);
    return asset;
}

ParticleSystemClipData ParticleSystemClip::GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner)
{
    (void)graph, (void)owner;
    // Without a timeline clip the mode falls back to None, so a completed clip is cleaned rather
    // than held or continued.
    const Engine::ClipExtrapolation mode =
        TimelineClip() ? TimelineClip()->PostExtrapolation() : Engine::ClipExtrapolation::None;
    // The order must match the fields of ParticleSystemClipData: the last three are all bool, so a
    // swap would compile unnoticed.
    return {mode, withChildren, isDeactivateOnStarted, isDeactivateOnStopped};
}

} // namespace Game::Playables
