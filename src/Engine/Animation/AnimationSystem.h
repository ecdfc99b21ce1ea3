#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <vector>

#include "Engine/Animation/FrameList.h"

namespace Engine {

class Animator;
class AnimatorStateBehaviour;
class Director;
class Runtime;
class TrackKinds;
class Tween;

// What moves the presentation in one runtime: the registries of state callbacks (and of timeline track kinds),
// and the frame's animation phase, which runs after Update: game-time directors first (so the animators their
// tracks drive are marked before the animators run), then the animators nobody drives, then tweens, then eased
// streams, each in the order they joined.
class AnimationSystem {
public:
    using StateBehaviourFactory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;

    // Work the phase steps once a frame until it says it is done (eased streams).
    class FrameRun {
    public:
        virtual ~FrameRun() = default;
        // False when finished: the phase lets go of it.
        virtual bool Step(float deltaTime) = 0;
    };

    explicit AnimationSystem(Runtime& runtime);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;
    ~AnimationSystem();

    Runtime& GetRuntime() const { return runtime; }

    // State callbacks that animator assets name; a second registration of a name replaces the first.
    void RegisterStateBehaviour(std::string name, StateBehaviourFactory factory);
    template <class T>
    void RegisterStateBehaviour(std::string name)
    {
        RegisterStateBehaviour(std::move(name), [] { return std::make_unique<T>(); });
    }
    bool HasStateBehaviour(std::string_view name) const;
    // Null for a name nobody registered.
    std::unique_ptr<AnimatorStateBehaviour> MakeStateBehaviour(std::string_view name) const;

    // The track kinds timeline content may name.
    TrackKinds& Tracks() const { return *tracks; }

    // Enabled animators and directors join while they are enabled on an active object.
    void Register(Animator& animator) { animators.Add(&animator); }
    void Unregister(Animator& animator) { animators.Remove(&animator); }
    void Register(Director& director) { directors.Add(&director); }
    void Unregister(Director& director) { directors.Remove(&director); }
    // Held until they are killed, or until they end.
    void Add(std::shared_ptr<Tween> tween);
    void Add(std::shared_ptr<FrameRun> run);
    std::size_t TweenCount() const { return tweens.size(); }

    // The frame's animation phase.
    void RunFrame();

private:
    Runtime& runtime;
    std::map<std::string, StateBehaviourFactory, std::less<>> stateBehaviours;
    std::unique_ptr<TrackKinds> tracks;
    FrameList<Director> directors;
    FrameList<Animator> animators;
    std::vector<std::shared_ptr<Tween>> tweens;
    std::vector<std::shared_ptr<FrameRun>> runs;
};

} // namespace Engine
