#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Timeline/Director.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"

namespace Engine {
class ComponentSettings;
}

namespace Game::Playables {

class ShootArgs;
class ITimelinePlayer;

using TimelinePlayerStopped = Engine::Event<ITimelinePlayer&, const StopedEventArgs&>;

// Something shown, placed, played and stopped as one timeline.
class ITimelinePlayer {
public:
    virtual ~ITimelinePlayer() = default;
    virtual void Display() = 0;
    virtual void Hide() = 0;
    virtual bool IsDisplayed() const = 0;
    virtual void SetPosition(Engine::Vector3 value) = 0;
    virtual Engine::Vector3 Position() const = 0;
    // What lives as long as the player's current use.
    virtual Engine::CompositeDisposable& Disposables() = 0;
    virtual void Play() = 0;
    virtual void Play(std::shared_ptr<ShootArgs> shootArgs) = 0;
    virtual void Stop() = 0;
    virtual TimelinePlayerStopped& Stopped() = 0;
};

// The component that plays its object's director on the battle's World tick group, so it follows the battle's
// speed and pause. A player handed out by a pool goes back to it when it stops (unless it was played again
// from a stop handler): hidden, its disposables and run arguments cleared. Its users forget it at `Stopped`.
class AbstractTimelinePlayer : public Engine::Component, public ITimelinePlayer {
public:
    static constexpr int TickableGroupId = 1;

    void Display() override;
    void Hide() override;
    bool IsDisplayed() const override;
    void SetPosition(Engine::Vector3 value) override;
    Engine::Vector3 Position() const override;
    Engine::CompositeDisposable& Disposables() override { return disposables; }
    // Restarts from the beginning, without the run arguments of an earlier play and without `Stopped`.
    void Play() override;
    // With shot arguments for its shoot clips; a play in progress is first stopped without `Stopped`.
    void Play(std::shared_ptr<ShootArgs> shootArgs) override;
    void Stop() override;
    TimelinePlayerStopped& Stopped() override { return stopped; }

    void ObservePosition(const Engine::IObservable<Engine::Vector3>& observable);
    Engine::DirectorWrapMode ExtrapolationMode();
    // The director of the player's own object; null without one.
    Engine::Director* PlayableDirector();
    DirectorTickableItem* TickableItem() const { return tickableItem.get(); }

    // Set by the pool that handed the player out; called once the player has stopped.
    void SetReleaseAction(std::function<void(AbstractTimelinePlayer&)> action) { releaseAction = std::move(action); }
    // Back to a fresh use: hidden, no disposables, no run arguments.
    void ClearForPool();

protected:
    void OnDestroy() override;

private:
    DirectorTickableItem* EnsureTickableItem();
    void PlayItem();
    void OnItemStopped(const StopedEventArgs& e);
    void ClearRunArguments();

    Engine::Ref<Engine::Director> playableDirector;
    Engine::CompositeDisposable disposables;
    std::unique_ptr<DirectorTickableItem> tickableItem;
    Engine::Subscription itemStopped;
    std::function<void(AbstractTimelinePlayer&)> releaseAction;
    TimelinePlayerStopped stopped;
};

// A player with nothing of its own.
class TimelinePlayer final : public AbstractTimelinePlayer {
protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

// A battle effect (bleeding, burning, healing, ...).
class Effect final : public AbstractTimelinePlayer {
public:
    static constexpr std::string_view ResourcesSubfolder = "Effects";

    bool PlayOnFloor() const { return playOnFloor; }
    void SetPlayOnFloor(bool value) { playOnFloor = value; }

    // {"playOnFloor": true}
    static void Read(Effect& effect, const Engine::ComponentSettings& settings);

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    bool playOnFloor = false;
};

} // namespace Game::Playables
