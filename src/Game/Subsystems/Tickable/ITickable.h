#pragma once

#include <string>

namespace Game {

// The tick groups every part of the game agrees on; any other integer is a valid group id too.
enum class GlobalTickableGroupIds : int { Default = 0, World = 1, WorldUltima = 2, UI = 3, ModelTime = 4 };

class ITickable {
public:
    virtual ~ITickable() = default;
    // The group's elapsed time since the previous tick, in seconds.
    virtual void Tick(float deltaTime) = 0;
};

class ITickableItem : public ITickable {
public:
    virtual std::string DebugInfo() const = 0;
    virtual void Start() = 0;
    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool value) = 0;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float value) = 0;
};

// Views and controllers tell which group they run on.
class ITickableGroupIdHolder {
public:
    virtual ~ITickableGroupIdHolder() = default;
    virtual int TickableGroupId() const = 0;
};

} // namespace Game
