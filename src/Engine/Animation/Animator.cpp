/*
 * Plays a controller's states on a game object, each layer with its own state and time. Update
 * builds the layer records if needed, enters the default state, advances the time while firing the
 * events it passes, and writes the pose. Events, behaviours, listeners and even the pose can call
 * back into the animator, so the update path checks the number of layers and the layer's
 * generation before it goes on. While something drives the animator with a clip, state queries
 * describe that clip instead.
 */
#include "Engine/Animation/Animator.h"

#include <utility>
#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"

namespace Engine {

namespace {
// A chain of states that last no time must not hold an update for ever.
constexpr int maxStatesPerUpdate = 32;

// Null while the object is in no scene; callers then skip what needs the runtime.
Runtime* RuntimeOfComponent(const Component& component)
{
    Scene* scene = component.GetGameObject().GetScene();
    return scene ? &scene->GetRuntime() : nullptr;
}

// An event reaches every component of the object that registered its method, as content named it.
void CallEvent(GameObject& object, const AnimationClip::Event& event)
{
    Scene* scene = object.GetScene();
    if (!scene) return;
    const NamedCalls& calls = scene->GetRuntime().Calls();
    std::vector<CallValue> arguments;
    if (event.argument) arguments.push_back(*event.argument);
    // Held by handle: a call may destroy components of the object, or the object.
    std::vector<Ref<Component>> receivers;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (component && !component->IsDestroyed() && calls.Has(*component, event.method))
            receivers.emplace_back(component);
    }
    if (receivers.empty()) {
        Debug::LogWarning("Animation event '" + event.method + "' has no receiver on '" + std::string(object.Name()) +
                          "'");
        return;
    }
    // The receivers were collected before the first call, so a component added by one of these
    // calls does not get this event.
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component) continue;
        const CallOutcome outcome = calls.Invoke(*component, event.method, arguments);
        if (!outcome.Succeeded())
            Debug::LogError("Animation event '" + event.method + "' on '" + std::string(object.Name()) +
                            "': " + outcome.message);
    }
}
} // namespace

void Animator::SetController(std::shared_ptr<AnimatorController> value)
{
    controller = std::move(value);
    // Layer records hold indices and bindings for the old controller's states. Prepare compares
    // only the number of layers, so without this a new controller with the same number would run
    // on the old records.
    layers.clear();
}

void Animator::SetSpeed(float value)
{
    // A NaN or infinite speed would carry over into every later time; the previous speed stays in
    // force.
    if (!std::isfinite(value)) {
        Debug::LogError("Animator.SetSpeed: a speed is a finite number");
        return;
    }
    speed = value;
}

std::size_t Animator::LayerCount() const
{
    return controller ? controller->Layers().size() : 0;
}

void Animator::Prepare()
{
    // Equal counts mean the records are already built, so this is cheap to call before each use.
    if (!controller || layers.size() == controller->Layers().size()) return;
    layers.clear();
    layers.resize(controller->Layers().size());
    Runtime* runtime = RuntimeOfComponent(*this);
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const auto& states = controller->Layers()[l].states;
        // One slot per state; a binding is filled when its state is first posed, while the
        // behaviours are made right below.
        layers[l].bindings.resize(states.size());
        layers[l].behaviours.resize(states.size());
        if (!runtime) continue;
        for (std::size_t s = 0; s < states.size(); ++s)
            for (const std::string& name : states[s].behaviours)
                if (auto behaviour = runtime->Animation().MakeStateBehaviour(name))
                    layers[l].behaviours[s].push_back(std::move(behaviour));
    }
}

// Null without a controller, before the layers are built, or before a state is entered. The result
// points into the controller, so it must not be used after the controller may have been replaced.
const AnimatorController::State* Animator::StateOf(std::size_t layer) const
{
    if (!controller || layer >= layers.size() || layers[layer].state < 0) return nullptr;
    return &controller->Layers()[layer].states[static_cast<std::size_t>(layers[layer].state)];
}

AnimatorStateInfo Animator::Info(std::size_t layer) const
{
    AnimatorStateInfo info;
    const AnimatorController::State* state = StateOf(layer);
    if (!state) return info;
    info.name = state->name;
    info.nameHash = state->nameHash;
    info.length = state->Length();
    info.speed = state->speed;
    info.loop = state->loop;
    const double time = layers[layer].time;
    // Not wrapped for loops: a looping state of 2 seconds at time 5 reports 2.5. A state without
    // length counts as finished, 1.
    info.normalizedTime = info.length > 0.0f ? static_cast<float>(time / static_cast<double>(info.length)) : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    if (layer < 0) return {};
    // The driven clip answers for all the controller's layers; the maximum with 1 lets layer 0
    // answer even without a controller.
    if (driven && IsDriven() && static_cast<std::size_t>(layer) < std::max<std::size_t>(1, LayerCount()))
        return *driven;
    return Info(static_cast<std::size_t>(layer));
}

const AnimationClip* Animator::CurrentClip(int layer) const
{
    if (layer < 0 || !controller || static_cast<std::size_t>(layer) >= controller->Layers().size()) return nullptr;
    const auto& states = controller->Layers()[static_cast<std::size_t>(layer)];
    // Looked up through the reported name, so while driven this finds a clip only if a state bears
    // the driven clip's name.
    const int index = states.Find(GetCurrentAnimatorStateInfo(layer).name);
    return index < 0 ? nullptr : states.states[static_cast<std::size_t>(index)].clip.get();
}

void Animator::RemoveDriver()
{
    // Drivers are counted, and the clip description survives until the last one leaves; a surplus
    // call leaves the count at 0.
    drivers = drivers > 0 ? drivers - 1 : 0;
    if (drivers == 0) driven.reset();
}

void Animator::SetDrivenClip(const AnimationClip& clip, double time)
{
    // Only a description for state queries is stored; the pose and the layers' own times are
    // untouched.
    AnimatorStateInfo info;
    info.name = clip.Name();
    info.nameHash = StringToHash(clip.Name());
    info.length = clip.Length();
    info.loop = clip.IsLooping();
    info.normalizedTime = info.length > 0.0f ? static_cast<float>(time / static_cast<double>(info.length)) : 1.0f;
    driven = std::move(info);
}

bool Animator::HasState(int layer, int stateNameHash) const
{
    if (!controller || layer < 0 || static_cast<std::size_t>(layer) >= controller->Layers().size()) return false;
    return controller->Layers()[static_cast<std::size_t>(layer)].Find(stateNameHash) >= 0;
}

// Tells behaviours, then listeners, that the state ends. The layer's state index is not changed
// here, so callbacks still see the old state; raising the generation lets callers notice a switch
// made meanwhile.
void Animator::Exit(std::size_t layer)
{
    if (layers[layer].state < 0) return;
    const AnimatorStateInfo info = Info(layer);
    const auto index = static_cast<std::size_t>(layers[layer].state);
    const unsigned generation = ++layers[layer].generation;
    const int layerIndex = static_cast<int>(layer);
    for (auto& behaviour : layers[layer].behaviours[index]) {
        behaviour->OnStateExit(*this, info, layerIndex);
        // The callback may have cleared the layers or played another state, and then the
        // behaviours being walked are no longer the current ones.
        if (layers.size() <= layer || layers[layer].generation != generation) return;
    }
    stateExited.Raise(*this, info, layerIndex);
}

void Animator::Enter(std::size_t layer, int state, double time)
{
    LayerState& entered = layers[layer];
    // State and time are set before any callback, so a query from OnStateEnter sees the new state.
    // `fresh` makes the next Advance include an event lying exactly at the start time.
    entered.state = state;
    entered.time = time;
    entered.fresh = true;
    const unsigned generation = ++entered.generation;
    const AnimatorStateInfo info = Info(layer);
    const int layerIndex = static_cast<int>(layer);
    for (auto& behaviour : entered.behaviours[static_cast<std::size_t>(state)]) {
        behaviour->OnStateEnter(*this, info, layerIndex);
        // A callback that plays another state has the last word.
        if (layers.size() <= layer || layers[layer].generation != generation) return;
    }
    stateEntered.Raise(*this, info, layerIndex);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    if (!controller || layer < 0 || static_cast<std::size_t>(layer) >= controller->Layers().size()) {
        Debug::LogWarning("Animator.Play: '" + std::string(GetGameObject().Name()) + "' has no layer " +
                          std::to_string(layer) + " for state '" + std::string(stateName) + "'");
        return;
    }
    const int state = controller->Layers()[static_cast<std::size_t>(layer)].Find(stateName);
    if (state < 0) {
        Debug::LogWarning("Animator.Play: '" + std::string(GetGameObject().Name()) + "' has no state '" +
                          std::string(stateName) + "' on layer " + std::to_string(layer));
        return;
    }
    // Forwards the hash so that both overloads share one way of switching.
    Play(controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].nameHash, layer,
         normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime)
{
    if (!HasState(layer, stateNameHash)) {
        Debug::LogWarning("Animator.Play: '" + std::string(GetGameObject().Name()) + "' has no state of hash " +
                          std::to_string(stateNameHash) + " on layer " + std::to_string(layer));
        return;
    }
    // Play may come before the first Update, when no layer records exist yet.
    Prepare();
    const auto index = static_cast<std::size_t>(layer);
    const int state = controller->Layers()[index].Find(stateNameHash);
    const double length =
        static_cast<double>(controller->Layers()[index].states[static_cast<std::size_t>(state)].Length());
    Exit(index);
    // The normalized time is scaled by the length: 0.25 of a 2 second state starts at 0.5 seconds.
    // Playing the current state again restarts it, with both exit and enter callbacks.
    Enter(index, state, static_cast<double>(normalizedTime) * length);
}

void Animator::ForceStateNormalizedTime(float normalizedTime)
{
    Prepare();
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const AnimatorController::State* state = StateOf(l);
        if (!state) continue;
        // Moves the time without callbacks. Clearing `fresh` below keeps an event exactly at the
        // new time from firing, and the pose follows with the next Update.
        layers[l].time = static_cast<double>(normalizedTime) * static_cast<double>(state->Length());
        layers[l].fresh = false;
    }
}

void Animator::Update(float deltaTime)
{
    if (!controller) return;
    Prepare();
    for (std::size_t l = 0; l < layers.size(); ++l) {
        if (layers[l].state < 0) Enter(l, controller->Layers()[l].defaultState, 0.0);
        if (layers.size() <= l) return; // a callback took the controller away
        Advance(l, deltaTime);
        if (layers.size() <= l) return;
        ApplyPose(l);
    }
}

void Animator::Advance(std::size_t layer, float deltaTime)
{
    // Each pass moves one state; another follows only when a plain state reached its end and names
    // a next one.
    for (int guard = 0; guard < maxStatesPerUpdate; ++guard) {
        const AnimatorController::State* state = StateOf(layer);
        if (!state) return;
        LayerState& current = layers[layer];
        const unsigned generation = current.generation;
        // Negative with a negative speed, which plays backward.
        const double step =
            static_cast<double>(deltaTime) * static_cast<double>(speed) * static_cast<double>(state->speed);
        const double length = static_cast<double>(state->Length());
        const double from = current.time;
        double to = from + step;
        // Only forward movement can end a state; a paused or reversed one never moves on to the
        // next. For length 1 at time 0.9, a step of 0.3 gives 1.2, which is held at 1.
        const bool ends = !state->loop && step > 0.0 && to >= length;
        if (ends) to = length;
        // Playing backward, a plain state rests at 0. A looping state's time is left unwrapped and
        // is folded by ClipTime when posed.
        if (!state->loop && to < 0.0) to = 0.0;
        // Stored before the events fire, so a handler sees the new time and any time it sets
        // itself is not overwritten.
        current.time = to;
        const bool includeFrom = current.fresh;
        current.fresh = false;
        if (state->clip && (to != from || includeFrom)) {
            // Holds the clip through the loop, since an event may replace the controller that owns
            // it.
            const std::shared_ptr<AnimationClip> clip = state->clip;
            bool switched = false;
            clip->ForEachEventPassed(from, to, includeFrom, state->loop, [&](const AnimationClip::Event& event) {
                // The walk over the events cannot be broken off, so those after a switch are
                // passed over: they belong to a state no longer playing.
                if (switched) return;
                CallEvent(GetGameObject(), event);
                switched = layers.size() <= layer || layers[layer].generation != generation;
            });
            if (switched) return;
        }
        if (!ends || state->next < 0) return;
        // The end pose lands before the next state takes over; then on with what is left of the step.
        ApplyPose(layer);
        if (layers.size() <= layer) return; // the pose switched the object off
        const double left = from + step - length;
        Exit(layer);
        // Exit raises the generation by one and Enter by another, so an undisturbed change reads
        // plus 1 here and plus 2 below. Any other number means a callback chose a state itself,
        // and that choice stands.
        if (layers.size() <= layer || layers[layer].generation != generation + 1) return;
        Enter(layer, state->next, 0.0);
        if (layers.size() <= layer || layers[layer].generation != generation + 2) return;
        const double perSecond = static_cast<double>(speed) * static_cast<double>(StateOf(layer)->speed);
        deltaTime = perSecond > 0.0 ? static_cast<float>(left / perSecond) : 0.0f;
    }
}

void Animator::ApplyPose(std::size_t layer)
{
    const AnimatorController::State* state = StateOf(layer);
    if (!state || !state->clip) return;
    auto& binding = layers[layer].bindings[static_cast<std::size_t>(layers[layer].state)];
    // Found once per state and kept until the layers are cleared, so children added later are not
    // picked up before then.
    if (!binding) binding = state->clip->Bind(GetGameObject());
    // Writing the pose can switch the object off and so run OnDisable while the binding is in use;
    // the flag makes it postpone clearing the layers.
    sampling = true;
    state->clip->Sample(*binding, state->clip->ClipTime(layers[layer].time, state->loop));
    sampling = false;
    // Carries out the postponed clearing and resets the request in one step.
    if (std::exchange(forgetAfterSampling, false)) layers.clear();
}

void Animator::FireEvents(GameObject& object, const AnimationClip& clip, double from, double to, bool includeFrom)
{
    // Works on a clip handed in from outside with that clip's own loop flag; the animator's states
    // and times play no part.
    clip.ForEachEventPassed(from, to, includeFrom, clip.IsLooping(),
                            [&](const AnimationClip::Event& event) { CallEvent(object, event); });
}

void Animator::OnEnable()
{
    if (Runtime* runtime = RuntimeOfComponent(*this)) runtime->Animation().Register(*this);
}

void Animator::OnDisable()
{
    if (Runtime* runtime = RuntimeOfComponent(*this)) runtime->Animation().Unregister(*this);
    // With the setting on, states and times survive and playback resumes where it was. Otherwise
    // the layers are dropped, and the next Update begins again from the default states.
    if (keepStateOnDisable) return;
    if (sampling)
        forgetAfterSampling = true;
    else
        layers.clear();
}

void Animator::OnDestroy()
{
    // The system is given a plain pointer to this animator, so it must be withdrawn before the
    // object goes.
    if (Runtime* runtime = RuntimeOfComponent(*this)) runtime->Animation().Unregister(*this);
}

Component* Animator::CopyTo(GameObject& target) const
{
    auto* copy = target.AddComponent<Animator>();
    // Only the settings are copied. The current states, times and drivers are not, so the copy
    // starts from its default states.
    copy->controller = controller;
    copy->speed = speed;
    copy->keepStateOnDisable = keepStateOnDisable;
    return copy;
}

} // namespace Engine
