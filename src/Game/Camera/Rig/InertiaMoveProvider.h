#pragma once

#include <memory>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/Component.h"
#include "Engine/Reactive/Subject.h"

namespace Game::Camera {

struct InertialEvent {
    explicit InertialEvent(Engine::Quaternion rotation) : Rotation(rotation) {}
    Engine::Quaternion Rotation;
};

// Carries a released drag on: every frame its turn's y shrinks by a factor that itself shrinks by 0.01 a frame,
// until the factor is used up or the turn falls under 0.01. Counts frames, not seconds.
class InertiaMoveProvider : public Engine::Component {
public:
    void StartMove(Engine::Quaternion startValue);
    void StopMove() { isRun = false; }
    bool IsRun() const { return isRun; }
    float Speed() const { return speed; }
    Engine::Quaternion CurrentValue() const { return currentValue; }
    Engine::Observable<InertialEvent> OnProcess();

    // One frame of the move (the frame callback's work).
    void Step();

protected:
    void Update() override { Step(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    float speed = 1.0f;
    Engine::Quaternion currentValue;
    bool isRun = false;
    std::unique_ptr<Engine::Subject<InertialEvent>> process;
};

} // namespace Game::Camera
