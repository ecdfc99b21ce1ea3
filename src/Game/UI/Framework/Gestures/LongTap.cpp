/*
 * Turns pointer events into one started, failed or completed sequence per press, driven by two
 * chained timers. Pressing schedules the first timer, whose callback raises the start and
 * schedules the second. The second timer, a lift and an exit all meet in TryComplete, where
 * `phase` decides whether a press is still open to be ended.
 */
#include "Game/UI/Framework/Gestures/LongTap.h"

#include <chrono>
#include <utility>

#include "Engine/Objects/GameObject.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"

namespace Game {

namespace {

Engine::TimeSpan Seconds(float seconds)
{
    return std::chrono::duration_cast<Engine::TimeSpan>(std::chrono::duration<double>(seconds));
}

} // namespace

std::string LongTap::FailedEventArgs::ToString() const
{
    return std::string("[FailedEventArgs: IsStarted=") + (IsStarted ? "True" : "False") + "]";
}

TickableManager::Group& LongTap::DefaultGroup()
{
    return TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::Default);
}

void LongTap::OnPointerDown(Engine::PointerEventData&)
{
    // A second finger down must not leave the first press's timers running beside the new ones.
    DisposeTimers();
    phase = Phase::Clicked;
    // The delays add up: with the defaults the press starts at 0.5 s and completes at 1.0 s. The
    // callbacks hold a bare `this`, which is why OnDisable and OnDestroy dispose the timers.
    lateStartDisposable = DefaultGroup().Schedule(Seconds(startDelay), [this] {
        OnStarted();
        lateCompleteDisposable = DefaultGroup().Schedule(Seconds(completeDelay), [this] { TryComplete(true); });
    });
}

void LongTap::OnPointerUp(Engine::PointerEventData&)
{
    TryComplete(false);
}

void LongTap::OnPointerExit(Engine::PointerEventData&)
{
    TryComplete(false);
}

void LongTap::TryComplete(bool isOk)
{
    DisposeTimers();
    // Lets a press end only once: a lift followed by an exit, or a lift after completion, finds
    // Phase::None and raises nothing.
    if (phase != Phase::Clicked && phase != Phase::Started) return;
    if (isOk)
        OnCompleted();
    else
        OnFailed({phase == Phase::Started});
}

void LongTap::DisposeTimers()
{
    // The field is emptied before Dispose runs, so a nested call finds null and does not dispose
    // the same timer twice.
    if (lateStartDisposable) std::exchange(lateStartDisposable, nullptr)->Dispose();
    if (lateCompleteDisposable) std::exchange(lateCompleteDisposable, nullptr)->Dispose();
}

void LongTap::OnStarted()
{
    if (lateStartDisposable) std::exchange(lateStartDisposable, nullptr)->Dispose();
    phase = Phase::Started;
    started.Raise(*this);
}

void LongTap::OnFailed(const FailedEventArgs& e)
{
    // Reset before raising, so that listeners already see the press as over and a call back into
    // TryComplete does nothing.
    phase = Phase::None;
    failed.Raise(*this, e);
}

void LongTap::OnCompleted()
{
    phase = Phase::None;
    completed.Raise(*this);
}

void LongTap::OnDisable()
{
    // A press cut off by the element going away ends quietly: no timer fires into a hidden element.
    DisposeTimers();
    phase = Phase::None;
}

Engine::Component* LongTap::CopyTo(Engine::GameObject& target) const
{
    // Only the delays are copied; the copy starts idle, without the source's phase, timers or
    // listeners.
    auto* copy = target.AddComponent<LongTap>();
    copy->startDelay = startDelay;
    copy->completeDelay = completeDelay;
    return copy;
}

} // namespace Game
