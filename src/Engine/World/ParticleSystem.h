#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

// Told by a particle system on the same object that it has stopped (see ParticleSystem::StopAction::Callback).
class IParticleSystemStoppedHandler {
public:
    virtual ~IParticleSystemStoppedHandler() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// One particle, in the system's simulation space (the object's space, or world space).
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color = Color::White();
    // The seed the particle drew from, for whoever wants per-particle variety in drawing.
    std::uint32_t randomSeed = 0;
};

// Particles on the CPU: emitted over time and in bursts from a point, a sphere or a cone, they fly with their
// speed, fall with gravity and die at the end of their lifetime.
//
// Time: a system that plays advances on the engine clock once a frame, after the updates (scaled time, or
// unscaled with `useUnscaledTime`). `Simulate` advances it by hand instead and leaves it paused, so a timeline
// can drive it; `Play` then lets it go on by itself from where it is.
//
// Emission lasts `duration` seconds; a looping system starts again at its end (its bursts fire again). A
// system whose emission has ended (or was stopped) stays playing until its last particle has died; then it
// has stopped, and its stop action runs once: nothing, deactivate its object, destroy its object, or tell the
// components of its object that implement IParticleSystemStoppedHandler.
//
// Chance: each system draws from a generator of its own, seeded with `Seed` at every restart (a play from
// stopped, a simulation with restart), never from the game's or the battle's. The same seed and the same
// steps give the same particles.
class ParticleSystem final : public Component {
public:
    enum class StopAction { None, Disable, Destroy, Callback };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    enum class SimulationSpace { Local, World };
    enum class ShapeType { Point, Sphere, Cone };

    // A value drawn between two bounds (equal bounds: a constant).
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
        constexpr Range() = default;
        constexpr Range(float value) : min(value), max(value) {}
        constexpr Range(float min, float max) : min(min), max(max) {}
    };

    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        Range startLifetime{5.0f};
        Range startSpeed{5.0f};
        // Scales every drawn start speed.
        float startSpeedMultiplier = 1.0f;
        Range startSize{1.0f};
        Color startColor = Color::White();
        // Times the world's gravity (9.81 down).
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        StopAction stopAction = StopAction::None;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        bool useUnscaledTime = false;
    };

    struct Burst {
        float time = 0.0f;
        int count = 1;
        // How often it fires in one round of the emission, `interval` seconds apart; 0 every interval.
        int cycles = 1;
        float interval = 0.01f;
    };

    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
    };

    // Where particles start and where they head, in the object's space (+z forward).
    struct ShapeModule {
        bool enabled = true;
        ShapeType type = ShapeType::Cone;
        float radius = 1.0f;
        // The cone's opening from its axis, in degrees.
        float angle = 25.0f;
    };

    // What `Emit` gives one particle instead of the settings (a position and a velocity in the simulation space).
    struct EmitParams {
        std::optional<Vector3> position;
        std::optional<Vector3> velocity;
        std::optional<float> startLifetime;
        std::optional<float> startSize;
        std::optional<Color> startColor;
    };

    MainModule& Main() { return main; }
    const MainModule& Main() const { return main; }
    EmissionModule& Emission() { return emission; }
    const EmissionModule& Emission() const { return emission; }
    ShapeModule& Shape() { return shape; }
    const ShapeModule& Shape() const { return shape; }
    std::uint32_t Seed() const { return seed; }
    void SetSeed(std::uint32_t value) { seed = value; }

    // From stopped: restarts (time 0, the generator reseeded; particles still alive stay). From paused: goes on.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes every particle; the state stays as it is.
    void Clear(bool withChildren = true);
    // Advances by `t` seconds by hand (with `restart`, from nothing: cleared, time 0, reseeded), in steps of
    // the engine's fixed time step with `fixedTimeStep`, else in one step; the system is paused afterwards.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    void Emit(int count);
    void Emit(const EmitParams& params, int count);

    // Particles alive, or emission still to come.
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    bool IsStopped() const { return state == State::Stopped; }
    bool IsEmitting() const { return emitting; }
    // The time into the current round of emission.
    float Time() const { return time; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    // How many times the stop action has run: once per stop.
    int StopCount() const { return stops; }

    // The frame's step on the engine clock (from the world's particle phase).
    void StepOnEngineClock();

protected:
    void OnEnable() override;
    void OnDisable() override;
    Component* CopyTo(GameObject& target) const override;

private:
    enum class State { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> Targets(bool withChildren);
    std::vector<const ParticleSystem*> Targets(bool withChildren) const;
    void Restart();
    void Advance(float dt);
    // Emission between two times of the round; `tail` is what is left of the step after `to`.
    void EmitWindow(float from, float to, float tail);
    void Spawn(float preAge, const EmitParams* params);
    void Age(std::vector<Particle>::iterator first, float dt);
    void CheckStopped();
    std::uint32_t NextRandom();
    float Random01();
    float Draw(Range range);

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    std::uint32_t seed = 0;
    std::uint64_t generator = 0;
    State state = State::Stopped;
    bool emitting = false;
    float time = 0.0f;
    float rateCarry = 0.0f;
    std::vector<Particle> particles;
    int stops = 0;
    bool registered = false;
};

// Draws the particles of the particle system on its object as small squares facing the camera, in their
// colours tinted by the material's; `Flip` mirrors them per axis (a component of 0.5 or more flips).
class ParticleSystemRenderer final : public Renderer {
public:
    Vector3 Flip() const { return flip; }
    void SetFlip(Vector3 value) { flip = value; }

    Bounds GetBounds() const override;
    void DrawWorld(WorldPainter& painter) const override;

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    Vector3 flip;
};

} // namespace Engine
