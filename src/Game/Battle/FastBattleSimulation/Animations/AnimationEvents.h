#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "Game/Battle/FastBattleSimulation/Simulator.h"
#include "Game/Utils/Logger.h"

namespace Game::FastSimulation::Animations {

// Virtual milliseconds of an animation lasting `seconds`: ConvertTime of it, plus 1 ms when that is more
// than 0 (half a second lasts 501 ms).
std::int64_t AnimationTime(double seconds);
// When `ms` of animation time at `speed` fall due: the ceiling of ms / speed (501 at speed 2: 251). A speed
// that is not above 0 counts as the smallest speed a view can have.
std::int64_t DueAtSpeed(std::int64_t ms, float speed);
// Whether a float holds the milliseconds exactly, which it does for every whole number up to 2^24: then at speed 1
// the quotient's ceiling is the milliseconds themselves.
constexpr bool ExactAtSpeedOne(std::int64_t ms)
{
    constexpr std::int64_t exact = std::int64_t{1} << 24;
    return ms >= -exact && ms <= exact;
}
// The same as DueAtSpeed, inline at speed 1, at which nearly every play and move runs.
inline std::int64_t DueAfter(std::int64_t ms, float speed)
{
    if (speed == 1.0f && ExactAtSpeedOne(ms)) return ms;
    return DueAtSpeed(ms, speed);
}

// An event that plays `duration` milliseconds of animation time at a speed that may change while it runs.
// `animStart` is when the part still in `duration` began. A pause keeps the animation time still to go, so
// a speed change after the pause is reckoned from what was really left.
template <class Base>
class SpeedScaled : public Base {
public:
    using Base::Base;

    EventType EType() const override { return EventType::Tickable; }

    // `ms` of animation time at speed 1.
    void Schedule(Simulator& simulator, std::int64_t ms) override
    {
        duration = ms;
        speed = 1.0f;
        ScheduleBase(simulator, ms);
        animStart = simulator.CurrentTime();
    }
    // An animation of that many seconds at speed 1.
    void Schedule(Simulator& simulator, double seconds) override
    {
        SpeedScaled::Schedule(simulator, AnimationTime(seconds));
    }
    void Schedule(Simulator& simulator, std::int64_t ms, float withSpeed)
    {
        if (this->IsScheduled()) Logger::Assert(false, "Schedule alredy scheduled item");
        speed = withSpeed;
        duration = ms;
        ScheduleBase(simulator, DueAfter(ms, withSpeed));
        animStart = simulator.CurrentTime();
    }
    void Schedule(Simulator& simulator, double seconds, float withSpeed)
    {
        SpeedScaled::Schedule(simulator, AnimationTime(seconds), withSpeed);
    }
    // The same at speed 1 for milliseconds the caller knows to be ExactAtSpeedOne: a timeline animation tells its
    // times once and its speed once a play, rather than at each of its shots.
    [[gnu::always_inline]] void ScheduleAtSpeedOne(Simulator& simulator, std::int64_t ms)
    {
        if (this->IsScheduled()) Logger::Assert(false, "Schedule alredy scheduled item");
        speed = 1.0f;
        duration = ms;
        ScheduleBase(simulator, ms);
        animStart = simulator.CurrentTime();
    }

    void UpdateSpeed(float newSpeed)
    {
        Logger::Assert(this->IsScheduled());
        if (this->IsPaused()) {
            this->remainingTime =
                static_cast<std::int64_t>(std::ceil(static_cast<float>(this->remainingTime) * speed / newSpeed));
            speed = newSpeed;
            return;
        }
        TakePlayed();
        speed = newSpeed;
        // An event already in the batch being run keeps its place there.
        if (!this->IsTaken()) this->ReSchedule(DueAfter(duration, newSpeed));
    }

    void Pause() override
    {
        const bool waiting = this->IsScheduled() && !this->IsPaused() && !this->IsTaken();
        if (waiting) TakePlayed();
        Base::Pause();
    }

    void Resume() override
    {
        Base::Resume();
        animStart = this->simulator->CurrentTime();
    }

    float Speed() const { return speed; }
    std::int64_t Duration() const { return duration; }

protected:
    // The base's own scheduling, inline: every shot, flight, animation's end and move goes through it.
    [[gnu::always_inline]] void ScheduleBase(Simulator& simulator, std::int64_t ms)
    {
        if constexpr (std::is_same_v<Base, Event>)
            this->ScheduleOn(simulator, ms);
        else if constexpr (std::is_same_v<Base, AsyncEvent>)
            this->ScheduleWait(simulator, ms);
        else
            Base::Schedule(simulator, ms);
    }

    // The animation time played since `animStart` leaves `duration`.
    void TakePlayed()
    {
        const std::int64_t now = this->simulator->CurrentTime();
        const auto played = static_cast<std::int64_t>(static_cast<float>(now - animStart) * speed);
        duration -= played;
        animStart = now;
    }

    std::int64_t animStart = 0;
    std::int64_t duration = 0;
    float speed = 1.0f;
};

// A timed step inside an animation (a shot) or a projectile's flight.
class AnimationEvent : public SpeedScaled<Event> {
public:
    using SpeedScaled<Event>::Schedule;
};

// The awaitable end of an animation.
class AnimationAsyncEvent : public SpeedScaled<AsyncEvent> {
public:
    AnimationAsyncEvent() : SpeedScaled<AsyncEvent>(EventType::Tickable) {}
    using SpeedScaled<AsyncEvent>::Schedule;
};

} // namespace Game::FastSimulation::Animations
