#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/FramePool.h"
#include "Engine/Tasks/Task.h"

namespace Game::FastSimulation {
class Simulator;
}

namespace Game::FastSimulation::Animations {

class ProjectilesArg;

// A source of projectiles: where it stands and how its local points map to the world.
class ITransform {
public:
    virtual ~ITransform() = default;
    virtual Engine::Vector3 WorldPosition() const = 0;
    virtual Engine::Vector3 ApplyTransform(Engine::Vector3 point) const = 0;
};

// What a shooting animation is played with: the projectiles its shots fire.
struct AnimationArgs {
    std::shared_ptr<ProjectilesArg> Projectiles;
};

class IAnimationPlayer;

// The end of a play: completed is true when the animation ran to its end.
using AnimationStopHandler = std::function<void(IAnimationPlayer& player, bool completed)>;

// Whoever plays a player as its current one: told of the end by a plain call, before the handlers.
class IAnimationStopListener {
public:
    virtual void OnAnimationStop(IAnimationPlayer& player, bool completed) = 0;

protected:
    ~IAnimationStopListener() = default;
};

// The handlers of a player's end, told in the order they were added; one may remove itself while told. The
// listener comes first: it is the view's animation set, which changes its current player at every play and
// so would add and remove a handler every time.
class AnimationStopEvent {
public:
    void SetListener(IAnimationStopListener* value) { listener = value; }
    bool HasHandlers() const { return !handlers.empty(); }
    std::size_t Add(AnimationStopHandler handler)
    {
        handlers.emplace_back(++lastId, std::move(handler));
        return lastId;
    }
    void Remove(std::size_t id)
    {
        for (auto& entry : handlers)
            if (entry.first == id) entry.first = 0;
        if (raising == 0) std::erase_if(handlers, [](const auto& entry) { return entry.first == 0; });
    }
    // Inline up to the handlers, which nearly no play has: every end of a view's animation is raised here.
    void Raise(IAnimationPlayer& player, bool completed)
    {
        if (listener) listener->OnAnimationStop(player, completed);
        if (!handlers.empty()) RaiseHandlers(player, completed);
    }

private:
    [[gnu::noinline]] void RaiseHandlers(IAnimationPlayer& player, bool completed)
    {
        ++raising;
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            if (handlers[i].first == 0) continue;
            const AnimationStopHandler handler = handlers[i].second;
            handler(player, completed);
        }
        if (--raising == 0) std::erase_if(handlers, [](const auto& entry) { return entry.first == 0; });
    }

    // From the thread's pool: a projectile's death animation is made for one play and adds its handler to it.
    using Handlers = std::vector<std::pair<std::size_t, AnimationStopHandler>,
                                 Engine::Detail::FramePoolAllocator<std::pair<std::size_t, AnimationStopHandler>>>;
    Handlers handlers;
    std::size_t lastId = 0;
    int raising = 0;
    IAnimationStopListener* listener = nullptr;
};

// One animation of a character, played in virtual time: true when it ran to its end, false when it was
// stopped or the token was cancelled.
class IAnimationPlayer {
public:
    virtual ~IAnimationPlayer() = default;
    // "<owner kind>:<animation name>"
    virtual const std::string& Name() const = 0;
    // Seconds.
    virtual double Duration() const = 0;
    virtual Engine::Task<bool> Play(Simulator& simulator, float speed, const Engine::CancellationToken& token) = 0;
    virtual Engine::Task<bool> PlayWithArgs(Simulator& simulator, const AnimationArgs& args, float speed,
                                            const Engine::CancellationToken& token) = 0;
    // The end of the play in progress.
    virtual Engine::Task<bool> Wait(const Engine::CancellationToken& token) = 0;
    virtual void Stop() = 0;
    virtual void UpdateSpeed(float speed) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual AnimationStopEvent& OnStop() = 0;
};

// A timed step inside a complex animation.
class IClip {
public:
    virtual ~IClip() = default;
    virtual bool Disposed() const = 0;
    virtual void ScheduleWithSpeed(Simulator& simulator, float speed) = 0;
    virtual void UpdateSpeed(float speed) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Takes a scheduled clip off the clock: its shot no longer happens.
    virtual void Dispose() = 0;
};

} // namespace Game::FastSimulation::Animations
