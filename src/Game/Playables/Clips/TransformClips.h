#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Tween/Ease.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/BaseClip.h"
#include "Game/Playables/Base/BaseTrack.h"
#include "Game/Playables/Base/DataClip.h"

namespace Game::Playables {

// Where an end of a tweened vector comes from.
enum class ValueProviderType { Self = 0, Transform = 1, Value = 2, HexValueXZ = 3 };
// The space an authored value is given in.
enum class ValueSpace { World = 0, Self = 1 };

struct Vector3ChangeTransformDataItem {
    ValueProviderType valueProviderType = ValueProviderType::Self;
    Engine::ExposedReference<Engine::GameObject> transform;
    Engine::Vector3 value;
    ValueSpace valueSpace = ValueSpace::Self;
};

struct Vector3ChangeTransformData {
    bool use = false;
    Engine::Ease ease = Engine::Ease::Linear;
    bool changeX = true;
    bool changeY = true;
    bool changeZ = true;
    Vector3ChangeTransformDataItem from{ValueProviderType::Self, {}, {}, ValueSpace::Self};
    Vector3ChangeTransformDataItem to{ValueProviderType::Value, {}, {}, ValueSpace::Self};
};

struct TargetData {
    bool use = false;
    Engine::ExposedReference<Engine::GameObject> target;
};

// The authored settings of a change-transform clip, handed out live: a provider set later reaches the
// behaviours already made.
struct ChangeTransformClipData {
    TargetData lookAt;
    TargetData rotationEqualsTarget;
    Vector3ChangeTransformData position;
    Vector3ChangeTransformData rotation;
    Vector3ChangeTransformData scale;
    // The transform Self-space values are relative to (a cutscene's object); not authored.
    std::function<Engine::Transform*()> CustomParentForCalc;
};

// Tweens the bound transform's local position, rotation (Euler angles, the shorter way) and scale between ends
// taken at the start; optionally keeps it facing a target or turned as a target is. Completed, it snaps to the
// ends; interrupted, it stays where the last tick left it. An object without a parent works in the world's frame.
class ChangeTransformBehaviour final
    : public BaseBehaviour<Engine::Transform, std::shared_ptr<const ChangeTransformClipData>, NullArgs> {
public:
    using Axes = std::array<std::optional<float>, 3>;

    // Negative angles are raised by whole turns until they are not.
    static void FixRot(float& from, float& to);
    static void FixRot(std::optional<float>& from, std::optional<float>& to);
    // The ends of one axis so that a tween between them takes the shorter way round (half a turn exactly stays).
    static void ShortestTurn(float& from, float& to);

    Engine::Vector3 GetActualPos(const Vector3ChangeTransformDataItem& item, const Engine::Director& resolver) const;
    Engine::Vector3 GetActualRot(const Vector3ChangeTransformDataItem& item, const Engine::Director& resolver,
                                 Engine::Vector3 position) const;
    Engine::Vector3 GetActualScale(const Vector3ChangeTransformDataItem& item) const;
    Engine::Transform* ParentForCalc() const;
    bool HasCustomParentForCalc() const { return static_cast<bool>(ClipData()->CustomParentForCalc); }
    // The stored ends, the object's current value on the axes the clip leaves alone.
    Engine::Vector3 GetFromPos() const { return Filled(fromPos, TrackBinding()->LocalPosition()); }
    Engine::Vector3 GetToPos() const { return Filled(toPos, TrackBinding()->LocalPosition()); }
    Engine::Vector3 GetFromRot() const { return Filled(fromRot, TrackBinding()->LocalEulerAngles()); }
    Engine::Vector3 GetToRot() const { return Filled(toRot, TrackBinding()->LocalEulerAngles()); }
    Engine::Vector3 GetFromScale() const { return Filled(fromScale, TrackBinding()->LocalScale()); }
    Engine::Vector3 GetToScale() const { return Filled(toScale, TrackBinding()->LocalScale()); }

protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                            const Engine::FrameData* frame) override;
    void OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame) override;

private:
    static Engine::Vector3 Filled(const Axes& axes, Engine::Vector3 current);
    static void Store(const Vector3ChangeTransformData& data, Engine::Vector3 a, Engine::Vector3 b, Axes& from,
                      Axes& to);
    void FollowTargets(Engine::Transform& bound) const;
    void Clear();

    Engine::Ref<Engine::Transform> lookAtTarget;
    Engine::Ref<Engine::Transform> rotationEqualsTarget;
    Axes fromPos, toPos, fromRot, toRot, fromScale, toScale;
};

class ChangeTransformClip final
    : public DataClip<ChangeTransformClip, Engine::Transform, ChangeTransformClipData, ChangeTransformBehaviour> {
public:
    ChangeTransformClip() = default;
    ChangeTransformClip(const ChangeTransformClip& other);

    void SetCustomParentForCalc(std::function<Engine::Transform*()> provider)
    {
        DataField().CustomParentForCalc = std::move(provider);
    }
    // {"lookAt": {"use": true, "target": {"exposed": "hero"}}, "position": {"use": true, "ease": "OutQuad",
    //  "changeY": false, "from": {"provider": "Self"}, "to": {"provider": "Value", "value": [1, 0, 2],
    //  "space": "World"}}, "rotation": {...}, "scale": {...}}
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings);
};

class ChangeTransformTrack final : public BaseTrack<ChangeTransformTrack, Engine::Transform, ChangeTransformClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "ChangeTransform";
};

struct AlignToObjectDirectionClipData {
    Engine::Ref<Engine::GameObject> ObjectToAlign;
};

// Turns an object along the run arguments' direction (from `From` to `To`) while the clip plays, then back.
class AlignToObjectDirectionBehaviour final
    : public BaseBehaviour<NullTrackBinding, AlignToObjectDirectionClipData, FromToArgs> {
public:
    Engine::GameObject* ObjectToAlign() const { return ClipData().ObjectToAlign.Get(); }
    void Restore();

protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                            const Engine::FrameData* frame) override;

private:
    std::optional<Engine::Quaternion> rotatonBackup;
};

class AlignToObjectDirectionClip final
    : public BaseClip<NullTrackBinding, AlignToObjectDirectionClipData, AlignToObjectDirectionBehaviour, FromToArgs> {
public:
    Engine::ExposedReference<Engine::GameObject> objectToAlign;

    std::shared_ptr<Engine::ClipAsset> Clone() const override
    {
        return std::make_shared<AlignToObjectDirectionClip>(*this);
    }
    // {"objectToAlign": {"exposed": "body"}}
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings);

protected:
    AlignToObjectDirectionClipData GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner) override;
    std::optional<FromToArgs> GetArgs(Engine::GameObject& owner) override;
};

class AlignToObjectDirectionTrack final
    : public BaseTrack<AlignToObjectDirectionTrack, NullTrackBinding, AlignToObjectDirectionClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "AlignToObjectDirection";
};

} // namespace Game::Playables
