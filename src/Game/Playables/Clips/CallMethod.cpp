/*
 * Runs up to three authored calls on the component a track is bound to. Read turns the settings
 * into items with a use flag each, GetClipData copies the used ones into the optionals of the clip
 * data, and the behaviour picks one at the start and one at the stop and passes it to
 * TryHandleItem. A missing binding, an empty name or an unknown method is logged and skipped,
 * whereas a call that was attempted and did not succeed throws.
 */
#include "Game/Playables/Clips/CallMethod.h"

#include <fmt/format.h>

#include "Engine/Calls/NamedCalls.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Playables {

namespace {
Logger& CallLogger()
{
    static Logger& logger = Logger::Create("Game.Playables.CallMethodBehaviour");
    return logger;
}

std::string ItemText(const CallMethodClipItem& item)
{
    return fmt::format("[{0}, {1} parameters]", item.methodName, item.methodParameters.size());
}

// Gives nothing when the member is absent, which the lambda in Read relies on to leave the clip's
// use flag off.
std::optional<CallMethodClipItem> ReadItem(const Engine::ComponentSettings& s, std::string_view member)
{
    auto nested = s.Nested(member);
    if (!nested) return std::nullopt;
    CallMethodClipItem item;
    item.methodName = nested->String("methodName");
    item.runInEditorMode = nested->Bool("runInEditorMode", true);
    if (const nlohmann::json* list = nested->Find("methodParameters")) {
        if (!list->is_array()) nested->Fail("methodParameters", "expected an array of parameters");
        for (std::size_t i = 0; i < list->size(); ++i) {
            Engine::ComponentSettings p =
                nested->At((*list)[i], nested->PlaceOf("methodParameters") + "[" + std::to_string(i) + "]");
            MethodParameter parameter;
            parameter.valueType =
                p.Enum("valueType", ParameterValueType::Custom,
                       {{"Custom", ParameterValueType::Custom}, {"ClipDuration", ParameterValueType::ClipDuration}});
            parameter.customValue = p.String("customValue");
            // Comes after the last read of this parameter, since a member counts as known only
            // once it was asked for.
            p.RejectUnread();
            item.methodParameters.push_back(std::move(parameter));
        }
    }
    nested->RejectUnread();
    return item;
}
} // namespace

bool MethodParameter::Change(ParameterValueType newType, std::string newValue)
{
    // Compared before the assignments, because they overwrite the old pair and move newValue away.
    const bool changed = valueType != newType || customValue != newValue;
    valueType = newType;
    customValue = std::move(newValue);
    return changed;
}

void CallMethodClipItem::TryResizeMethodParameters(std::size_t otherLength)
{
    if (methodParameters.size() == otherLength) return;
    Engine::Debug::Log(fmt::format("Resized MethodParameters Array, oldLength:{0}, new len:{1}",
                                   methodParameters.size(), otherLength));
    // Shrinking drops parameters from the end; growing from 2 to 3 keeps both and appends one of
    // type Custom with an empty text.
    methodParameters.resize(otherLength);
}

void CallMethodBehaviour::TryHandleItem(const std::optional<CallMethodClipItem>& item)
{
    // An empty optional means the clip has no call for this moment, so nothing is logged.
    if (!item) return;
    Engine::Component* component = TrackBinding();
    if (!component) {
        CallLogger().LogError(fmt::format("null {0}, stop; item = {1}", "component", ItemText(*item)));
        return;
    }
    if (item->methodName.empty()) {
        CallLogger().LogError(fmt::format("null {0}, stop, Component:{1}", "methodName", component->Name()));
        return;
    }
    // In edit mode an item that opted out only logs the call it would have made. This comes before
    // the lookup, so an unknown method name goes unreported for such an item.
    if (ApplicationExtension::IsEditMode() && !item->runInEditorMode) {
        Engine::Debug::Log("Run method '" + item->methodName + "' of object '" +
                           std::string(component->GetGameObject().Name()) + "'");
        return;
    }
    const Engine::NamedCalls& calls = Engine::Runtime::Current().Calls();
    const std::optional<std::size_t> count = calls.ParameterCount(*component, item->methodName);
    if (!count) {
        CallLogger().LogError(fmt::format("Failed Invoke {0}, MethodName:{1}, Component:{2}", "methodInfo",
                                          item->methodName, component->Name()));
        return;
    }
    std::vector<Engine::CallValue> args;
    // Stops at the shorter of the two lists: with 2 parameters and 3 authored values the third is
    // ignored, with 1 authored value just that one is passed and Invoke judges the gap.
    for (std::size_t i = 0; i < *count && i < item->methodParameters.size(); ++i) {
        const MethodParameter& parameter = item->methodParameters[i];
        switch (parameter.valueType) {
        case ParameterValueType::ClipDuration:
            // Passed as a number, 0.0 when the behaviour has no timeline clip.
            args.emplace_back(TimelineClip() ? TimelineClip()->Duration() : 0.0);
            break;
        case ParameterValueType::Custom:
            args.emplace_back(parameter.customValue);
            break;
        default:
            throw InvalidOperationException(
                fmt::format("Unexpected clipParameter.ValueType:{0}", static_cast<int>(parameter.valueType)));
        }
    }
    // Missing or unreadable arguments fail the call before anything is called.
    const Engine::CallOutcome outcome = calls.Invoke(*component, item->methodName, args);
    if (!outcome.Succeeded())
        throw InvalidOperationException(fmt::format("Failed Invoke {0}, MethodName:{1}, Component:{2}: {3}",
                                                    "methodInfo", item->methodName, component->Name(),
                                                    outcome.message));
}

void CallMethodBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    TryHandleItem(ClipData().OnStarted);
}

void CallMethodBehaviour::OnBehaviourStopped(Engine::TimelineNode& node, const StoppedEventArgs& e,
                                             const Engine::FrameData* frame)
{
    BaseBehaviour::OnBehaviourStopped(node, e, frame);
    // A stop leads to one of the two calls, never both; an unused item arrives as an empty
    // optional and does nothing.
    TryHandleItem(e.IsCompleted ? ClipData().OnCompleted : ClipData().OnInterrupted);
}

std::shared_ptr<Engine::ClipAsset> CallMethodClip::Read(const Engine::ComponentSettings& settings)
{
    auto asset = std::make_shared<CallMethodClip>();
    const auto take = [&](std::string_view member, bool& use, CallMethodClipItem& item) {
        if (auto read = ReadItem(settings, member)) {
            use = true;
            item = std::move(*read);
        }
    };
    take("onStarted", asset->onStartedUse, asset->onStarted);
    take("onCompleted", asset->onCompletedUse, asset->onCompleted);
    take("onInterrupted", asset->onInterruptedUse, asset->onInterrupted);
    return asset;
}

CallMethodClipData CallMethodClip::GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner)
{
    (void)graph, (void)owner;
    // Copies the item, so a behaviour already made keeps its calls when the clip's fields are
    // edited later.
    const auto used = [](bool use, const CallMethodClipItem& item) {
        return use ? std::optional<CallMethodClipItem>(item) : std::nullopt;
    };
    // The order must follow the fields of CallMethodClipData: all three have the same type, so a
    // swap would compile and run the wrong call.
    return {used(onStartedUse, onStarted), used(onCompletedUse, onCompleted), used(onInterruptedUse, onInterrupted)};
}

} // namespace Game::Playables
