#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Game::Widgets {

// A value moved linearly at a constant speed on a tick group's clock, written out at every tick; it ends at its
// target (then calls `onEnd`) or, looping, starts over from its start for ever. Dropping it stops it.
class GroupTween final : public TickableManager::Tickables::Item {
public:
    using Write = std::function<void(float)>;

    // `speed` in units per second (its sign is ignored); a speed of 0 or less reaches the target at once.
    static std::unique_ptr<GroupTween> Start(GlobalTickableGroupIds group, float from, float to, float speed,
                                             Write write, std::function<void()> onEnd = {}, bool loop = false);

    GroupTween(float from, float to, float speed, Write write, std::function<void()> onEnd, bool loop);
    ~GroupTween() override;

    void Tick(float deltaTime) override;
    void Start() override {}
    std::string DebugInfo() const override { return "GroupTween"; }
    bool IsDone() const { return done; }

private:
    float from;
    float to;
    float speed;
    float value;
    Write write;
    std::function<void()> onEnd;
    bool loop;
    bool done = false;
};

} // namespace Game::Widgets
