/*
 * Runs callbacks when a timeline clip starts and when it ends. They arrive by two routes: Create
 * stores them in the asset from code, while a clip made by Read holds only a tag, which GetArgs
 * exchanges for an action found through the owner. The behaviour skips callbacks that are empty.
 */
#include "Game/Playables/Clips/CallAction.h"

namespace Game::Playables {

void CallActionBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    if (Args().OnStarted) Args().OnStarted();
}

void CallActionBehaviour::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                             const Engine::FrameData* frame)
{
    BaseBehaviour::OnBehaviourStopped(node, e, frame);
    // One or the other, not both: a clip that completes with only OnStopped set calls nothing at
    // its end.
    const auto& action = e.IsCompleted ? Args().OnCompleted : Args().OnStopped;
    if (action) action();
}

Engine::TimelineClip& CallActionClip::Create(CallActionTrack& track, double duration, std::function<void()> onStarted,
                                             std::function<void()> onStopped, std::function<void()> onCompleted)
{
    auto asset = std::make_shared<CallActionClip>();
    asset->args = CallActionArgs{std::move(onStarted), std::move(onStopped), std::move(onCompleted)};
    Engine::TimelineClip& clip = track.CreateClip(std::move(asset));
    clip.SetDuration(static_cast<float>(duration));
    return clip;
}

// {"tag": "AnimComplete"}
std::shared_ptr<Engine::ClipAsset> CallActionClip::Read(const Engine::ComponentSettings& settings)
{
    auto asset = std::make_shared<CallActionClip>();
    asset->tag = settings.Enum("tag", CallActionClipTag::None,
                               {{"None", CallActionClipTag::None},
                                {"AnimComplete", CallActionClipTag::AnimComplete},
                                {"AnimFinish", CallActionClipTag::AnimFinish},
                                {"UltimateEnd", CallActionClipTag::UltimateEnd}});
    return asset;
}

CallActionClipData CallActionClip::GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner)
{
    (void)graph, (void)owner;
    return CallActionClipData{tag};
}

std::optional<CallActionArgs> CallActionClip::GetArgs(Engine::GameObject& owner)
{
    // Callbacks given to Create win, and the tag is then not looked up.
    if (args) return args;
    CallActionArgs resolved;
    // The tag's action fills OnStarted alone, so a tagged clip acts at its start and not at its
    // end. Without player arguments on the owner all three callbacks stay empty.
    if (const AnimationPlayerArgs* playerArgs = AnimationPlayerArgsComponent::Of(owner))
        if (playerArgs->GetActionByTag) resolved.OnStarted = playerArgs->GetActionByTag(tag);
    return resolved;
}

} // namespace Game::Playables
