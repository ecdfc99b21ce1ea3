/*
 * Turns the sequencer's callbacks into begin, tick, end and interrupt steps, gated by inited and
 * isPlaying. Play begins, a processed frame ticks, and a pause ticks, then ends or interrupts;
 * graph start, graph stop and node destruction can only interrupt. The Simulate methods drive
 * begin, tick and end by hand through the node kept in container. End and interrupt both raise
 * behaviourStopped and differ in the flag they pass.
 */
#include "Game/Playables/Base/BaseBehaviour.h"

#include <fmt/format.h>

#include "Engine/Runtime/Application.h"
#include "Game/Extensions/DirectorGraphExtension.h"
#include "Game/Extensions/MathUtils.h"
#include "Game/Extensions/SceneObjectExtension.h"

namespace Game::Playables {

Logger& BehaviourCore::BaseLogger()
{
    static Logger& logger = Logger::Create("BaseBehaviour");
    return logger;
}

std::string BehaviourCore::ToString() const
{
    return fmt::format("{}[{}]", TimelineClip() ? TimelineClip()->DisplayName() : std::string("?"),
                       fmt::ptr(static_cast<const void*>(this)));
}

void BehaviourCore::InitCore(const Engine::TimelineClip& clip, Engine::GameObject& ownerObject,
                             const std::string& bindingText)
{
    inited = true;
    timelineClip = &clip;
    owner = Engine::Ref<Engine::GameObject>(&ownerObject);
    if (Engine::Application::IsEditor())
        debugString = fmt::format("[{0}: {1}={2}, {3}={4}]", "DebugString", "owner",
                                  SceneObjectExtension::GetHierarchyString(owner), "trackBinding", bindingText);
}

float BehaviourCore::GetNormalizedPassedTime(const Engine::TimelineNode& node)
{
    const double duration = node.Duration();
    // Written as a negation so that a NaN duration also counts as finished, along with zero and
    // negative ones.
    if (!(duration > 0.0)) return 1.0f;
    return static_cast<float>(node.Time() / duration);
}

std::string BehaviourCore::GetTimelineClipInfo() const
{
    if (!timelineClip) {
        std::string text = fmt::format("null {0}, this={1}", "TimelineClip", ToString());
        BaseLogger().LogError(text);
        return text;
    }
    const int id = timelineClip->Asset() ? timelineClip->Asset()->InstanceId() : 0;
    return fmt::format("[{0}: s={1}, e={2}, d={3}, clip ass id={4}, this={5}]", "TimelineClip", timelineClip->Start(),
                       timelineClip->End(), timelineClip->Duration(), id, ToString());
}

bool BehaviourCore::RequireBinding(bool present)
{
    if (present) return true;
    // Stays set until OnBehaviourStarted clears it, so a binding missing on every tick logs one
    // error per start.
    if (!bindingMissingTold) {
        bindingMissingTold = true;
        BaseLogger().LogError(
            fmt::format("null TrackBinding, stop, hierarchy:[{0}]", SceneObjectExtension::GetHierarchyString(owner)));
    }
    return false;
}

void BehaviourCore::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    (void)node, (void)frame;
    isPlaying = true;
    lastFrameId = 0;
    lastDeltaTime = 0.0f;
    // The first tick measures its delta from zero: a node first ticked at 0.5 reports a
    // lastDeltaTime of 0.5.
    lastPlayableTime = 0.0;
    bindingMissingTold = false;
}

void BehaviourCore::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                       const Engine::FrameData* frame)
{
    (void)node, (void)e, (void)frame;
    isPlaying = false;
}

bool BehaviourCore::TryBegin(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    if (isPlaying) return false;
    OnBehaviourStarted(node, frame);
    return true;
}

bool BehaviourCore::TryTick(Engine::TimelineNode& node, const Engine::FrameData& frame, bool checkFrameId)
{
    if (!isPlaying || SceneObjectExtension::IsDestroyed(owner)) return false;
    // A pause can follow ProcessFrame within one evaluation; the repeated frame id keeps OnTick
    // from doing its work twice.
    if (checkFrameId && lastFrameId == frame.frameId) {
        BaseLogger().LogWarning(
            fmt::format("TryTick for old frame id, {0}={1} {2}", "checkFrameId", checkFrameId, ToString()));
        return false;
    }
    lastFrameId = frame.frameId;
    const double time = node.Time();
    // Local time from 1.0 to 1.25 gives 0.25; a jump backwards gives a negative delta.
    lastDeltaTime = static_cast<float>(time - lastPlayableTime);
    lastPlayableTime = time;
    OnTick(node, frame);
    return true;
}

bool BehaviourCore::TryEnd(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    const float passed = GetNormalizedPassedTime(node);
    // A node of 2 seconds at 1.5 has passed 0.75 and plays on.
    if (!isPlaying || !MathUtils::IsGreaterOrEqual(passed, 1.0f)) return false;
    const StoppedEventArgs e{this, true};
    // The hook runs before the event, and its base clears isPlaying, so listeners see a stopped
    // behaviour and a following TryInterrupt returns at once.
    OnBehaviourStopped(node, e, &frame);
    behaviourStopped.Raise(*this, e);
    return true;
}

void BehaviourCore::TryInterrupt(Engine::TimelineNode& node, bool checkInsideClip)
{
    if (!isPlaying) return;
    // While the root's time still lies inside the clip, a pause or a graph start or stop leaves
    // the behaviour playing.
    if (checkInsideClip && timelineClip && TimelinePlayableExtension::IsRootPlayableInsideClip(node, *timelineClip))
        return;
    const StoppedEventArgs e{this, false};
    OnBehaviourStopped(node, e, nullptr);
    behaviourStopped.Raise(*this, e);
}

void BehaviourCore::OnGraphStart(Engine::TimelineNode& node)
{
    if (!inited) return;
    OnGraphStartInternal(node);
    TryInterrupt(node, true);
}

void BehaviourCore::OnGraphStop(Engine::TimelineNode& node)
{
    if (!inited) return;
    OnGraphStopInternal(node);
    // The inside-clip test looks at the root playable, so it is skipped for a graph without roots.
    if (node.Graph().RootCount() > 0) TryInterrupt(node, true);
}

void BehaviourCore::OnPlayableCreate(Engine::TimelineNode& node)
{
    // Not gated by inited, because BaseClip creates the node before it calls Init.
    container = CreatedPlayableContainer{&node};
    container->Check();
}

void BehaviourCore::OnPlayableDestroy(Engine::TimelineNode& node)
{
    if (inited) {
        OnPlayableDestroyInternal(node);
        // The node is going away, so the behaviour is interrupted even if the root is still inside
        // the clip.
        TryInterrupt(node, false);
    }
    // Emptied before the destroyed event, so listeners find no container and the Simulate methods
    // do nothing from here on.
    container.reset();
    if (inited) OnPlayableDestroyed();
}

void BehaviourCore::OnBehaviourPlay(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    if (!inited) return;
    TryBegin(node, frame);
}

void BehaviourCore::OnBehaviourPause(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    if (!inited) return;
    // The order matters: the last tick needs isPlaying still set, and completion has to be tried
    // before interruption, or a clip that reached its end would be reported as interrupted.
    TryTick(node, frame, true);
    TryEnd(node, frame);
    TryInterrupt(node, true);
}

void BehaviourCore::ProcessFrame(Engine::TimelineNode& node, const Engine::FrameData& frame, Engine::Object* binding)
{
    (void)binding;
    if (!inited) return;
    TryTick(node, frame, true);
}

bool BehaviourCore::SimulateStart()
{
    if (!container || !inited) return false;
    container->Check();
    return TryBegin(*container->CreatedPlayable, Engine::FrameData{});
}

void BehaviourCore::SimulateTick(float normalizedTime)
{
    if (!container || !inited) return;
    Engine::TimelineNode& node = *container->CreatedPlayable;
    // A normalized time of 0.5 on a node of 4 seconds sets its time to 2.
    node.SetTime(node.Duration() * normalizedTime);
    container->Check(node.Time());
    // Each simulated tick passes a default FrameData with the same frame id, so the repeat check
    // is off.
    TryTick(node, Engine::FrameData{}, false);
}

void BehaviourCore::SimulateEnd()
{
    if (!container || !inited) return;
    Engine::TimelineNode& node = *container->CreatedPlayable;
    // At its full duration the node's normalized time is 1, which lets TryEnd complete it; OnTick
    // is not called for this last time.
    node.SetTime(node.Duration());
    container->Check(node.Time());
    TryEnd(node, Engine::FrameData{});
}

} // namespace Game::Playables
