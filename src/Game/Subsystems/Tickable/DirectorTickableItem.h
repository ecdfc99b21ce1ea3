#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Timeline/Director.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Game {

struct StopedEventArgs {
    // True when the timeline ended by itself (or its director went), false when it was stopped.
    bool Completed = false;

    std::string ToString() const;
};

// Takes a timeline director off the frame clock and advances it from a tick group, so the timeline follows
// the group's speed and pause and the item's own. At construction the director, and every director that
// the timeline's control clips name, is switched to manual update with no play on awake. `Play` adds the
// item to a group; the group's start plays the director, `Played` is raised once it plays, each tick then
// advances it by the item's delta, and when it no longer plays (its end, or its director was destroyed)
// the item leaves the group and raises `Stopped` with `Completed` true. The sender of every event is the
// director (a handle, which reads null once the director is destroyed).
//
// Owned by whoever made it; destroying it takes it out of its group.
class DirectorTickableItem : public TickableManager::Tickables::Item {
public:
    enum class State : int { Stopped = 0, StartPlay = 1, WaitPlay = 2, Played = 3, Paused = 4, Completed = 5 };

    // A missing (absent or destroyed) director fails with an argument-null error naming "playableDirector".
    // The related object only shows in the text form (an animation controller, once there is one).
    DirectorTickableItem(const Engine::Ref<Engine::Director>& playableDirector, float timeScale, bool isPaused,
                         const Engine::Ref<Engine::Component>& relatedAnimator, std::string debugInfo);
    ~DirectorTickableItem() override;

    // Null once the director has been destroyed.
    Engine::Director* PlayableDirector() const { return director.Get(); }
    State GetState() const { return state; }
    bool IsPlayed() const { return state == State::StartPlay || state == State::WaitPlay || state == State::Played; }
    bool IsStoped() const { return state == State::Stopped || state == State::Completed; }
    bool IsCompleted() const { return state == State::Completed; }

    // Adds the item to that group of the scheduler. The item must be detached (new, stopped or completed).
    void Play(int tickableGroupId);
    // Stops the director, leaves the group and raises `Stopped` with `Completed` false, in every state.
    void Stop();
    // The same without the event, and only while playing (from `Play` until it stops or completes).
    void StopWithoutEvents();

    Engine::Event<const Engine::Ref<Engine::Director>&>& Played() { return played; }
    // Never raised; kept for owners that watch it, and for `CheckOnEmptyForEvents`.
    Engine::Event<const Engine::Ref<Engine::Director>&>& Paused() { return paused; }
    Engine::Event<const Engine::Ref<Engine::Director>&, const StopedEventArgs&>& Stopped() { return stopped; }

    // For owners releasing the item: a warning for each named event that still has handlers.
    void CheckOnEmptyForEvents(std::string_view objectName, bool played, bool paused, bool stopped) const;

    void Start() override;
    void Tick(float deltaTime) override;
    // Empty once the director is destroyed, else the director's place in the hierarchy.
    std::string DebugInfo() const override;
    std::string ToString() const;

private:
    // Leaves the group, `Completed`, and raises `Stopped` with true.
    void Complete();
    // `Played`, then the evaluation without advancing it; false when a handler ended or destroyed the item.
    bool EnterPlayed(Engine::Director& playing);

    Engine::Ref<Engine::Director> director;
    Engine::Ref<Engine::Component> relatedAnimator;
    std::string debugInfo;
    State state = State::Stopped;
    Engine::Event<const Engine::Ref<Engine::Director>&> played;
    Engine::Event<const Engine::Ref<Engine::Director>&> paused;
    Engine::Event<const Engine::Ref<Engine::Director>&, const StopedEventArgs&> stopped;
    // Cleared by the destructor: a handler may destroy the item while it raises an event.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// The name the timeline players and effects know the item by.
using PlayableDirectorTickableItem = DirectorTickableItem;

} // namespace Game
