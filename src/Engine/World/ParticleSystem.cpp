/*
 * Runs a particle simulation that repeats exactly for a given seed and sequence of steps, and
 * draws its result. StepOnEngineClock and Simulate both go through Advance, which ages the living
 * particles, removes the dead and then emits through EmitWindow and Spawn. A system counts as
 * stopped only once emission has ended and no particles are left; CheckStopped is the one place
 * that makes this change and runs the stop action. The renderer keeps no particles of its own and
 * reads them from the system on its object.
 */
#include "Engine/World/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "Engine/Debug/Debug.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/WorldPainter.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/UI/CanvasUnits.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {

namespace {
constexpr float gravity = 9.81f;
// Shorter rounds are taken as this long, so that a round always moves time on.
constexpr float shortestDuration = 0.0001f;

// The state only moves on by a constant, with unsigned wraparound; the scrambling is done on a
// copy. Any starting state works, a seed of 0 included.
std::uint64_t SplitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

std::uint32_t ParticleSystem::NextRandom()
{
    return static_cast<std::uint32_t>(SplitMix(generator) >> 32);
}

float ParticleSystem::Random01()
{
    // 24 bits: every value is exact in a float, and 1 is never reached.
    return static_cast<float>(NextRandom() >> 8) / 16777216.0f;
}

// Uses up one random number even when both bounds are equal, so turning a constant into a range
// does not shift the draws that follow. A range of 2 to 4 with t at 0.25 gives 2.5.
float ParticleSystem::Draw(Range range)
{
    const float t = Random01();
    return range.min + (range.max - range.min) * t;
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren)
{
    if (!withChildren) return {this};
    return GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
}

std::vector<const ParticleSystem*> ParticleSystem::Targets(bool withChildren) const
{
    if (!withChildren) return {this};
    const auto found = GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
    // A vector of pointers does not convert to a vector of const pointers, so the list is rebuilt.
    return {found.begin(), found.end()};
}

// Leaves the particles and the state alone; callers that want them changed do so themselves.
void ParticleSystem::Restart()
{
    generator = seed;
    time = 0.0f;
    rateCarry = 0.0f;
    emitting = true;
}

void ParticleSystem::Play(bool withChildren)
{
    for (ParticleSystem* system : Targets(withChildren)) {
        // Resuming must not call Restart, which would reseed and set the time back. A system that
        // plays and still emits matches neither branch and is left as it is.
        if (system->state == State::Paused) {
            system->state = State::Playing;
        } else if (system->state == State::Stopped || !system->emitting) {
            system->Restart();
            system->state = State::Playing;
        }
    }
}

void ParticleSystem::Pause(bool withChildren)
{
    for (ParticleSystem* system : Targets(withChildren))
        if (system->state == State::Playing) system->state = State::Paused;
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior)
{
    for (ParticleSystem* system : Targets(withChildren)) {
        system->emitting = false;
        if (behavior == StopBehavior::StopEmittingAndClear) system->particles.clear();
        // A paused system that is told to stop lets what is left die out on the clock.
        if (system->state == State::Paused) system->state = State::Playing;
        // With no particles left the system stops here, and its stop action runs inside this call.
        // Otherwise a later step on the clock finishes the stop.
        system->CheckStopped();
    }
}

void ParticleSystem::Clear(bool withChildren)
{
    for (ParticleSystem* system : Targets(withChildren)) {
        system->particles.clear();
        // If emission had already ended, removing the last particles completes the stop at once.
        system->CheckStopped();
    }
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep)
{
    for (ParticleSystem* system : Targets(withChildren)) {
        if (restart) {
            system->particles.clear();
            system->Restart();
        } else if (system->state == State::Stopped) {
            system->Restart();
        }
        // Set before advancing and kept afterwards. CheckStopped acts only on playing systems, so
        // simulating by hand never runs the stop action.
        system->state = State::Paused;
        // Written as a negation so that NaN is turned away along with zero and negative times.
        // With `restart` the system is by now an empty, paused one at time 0.
        if (!(t > 0.0f)) continue;
        const float step = Time::FixedDeltaTime();
        if (fixedTimeStep && step > 0.0f) {
            float left = t;
            // The margin keeps rounding from leaving a sliver of a step at the end. With a step of
            // 0.02, 0.05 seconds run as 0.02, 0.02 and 0.01.
            while (left > step * 1.0001f) {
                system->Advance(step);
                left -= step;
            }
            if (left > 0.0f) system->Advance(left);
        } else {
            system->Advance(t);
        }
    }
}

void ParticleSystem::Emit(int count)
{
    Emit(EmitParams{}, count);
}

void ParticleSystem::Emit(const EmitParams& params, int count)
{
    // A negative count emits nothing, and each particle still counts against maxParticles.
    for (int i = 0; i < count; ++i) Spawn(0.0f, &params);
    // Particles emitted by hand live on the clock even when the system does not emit by itself.
    if (state == State::Stopped && !particles.empty()) {
        state = State::Playing;
        // Without emission the system stops, and runs its stop action, when the last of these
        // particles has died.
        emitting = false;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    // A paused system with emission still to come counts as alive, and so does a looping one until
    // it is told to stop.
    for (const ParticleSystem* system : Targets(withChildren))
        if (!system->particles.empty() || (system->emitting && system->state != State::Stopped)) return true;
    return false;
}

void ParticleSystem::StepOnEngineClock()
{
    if (state != State::Playing) return;
    Advance(main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    CheckStopped();
}

// Ages the particles from `first` to the end of the list: all of them in Advance, only the newest
// in Spawn.
void ParticleSystem::Age(std::vector<Particle>::iterator first, float dt)
{
    // Gravity is a world direction, so for particles kept in the object's space it is turned into
    // that space first.
    Vector3 pull{0.0f, -gravity * main.gravityModifier, 0.0f};
    if (main.simulationSpace == SimulationSpace::Local && pull.y != 0.0f)
        pull = GetTransform().InverseTransformDirection(pull);
    for (auto it = first; it != particles.end(); ++it) {
        // Velocity changes before position, so a particle moves with its new speed. The result
        // therefore depends on the step size: the same time in other steps gives slightly
        // different paths.
        it->velocity = it->velocity + pull * dt;
        it->position = it->position + it->velocity * dt;
        it->age += dt;
    }
}

void ParticleSystem::Advance(float dt)
{
    if (!(dt > 0.0f)) return;
    // Old particles are aged before new ones are emitted, because Spawn ages each new one by its
    // own share of the step. Removing the dead first also frees room under maxParticles.
    Age(particles.begin(), dt);
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

    const float duration = std::max(main.duration, shortestDuration);
    float left = dt;
    // Cuts the step at the end of each round. At time 4.5 of a looping 5 second round, a step of 1
    // emits from 4.5 to 5 with a tail of 0.5, then from 0 to 0.5 with no tail.
    while (left > 0.0f && emitting) {
        const float end = std::min(time + left, duration);
        const float used = end - time;
        if (emission.enabled) EmitWindow(time, end, left - used);
        left -= used;
        time = end;
        if (time >= duration) {
            if (main.loop) {
                time = 0.0f;
            } else {
                emitting = false;
            }
        }
        // A round too short to move time any more (float precision) ends the step.
        if (used <= 0.0f && !(time == 0.0f && main.loop)) break;
    }
    // Once emission has ended the time still runs on, but not past the duration.
    if (!emitting) time = std::min(time + left, duration);
}

void ParticleSystem::EmitWindow(float from, float to, float tail)
{
    // Each spawn is aged from its moment to the end of the step.
    for (const Burst& burst : emission.bursts) {
        // Cycles are counted from the start of the round on every call, so a burst keeps no state
        // between steps.
        for (int k = 0;; ++k) {
            if (burst.cycles > 0 && k >= burst.cycles) break;
            const float at = burst.time + static_cast<float>(k) * std::max(burst.interval, 0.0f);
            // A window includes its start but not its end. A burst at 1.0 is passed over by the
            // window 0.5 to 1.0 and fires in the one from 1.0 to 1.5, so it fires once. A burst at
            // or after the round's duration does not fire.
            if (at >= to) break;
            if (at >= from)
                for (int i = 0; i < burst.count; ++i) Spawn(to - at + tail, nullptr);
            // Without an interval only the first cycle fires. If `cycles` were 0 as well, each k
            // would give the same moment and the loop would not end.
            if (burst.interval <= 0.0f) break;
        }
    }
    if (emission.rateOverTime > 0.0f) {
        // The fraction of a particle left over is carried to the next window, so low rates still
        // emit on short steps. With 0.5 carried, a rate of 10 and a window of 0.25 seconds, the
        // sum is 3: three particles, at 0.05, 0.15 and 0.25 into the window, and nothing carried
        // on.
        const float before = rateCarry;
        rateCarry += emission.rateOverTime * (to - from);
        const auto count = static_cast<int>(std::floor(rateCarry));
        rateCarry -= static_cast<float>(count);
        for (int k = 1; k <= count; ++k) {
            const float at = from + (static_cast<float>(k) - before) / emission.rateOverTime;
            Spawn(std::max(0.0f, to - at) + tail, nullptr);
        }
    }
}

void ParticleSystem::Spawn(float preAge, const EmitParams* params)
{
    // Tested before any draw, so a particle refused for lack of room does not move the random
    // sequence on.
    if (static_cast<int>(particles.size()) >= main.maxParticles) return;
    Particle p;
    p.randomSeed = NextRandom();
    p.lifetime = Draw(main.startLifetime);
    const float speed = Draw(main.startSpeed) * main.startSpeedMultiplier;
    p.size = Draw(main.startSize);
    p.color = main.startColor;
    // The shape's draws come in a fixed order whatever the settings, so one seed gives one sequence.
    const float u = Random01();
    const float v = Random01();
    const float w = Random01();
    Vector3 position;
    Vector3 direction{0.0f, 0.0f, 1.0f};
    if (shape.enabled) {
        switch (shape.type) {
        case ShapeType::Point:
            break;
        case ShapeType::Sphere: {
            // An even draw of height and angle spreads directions evenly over the sphere.
            const float z = 2.0f * u - 1.0f;
            const float around = 2.0f * std::numbers::pi_v<float> * v;
            const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = {ring * std::cos(around), ring * std::sin(around), z};
            // The cube root fills the volume evenly instead of crowding the centre: w at 0.125
            // gives half the radius.
            position = direction * (shape.radius * std::cbrt(w));
            break;
        }
        case ShapeType::Cone: {
            // The square root fills the disc evenly: u at 0.25 gives half the radius.
            const float out = std::sqrt(u);
            const float around = 2.0f * std::numbers::pi_v<float> * v;
            const Vector2 onDisc{out * std::cos(around), out * std::sin(around)};
            position = {onDisc.x * shape.radius, onDisc.y * shape.radius, 0.0f};
            // The tilt grows with the distance from the axis. A particle at the centre heads
            // straight along +z, one at the rim leans out by the full angle.
            const float tilt = std::sin(shape.angle * std::numbers::pi_v<float> / 180.0f);
            direction =
                Vector3{onDisc.x * tilt, onDisc.y * tilt, std::cos(shape.angle * std::numbers::pi_v<float> / 180.0f)}
                    .Normalized();
            break;
        }
        }
    }
    p.velocity = direction * speed;
    p.position = position;
    // Converted once, at birth; later movement of the object does not carry these particles along.
    if (main.simulationSpace == SimulationSpace::World) {
        p.position = GetTransform().TransformPoint(position);
        p.velocity = GetTransform().TransformDirection(p.velocity);
    }
    // Applied after all draws and after the conversion to world space. Given values thus replace
    // the drawn ones without shifting the sequence, and are taken as they are.
    if (params) {
        if (params->position) p.position = *params->position;
        if (params->velocity) p.velocity = *params->velocity;
        if (params->startLifetime) p.lifetime = *params->startLifetime;
        if (params->startSize) p.size = *params->startSize;
        if (params->startColor) p.color = *params->startColor;
    }
    // Died within the step that emitted it, so it is never stored, though its draws are used up.
    if (preAge >= p.lifetime) return;
    particles.push_back(p);
    if (preAge > 0.0f) Age(particles.end() - 1, preAge);
}

void ParticleSystem::CheckStopped()
{
    // Safe to call after any change: it does nothing while paused, already stopped, emitting or
    // with particles left.
    if (state != State::Playing || emitting || !particles.empty()) return;
    // Changed before the action runs, so a handler sees a stopped system and can call Play on it,
    // and a nested call does not run the action twice.
    state = State::Stopped;
    ++stops;
    switch (main.stopAction) {
    case StopAction::None:
        break;
    case StopAction::Disable:
        GetGameObject().SetActive(false);
        break;
    case StopAction::Destroy:
        Object::Destroy(&GetGameObject());
        break;
    case StopAction::Callback: {
        const Ref<ParticleSystem> self(this);
        for (std::size_t i = 0; i < GetGameObject().ComponentCount() && self; ++i) {
            Component* component = GetGameObject().GetComponentAt(i);
            auto* handler = dynamic_cast<IParticleSystemStoppedHandler*>(component);
            // An earlier handler may have destroyed this component.
            if (!handler || component->IsDestroyed()) continue;
            // A handler that throws is logged, and the remaining ones are still told.
            try {
                handler->OnParticleSystemStopped();
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
        break;
    }
    }
}

void ParticleSystem::OnEnable()
{
    if (Scene* scene = GetGameObject().GetScene()) {
        scene->GetRuntime().World().Register(*this);
        registered = true;
    }
    // Starts only this system, and only from stopped; one disabled while paused or playing keeps
    // its state.
    if (main.playOnAwake && state == State::Stopped) Play(false);
}

void ParticleSystem::OnDisable()
{
    // Undoes only a registration that OnEnable made; an object without a scene was never
    // registered.
    if (!registered) return;
    if (Scene* scene = GetGameObject().GetScene()) scene->GetRuntime().World().Unregister(*this);
    registered = false;
}

Component* ParticleSystem::CopyTo(GameObject& target) const
{
    auto* copy = target.AddComponent<ParticleSystem>();
    // Settings and seed only: the copy gets none of the particles, the time or the play state.
    copy->main = main;
    copy->emission = emission;
    copy->shape = shape;
    copy->seed = seed;
    return copy;
}

Bounds ParticleSystemRenderer::GetBounds() const
{
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    const Vector3 origin = GetTransform().Position();
    if (!system || system->Particles().empty()) return Bounds(origin, {});
    const bool local = system->Main().simulationSpace == ParticleSystem::SimulationSpace::Local;
    const Affine toWorld = LocalToWorld(GetTransform());
    // Starts from the first particle so that the object's own position is not drawn into the box.
    // Only centres are counted, not particle sizes.
    Bounds bounds(local ? toWorld.Point(system->Particles().front().position) : system->Particles().front().position,
                  {});
    for (const Particle& p : system->Particles()) bounds.Encapsulate(local ? toWorld.Point(p.position) : p.position);
    return bounds;
}

void ParticleSystemRenderer::DrawWorld(WorldPainter& painter) const
{
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system) return;
    const bool local = system->Main().simulationSpace == ParticleSystem::SimulationSpace::Local;
    const Affine toWorld = LocalToWorld(GetTransform());
    const std::shared_ptr<Material> material = DrawingMaterial();
    const Color tint = material ? material->GetColor() : Color::White();
    for (const Particle& p : system->Particles()) {
        // World space particles are already placed; transforming them again would apply the
        // object's transform twice.
        const Vector3 at = local ? toWorld.Point(p.position) : p.position;
        // Fog is worked out for each particle at its own position, after tinting.
        painter.Billboard(at, {p.size, p.size}, painter.Fogged(p.color * tint, at), flip.x >= 0.5f, flip.y >= 0.5f);
    }
}

Component* ParticleSystemRenderer::CopyTo(GameObject& target) const
{
    auto* copy = target.AddComponent<ParticleSystemRenderer>();
    CopyRendererTo(*copy);
    copy->flip = flip;
    return copy;
}

} // namespace Engine
