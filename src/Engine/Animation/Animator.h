#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Objects/Component.h"
#include "Engine/Reactive/Event.h"

namespace Engine {

class Animator;

// Where a layer of an animator stands: its current state, how far into it (1 at the end of a first pass; a
// looping state goes on counting passes), the length of one pass in seconds.
struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// A callback of a state, made by its registered name for each animator whose controller names it.
class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex)
    {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex)
    {
        (void)animator, (void)state, (void)layerIndex;
    }
};

// Plays the states of a controller on its object and the objects under it. Each layer has one current state:
// `Play` switches to a state at once (the old state's exit callbacks, then the new one's enter callbacks) and
// the pose follows at the next update; a layer that has not played anything enters its default state at its
// first update. An update moves every layer by the step times the animator's and the state's speed, calls the
// clip events that time passes (once per crossing, across loop laps and speed changes; a state forced to a
// time calls none), goes on to a state's next state at its end, and writes the pose of every layer (later
// layers over earlier ones). An update by 0 writes the pose without moving.
//
// Clip events call the named method (NamedCalls) on every component of the animator's object that registered
// it; a method no component registered is reported as a warning.
//
// Enabled on an active object it is updated in the frame's animation phase by the scaled frame time, unless a
// timeline's animation track drives it. Disabling it forgets the states unless `KeepStateOnDisable` is set.
class Animator final : public Component {
public:
    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    // A new controller starts over: every layer enters its default state at the next update.
    void SetController(std::shared_ptr<AnimatorController> value);

    float Speed() const { return speed; }
    // Any finite value; 0 stops time, a negative one plays backwards.
    void SetSpeed(float value);
    bool KeepStateOnDisable() const { return keepStateOnDisable; }
    void SetKeepStateOnDisable(bool value) { keepStateOnDisable = value; }

    std::size_t LayerCount() const;
    // `normalizedTime` 0 is the state's start, 1 the end of its first pass. A state the layer does not hold is
    // a warning and changes nothing.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    void Play(int stateNameHash, int layer = 0, float normalizedTime = 0.0f);
    bool HasState(int layer, int stateNameHash) const;
    // Puts every layer's current state at that point without calling any event.
    void ForceStateNormalizedTime(float normalizedTime);
    void Update(float deltaTime);
    // The state a layer is in; an empty record (no name) before it has one or for a layer it does not have.
    // While a timeline's animation track drives the animator, every layer it has (at least the first) reports
    // the clip the track plays, under the clip's name, and how far into it the track is.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The clip of the controller's state a layer is in, found by that state's name; null without a controller, a
    // state or a clip.
    const AnimationClip* CurrentClip(int layer) const;

    static int StringToHash(std::string_view name) { return StateNameHash(name); }

    // A timeline track that plays clips on this animator holds it while its clip is active; the animation
    // phase leaves a held animator alone. The track tells where it is at each pose it writes (`time` in seconds
    // into the clip, counted on across laps); the last driver to let go clears it.
    void AddDriver() { ++drivers; }
    void RemoveDriver();
    bool IsDriven() const { return drivers > 0; }
    void SetDrivenClip(const AnimationClip& clip, double time);

    // After the state's own callbacks.
    Event<Animator&, const AnimatorStateInfo&, int>& StateEntered() { return stateEntered; }
    Event<Animator&, const AnimatorStateInfo&, int>& StateExited() { return stateExited; }

    // The clip events of `clip` passed from `from` to `to`, called on the components of `object` as an
    // animator would (for timeline tracks that play clips themselves).
    static void FireEvents(GameObject& object, const AnimationClip& clip, double from, double to, bool includeFrom);

protected:
    // The engine's per-frame callback; an animator is moved by the animation phase instead.
    using Component::Update;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Component* CopyTo(GameObject& target) const override;

private:
    struct LayerState {
        int state = -1;
        // Seconds into the state, counted on across laps.
        double time = 0.0;
        // Events at the very start time are due at the next update (a state just played).
        bool fresh = false;
        // Changes whenever the state changes, so an update can tell that an event's handler switched it.
        unsigned generation = 0;
        std::vector<std::optional<AnimationClip::Binding>> bindings;
        std::vector<std::vector<std::unique_ptr<AnimatorStateBehaviour>>> behaviours;
    };

    void Prepare();
    void Enter(std::size_t layer, int state, double time);
    void Exit(std::size_t layer);
    void Advance(std::size_t layer, float deltaTime);
    void ApplyPose(std::size_t layer);
    AnimatorStateInfo Info(std::size_t layer) const;
    const AnimatorController::State* StateOf(std::size_t layer) const;

    std::shared_ptr<AnimatorController> controller;
    float speed = 1.0f;
    bool keepStateOnDisable = false;
    int drivers = 0;
    std::optional<AnimatorStateInfo> driven;
    std::vector<LayerState> layers;
    // A pose may switch its own object off, whose disabling forgets the layers: the bindings being sampled then
    // stay until the pose is written, and are forgotten after it.
    bool sampling = false;
    bool forgetAfterSampling = false;
    Event<Animator&, const AnimatorStateInfo&, int> stateEntered;
    Event<Animator&, const AnimatorStateInfo&, int> stateExited;
};

} // namespace Engine
