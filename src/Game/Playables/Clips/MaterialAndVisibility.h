/*
 * Declares three kinds of timeline track that act on a bound scene object: one moves a float
 * property of a renderer's material, one swaps the renderer's material, and one switches an object
 * on or off. In all three, Read builds a clip asset from settings, GetClipData turns that asset's
 * fields into a plain data struct, and the behaviour works from the struct rather than from the
 * asset. The two renderer behaviours also carry state of their own from start to stop, which their
 * restoring step relies on.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/BaseClip.h"
#include "Game/Playables/Base/BaseTrack.h"

namespace Game::Playables {

// Five of these values have a counterpart field in the clip asset below. Duration has none, so it
// cannot be set through the asset's own fields.
struct ChangeMaterialPropertyClipData {
    std::shared_ptr<Engine::Material> MaterialAsset;
    std::string Property;
    float MinValue = 0.0f;
    float MaxValue = 0.0f;
    float Duration = 0.0f;
    bool Revertable = false;
};

// Moves one float property of the bound renderer's own material from `MinValue` to `MaxValue` over the clip.
class ChangeMaterialPropertyBehaviour final
    : public BaseBehaviour<Engine::Renderer, ChangeMaterialPropertyClipData, NullArgs> {
public:
    void Init(const Engine::TimelineClip& clip, Engine::Renderer* binding, ChangeMaterialPropertyClipData data,
              NullArgs args, Engine::GameObject& owner) override;
    // The renderer's own copy of its material; null without a renderer.
    std::shared_ptr<Engine::Material> Material() const;
    // The reference points into this behaviour, so a caller that may outlive it has to copy the
    // string.
    const std::string& PropertyName() const { return propertyName; }

protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                            const Engine::FrameData* frame) override;
    void OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame) override;

private:
    void TryRestore();

    // Optional, so that "nothing recorded yet" stays distinct from a recorded 0, which is an
    // ordinary value for a float property.
    std::optional<float> initialValue;
    bool restored = false;
    std::string propertyName;
};

class ChangeMaterialPropertyClip final
    : public BaseClip<Engine::Renderer, ChangeMaterialPropertyClipData, ChangeMaterialPropertyBehaviour, NullArgs> {
public:
    std::shared_ptr<Engine::Material> materialAsset;
    // A second way to name the material: `materialAsset` holds one directly, while this one goes
    // by an exposed name, "flash" in the example below.
    Engine::ExposedAssetReference<Engine::Material> material;
    std::string property;
    float minValue = 0.0f;
    float maxValue = 0.0f;
    bool revertable = false;

    // The copy is shallow where materials are concerned: the clone gets its own property name,
    // range and flag, but its `materialAsset` points to the same Material object as the
    // original's.
    std::shared_ptr<Engine::ClipAsset> Clone() const override
    {
        return std::make_shared<ChangeMaterialPropertyClip>(*this);
    }
    // {"materialAsset": "Materials/Flash", "material": {"exposed": "flash"}, "property": "Glow", "minValue": 0,
    //  "maxValue": 2, "revertable": true}
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings, Engine::Runtime& runtime);

protected:
    ChangeMaterialPropertyClipData GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner) override;
};

class ChangeMaterialPropertyTrack final
    : public BaseTrack<ChangeMaterialPropertyTrack, Engine::Renderer, ChangeMaterialPropertyClip> {
public:
    using BaseTrack::BaseTrack;
    // Static, and the track passes itself to BaseTrack as the first template argument, so the name
    // can be read from the type without an instance.
    static constexpr std::string_view kind = "ChangeMaterialProperty";
};

// The defaults of the two material clips differ: `RestoreMaterial` starts as true, while
// `Revertable` of the property clip starts as false.
struct ReplaceMaterialClipData {
    std::shared_ptr<Engine::Material> Material;
    bool RestoreMaterial = true;
};

// Puts another shared material on the bound renderer while the clip plays.
class ReplaceMaterialBehaviour final : public BaseBehaviour<Engine::Renderer, ReplaceMaterialClipData, NullArgs> {
protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                            const Engine::FrameData* frame) override;

private:
    void TryRestore();

    // Shared ownership keeps the backed-up material alive for as long as it is held here, even if
    // the renderer was its last other owner.
    std::shared_ptr<Engine::Material> materialBackup;
    bool restored = false;
};

class ReplaceMaterialClip final
    : public BaseClip<Engine::Renderer, ReplaceMaterialClipData, ReplaceMaterialBehaviour, NullArgs> {
public:
    std::shared_ptr<Engine::Material> material;
    Engine::ExposedAssetReference<Engine::Material> exMaterial;
    bool restoreMaterial = true;

    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<ReplaceMaterialClip>(*this); }
    // {"material": "Materials/Red", "exMaterial": {"exposed": "red"}, "restoreMaterial": false}
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings, Engine::Runtime& runtime);

protected:
    ReplaceMaterialClipData GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner) override;
};

class ReplaceMaterialTrack final : public BaseTrack<ReplaceMaterialTrack, Engine::Renderer, ReplaceMaterialClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "ReplaceMaterial";
};

// None is the zero value and has a second role: when both actions of a clip are None, the clip
// counts as old content.
enum class SetActiveActionType { None = 0, Activate = 1, Deactivate = 2 };

// Data left at these defaults has both actions at None and is therefore treated as the old
// version, with both flags true.
struct SetActiveClipData {
    bool ActiveOnStart = true;
    bool ActiveOnEnd = true;
    SetActiveActionType OnStarted = SetActiveActionType::None;
    SetActiveActionType OnCompleted = SetActiveActionType::None;
};

// Switches the bound object on or off at the clip's start and at its stop. Content made before the two
// actions existed (both None) goes by the two flags, with a warning each time.
class SetActiveBehaviour final : public BaseBehaviour<Engine::Transform, SetActiveClipData, NullArgs> {
public:
    // One action is enough to make the content new: Activate with None gives false, None with
    // Deactivate gives false, and None with None gives true. Changing the default of either action
    // would therefore change how content that sets neither is handled.
    bool IsOldVersion() const
    {
        return ClipData().OnStarted == SetActiveActionType::None && ClipData().OnCompleted == SetActiveActionType::None;
    }

protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                            const Engine::FrameData* frame) override;

private:
    void RefreshOld(Engine::Transform& bound, bool active) const;
    // Static, so the result depends on the two arguments and not on this behaviour's clip data;
    // the caller picks which of the two actions to pass.
    static void RefreshActionType(Engine::Transform& bound, SetActiveActionType action);
};

class SetActiveClip final : public BaseClip<Engine::Transform, SetActiveClipData, SetActiveBehaviour, NullArgs> {
public:
    using ActionType = SetActiveActionType;
    ActionType onStarted = ActionType::None;
    ActionType onCompleted = ActionType::None;
    bool activeOnStart = true;
    bool activeOnEnd = true;

    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<SetActiveClip>(*this); }
    // {"onStarted": "Activate", "onCompleted": "Deactivate", "activeOnStart": true, "activeOnEnd": true}
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings, Engine::Runtime& runtime);

protected:
    SetActiveClipData GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner) override;
};

class SetActiveTrack final : public BaseTrack<SetActiveTrack, Engine::Transform, SetActiveClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "SetActive";
};

} // namespace Game::Playables
