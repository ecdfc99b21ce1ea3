/*
 * Turns clicks into one of two events. The first click stores its time and schedules a time-out;
 * the second click or the time-out, whichever comes first, ends the attempt through TryComplete,
 * which drops the timer and raises one event.
 */
#include "Game/Presentation/Scene/DoubleTap.h"

#include <chrono>
#include <cmath>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/PointerEventData.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"

namespace Game::Presentation {

// The scheduled callback holds a plain `this`, so it must not outlive the object.
DoubleTap::~DoubleTap()
{
    DisposeTimeOut();
}

void DoubleTap::OnDestroy()
{
    // The pending time-out would otherwise report a tap on a character that is gone.
    DisposeTimeOut();
}

void DoubleTap::OnPointerClick(Engine::PointerEventData& data)
{
    Click(data.clickTime);
}

void DoubleTap::Click(double time)
{
    if (firstClickTime) {
        TryComplete(time);
        return;
    }
    firstClickTime = time;
    auto& group = TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::Default);
    const auto limit = std::chrono::duration_cast<Engine::TimeSpan>(std::chrono::duration<double>(timeLimit));
    timeOutDisposable = group.Schedule(limit, [this] { TryComplete(std::nullopt); });
}

void DoubleTap::DisposeTimeOut()
{
    // The field is emptied before Dispose, so a nested call finds nothing left to dispose.
    if (auto pending = std::exchange(timeOutDisposable, nullptr)) pending->Dispose();
}

void DoubleTap::TryComplete(std::optional<double> second)
{
    DisposeTimeOut();
    if (!firstClickTime) {
        Engine::Debug::LogError("No firstClickTime");
        OnFailed();
        return;
    }
    // With a limit of 0.2, clicks at 10.00 and 10.15 complete. A second click at 10.30 that
    // arrives before the time-out has run fails, and does not begin a new pair.
    if (!second || std::abs(*second - *firstClickTime) > timeLimit) {
        OnFailed();
        return;
    }
    OnCompleted();
}

void DoubleTap::OnFailed()
{
    // Reset before raising, so a handler may click again and start afresh.
    firstClickTime.reset();
    failed.Raise(*this);
}

void DoubleTap::OnCompleted()
{
    firstClickTime.reset();
    completed.Raise(*this);
}

Engine::Component* DoubleTap::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<DoubleTap>();
    copy->timeLimit = timeLimit;
    return copy;
}

} // namespace Game::Presentation
