#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Timeline/Director.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/BaseTrack.h"
#include "Game/Playables/Base/DataClip.h"
#include "Game/Playables/Characters/ObjectAnimations.h"

namespace Game::Playables {

struct AnimatorClipData {
    enum class ActionType { Unset = 0, Play = 1 };
    ActionType actionType = ActionType::Unset;
    std::string stateName;
};

// Scrubs one state of the bound animator in step with the clip: the animator stands still (speed 0) and shows
// the state at the clip's normalised time.
class AnimatorBehaviour final
    : public BaseBehaviour<Engine::Animator, std::shared_ptr<const AnimatorClipData>, NullArgs> {
protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame) override;

private:
    void CheckAction() const;
};

class AnimatorClip final : public DataClip<AnimatorClip, Engine::Animator, AnimatorClipData, AnimatorBehaviour> {
public:
    // {"actionType": "Play", "stateName": "open"}
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings);
};

class AnimatorTrack final : public BaseTrack<AnimatorTrack, Engine::Animator, AnimatorClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "Animator";
};

struct ObjectAnimationsClipData {
    enum class ActionType { Unset = 0, Play = 1 };
    ActionType actionType = ActionType::Unset;
    std::string animationName;
    float speed = 1.0f;
};

// Starts a named animation of the bound character at a speed; the character goes on with it at normal speed
// once the clip stops.
class ObjectAnimationsBehaviour final
    : public BaseBehaviour<ObjectAnimations, std::shared_ptr<const ObjectAnimationsClipData>, NullArgs> {
protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                            const Engine::FrameData* frame) override;

private:
    void CheckAction(const char* format) const;
};

class ObjectAnimationsClip final
    : public DataClip<ObjectAnimationsClip, ObjectAnimations, ObjectAnimationsClipData, ObjectAnimationsBehaviour> {
public:
    // {"actionType": "Play", "animationName": "attack", "speed": 2}
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings);
};

class ObjectAnimationsTrack final : public BaseTrack<ObjectAnimationsTrack, ObjectAnimations, ObjectAnimationsClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "ObjectAnimations";
};

struct PlayableDirectorClipData {};

// Plays the bound director as a nested timeline advanced by the clip's own steps: it follows the outer
// timeline's speed, pauses and fast-forwarding.
class PlayableDirectorBehaviour final
    : public BaseBehaviour<Engine::Director, std::shared_ptr<const PlayableDirectorClipData>, NullArgs> {
public:
    void Init(const Engine::TimelineClip& clip, Engine::Director* binding,
              std::shared_ptr<const PlayableDirectorClipData> data, NullArgs args, Engine::GameObject& owner) override;

protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                            const Engine::FrameData* frame) override;
    void OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
};

class PlayableDirectorClip final
    : public DataClip<PlayableDirectorClip, Engine::Director, PlayableDirectorClipData, PlayableDirectorBehaviour> {
public:
    // {}
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings);
};

class PlayableDirectorTrack final : public BaseTrack<PlayableDirectorTrack, Engine::Director, PlayableDirectorClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "PlayableDirector";
};

} // namespace Game::Playables
