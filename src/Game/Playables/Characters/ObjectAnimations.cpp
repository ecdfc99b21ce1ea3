/*
 * Runs the named animations of one character: it builds their players on first use, keeps at most
 * one current and falls back to the idle when that one stops. Play and PlayAsync go through
 * SetCurrentAnimation and SetCurrent, which stop the old player and subscribe to the new one
 * before it starts. Its stop comes back through OnCurrentAnimationStopped, which lets go of the
 * player and raises animationStopped. The flag waitAnimationStop suppresses the idle and bars new
 * animations during a switch or while the component is disabled; SwitchScope delays the answers to
 * PlayAsync callers until a switch is complete.
 */
#include "Game/Playables/Characters/ObjectAnimations.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Engine/Timeline/Director.h"
#include "Engine/World/ParticleSystem.h"
#include "Game/Extensions/ComponentExtension.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Characters/AnimationPlayers.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables {

namespace {

Logger& Log()
{
    static Logger& log = Logger::Create("ObjectAnimations");
    return log;
}

// More containers than any template could have been given: a search that keeps finding one is stuck.
constexpr int MaxContainersDestroyed = 123456;

} // namespace

// One PlayAsync call that still waits: the task to answer and the two hooks, on the token and on
// animationStopped, that must be disposed once it is answered. The pendingWaits list holds the
// lasting strong reference.
struct ObjectAnimations::PlayWait {
    Engine::TaskCompletionSource<bool> completion;
    Engine::CancellationTokenRegistration cancellation;
    Engine::Subscription stopped;
};

// Holds the answers of the waits that end inside it and gives them when the outermost scope closes.
class ObjectAnimations::SwitchScope {
public:
    explicit SwitchScope(ObjectAnimations& owner) : owner(owner) { ++owner.switchDepth; }
    SwitchScope(const SwitchScope&) = delete;
    SwitchScope& operator=(const SwitchScope&) = delete;
    ~SwitchScope()
    {
        // Scopes nest through the counter: a Play made inside another scope only lowers the depth
        // from 2 to 1 here, and the outer one gives all the answers.
        if (--owner.switchDepth > 0) return;
        // An awaiter may play again, or destroy the character: nothing of the owner is read after the first.
        for (auto& [completion, completed] : std::exchange(owner.heldAnswers, {})) completion.TrySetResult(completed);
    }

private:
    ObjectAnimations& owner;
};

ObjectAnimations::ObjectAnimations() = default;

// The players go before the objects of their directors: each leaves its tick group as it goes. A wait for a
// stop that can no longer come answers false.
ObjectAnimations::~ObjectAnimations()
{
    // The list is taken out of the member before the first answer, so code that an answer runs
    // cannot change the list being walked. Both hooks go first, so neither can fire into a
    // component that is being destroyed.
    for (const auto& wait : std::exchange(pendingWaits, {})) {
        wait->cancellation.Dispose();
        wait->stopped.Dispose();
        wait->completion.TrySetResult(false);
    }
    currentSubscriptions.clear();
    currentAnimation = nullptr;
    // This list holds bare pointers into the two owning lists below, so it is emptied before them.
    allPlayers.clear();
    complexPlayers.clear();
    simplePlayers.clear();
}

// ---- players ----

const std::vector<std::unique_ptr<IAnimationPlayer>>& ObjectAnimations::SimpleAnimationPlayers()
{
    // The flag, not the list, tells whether the build was done: a character without simple
    // animations has an empty list that is still complete.
    if (simplePlayersBuilt) return simplePlayers;
    if (auto* obsolete = GetGameObject().GetComponent<Engine::Director>()) {
        Log().LogWarning(fmt::format("found an obsolete director, it will be destroyed, this:{0}", Describe()));
        Engine::Object::Destroy(obsolete);
    }
    // A container left under this object by an earlier build would otherwise stand beside the new
    // one under the same name.
    DestroySimpleAnimationsContainers();
    Engine::GameObject* container = Engine::GameObject::Create(SimpleAnimationsContainerName, GetTransform());
    container->GetTransform().SetSiblingIndex(SimpleAnimationsContainerIndex);
    // Players are collected in a local list, so if one fails to build, the member stays empty and
    // the flag unset. The next call then removes the half-filled container and starts over.
    std::vector<std::unique_ptr<IAnimationPlayer>> made;
    made.reserve(simpleAnimations.size());
    for (const SimpleAnimationData& data : simpleAnimations)
        made.push_back(SimpleAnimationPlayer::Create(container->GetTransform(), data, tickableGroupId, Animator()));
    simplePlayers = std::move(made);
    simplePlayersBuilt = true;
    return simplePlayers;
}

const std::vector<std::unique_ptr<ComplexAnimationPlayer>>& ObjectAnimations::ComplexAnimationPlayers()
{
    if (complexPlayersBuilt) return complexPlayers;
    complexPlayers.clear();
    if (Engine::Transform* container = complexAnimationsContainer.Get()) {
        // The search also returns directors deeper in the tree and those of inactive objects. Only
        // those directly under the container become animations; a nested one belongs to the
        // timeline above it and gets no player.
        for (Engine::Director* director : container->GetGameObject().GetComponentsInChildren<Engine::Director>(true))
            if (director->GetTransform().Parent() == container)
                complexPlayers.push_back(std::make_unique<ComplexAnimationPlayer>(*director, tickableGroupId));
    }
    complexPlayersBuilt = true;
    return complexPlayers;
}

const std::vector<IAnimationPlayer*>& ObjectAnimations::AllAnimationPlayers()
{
    if (allPlayersBuilt) return allPlayers;
    allPlayers.clear();
    // Simple players come first, which decides the winner in GetAnimation when a simple and a
    // complex animation share a name.
    for (const auto& player : SimpleAnimationPlayers()) allPlayers.push_back(player.get());
    for (const auto& player : ComplexAnimationPlayers()) allPlayers.push_back(player.get());
    allPlayersBuilt = true;
    return allPlayers;
}

IAnimationPlayer* ObjectAnimations::GetAnimation(const std::string& name)
{
    // Asking for a player builds all of them if that has not happened yet, so even a query for a
    // name or a duration can create objects under the character.
    for (IAnimationPlayer* player : AllAnimationPlayers())
        if (player->AnimationName() == name) return player;
    return nullptr;
}

std::optional<double> ObjectAnimations::GetAnimationDuration(const std::string& name)
{
    if (IAnimationPlayer* player = GetAnimation(name)) return player->Duration();
    return std::nullopt;
}

std::vector<std::string> ObjectAnimations::AnimationNames()
{
    std::vector<std::string> names;
    for (IAnimationPlayer* player : AllAnimationPlayers()) names.push_back(player->AnimationName());
    return names;
}

void ObjectAnimations::CreateSimpleAnimationPlayers()
{
    // Unlike ResetAllAnimationPlayers, which leaves the rebuilding to the next access, this builds
    // the simple players at once, with the animator and tick group of this moment.
    InvalidateAnimationPlayers();
    DestroySimpleAnimationsContainers();
    SimpleAnimationPlayers();
}

void ObjectAnimations::ResetAllAnimationPlayers()
{
    InvalidateAnimationPlayers();
    DestroySimpleAnimationsContainers();
}

void ObjectAnimations::InvalidateAnimationPlayers()
{
    // Each player is stopped before it is destroyed, so that whoever listens to its stop is told
    // while it still exists.
    for (const auto& player : simplePlayers) player->Stop();
    simplePlayers.clear();
    simplePlayersBuilt = false;
    for (const auto& player : complexPlayers) player->Stop();
    complexPlayers.clear();
    complexPlayersBuilt = false;
    // Must be dropped together with the owning lists, since its pointers would otherwise outlive
    // the players.
    allPlayers.clear();
    allPlayersBuilt = false;
}

void ObjectAnimations::DestroySimpleAnimationsContainers()
{
    // With two containers present, the passes rename and destroy the first, then the second, and
    // the third pass finds nothing and returns. The counter only ends a search that never runs
    // dry.
    for (int destroyed = 0;; ++destroyed) {
        Engine::Transform* found = GetTransform().Find(SimpleAnimationsContainerName);
        if (!found) return;
        if (destroyed >= MaxContainersDestroyed) {
            Log().LogError(fmt::format("break infinite loop, this:{0}", Describe()));
            return;
        }
        // Destruction takes effect later: the new name keeps the search from finding it again.
        found->GetGameObject().SetName(fmt::format("DEL_{0}", SimpleAnimationsContainerName));
        // A failed destruction is logged and the loop goes on; the rename has already taken that
        // object out of the search.
        try {
            ComponentExtension::DestroyGameObject(Engine::Ref<Engine::Transform>(found));
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
}

// ---- playing ----

bool ObjectAnimations::IsObjectDestroyed() const
{
    return IsDestroyed() || GetGameObject().IsDestroyed();
}

std::string ObjectAnimations::Describe() const
{
    return ComponentExtension::GetHierarchyString(this);
}

// Returns true when a new player became current and the caller must start it. False means that
// nothing is to be started: the object is destroyed, or that animation is already current and
// `force` is not set.
bool ObjectAnimations::SetCurrentAnimation(const std::string& name, bool force)
{
    if (IsObjectDestroyed()) {
        Log().LogError("stop because IsDestroyed");
        return false;
    }
    if (!force && currentAnimation && currentAnimation->AnimationName() == name) return false;
    // Reached when a handler of the stop asks for another animation in the middle of a switch, or
    // when anyone asks while the component is disabled. Accepting it would let the outer
    // SetCurrent overwrite the newer choice.
    if (waitAnimationStop)
        throw AnimationException(fmt::format("SetCurrent {0} while waitStop {1} currentAnimation {2}", name,
                                             GetGameObject().Name(), CurrentAnimationName()));
    // Looked up before anything is stopped, so an unknown name fails and leaves the current
    // animation running.
    IAnimationPlayer* player = GetAnimation(name);
    if (!player)
        Logger::ThrowAssert(
            fmt::format("{0}, Can't find animation '{1}' on {2}", Engine::Time::FrameCount(), name, Describe()));
    player->SetTimeScale(timeScale);
    SetCurrent(player);
    return true;
}

void ObjectAnimations::SetCurrent(IAnimationPlayer* value)
{
    if (currentAnimation) {
        // The stop below comes back into OnCurrentAnimationStopped, which would start the idle if
        // the flag were not set. The catch clears it again, because a flag left set would make
        // every later switch throw.
        waitAnimationStop = true;
        try {
            currentAnimation->Stop();
        } catch (...) {
            waitAnimationStop = false;
            throw;
        }
        waitAnimationStop = false;
    }
    currentAnimation = value;
    if (!value) return;
    // Done before the subscriptions below, so that what it reports are handlers left over from an
    // earlier use, not ours.
    value->CheckOnEmptyForEvents(GetGameObject().Name(), true);
    // Subscribed before the caller starts the player, so the start of this very play is passed on
    // as animationStarted.
    currentSubscriptions.push_back(value->SubscribePlayed([this] {
        if (animationStarted.HasHandlers()) animationStarted.Raise(*this);
    }));
    currentSubscriptions.push_back(value->SubscribePaused([this] {
        if (animationPaused.HasHandlers()) animationPaused.Raise(*this);
    }));
    currentSubscriptions.push_back(value->Stopped().Subscribe(
        [this](IAnimationPlayer&, const StopedEventArgs& e) { OnCurrentAnimationStopped(e); }));
    // Changes of time scale and pause reach only the player that is current at the time, so one
    // that was idle meanwhile has to be brought up to date.
    value->SetTimeScale(timeScale);
    value->SetIsPaused(isPaused);
}

void ObjectAnimations::OnCurrentAnimationStopped(const StopedEventArgs& e)
{
    // A report with nothing current comes from a player already let go: nothing of it is ours any more.
    if (!currentAnimation) {
        Log().LogError(fmt::format("{0}, null {1} in CurrentAnimation_Stopped, e:{2}, {3}", Engine::Time::FrameCount(),
                                   "_currentAnimation", e.ToString(), Describe()));
        return;
    }
    IAnimationPlayer* stopped = currentAnimation;
    // The player is let go of completely before animationStopped is raised: a handler may start
    // another animation, and it must find no current one and no old subscriptions.
    for (auto& subscription : currentSubscriptions) subscription.Dispose();
    currentSubscriptions.clear();
    stopped->Clear();
    currentAnimation = nullptr;
    if (animationStopped.HasHandlers()) animationStopped.Raise(*this, e);
    // A handler may have destroyed the character, in which case no idle may start.
    if (IsObjectDestroyed()) {
        Log().LogError("stop because IsDestroyed");
        return;
    }
    // The second test covers a handler that has already started something: its choice stands, and
    // the idle is played only when nothing has taken the place.
    if (!waitAnimationStop && !currentAnimation && Enabled()) PlayIdle(false);
}

void ObjectAnimations::Play(const std::string& name, std::shared_ptr<const AnimationPlayerArgs> args, bool force)
{
    // Recorded before any check, so a request that is refused or throws still counts.
    requestedName = name;
    ++playCount;
    // Example: "a" is awaited and Play("b") comes. Stopping "a" puts its answer on hold, "b"
    // starts, and only as the scope closes does the awaiter of "a" receive false. It therefore
    // sees "b" playing and may switch again without meeting waitAnimationStop.
    SwitchScope scope(*this);
    if (SetCurrentAnimation(name, force)) currentAnimation->Play(std::move(args));
}

// The result is true when the animation reached its end and false when it was interrupted,
// cancelled or lost with the component. If the same animation is already current and `force` is
// not set, nothing restarts: the call just waits for the running play, and several callers can
// share one play this way.
Engine::Task<bool> ObjectAnimations::PlayAsync(const std::string& name, std::shared_ptr<const AnimationPlayerArgs> args,
                                               Engine::CancellationToken cancellationToken, bool force)
{
    requestedName = name;
    ++playCount;
    if (IsObjectDestroyed()) {
        Log().LogError("stop because IsDestroyed");
        return Engine::Task<bool>::FromResult(false);
    }
    SwitchScope scope(*this);
    // Has to come before the subscription to animationStopped below; otherwise the stop of the
    // previous animation would answer this new wait.
    const bool made = SetCurrentAnimation(name, force);
    auto wait = std::make_shared<PlayWait>();
    if (cancellationToken.CanBeCanceled() && currentAnimation) {
        IAnimationPlayer* playing = currentAnimation;
        Engine::Ref<ObjectAnimations> self(this);
        // Cancelling does not touch the task itself. It stops the player, and the stop report then
        // answers false like any other interruption.
        wait->cancellation = cancellationToken.Register([self, playing] {
            // The player is the component's: stop it only while both are there and it is still current.
            if (self && self->currentAnimation == playing) playing->Stop();
        });
    }
    // The subscription is stored inside the wait, so a strong reference in its handler would make
    // a cycle that keeps both alive.
    std::weak_ptr<PlayWait> weak = wait;
    wait->stopped = animationStopped.Subscribe([this, weak](ObjectAnimations&, const StopedEventArgs& e) {
        auto alive = weak.lock();
        if (!alive) return;
        // Copied out because the two hooks are disposed before the answer is given, so that the
        // wait answers once and a later cancel or stop does not reach it.
        auto completion = alive->completion;
        alive->cancellation.Dispose();
        alive->stopped.Dispose();
        // Inside a switch the answer is kept for the scope to give. When an animation ends by
        // itself, depth is 0 and the awaiter is answered at once.
        if (switchDepth > 0)
            heldAnswers.emplace_back(std::move(completion), e.Completed);
        else
            completion.TrySetResult(e.Completed);
    });
    Engine::Task<bool> task = wait->completion.GetTask();
    // The component keeps the wait until the stop it waits for.
    pendingWaits.push_back(wait);
    // Answered waits are not removed by their own handler; they stay in the list until the next
    // PlayAsync sweeps them out here.
    std::erase_if(pendingWaits, [](const auto& pending) { return pending->completion.IsCompleted(); });
    // Started last, so that even a stop raised during the start finds the wait subscribed.
    if (made) currentAnimation->Play(std::move(args));
    return task;
}

// The idle follows, through OnCurrentAnimationStopped, unless waitAnimationStop is set. Finish is
// the variant that leaves the character with no animation.
void ObjectAnimations::Stop()
{
    if (currentAnimation) currentAnimation->Stop();
}

void ObjectAnimations::Finish()
{
    // Declared before the flag is set, so it closes after the flag is cleared: awaiters get their
    // answers at a moment when they may start a new animation.
    SwitchScope scope(*this);
    waitAnimationStop = true;
    try {
        Stop();
    } catch (...) {
        waitAnimationStop = false;
        throw;
    }
    waitAnimationStop = false;
}

std::string ObjectAnimations::CurrentAnimationName() const
{
    return currentAnimation ? currentAnimation->AnimationName() : std::string();
}

bool ObjectAnimations::IsPlayed() const
{
    return currentAnimation && currentAnimation->IsPlayed();
}

Engine::Director* ObjectAnimations::CurrentAnimationTickableObject() const
{
    return currentAnimation ? currentAnimation->TickableObject() : nullptr;
}

DirectorTickableItem* ObjectAnimations::CurrentAnimationTickableItem() const
{
    return currentAnimation ? &currentAnimation->TickableItem() : nullptr;
}

void ObjectAnimations::SetCustomIdle(std::optional<std::string> name)
{
    // Taken before the change, since the tests below compare the running animation with the idle
    // as it was.
    const std::string oldIdle = IdleAnimation();
    customIdle = std::move(name);
    // Some other animation is running: the new idle is only stored and takes effect when that one
    // stops.
    if (currentAnimation && currentAnimation->AnimationName() != oldIdle) return;
    // The idle is running and its name did not change, so it is not interrupted. What remains is a
    // changed idle, say from "idle" to "sit", or no current animation at all; both start the idle
    // now.
    if (currentAnimation && IdleAnimation() == oldIdle) return;
    PlayIdle(false);
}

// ---- time and pause ----

void ObjectAnimations::SetTimeScale(float value)
{
    // Kept as well as applied, because SetCurrent hands the stored value to each player that
    // becomes current later.
    timeScale = value;
    if (currentAnimation) currentAnimation->SetTimeScale(value);
}

void ObjectAnimations::SetIsPaused(bool value)
{
    isPaused = value;
    if (currentAnimation) currentAnimation->SetIsPaused(value);
}

// ---- values and set-up ----

Engine::Vector3 ObjectAnimations::Scale_Collection() const
{
    // The single number serves all three axes: 1.5 gives (1.5, 1.5, 1.5). Without it the object's
    // own current scale is used.
    if (hasScale_Collection) return {scale_Collection, scale_Collection, scale_Collection};
    return GetTransform().LocalScale();
}

Engine::Animator* ObjectAnimations::Animator()
{
    // The second flag remembers a search that found nothing, so an object without an animator is
    // searched once and answers null from then on.
    if (sharedAnimator || animatorChecked) return sharedAnimator.Get();
    animatorChecked = true;
    auto* own = GetGameObject().GetComponent<Engine::Animator>();
    // Only an animator found here loses its controller; one given through SetAnimator is taken as
    // it is.
    if (own && own->Controller()) {
        Log().LogWarning(fmt::format("need null controller, force it to null, this:{0}", Describe()));
        own->SetController(nullptr);
    }
    sharedAnimator = Engine::Ref<Engine::Animator>(own);
    return own;
}

void ObjectAnimations::SetAnimator(Engine::Animator* animator)
{
    // Simple players receive their animator when they are built, so those that already exist do
    // not pick up this one. CreateSimpleAnimationPlayers makes them anew with it.
    sharedAnimator = Engine::Ref<Engine::Animator>(animator);
}

void ObjectAnimations::SetLocalScale(Engine::Vector3 scale)
{
    GetTransform().SetLocalScale(scale);
}

void ObjectAnimations::InitLayers_Custom(const std::function<void()>& customInit)
{
    // Start skips InitLayers once this is set, so the call must come before Start to keep the
    // default layers from being applied. An empty function is allowed and simply leaves the layers
    // alone.
    isInitLayers_Custom = true;
    if (customInit) customInit();
}

void ObjectAnimations::OnGetFromPool()
{
    // Undoes what the previous use may have changed. These go through the setters, so a current
    // animation follows as well.
    SetTimeScale(DefaultTimeScale);
    SetIsPaused(false);
    // Empty until Awake has run; the scale is then left as it is.
    if (startedLocalScale) SetLocalScale(*startedLocalScale);
    // Reset directly, not through SetCustomIdle, so that no animation starts from here.
    customIdle.reset();
}

std::string ObjectAnimations::AddressOfKind(const std::string& kind)
{
    return std::string(ResourcesSubfolder) + "/" + kind;
}

void ObjectAnimations::Awake()
{
    // Remembered so that OnGetFromPool can restore the scale of a reused character.
    startedLocalScale = GetTransform().LocalScale();
    if (Engine::Transform* shadow = GetTransform().Find("unit_shadow")) shadow->GetGameObject().SetActive(false);
}

void ObjectAnimations::Start()
{
    if (!isInitLayers_Custom) InitLayers();
}

void ObjectAnimations::InitLayers()
{
    // Walks the whole tree with an explicit stack, this object included. It must run before the
    // loop over renderers, which then overrides the layer on some of the same objects.
    std::vector<Engine::Transform*> pending{&GetTransform()};
    while (!pending.empty()) {
        Engine::Transform* at = pending.back();
        pending.pop_back();
        at->GetGameObject().SetLayer(Layers::TouchObject);
        for (std::size_t i = 0; i < at->ChildCount(); ++i) pending.push_back(at->GetChild(i));
    }
    // Renderers of the character draw in its own layer; particle effects keep the touch layer.
    for (Engine::Renderer* renderer : GetGameObject().GetComponentsInChildren<Engine::Renderer>(true))
        if (!renderer->GetGameObject().GetComponent<Engine::ParticleSystem>())
            renderer->GetGameObject().SetLayer(Layers::CharacterRenderer);
}

void ObjectAnimations::OnEnable()
{
    // Lifts the bar that OnDisable leaves in place for the whole time the component is off.
    waitAnimationStop = false;
}

void ObjectAnimations::OnDisable()
{
    // Set before the stop, so that no idle starts on a component going off, and left set, so that
    // a request made meanwhile throws in SetCurrentAnimation.
    waitAnimationStop = true;
    Stop();
}

// ---- content ----

void ObjectAnimations::Read(ObjectAnimations& animations, const Engine::ComponentSettings& settings)
{
    if (const nlohmann::json* list = settings.Find("simpleAnimations")) {
        if (!list->is_array()) settings.Fail("simpleAnimations", "expected a list of animations");
        // A list in the settings replaces what was there instead of adding to it; without the key
        // the existing list stays.
        animations.simpleAnimations.clear();
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Engine::ComponentSettings entry =
                settings.At((*list)[i], settings.PlaceOf(fmt::format("simpleAnimations[{0}]", i)));
            // Left empty when the key is absent, so that SimpleAnimationData::Loaded can tell "not
            // given" from an explicit "none". The same holds for useEasyIn below.
            std::optional<AnimationWrapMode> mode;
            if (entry.Has("extrapolationMode"))
                mode = entry.Enum("extrapolationMode", AnimationWrapMode::None,
                                  {{"hold", AnimationWrapMode::Hold},
                                   {"loop", AnimationWrapMode::Loop},
                                   {"none", AnimationWrapMode::None}});
            std::optional<bool> useEasyIn;
            if (entry.Has("useEasyIn")) useEasyIn = entry.Bool("useEasyIn", true);
            auto clip = entry.AssetRef<Engine::AnimationClip>("clip");
            if (!clip) entry.Fail("clip", "an animation needs its clip");
            const std::string name = entry.String("name");
            if (name.empty()) entry.Fail("name", "an animation needs its name");
            animations.simpleAnimations.push_back(SimpleAnimationData::Loaded(name, mode, std::move(clip), useEasyIn));
            // Must follow the last read of the entry, since any key not read by then is rejected;
            // a new key has to be read above this line.
            entry.RejectUnread();
        }
    }
    if (Engine::GameObject* container = settings.ObjectRef("complexAnimationsContainer"))
        animations.complexAnimationsContainer = Engine::Ref<Engine::Transform>(&container->GetTransform());
    if (auto* animator = settings.ComponentRef<Engine::Animator>("animator")) animations.SetAnimator(animator);
    // The present value serves as the default here and below, so an absent key changes nothing.
    animations.moveSpeed = settings.Float("moveSpeed", animations.moveSpeed);
    if (Engine::GameObject* anchor = settings.ObjectRef("statusTarget"))
        animations.statusTarget = Engine::Ref<Engine::Transform>(&anchor->GetTransform());
    animations.statusTargetOffsetY = settings.Float("statusTargetOffsetY", animations.statusTargetOffsetY);
    animations.hasScale_Collection = settings.Bool("hasScale_Collection", animations.hasScale_Collection);
    animations.scale_Collection = settings.Float("scale_Collection", animations.scale_Collection);
    animations.positionOffset_Collection =
        settings.Vec3("positionOffset_Collection", animations.positionOffset_Collection);
    // Last, because it looks at both the clips and the timeline container read above.
    RequireCharacterParts(animations, settings);
}

void ObjectAnimations::RequireCharacterParts(const ObjectAnimations& animations,
                                             const Engine::ComponentSettings& settings)
{
    // A character without its idle has nothing to fall back to after an animation; one without the marker
    // has nowhere for shots and effects to land. Both are template faults, caught where the template is read.
    const bool idleClip = std::any_of(animations.simpleAnimations.begin(), animations.simpleAnimations.end(),
                                      [](const SimpleAnimationData& data) { return data.Name() == IdleAnimationName; });
    // The idle may come from either source: a simple clip of that name, or an object of that name
    // under the timeline container. The failure is raised only when both are missing.
    const Engine::Transform* timelines = animations.complexAnimationsContainer.Get();
    if (!idleClip && !(timelines && timelines->Find(IdleAnimationName)))
        settings.Fail("simpleAnimations", fmt::format("a character needs its \"{0}\" animation", IdleAnimationName));
    // Settings without an owner have no object to search, so the marker is not checked for them.
    Engine::GameObject* owner = settings.Owner();
    if (owner && !owner->GetTransform().Find(BoundsName))
        throw Engine::SceneFormatError(
            fmt::format("{0}: a character needs its child \"{1}\", where shots land", settings.Where(), BoundsName));
}

// Copies the set-up only. Players, their built flags, waits, the pause and the custom idle are
// left out, so the copy builds its own players on first use.
Engine::Component* ObjectAnimations::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ObjectAnimations>();
    copy->simpleAnimations = simpleAnimations;
    copy->complexAnimationsContainer = complexAnimationsContainer;
    copy->sharedAnimator = sharedAnimator;
    copy->moveSpeed = moveSpeed;
    copy->statusTarget = statusTarget;
    copy->statusTargetOffsetY = statusTargetOffsetY;
    copy->hasScale_Collection = hasScale_Collection;
    copy->scale_Collection = scale_Collection;
    copy->positionOffset_Collection = positionOffset_Collection;
    copy->timeScale = timeScale;
    copy->tickableGroupId = tickableGroupId;
    return copy;
}

// The copied references still point into the source's tree; these three are exchanged for their
// counterparts. A new reference to a scene object has to be added both here and in CopyTo.
void ObjectAnimations::RemapReferences(const Engine::CloneMap& map)
{
    statusTarget = map.Remap(statusTarget);
    complexAnimationsContainer = map.Remap(complexAnimationsContainer);
    sharedAnimator = map.Remap(sharedAnimator);
}

} // namespace Game::Playables
