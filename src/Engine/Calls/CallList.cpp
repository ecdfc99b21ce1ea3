/*
 * Keeps and fires a list of calls: those described in content, which reach their methods by name
 * through the NamedCalls registry of the target's runtime, and plain listeners added by code. Read
 * builds the content part from settings and checks it against the registry where the target
 * already has one. Invoke looks up target and registry again each time it fires. For a clone,
 * PersistentOnly comes first and RemapTargets follows once the copied objects exist.
 */
#include "Engine/Calls/CallList.h"

#include <algorithm>

#include "Engine/Calls/NamedCalls.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneDescription.h"

namespace Engine {

namespace {
// The calls registry of the runtime the object lives in.
const NamedCalls* CallsOf(Object& target)
{
    // An object that is neither a GameObject nor a Component, or whose holder is in no scene, has
    // no registry. Invoke treats that as a lost target, while Read skips its check.
    GameObject* holder = dynamic_cast<GameObject*>(&target);
    if (auto* component = dynamic_cast<Component*>(&target)) holder = &component->GetGameObject();
    if (!holder || !holder->GetScene()) return nullptr;
    return &holder->GetScene()->GetRuntime().Calls();
}
} // namespace

CallList::ListenerId CallList::AddListener(Listener listener)
{
    // An empty listener still uses up an id but is not stored, so Invoke need not test for it and
    // removing that id later does nothing.
    const ListenerId id = nextId++;
    if (listener) listeners.emplace_back(id, std::move(listener));
    return id;
}

void CallList::RemoveListener(ListenerId id)
{
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void CallList::Invoke() const
{
    // Copies: a call may change this list (or destroy its owner).
    const std::vector<PersistentCall> calls = persistent;
    const auto current = listeners;
    for (const PersistentCall& call : calls) {
        // Resolved when the call's turn comes, not when the list is copied, so a target destroyed
        // by an earlier call in the same round is noticed.
        Object* target = call.target.Get();
        const NamedCalls* registry = target ? CallsOf(*target) : nullptr;
        if (!registry) {
            Debug::LogError("A persistent call of '" + call.method + "' has lost its target");
            continue;
        }
        const CallOutcome outcome = registry->Invoke(*target, call.method, call.arguments);
        // A failed call is logged and the rest still run; an exception, by contrast, leaves the
        // loop and skips the remaining calls and listeners.
        if (!outcome.Succeeded()) Debug::LogError("A persistent call failed: " + outcome.message);
    }
    for (const auto& [id, listener] : current) listener();
}

CallList CallList::PersistentOnly() const
{
    CallList copy;
    // The targets still refer to the original objects until RemapTargets runs on the copy.
    copy.persistent = persistent;
    return copy;
}

void CallList::RemapTargets(const CloneMap& map)
{
    for (PersistentCall& call : persistent) call.target = map.Remap(call.target);
}

CallList CallList::Read(const ComponentSettings& settings, std::string_view member)
{
    CallList list;
    const nlohmann::json* node = settings.Find(member);
    if (!node) return list;
    const std::string where = settings.PlaceOf(member);
    if (!node->is_array()) settings.Fail(member, "expected an array of calls");
    for (std::size_t i = 0; i < node->size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const ComponentSettings call = settings.At((*node)[i], at);
        if (!call.Json().is_object()) throw SceneFormatError(at + ": expected a call object");
        const nlohmann::json* targetNode = call.Find("target");
        // The code below uses targetNode straight away, so it relies on Fail not returning; the
        // other Fail calls here are used the same way.
        if (!targetNode) call.Fail("target", "a call needs a target");
        // The "component" key decides what is resolved. The casts give both branches the common
        // type Object*.
        Object* target = targetNode->contains("component")
                             ? static_cast<Object*>(call.ResolveComponent(*targetNode, call.PlaceOf("target")))
                             : static_cast<Object*>(call.ResolveObject(*targetNode, call.PlaceOf("target")));
        PersistentCall persistentCall;
        persistentCall.target = Ref<Object>(target);
        persistentCall.method = call.String("method");
        if (persistentCall.method.empty()) call.Fail("method", "a call needs a method name");
        if (const nlohmann::json* arguments = call.Find("arguments")) {
            if (!arguments->is_array()) call.Fail("arguments", "expected an array");
            for (const nlohmann::json& argument : *arguments) {
                if (argument.is_string()) {
                    persistentCall.arguments.emplace_back(argument.get<std::string>());
                } else if (argument.is_boolean()) {
                    persistentCall.arguments.emplace_back(argument.get<bool>());
                } else if (argument.is_number()) {
                    // Whole numbers become doubles too, so an integer beyond 2^53 may lose its
                    // last digits; written as a string it stays exact until it is converted.
                    persistentCall.arguments.emplace_back(argument.get<double>());
                } else {
                    call.Fail("arguments", "an argument is a string, a number or true/false");
                }
            }
        }
        // Has to come after the lookups of target, method and arguments, the keys a call may have.
        call.RejectUnread();
        const NamedCalls* registry = CallsOf(*target);
        // Without a registry the method and arguments go unchecked here, and a mistake in them
        // shows only when the list fires.
        if (registry) {
            const CallOutcome check = registry->Check(*target, persistentCall.method, persistentCall.arguments);
            if (!check.Succeeded()) call.Fail("method", check.message);
        }
        list.persistent.push_back(std::move(persistentCall));
    }
    return list;
}

} // namespace Engine
