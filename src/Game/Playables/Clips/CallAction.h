#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Scenes/ComponentSettings.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/BaseClip.h"
#include "Game/Playables/Base/BaseTrack.h"

namespace Game::Playables {

struct CallActionClipData {
    CallActionClipTag Tag = CallActionClipTag::None;
};

// Game code called back as the clip starts, is interrupted or completes.
struct CallActionArgs {
    std::function<void()> OnStarted;
    std::function<void()> OnStopped;
    std::function<void()> OnCompleted;
};

class CallActionBehaviour final : public BaseBehaviour<NullTrackBinding, CallActionClipData, CallActionArgs> {
protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                            const Engine::FrameData* frame) override;
};

class CallActionTrack;

// An authored clip carries a tag whose action the play's run arguments answer once, when its behaviour is
// made; a clip made in code (`Create`) carries its three actions itself.
class CallActionClip final
    : public BaseClip<NullTrackBinding, CallActionClipData, CallActionBehaviour, CallActionArgs> {
public:
    CallActionClip() = default;
    CallActionClip(const CallActionClip& other) : BaseClip(other), tag(other.tag), args(other.args) {}

    CallActionClipTag Tag() const { return tag; }
    void SetTag(CallActionClipTag value) { tag = value; }

    // A clip on `track` that calls the three actions; the caller places it.
    static Engine::TimelineClip& Create(CallActionTrack& track, double duration = 1.0,
                                        std::function<void()> onStarted = {}, std::function<void()> onStopped = {},
                                        std::function<void()> onCompleted = {});
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings);

    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<CallActionClip>(*this); }

protected:
    CallActionClipData GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner) override;
    std::optional<CallActionArgs> GetArgs(Engine::GameObject& owner) override;

private:
    CallActionClipTag tag = CallActionClipTag::None;
    std::optional<CallActionArgs> args;
};

class CallActionTrack final : public BaseTrack<CallActionTrack, NullTrackBinding, CallActionClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "CallAction";
};

} // namespace Game::Playables
