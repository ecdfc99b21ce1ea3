#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Tween/Ease.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/BaseClip.h"
#include "Game/Playables/Base/BaseTrack.h"
#include "Game/Playables/Base/DataClip.h"

namespace Game::Playables {

// The authored settings of a camera clip: the field of view eased between two ends.
struct CameraClipData {
    enum class FovValueProviderType { Unset = 0, Self = 1, Value = 2 };
    struct FovDataItem {
        FovValueProviderType valueProviderType = FovValueProviderType::Unset;
        float value = 0.0f;
    };
    struct FovData {
        bool use = false;
        Engine::Ease ease = Engine::Ease::Linear;
        FovDataItem from;
        FovDataItem to;
    };
    FovData fovData;
};

class CameraBehaviour final : public BaseBehaviour<Engine::Camera, std::shared_ptr<const CameraClipData>, NullArgs> {
public:
    float GetFov(const CameraClipData::FovDataItem& item) const;

protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                            const Engine::FrameData* frame) override;
    void OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame) override;

private:
    std::optional<float> fromFov;
    std::optional<float> toFov;
};

// Eases the bound camera's field of view over the clip.
class CameraClip final : public DataClip<CameraClip, Engine::Camera, CameraClipData, CameraBehaviour> {
public:
    // {"fov": {"use": true, "ease": "OutQuad", "from": {"provider": "Self"}, "to": {"provider": "Value", "value":
    //  30}}}
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings);
};

class CameraTrack final : public BaseTrack<CameraTrack, Engine::Camera, CameraClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "Camera";
};

// The authored settings of a speech clip: the words, or a translation key.
struct ObjectSpeechClipData {
    enum class TextType { Unset = 0, RawText = 1, TranslatorKey = 2 };
    TextType textType = TextType::TranslatorKey;
    std::string text;
};

class ObjectSpeechBehaviour final
    : public BaseBehaviour<Engine::Transform, std::shared_ptr<const ObjectSpeechClipData>, NullArgs> {
public:
    std::string GetText() const;
    void CloseSpeech();

protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                            const Engine::FrameData* frame) override;

private:
    Engine::Ref<Engine::Transform> target;
};

// A speech bubble over the bound object (a character's status anchor) from the clip's start to its stop.
class ObjectSpeechClip final
    : public DataClip<ObjectSpeechClip, Engine::Transform, ObjectSpeechClipData, ObjectSpeechBehaviour> {
public:
    // {"textType": "RawText", "text": "Hello"}
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings);
};

class ObjectSpeechTrack final : public BaseTrack<ObjectSpeechTrack, Engine::Transform, ObjectSpeechClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "ObjectSpeech";
};

} // namespace Game::Playables
