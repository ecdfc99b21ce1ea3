#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/BaseClip.h"
#include "Game/Playables/Base/BaseTrack.h"

namespace Game::Playables {

struct PlayEffectClipData {
    std::string EffectName;
    Engine::Ref<Engine::Transform> Target;
};

// Plays a pooled battle effect at the character's "bounds" marker as the clip starts; the effect plays on by
// itself after the clip.
class PlayEffectBehaviour final : public BaseBehaviour<NullTrackBinding, PlayEffectClipData, NullArgs> {
protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
};

class PlayEffectClip final : public BaseClip<NullTrackBinding, PlayEffectClipData, PlayEffectBehaviour, NullArgs> {
public:
    PlayEffectClip() = default;
    PlayEffectClip(const PlayEffectClip& other) : BaseClip(other), effectName(other.effectName) {}

    std::string effectName;

    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<PlayEffectClip>(*this); }
    // {"effectName": "heal_fx"}
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings);

protected:
    // The "bounds" marker under the owner's character (its animations, on the owner or above it); the character
    // itself without a marker, with a warning.
    PlayEffectClipData GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner) override;
};

class PlayEffectTrack final : public BaseTrack<PlayEffectTrack, NullTrackBinding, PlayEffectClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "PlayEffect";
};

} // namespace Game::Playables
