/*
 * Plays character animations through timeline directors, each wrapped by the shared base in a
 * tickable item that reports when it plays, pauses and stops. ComplexAnimationPlayer drives a
 * director that already exists, while SimpleAnimationPlayer builds a director and a one-track
 * timeline around a single clip. A looping clip gets a LoopedPlayer, which chains two simple
 * players: one pass to blend in, then the endless loop. Stop events travel upward from item to
 * player to LoopedPlayer, and each level raises its own event with itself as sender.
 */
#include "Game/Playables/Characters/AnimationPlayers.h"

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Playables {

// ---- the shared part ----

AnimationPlayerBase::AnimationPlayerBase(const Engine::Ref<Engine::Director>& director, int tickableGroupId,
                                         const Engine::Ref<Engine::Component>& relatedAnimator,
                                         const std::string& animationName)
    : tickableItem(director, 1.0f, false, relatedAnimator, "anim:" + animationName), tickableGroupId(tickableGroupId)
{
    // Passes the item's stop on as the player's own event, so listeners receive the player and not
    // the director.
    itemStopped = tickableItem.Stopped().Subscribe(
        [this](const Engine::Ref<Engine::Director>&, const StopedEventArgs& e) { stoppedEvent.Raise(*this, e); });
}

Logger& AnimationPlayerBase::Log()
{
    static Logger& log = Logger::Create("AnimationPlayer");
    return log;
}

// The arguments must be in place before the director starts, so the subclass's PrepareToPlay runs
// first.
void AnimationPlayerBase::Play(std::shared_ptr<const AnimationPlayerArgs> args)
{
    PrepareToPlay(std::move(args));
    tickableItem.Play(tickableGroupId);
}

// This and the accessors below tolerate a director that is gone: the state reads as paused, the
// wrap mode as the default, the duration as 0, and setting the mode does nothing.
Engine::PlayState AnimationPlayerBase::PlayableDirectorState() const
{
    const auto* director = PlayableDirector();
    return director ? director->State() : Engine::PlayState::Paused;
}

AnimationWrapMode AnimationPlayerBase::PlayableDirectorExtrapolationMode() const
{
    const auto* director = PlayableDirector();
    return director ? director->WrapMode() : AbstractAnimationData::DefaultExtrapolationMode;
}

void AnimationPlayerBase::SetPlayableDirectorExtrapolationMode(AnimationWrapMode value)
{
    if (auto* director = PlayableDirector()) director->SetWrapMode(value);
}

double AnimationPlayerBase::Duration() const
{
    const auto* director = PlayableDirector();
    return director ? director->Duration() : 0.0;
}

void AnimationPlayerBase::CheckOnEmptyForEvents(std::string_view objectName, bool stopped) const
{
    // The player itself always listens to the item's `Stopped`: only its own event tells of other listeners.
    tickableItem.CheckOnEmptyForEvents(objectName, true, true, false);
    // A listener still attached when the caller expects none is only logged; it is not removed.
    if (stopped && stoppedEvent.HasHandlers())
        Log().LogWarning(fmt::format("{0}:{1} - Stopped", objectName, AnimationName()));
}

Engine::Subscription AnimationPlayerBase::SubscribePaused(std::function<void()> handler)
{
    return tickableItem.Paused().Subscribe([handler = std::move(handler)](const Engine::Ref<Engine::Director>&) {
        // An empty handler is accepted and ignored; calling an empty std::function would throw.
        if (handler) handler();
    });
}

Engine::Subscription AnimationPlayerBase::SubscribePlayed(std::function<void()> handler)
{
    return tickableItem.Played().Subscribe([handler = std::move(handler)](const Engine::Ref<Engine::Director>&) {
        if (handler) handler();
    });
}

std::string AnimationPlayerBase::ToString() const
{
    return fmt::format("<{0}:{1}>", KindName(), AnimationName());
}

// ---- a timeline of the template ----

ComplexAnimationPlayer::ComplexAnimationPlayer(ComplexAnimationData animationData,
                                               const Engine::Ref<Engine::Director>& director, int tickableGroupId)
    : AbstractAnimationPlayer(std::move(animationData), director, tickableGroupId, nullptr)
{
}

// Takes name and wrap mode from the director itself. An object with an empty name fails in the
// data's constructor.
ComplexAnimationPlayer::ComplexAnimationPlayer(Engine::Director& director, int tickableGroupId)
    : ComplexAnimationPlayer(ComplexAnimationData(std::string(director.GetGameObject().Name()), director.WrapMode()),
                             Engine::Ref<Engine::Director>(&director), tickableGroupId)
{
}

// The arguments travel on the director's own object, where Clear later removes them.
void ComplexAnimationPlayer::PrepareToPlay(std::shared_ptr<const AnimationPlayerArgs> args)
{
    if (auto* director = PlayableDirector()) AnimationPlayerArgsComponent::Init(*director, std::move(args));
}

void ComplexAnimationPlayer::Clear()
{
    if (auto* director = PlayableDirector()) AnimationPlayerArgsComponent::Clear(*director);
}

// ---- one clip on the animator ----

namespace {

// Runs while the constructor's arguments are evaluated, before CreatePlayableDirector is entered,
// so a missing animator throws without leaving a new object under the container.
Engine::Animator& Required(Engine::Animator* sharedAnimator)
{
    if (!sharedAnimator) throw ArgumentNullException("sharedAnimator");
    return *sharedAnimator;
}

} // namespace

std::unique_ptr<IAnimationPlayer> SimpleAnimationPlayer::Create(Engine::Transform& animationsContainer,
                                                                const SimpleAnimationData& animationData,
                                                                int tickableGroupId, Engine::Animator* sharedAnimator)
{
    // The choice is made here and not in the constructor: building a SimpleAnimationPlayer
    // directly from looping data gives a plain loop without the start pass, which is what
    // LoopedPlayer needs for its second half.
    if (animationData.ExtrapolationMode() == AnimationWrapMode::Loop)
        return std::make_unique<LoopedPlayer>(animationsContainer, animationData, tickableGroupId, sharedAnimator);
    return std::make_unique<SimpleAnimationPlayer>(animationsContainer, animationData, tickableGroupId, sharedAnimator);
}

SimpleAnimationPlayer::SimpleAnimationPlayer(Engine::Transform& animationsContainer,
                                             const SimpleAnimationData& animationData, int tickableGroupId,
                                             Engine::Animator* sharedAnimator)
    : AbstractAnimationPlayer(animationData,
                              Engine::Ref<Engine::Director>(&CreatePlayableDirector(animationsContainer, animationData,
                                                                                    Required(sharedAnimator))),
                              tickableGroupId, Engine::Ref<Engine::Component>(sharedAnimator)),
      sharedAnimator(sharedAnimator)
{
}

Engine::Director& SimpleAnimationPlayer::CreatePlayableDirector(Engine::Transform& animationsContainer,
                                                                const SimpleAnimationData& animationData,
                                                                Engine::Animator& sharedAnimator)
{
    Engine::GameObject* object = Engine::GameObject::Create(animationData.Name(), animationsContainer);
    auto* director = object->AddComponent<Engine::Director>();
    // Playback has to begin through Play, which goes by way of the tickable item; a director
    // starting by itself would bypass it.
    director->SetPlayOnAwake(false);
    PreparePlayableDirector(*director, animationData, sharedAnimator);
    return *director;
}

// Builds the timeline in memory: one animation track, one clip, bound to the character's animator.
// The animator is shared, so several players may hold directors bound to the same one.
void SimpleAnimationPlayer::PreparePlayableDirector(Engine::Director& director,
                                                    const SimpleAnimationData& animationData,
                                                    Engine::Animator& animator)
{
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    timeline->SetName(animationData.Name());
    auto& track = timeline->CreateTrack<Engine::AnimationTrack>("Animation Track");
    Engine::TimelineClip& clip = track.CreateClip(animationData.AnimationClip());
    // A loop blended in at each lap would flicker: only a clip played once eases in.
    if (animationData.UseEasyIn() && animationData.ExtrapolationMode() != AnimationWrapMode::Loop)
        clip.SetEaseInDuration(EaseInDuration);
    director.SetTimeline(timeline);
    // The track created above is the only one, so the first output track is the one to bind.
    // Without the binding the clip would have no animator to move.
    director.SetGenericBinding(*timeline->GetOutputTracks().front(), &animator);
    director.SetWrapMode(animationData.ExtrapolationMode());
}

Engine::Component* SimpleAnimationPlayer::RelatedAnimator() const
{
    return sharedAnimator.Get();
}

// ---- a looping clip ----

namespace {

// The same clip played once, under its own name: "run" gets a start pass "run_start". Data built
// this way has easing on, and as its mode is not Loop, the blend takes place in this pass.
SimpleAnimationData StartPassOf(const SimpleAnimationData& animationData)
{
    return SimpleAnimationData(animationData.Name() + "_start", AnimationWrapMode::None, animationData.AnimationClip());
}

} // namespace

// Both halves are built through the constructor; going through Create would make another
// LoopedPlayer out of the looping data, without end.
SimpleAnimationPlayer::LoopedPlayer::LoopedPlayer(Engine::Transform& animationsContainer,
                                                  const SimpleAnimationData& animationData, int tickableGroupId,
                                                  Engine::Animator* sharedAnimator)
    : startAnimationPlayer(std::make_unique<SimpleAnimationPlayer>(animationsContainer, StartPassOf(animationData),
                                                                   tickableGroupId, sharedAnimator)),
      loopAnimationPlayer(
          std::make_unique<SimpleAnimationPlayer>(animationsContainer, animationData, tickableGroupId, sharedAnimator)),
      currentAnimationPlayer(startAnimationPlayer.get())
{
    // The two stops mean different things: the end of the start pass may lead into the loop, while
    // the end of the loop ends the whole animation.
    startStopped = startAnimationPlayer->Stopped().Subscribe(
        [this](IAnimationPlayer&, const StopedEventArgs& e) { OnStartAnimationStopped(e); });
    loopStopped = loopAnimationPlayer->Stopped().Subscribe(
        [this](IAnimationPlayer&, const StopedEventArgs& e) { OnLoopAnimationStopped(e); });
}

// Playing again always begins with the start pass, even if the loop was the current half.
void SimpleAnimationPlayer::LoopedPlayer::Play()
{
    currentAnimationPlayer = startAnimationPlayer.get();
    currentAnimationPlayer->Play();
}

// Set on both halves, so that the speed does not jump when the loop takes over.
void SimpleAnimationPlayer::LoopedPlayer::SetTimeScale(float value)
{
    startAnimationPlayer->SetTimeScale(value);
    loopAnimationPlayer->SetTimeScale(value);
}

void SimpleAnimationPlayer::LoopedPlayer::CheckOnEmptyForEvents(std::string_view objectName, bool stopped) const
{
    // This player listens to the Stopped of both halves itself, so asking them about it would
    // always warn. Only its own event can tell of outside listeners.
    startAnimationPlayer->CheckOnEmptyForEvents(objectName, false);
    loopAnimationPlayer->CheckOnEmptyForEvents(objectName, false);
    if (stopped && stoppedEvent.HasHandlers())
        Logger::LogWarningStatic(fmt::format("{0}:{1} - Stopped", objectName, AnimationName()));
}

Engine::Subscription SimpleAnimationPlayer::LoopedPlayer::SubscribePaused(std::function<void()> handler)
{
    // A pause can come in either half, so the handler is attached to both, and the composite lets
    // the caller drop the two together. The first Add copies the handler because the second still
    // needs it.
    auto both = std::make_shared<Engine::CompositeDisposable>();
    both->Add(startAnimationPlayer->SubscribePaused(handler));
    both->Add(loopAnimationPlayer->SubscribePaused(std::move(handler)));
    return Engine::Subscription(std::move(both));
}

// Only the start pass is watched: the switch to the loop is a second play inside, and reporting it
// would make one Play look like two.
Engine::Subscription SimpleAnimationPlayer::LoopedPlayer::SubscribePlayed(std::function<void()> handler)
{
    return startAnimationPlayer->SubscribePlayed(std::move(handler));
}

void SimpleAnimationPlayer::LoopedPlayer::OnStartAnimationStopped(const StopedEventArgs& e)
{
    // A completed start pass hands over to the loop without raising Stopped, since for listeners
    // the animation is still running. A pass cut short ends everything and is reported.
    if (e.Completed) {
        currentAnimationPlayer = loopAnimationPlayer.get();
        currentAnimationPlayer->Play();
        return;
    }
    stoppedEvent.Raise(*this, e);
}

void SimpleAnimationPlayer::LoopedPlayer::OnLoopAnimationStopped(const StopedEventArgs& e)
{
    // Reset before the event is raised, so a handler that asks about this player or plays it again
    // finds it back at its start pass.
    currentAnimationPlayer = startAnimationPlayer.get();
    stoppedEvent.Raise(*this, e);
}

} // namespace Game::Playables
