/*
 * Moves a number from one end to the other on a tick group's clock and passes it to a callback.
 * The manager gets the tween by reference while the caller owns it, so destroying the tween has to
 * take it off the clock.
 */
#include "Game/UI/Widgets/Common/GroupTween.h"

#include <cmath>

#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"

namespace Game::Widgets {

std::unique_ptr<GroupTween> GroupTween::Start(GlobalTickableGroupIds group, float from, float to, float speed,
                                              Write write, std::function<void()> onEnd, bool loop)
{
    auto tween = std::make_unique<GroupTween>(from, to, speed, std::move(write), std::move(onEnd), loop);
    TickableManagerSingleton::Component().Add(static_cast<int>(group), *tween);
    return tween;
}

GroupTween::GroupTween(float from, float to, float speed, Write write, std::function<void()> onEnd, bool loop)
    : from(from), to(to), speed(std::fabs(speed)), value(from), write(std::move(write)), onEnd(std::move(onEnd)),
      loop(loop)
{
}

GroupTween::~GroupTween()
{
    Dispose();
}

void GroupTween::Tick(float deltaTime)
{
    if (done) return;
    const float distance = std::fabs(to - from);
    if (speed <= 0.0f || distance <= 0.0f) {
        value = to;
    } else {
        const float step = speed * deltaTime;
        const float travelled = std::fabs(value - from) + step;
        if (loop) {
            // The remainder carries the overshoot into the next lap: from -540 to 540, a value of
            // 530 with a step of 20 has travelled 1090, wraps to 10 and gives -530.
            const float lap = std::fmod(travelled, distance);
            value = from + (to > from ? lap : -lap);
        } else {
            value = travelled >= distance ? to : from + (to > from ? travelled : -travelled);
        }
    }
    if (write) write(value);
    // The exact comparison works because the last step assigns the target itself.
    if (!loop && value == to) {
        done = true;
        Dispose();
        if (onEnd) onEnd();
    }
}

} // namespace Game::Widgets
