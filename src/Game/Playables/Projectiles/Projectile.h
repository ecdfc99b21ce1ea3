#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Timeline/Director.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"

namespace Engine {
class ComponentSettings;
class ObjectTemplate;
class ParticleSystem;
} // namespace Engine

namespace Game::Playables {

class Muzzle;
class ParticleSystemBehaviour;
class ProjectileTrajectory;
class ShootArgs;

// An authored reference that may be left out; readers use `Value` only when `HasValue`.
template <class T>
struct OptionalField {
    bool hasValue = false;
    Engine::Ref<T> value;

    bool HasValue() const { return hasValue; }
    T* Value() const { return value.Get(); }
    // kept-empty: OptionalField::Check validates nothing in this build.
    void Check() const {}
};

struct PlayableDirectorOptionalField : OptionalField<Engine::Director> {};

// The visible object of one shot: its template's birth, flight and death timelines played around a flight
// along a trajectory, on a timeline built for it at run time and driven by the battle's World tick group. At the
// move's end it calls back (the hit), and once its timeline has stopped and every particle system that plays on
// after its clip has died out it destroys itself and reports completion.
class Projectile final : public Engine::Component {
public:
    struct Context {
        bool IsRunning = false;
        Engine::Ref<Playables::Muzzle> Muzzle;
        // Shared by the copies of the context: the run's moves advance this one path.
        std::shared_ptr<Playables::ProjectileTrajectory> ProjectileTrajectory;
        std::function<void()> MoveFinishedCallback;
        std::function<void()> CompletedCallback;
    };

    class ProjectileError : public std::runtime_error {
    public:
        ProjectileError(const std::string& message, std::exception_ptr inner)
            : std::runtime_error(message), inner(std::move(inner))
        {
        }
        const std::exception_ptr& InnerException() const { return inner; }

    private:
        std::exception_ptr inner;
    };

    static constexpr int TickableGroupId = 1;

    // Null, with an error, without a template; a template that does not instantiate into a projectile throws
    // `ProjectileError`. The instance is a child of the projectiles container.
    static Projectile* Create(const std::shared_ptr<const Engine::ObjectTemplate>& prefab);
    static Projectile& CreateInvisible();
    static Projectile* Create(const Muzzle& muzzle);

    // Flies `trajectory` once: `moveFinishedCallback` at the arrival, `completedCallback` after the object is gone.
    // Shoot clips in its animations fire the sets of `nextShootArgs`.
    void Run(Muzzle& muzzle, std::shared_ptr<ProjectileTrajectory> trajectory, std::shared_ptr<ShootArgs> nextShootArgs,
             std::function<void()> moveFinishedCallback, std::function<void()> completedCallback);

    Engine::Vector3 Position() const;
    void SetPosition(Engine::Vector3 value);
    Engine::Vector3 Forward() const;
    // The zero vector leaves the heading as it is.
    void SetForward(Engine::Vector3 value);
    void SetLocalScale(Engine::Vector3 scale);
    const std::optional<Engine::Vector3>& StartedLocalScale() const { return startedLocalScale; }
    void SetStartedLocalScale(std::optional<Engine::Vector3> value) { startedLocalScale = value; }
    bool PlayDeathOnFloor() const { return playDeathOnFloor; }
    Context CurrentContext() const { return context; }
    ProjectileTrajectory* GetProjectileTrajectory() const { return context.ProjectileTrajectory.get(); }
    // The tick-group item of the run; null before `Run`.
    DirectorTickableItem* TickableItem() const { return tickableItem.get(); }
    // The particle systems still playing on after their clips.
    std::size_t RunningContinueParticleSystems() const { return runningContinueParticleSystems.size(); }

    Engine::Event<Projectile&>& Destroyed() { return destroyed; }

    PlayableDirectorOptionalField birthAnimation;
    PlayableDirectorOptionalField flightAnimation;
    PlayableDirectorOptionalField deathAnimation;
    bool playDeathOnFloor = false;

    // {"birthAnimation": {"ref": "Birth", "component": "Director"}, "flightAnimation": ..., "deathAnimation": ...,
    //  "playDeathOnFloor": true}
    static void Read(Projectile& projectile, const Engine::ComponentSettings& settings);

protected:
    void Awake() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    struct WatchedClip {
        Engine::Ref<Engine::GameObject> owner;
        Engine::Subscription assigned;
    };
    struct WaitingBehaviour {
        const ParticleSystemBehaviour* behaviour = nullptr;
        Engine::Subscription continueStarted;
        Engine::Subscription stopped;
        Engine::Subscription gone;
    };
    struct RunningSystem {
        const Engine::ParticleSystem* system = nullptr;
        Engine::Subscription continueCompleted;
    };

    // The animations present, in the order birth, flight, death, with their prefixes.
    std::vector<std::pair<const char*, Engine::Director*>> Animations() const;
    void PrepareAndPlay(const Muzzle& muzzle);
    void InitFixForContinueParticleSystems();
    void OnBehaviourAssigned(WatchedClip& watched, ParticleSystemBehaviour& behaviour);
    void OnContinueStarted(const ParticleSystemBehaviour& behaviour, const Engine::ParticleSystem* system);
    void ForgetWaiting(const ParticleSystemBehaviour& behaviour);
    void OnContinueCompleted(const Engine::ParticleSystem* system);
    void OnMoveFinished();
    void TryFinish();

    Engine::Ref<Engine::Director> director;
    Context context;
    std::unique_ptr<DirectorTickableItem> tickableItem;
    Engine::Subscription tickableItemStopped;
    bool isOnStoppedCalled = false;
    std::vector<std::unique_ptr<WatchedClip>> watchedClips;
    std::vector<std::unique_ptr<WaitingBehaviour>> waitingContinueParticleSystemBehaviours;
    std::vector<std::unique_ptr<RunningSystem>> runningContinueParticleSystems;
    std::optional<Engine::Vector3> startedLocalScale;
    Engine::Event<Projectile&> destroyed;
};

} // namespace Game::Playables
