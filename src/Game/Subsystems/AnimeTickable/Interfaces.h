#pragma once

#include <utility>

#include "Engine/Tasks/Awaitable.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Game::AnimeTickable {

// Shapes progress: the normalised time v (0 to 1) to the progress.
class IEasing {
public:
    virtual ~IEasing() = default;
    virtual float Function(float v) const = 0;
};

// A value computed from the time since the start (seconds), with whether the animation is over.
template <class T>
class IAnimator {
public:
    virtual ~IAnimator() = default;
    virtual void Start() = 0;
    virtual std::pair<T, bool> Update(float time) = 0;
};

// The same, starting from a value given at the start.
template <class T>
class IAnimatorWithStartValue {
public:
    virtual ~IAnimatorWithStartValue() = default;
    virtual void Start(T startValue) = 0;
    virtual std::pair<T, bool> Update(float time) = 0;
};

// Writes values to a target.
template <class T>
class ITranslator {
public:
    virtual ~ITranslator() = default;
    virtual void Update(T value) = 0;
};

// A translator that can also read the target's present value.
template <class T>
class IValueTranslator : public ITranslator<T> {
public:
    virtual T Current() const = 0;
};

// An animation that a group runs and that can be awaited: true when it finished, false when it was stopped
// or its cancellation token fired.
class IPlayer {
public:
    virtual ~IPlayer() = default;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float value) = 0;
    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool value) = 0;
    virtual void Stop() = 0;
    virtual Engine::Awaitable<bool> Wait() = 0;
    virtual Engine::Awaitable<bool>
    Play(TickableManager::Group& tickableGroup,
         TickableManager::Group::Priority priority = TickableManager::Group::Priority::Normal) = 0;
};

} // namespace Game::AnimeTickable
