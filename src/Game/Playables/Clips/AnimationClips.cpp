/*
 * Drives three kinds of timeline clip against the object their track is bound to: an animator
 * state scrubbed by hand, a character animation started at a chosen speed, and a director stepped
 * as a nested timeline. The Read functions build the clip assets, and the behaviours get their
 * settings back through ClipData. Each started, tick or stopped override runs the base version
 * first and does nothing more when no object is bound. An unset action type passes Read and throws
 * only once the clip runs with a bound object.
 */
#include "Game/Playables/Clips/AnimationClips.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Game/Extensions/ComponentExtension.h"
#include "Game/Extensions/OtherExtension.h"
#include "Game/Extensions/SceneObjectExtension.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Playables {

// Throws for any type but Play; an unset one on an object named door reads "Unexpected
// ActionType:0, TrackBinding:door".
void AnimatorBehaviour::CheckAction() const
{
    if (ClipData()->actionType != AnimatorClipData::ActionType::Play)
        throw InvalidOperationException(fmt::format("Unexpected {0}:{1}, {2}:{3}", "ActionType",
                                                    static_cast<int>(ClipData()->actionType), "TrackBinding",
                                                    TrackBinding() ? TrackBinding()->Name() : "null"));
}

void AnimatorBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    Engine::Animator* animator = RequireTrackBinding();
    if (!animator) return;
    CheckAction();
    // With speed 0 the animator does not move on by itself, so the state's time comes from OnTick
    // alone.
    animator->SetSpeed(0.0f);
    animator->Play(ClipData()->stateName, 0, 0.0f);
    // A zero-length update applies the state's first pose now, without moving time on.
    animator->Update(0.0f);
}

void AnimatorBehaviour::OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnTick(node, frame);
    Engine::Animator* animator = TrackBinding();
    if (!animator) return;
    // Halfway through the clip this is 0.5, which shows the middle of the state whatever its own
    // length.
    const float t = GetNormalizedPassedTime(node);
    CheckAction();
    if (!animator->GetGameObject().ActiveSelf()) return;
    animator->ForceStateNormalizedTime(t);
    animator->Update(0.0f);
}

std::shared_ptr<Engine::ClipAsset> AnimatorClip::Read(const Engine::ComponentSettings& settings)
{
    auto asset = std::make_shared<AnimatorClip>();
    using A = AnimatorClipData::ActionType;
    asset->DataField().actionType = settings.Enum("actionType", A::Unset, {{"Unset", A::Unset}, {"Play", A::Play}});
    asset->DataField().stateName = settings.String("stateName");
    return asset;
}

// The pattern is a run-time value, so fmt checks it only when the exception is built: it may use
// {0} to {4}, and a higher index would throw a format error instead.
void ObjectAnimationsBehaviour::CheckAction(const char* format) const
{
    if (ClipData()->actionType == ObjectAnimationsClipData::ActionType::Play) return;
    throw InvalidOperationException(
        fmt::format(fmt::runtime(format), "actionType", static_cast<int>(ClipData()->actionType), "TrackBinding",
                    TrackBinding() ? TrackBinding()->Name() : "null",
                    SceneObjectExtension::GetHierarchyString(Engine::Ref<Engine::GameObject>(Owner()))));
}

void ObjectAnimationsBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    ObjectAnimations* animations = RequireTrackBinding();
    if (!animations) return;
    CheckAction("Unexpected {0}:{1}, {2}:{3}, hierarchy: {4}");
    // Set before Play, because an animation takes over the time scale when it becomes current.
    animations->SetTimeScale(ClipData()->speed);
    animations->Play(ClipData()->animationName, nullptr, true);
}

void ObjectAnimationsBehaviour::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                                   const Engine::FrameData* frame)
{
    BaseBehaviour::OnBehaviourStopped(node, e, frame);
    ObjectAnimations* animations = TrackBinding();
    if (!animations) return;
    CheckAction("Unexpected {0}:{1}, {2}:{3}, {4}");
    // Goes back to the default of 1, not to the scale before the clip: a character at 0.5 that ran
    // a clip at speed 2 ends at 1.
    animations->ResetTimeScaleToDefault();
}

std::shared_ptr<Engine::ClipAsset> ObjectAnimationsClip::Read(const Engine::ComponentSettings& settings)
{
    auto asset = std::make_shared<ObjectAnimationsClip>();
    using A = ObjectAnimationsClipData::ActionType;
    auto& data = asset->DataField();
    data.actionType = settings.Enum("actionType", A::Unset, {{"Unset", A::Unset}, {"Play", A::Play}});
    data.animationName = settings.String("animationName");
    data.speed = settings.Float("speed", 1.0f);
    return asset;
}

void PlayableDirectorBehaviour::Init(const Engine::TimelineClip& clip, Engine::Director* binding,
                                     std::shared_ptr<const PlayableDirectorClipData> data, NullArgs args,
                                     Engine::GameObject& owner)
{
    BaseBehaviour::Init(clip, binding, std::move(data), args, owner);
    // OnTick moves the nested graph by hand, so the director is prepared for that before it first
    // plays.
    if (binding) OtherExtension::AdjustToManualPlayableDirector(*binding);
}

void PlayableDirectorBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    if (Engine::Director* nested = RequireTrackBinding()) nested->Play();
}

void PlayableDirectorBehaviour::OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnTick(node, frame);
    Engine::Director* nested = TrackBinding();
    if (!nested) return;
    // Checked on every tick, so the warning repeats for as long as the graph stays invalid.
    if (!nested->IsGraphValid()) {
        Logger::LogWarningStatic("stop because not valid graph, TrackBinding=" +
                                 ComponentExtension::GetHierarchyString(nested));
        return;
    }
    // Evaluate takes a step, not a position: ticks of 0.1 and 0.2 move the nested timeline on by
    // 0.3.
    nested->Graph()->Evaluate(LastDeltaTime());
}

void PlayableDirectorBehaviour::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                                   const Engine::FrameData* frame)
{
    BaseBehaviour::OnBehaviourStopped(node, e, frame);
    if (Engine::Director* nested = TrackBinding()) nested->Stop();
}

std::shared_ptr<Engine::ClipAsset> PlayableDirectorClip::Read(const Engine::ComponentSettings&)
{
    return std::make_shared<PlayableDirectorClip>();
}

} // namespace Game::Playables
