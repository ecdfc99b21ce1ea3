/*
 * Flies one shot from creation to its own destruction. Create makes the object, Awake readies its
 * director, and Run stores the trajectory and callbacks in context, hands the arguments to the
 * animations and plays a timeline built for this flight. That timeline joins the birth, flight and
 * death animations with the move and calls OnMoveFinished on arrival. Particle systems may play on
 * after the timeline ends, so TryFinish waits until the director has stopped and both particle
 * lists are empty; it then destroys the object and calls the completion callback.
 */
#include "Game/Playables/Projectiles/Projectile.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/World/ParticleSystem.h"
#include "Game/Extensions/ComponentExtension.h"
#include "Game/Extensions/DirectorGraphExtension.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/Clips/CallAction.h"
#include "Game/Playables/Clips/ParticleSystemClip.h"
#include "Game/Playables/Clips/ProjectileMove.h"
#include "Game/Playables/Projectiles/Muzzle.h"
#include "Game/Playables/Projectiles/ProjectileTrajectory.h"
#include "Game/Playables/Projectiles/ProjectilesContainer.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables {

namespace {
Logger& ProjectileLogger()
{
    static Logger& logger = Logger::Create("Projectile");
    return logger;
}

// Length of the arrival clip, which begins where the move ends: a move from 0 to 2 seconds puts it
// at 2.0 to 2.1, so the timeline runs at least that far past the arrival.
constexpr double moveFinishedClipDuration = 0.1;

// Content names the director itself, or the object that carries it.
void ReadAnimation(PlayableDirectorOptionalField& field, const Engine::ComponentSettings& settings,
                   std::string_view member)
{
    const nlohmann::json* node = settings.Find(member);
    // An absent setting leaves the field untouched, and a run then skips that animation; a setting
    // that is present but names no director fails the load.
    if (!node) return;
    auto* found = settings.ResolveComponentAs<Engine::Director>(*node, settings.PlaceOf(member));
    if (!found) settings.Fail(member, "expected a reference to a director");
    field.hasValue = true;
    field.value = Engine::Ref<Engine::Director>(found);
}
} // namespace

// Failure comes in two forms: a null template is logged and gives null, while one that cannot be
// instantiated, or whose object has no Projectile, throws ProjectileError. Callers have to deal
// with both.
Projectile* Projectile::Create(const std::shared_ptr<const Engine::ObjectTemplate>& prefab)
{
    if (!prefab) {
        ProjectileLogger().LogError("Create Projectile -> passed null prefab");
        return nullptr;
    }
    const std::string message = "Error while create projectil '" + prefab->Name() + "'";
    Engine::GameObject* made = nullptr;
    try {
        made = &prefab->Instantiate(&ProjectilesContainer::Singleton().GetTransform());
    } catch (const std::exception&) {
        throw ProjectileError(message, std::current_exception());
    }
    if (auto* projectile = made->GetComponent<Projectile>()) return projectile;
    Engine::Object::Destroy(made);
    throw ProjectileError(message, nullptr);
}

// The bare object has no animations, so its timeline holds only the move and the arrival call;
// Awake adds the director it needs.
Projectile& Projectile::CreateInvisible()
{
    Engine::GameObject* object =
        Engine::GameObject::Create("Invisible Projectile", ProjectilesContainer::Singleton().GetTransform());
    return *object->AddComponent<Projectile>();
}

Projectile* Projectile::Create(const Muzzle& muzzle)
{
    if (muzzle.IsInvisibleProjectile()) return &CreateInvisible();
    return Create(muzzle.ProjectilePrefab());
}

void Projectile::Awake()
{
    director = Engine::Ref<Engine::Director>(GetGameObject().GetOrAddComponent<Engine::Director>());
    // Nothing may play before Run has built the timeline, even if the template's director was set
    // to start by itself.
    director->SetPlayOnAwake(false);
    director->Stop();
    if (!startedLocalScale) startedLocalScale = GetTransform().LocalScale();
}

void Projectile::OnDestroy()
{
    // Listeners are told first, while the projectile's state is still whole. The subscription goes
    // before the item is stopped, so that this stop is not taken for the end of a flight and does
    // not lead TryFinish to destroy the object again.
    destroyed.Raise(*this);
    tickableItemStopped.Dispose();
    if (tickableItem) tickableItem->Stop();
    tickableItem.reset();
    watchedClips.clear();
    waitingContinueParticleSystemBehaviours.clear();
    runningContinueParticleSystems.clear();
}

Engine::Vector3 Projectile::Position() const
{
    return GetTransform().Position();
}

void Projectile::SetPosition(Engine::Vector3 value)
{
    GetTransform().SetPosition(value);
}

Engine::Vector3 Projectile::Forward() const
{
    return GetTransform().Forward();
}

void Projectile::SetForward(Engine::Vector3 value)
{
    // A zero vector gives no direction to look along, so the rotation stays as it is.
    if (value == Engine::Vector3()) return;
    GetTransform().SetRotation(Engine::Quaternion::LookRotation(value));
}

void Projectile::SetLocalScale(Engine::Vector3 scale)
{
    GetTransform().SetLocalScale(scale);
}

// Lists the usable animations in the order birth, flight, death, leaving out those that are not
// set, gone or without a timeline. Run, PrepareAndPlay and the particle watch all use this list,
// so they agree on which animations take part.
std::vector<std::pair<const char*, Engine::Director*>> Projectile::Animations() const
{
    std::vector<std::pair<const char*, Engine::Director*>> present;
    for (auto [prefix, field] : {std::pair{"birth", &birthAnimation}, std::pair{"flight", &flightAnimation},
                                 std::pair{"death", &deathAnimation}}) {
        Engine::Director* animation = field->HasValue() ? field->Value() : nullptr;
        if (animation && animation->Timeline()) present.emplace_back(prefix, animation);
    }
    return present;
}

void Projectile::Run(Muzzle& muzzle, std::shared_ptr<ProjectileTrajectory> trajectory,
                     std::shared_ptr<ShootArgs> nextShootArgs, std::function<void()> moveFinishedCallback,
                     std::function<void()> completedCallback)
{
    context = Context{true, Engine::Ref<Muzzle>(&muzzle), std::move(trajectory), std::move(moveFinishedCallback),
                      std::move(completedCallback)};
    const ProjectileTrajectory& path = *context.ProjectileTrajectory;
    auto args =
        std::make_shared<const AnimationPlayerArgs>(std::move(nextShootArgs), GetActionByCallActionClipTag{},
                                                    FromToArgs{path.RawStartPosition(), path.RawTargetPosition()});
    for (const auto& [prefix, animation] : Animations()) AnimationPlayerArgsComponent::Init(*animation, args);
    PrepareAndPlay(muzzle);
}

void Projectile::PrepareAndPlay(const Muzzle& muzzle)
{
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    timeline->SetName("projectile");
    auto& moveTrack = timeline->CreateTrack<ProjectileMoveTrack>("ProjectileMoveTrack");
    Engine::TimelineClip& move = ProjectileMoveClip::Create(moveTrack, *this);
    // The arrival comes before the death that starts with it: its track goes first.
    auto& callTrack = timeline->CreateTrack<CallActionTrack>("MoveFinished CallActionTrack");
    Engine::Ref<Projectile> self(this);
    Engine::TimelineClip& arrival = CallActionClip::Create(callTrack, moveFinishedClipDuration, [self] {
        if (Projectile* alive = self.Get()) alive->OnMoveFinished();
    });
    auto& controlTrack = timeline->CreateTrack<Engine::ControlTrack>("ControlTrack");
    Engine::TimelineClip* birth = nullptr;
    Engine::TimelineClip* flight = nullptr;
    Engine::TimelineClip* death = nullptr;
    for (const auto& [prefix, animation] : Animations()) {
        Engine::TimelineClip& made =
            TimelinePlayableExtension::CreateControlClip(controlTrack, *animation, prefix, false);
        const std::string_view name = prefix;
        if (name == "birth") birth = &made;
        if (name == "flight") {
            made.SetDuration(move.Duration());
            flight = &made;
        }
        if (name == "death") death = &made;
    }
    // The move starts with the flight animation, else after the birth, else at once. With a birth
    // ending at 0.5, no flight animation and a move of 2 seconds, the move runs from 0.5 to 2.5,
    // and the death and the arrival call both start at 2.5.
    move.SetStart(flight ? flight->Start() : birth ? birth->End() : 0.0);
    if (death) death->SetStart(move.End());
    arrival.SetStart(move.End());

    director->SetTimeline(timeline);
    // The finish depends on the director stopping by itself at the end; a looping or holding mode
    // would leave isOnStoppedCalled false.
    director->SetWrapMode(Engine::DirectorWrapMode::None);
    InitFixForContinueParticleSystems();

    isOnStoppedCalled = false;
    // The previous run's subscription goes first, so that replacing its item cannot mark the new
    // run as stopped.
    tickableItemStopped.Dispose();
    tickableItem = std::make_unique<DirectorTickableItem>(director, 1.0f, false, nullptr,
                                                          "projectile:" + std::string(muzzle.GetGameObject().Name()));
    tickableItemStopped =
        tickableItem->Stopped().Subscribe([this](const Engine::Ref<Engine::Director>&, const StopedEventArgs&) {
            isOnStoppedCalled = true;
            TryFinish();
        });
    tickableItem->Play(TickableGroupId);
}

// Watches the particle clips that continue past their end, in three stages: a clip entry waits for
// its behaviour, the behaviour's entry waits for it to continue or stop, and a running entry lasts
// until the system completes. It has to run before the item plays, so that behaviours assigned
// from then on are heard.
void Projectile::InitFixForContinueParticleSystems()
{
    watchedClips.clear();
    waitingContinueParticleSystemBehaviours.clear();
    runningContinueParticleSystems.clear();
    for (const auto& [prefix, animation] : Animations()) {
        for (Engine::TrackAsset* track : animation->Timeline()->GetOutputTracks()) {
            if (!dynamic_cast<ParticleSystemTrack*>(track)) continue;
            for (const auto& clip : track->Clips()) {
                if (clip->PostExtrapolation() != Engine::ClipExtrapolation::Continue) continue;
                auto* asset = dynamic_cast<ParticleSystemClip*>(clip->Asset().get());
                if (!asset) continue;
                auto watched = std::make_unique<WatchedClip>();
                watched->owner = Engine::Ref<Engine::GameObject>(&animation->GetGameObject());
                // The subscription keeps this raw pointer. It stays valid when the vector grows,
                // because the entries live on the heap and only their owning pointers move.
                WatchedClip* entry = watched.get();
                // A template's timelines, and so their clip assets, are shared by all its instances: only the
                // behaviours made for this projectile's own directors are its concern.
                watched->assigned = asset->BehaviourFieldAssigned().Subscribe(
                    [this, entry](ClipCore& sender, const BaseClipEventArgs&) {
                        auto* made = dynamic_cast<ParticleSystemBehaviour*>(sender.Behaviour());
                        if (made && made->Owner() && made->Owner() == entry->owner.Get())
                            OnBehaviourAssigned(*entry, *made);
                    });
                watchedClips.push_back(std::move(watched));
            }
        }
    }
}

void Projectile::OnBehaviourAssigned(WatchedClip& watched, ParticleSystemBehaviour& behaviour)
{
    // A behaviour is listed at most once: a repeated assignment replaces its entry.
    ForgetWaiting(behaviour);
    auto waiting = std::make_unique<WaitingBehaviour>();
    waiting->behaviour = &behaviour;
    waiting->continueStarted = behaviour.ContinueStarted().Subscribe(
        [this](ParticleSystemBehaviour& sender, const ParticleSystemBehaviour::EventArgs& e) {
            OnContinueStarted(sender, e.ParticleSystem);
        });
    waiting->stopped = behaviour.BehaviourStopped().Subscribe(
        [this, &behaviour](BehaviourCore&, const StoppedEventArgs&) { ForgetWaiting(behaviour); });
    // A behaviour whose clip was never reached goes with its graph without stopping.
    waiting->gone = behaviour.PlayableDestroyed().Subscribe([this, &behaviour](BehaviourCore&) {
        if (behaviour.IsContinuing()) return;
        ForgetWaiting(behaviour);
        TryFinish();
    });
    waitingContinueParticleSystemBehaviours.push_back(std::move(waiting));
    watched.assigned.Dispose();
}

void Projectile::OnContinueStarted(const ParticleSystemBehaviour& behaviour, const Engine::ParticleSystem* system)
{
    // The waiting entry stays listed and only stops listening for another start, so there is no
    // moment here at which both lists are empty.
    for (auto& waiting : waitingContinueParticleSystemBehaviours)
        if (waiting->behaviour == &behaviour) waiting->continueStarted.Dispose();
    std::erase_if(runningContinueParticleSystems, [system](const auto& running) { return running->system == system; });
    auto running = std::make_unique<RunningSystem>();
    running->system = system;
    running->continueCompleted = const_cast<ParticleSystemBehaviour&>(behaviour).ContinueCompleted().Subscribe(
        [this](ParticleSystemBehaviour&, const ParticleSystemBehaviour::EventArgs& e) {
            OnContinueCompleted(e.ParticleSystem);
        });
    runningContinueParticleSystems.push_back(std::move(running));
}

void Projectile::ForgetWaiting(const ParticleSystemBehaviour& behaviour)
{
    // Dropping the entry drops its subscriptions, the one raising now included, which the event allows.
    std::erase_if(waitingContinueParticleSystemBehaviours,
                  [&behaviour](const auto& waiting) { return waiting->behaviour == &behaviour; });
}

void Projectile::OnContinueCompleted(const Engine::ParticleSystem* system)
{
    std::erase_if(runningContinueParticleSystems, [system](const auto& running) { return running->system == system; });
    TryFinish();
}

void Projectile::OnMoveFinished()
{
    // Puts the projectile on the trajectory's end, wherever the last step of the move left it,
    // before the callback runs.
    if (ProjectileTrajectory* trajectory = context.ProjectileTrajectory.get()) trajectory->MoveToEnd(GetTransform());
    if (context.MoveFinishedCallback) {
        // Called through a copy, since the callback may lead to context being reset, which would
        // destroy the function while it is running.
        std::function<void()> callback = context.MoveFinishedCallback;
        callback();
    }
}

void Projectile::TryFinish()
{
    // Each event that may be the last one leads here. If the timeline stops at 3 seconds and a
    // particle system goes on until 4, the first call returns and the one from OnContinueCompleted
    // finishes.
    if (!isOnStoppedCalled || !waitingContinueParticleSystemBehaviours.empty() ||
        !runningContinueParticleSystems.empty())
        return;
    watchedClips.clear();
    // Moved out before context is cleared, so the callback outlives the component and is not
    // called a second time.
    std::function<void()> completed = std::move(context.CompletedCallback);
    context = Context{};
    // The object may go at once (outside play mode): nothing of this component is touched after it.
    ComponentExtension::DestroyGameObject(Engine::Ref<Projectile>(this));
    if (completed) completed();
}

void Projectile::Read(Projectile& projectile, const Engine::ComponentSettings& settings)
{
    ReadAnimation(projectile.birthAnimation, settings, "birthAnimation");
    ReadAnimation(projectile.flightAnimation, settings, "flightAnimation");
    ReadAnimation(projectile.deathAnimation, settings, "deathAnimation");
    projectile.playDeathOnFloor = settings.Bool("playDeathOnFloor", projectile.playDeathOnFloor);
}

Engine::Component* Projectile::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<Projectile>();
    // These references still point to the source's directors until RemapReferences turns them to
    // the clone's own; without that step a clone would play the animations of the object it was
    // copied from. Run state such as context and tickableItem is left out, because it belongs to
    // one flight.
    copy->birthAnimation = birthAnimation;
    copy->flightAnimation = flightAnimation;
    copy->deathAnimation = deathAnimation;
    copy->playDeathOnFloor = playDeathOnFloor;
    return copy;
}

void Projectile::RemapReferences(const Engine::CloneMap& map)
{
    for (PlayableDirectorOptionalField* field : {&birthAnimation, &flightAnimation, &deathAnimation})
        field->value = map.Remap(field->value);
}

} // namespace Game::Playables
