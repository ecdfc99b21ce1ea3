/*
 * Feeds a fading turn to its listeners, one event a frame, from StartMove until Step finds it
 * spent.
 */
#include "Game/Camera/Rig/InertiaMoveProvider.h"

#include <cmath>

#include "Engine/Objects/GameObject.h"

namespace Game::Camera {

void InertiaMoveProvider::StartMove(Engine::Quaternion startValue)
{
    StopMove();
    currentValue = startValue;
    speed = 1.0f;
    isRun = true;
}

Engine::Observable<InertialEvent> InertiaMoveProvider::OnProcess()
{
    if (!process) process = std::make_unique<Engine::Subject<InertialEvent>>();
    return process->AsObservable();
}

void InertiaMoveProvider::Step()
{
    if (!isRun) return;
    speed -= 0.01f;
    // The factor itself falls, so y = 0.15 becomes 0.1485, then 0.14553, faster each frame. The
    // step is published before the end test, so even a tiny start gives one event.
    currentValue.y *= speed;
    if (process) process->OnNext(InertialEvent(currentValue));
    if (speed <= 0.0f || std::abs(currentValue.y) < 0.01f) isRun = false;
}

Engine::Component* InertiaMoveProvider::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<InertiaMoveProvider>();
    copy->speed = speed;
    return copy;
}

} // namespace Game::Camera
