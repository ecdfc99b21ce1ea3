/*
 * Plays an object's director through a tick item that is made on first need and reused for later
 * plays. Run arguments are set or cleared on the director before the item starts. When the item
 * stops, OnItemStopped first tells the listeners and then hands the player to its release action,
 * unless a listener has played it again or destroyed it.
 */
#include "Game/Playables/Effects/TimelinePlayer.h"

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"

namespace Game::Playables {

void AbstractTimelinePlayer::Display()
{
    GetGameObject().SetActive(true);
}

void AbstractTimelinePlayer::Hide()
{
    GetGameObject().SetActive(false);
}

bool AbstractTimelinePlayer::IsDisplayed() const
{
    return GetGameObject().ActiveInHierarchy();
}

void AbstractTimelinePlayer::SetPosition(Engine::Vector3 value)
{
    GetTransform().SetPosition(value);
}

Engine::Vector3 AbstractTimelinePlayer::Position() const
{
    return GetTransform().Position();
}

Engine::Director* AbstractTimelinePlayer::PlayableDirector()
{
    // Looked up on first use and then remembered; while no director is found, each call looks
    // again.
    if (!playableDirector)
        playableDirector = Engine::Ref<Engine::Director>(GetGameObject().GetComponent<Engine::Director>());
    return playableDirector.Get();
}

Engine::DirectorWrapMode AbstractTimelinePlayer::ExtrapolationMode()
{
    Engine::Director* director = PlayableDirector();
    // An object without a director reports None, the same as one whose director is set to None.
    return director ? director->WrapMode() : Engine::DirectorWrapMode::None;
}

void AbstractTimelinePlayer::ObservePosition(const Engine::IObservable<Engine::Vector3>& observable)
{
    Engine::Ref<AbstractTimelinePlayer> self(this);
    // The subscription belongs to the current use: ClearForPool ends it, so a reused player does
    // not follow the previous target.
    disposables.Add(observable.Subscribe([self](const Engine::Vector3& position) {
        if (AbstractTimelinePlayer* alive = self.Get()) alive->SetPosition(position);
    }));
}

DirectorTickableItem* AbstractTimelinePlayer::EnsureTickableItem()
{
    if (tickableItem) return tickableItem.get();
    tickableItem =
        std::make_unique<DirectorTickableItem>(Engine::Ref<Engine::Director>(PlayableDirector()), 1.0f, false, nullptr,
                                               "timelinePlayer:" + std::string(GetGameObject().Name()));
    // The handler may capture `this` directly because OnDestroy disposes this subscription before
    // the component goes away.
    itemStopped = tickableItem->Stopped().Subscribe(
        [this](const Engine::Ref<Engine::Director>&, const StopedEventArgs& e) { OnItemStopped(e); });
    return tickableItem.get();
}

void AbstractTimelinePlayer::PlayItem()
{
    DirectorTickableItem* item = EnsureTickableItem();
    // An item still in its group would be added twice: it starts over instead, without stop events.
    if (item->IsPlayed()) item->StopWithoutEvents();
    item->Play(TickableGroupId);
}

void AbstractTimelinePlayer::Play()
{
    // The arguments of an earlier play would make its shoot clips fire an old battle's sets.
    ClearRunArguments();
    PlayItem();
}

void AbstractTimelinePlayer::Play(std::shared_ptr<ShootArgs> shootArgs)
{
    // With null, the arguments already attached to the director are left as they are; the overload
    // without parameters is the one that clears them.
    if (shootArgs) {
        if (Engine::Director* director = PlayableDirector())
            AnimationPlayerArgsComponent::Init(*director,
                                               std::make_shared<const AnimationPlayerArgs>(std::move(shootArgs)));
    }
    PlayItem();
}

void AbstractTimelinePlayer::Stop()
{
    // A player that was never played gets its item here, so there is always one to call.
    EnsureTickableItem()->Stop();
}

void AbstractTimelinePlayer::OnItemStopped(const StopedEventArgs& e)
{
    // Listeners may destroy this component during Raise, so the reference is tested first, before
    // any member is touched.
    Engine::Ref<AbstractTimelinePlayer> self(this);
    stopped.Raise(*this, e);
    // A stop handler may have played it again, or destroyed it.
    if (!self || !releaseAction || (tickableItem && tickableItem->IsPlayed())) return;
    // The action is moved out and the field emptied before the call. It therefore runs once for
    // each time it is set, and a new action set during the release is not wiped afterwards.
    auto release = std::move(releaseAction);
    releaseAction = nullptr;
    release(*this);
}

void AbstractTimelinePlayer::ClearRunArguments()
{
    if (Engine::Director* director = PlayableDirector()) AnimationPlayerArgsComponent::Clear(*director);
}

void AbstractTimelinePlayer::ClearForPool()
{
    Hide();
    // Cleared and not disposed, because the player will collect new subscriptions in its next use;
    // OnDestroy disposes the container for good.
    disposables.Clear();
    ClearRunArguments();
}

void AbstractTimelinePlayer::OnDestroy()
{
    // The subscription goes before the item, so that tearing the item down cannot call back into
    // OnItemStopped.
    itemStopped.Dispose();
    tickableItem.reset();
    disposables.Dispose();
}

Engine::Component* TimelinePlayer::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<TimelinePlayer>();
}

void Effect::Read(Effect& effect, const Engine::ComponentSettings& settings)
{
    effect.playOnFloor = settings.Bool("playOnFloor", effect.playOnFloor);
}

// Only the setting is copied; the director reference, tick item, subscriptions and release action
// belong to each player alone.
Engine::Component* Effect::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<Effect>();
    copy->playOnFloor = playOnFloor;
    return copy;
}

} // namespace Game::Playables
