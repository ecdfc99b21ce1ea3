#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/BaseClip.h"
#include "Game/Playables/Base/BaseTrack.h"

namespace Game::Playables {

// Where a parameter of a called method gets its value: the authored text, or the clip's duration in seconds.
enum class ParameterValueType { Custom = 0, ClipDuration = 1 };

struct MethodParameter {
    ParameterValueType valueType = ParameterValueType::Custom;
    std::string customValue;

    // Whether anything changed.
    bool Change(ParameterValueType newType, std::string newValue);
};

// One method call of a call-method clip, by the method's name among those the component's type registered.
struct CallMethodClipItem {
    std::string methodName;
    std::vector<MethodParameter> methodParameters;
    bool runInEditorMode = true;

    // Resizes the parameters to `otherLength`, keeping those there and adding fresh ones.
    void TryResizeMethodParameters(std::size_t otherLength);
};

struct CallMethodClipData {
    std::optional<CallMethodClipItem> OnStarted;
    std::optional<CallMethodClipItem> OnCompleted;
    std::optional<CallMethodClipItem> OnInterrupted;
};

// Calls a method of the bound component by name when the clip starts, completes or is interrupted. The methods
// are the named calls the component's type registered (the first registered of a name wins); text arguments are
// read as the parameters ask (numbers in the invariant format, truth values, enumeration names).
class CallMethodBehaviour final : public BaseBehaviour<Engine::Component, CallMethodClipData, NullArgs> {
protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                            const Engine::FrameData* frame) override;

private:
    void TryHandleItem(const std::optional<CallMethodClipItem>& item);
};

class CallMethodClip final : public BaseClip<Engine::Component, CallMethodClipData, CallMethodBehaviour, NullArgs> {
public:
    bool onStartedUse = false;
    CallMethodClipItem onStarted;
    bool onCompletedUse = false;
    CallMethodClipItem onCompleted;
    bool onInterruptedUse = false;
    CallMethodClipItem onInterrupted;

    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<CallMethodClip>(*this); }
    // {"onStarted": {"methodName": "Log", "methodParameters": [{"customValue": "hi"}, {"valueType":
    //  "ClipDuration"}], "runInEditorMode": false}, "onCompleted": {...}, "onInterrupted": {...}}; an item
    // present is used.
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings);

protected:
    CallMethodClipData GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner) override;
};

class CallMethodTrack final : public BaseTrack<CallMethodTrack, Engine::Component, CallMethodClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "CallMethod";
};

} // namespace Game::Playables
