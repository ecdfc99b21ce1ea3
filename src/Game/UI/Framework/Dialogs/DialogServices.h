#pragma once

#include <memory>
#include <string>

#include "Engine/Reactive/Event.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

// A show or hide animation of a dialog: a timeline played once. `Stopped` tells whether it completed.
class IDialogTimeline {
public:
    virtual ~IDialogTimeline() = default;
    virtual void Play() = 0;
    virtual Engine::Event<bool>& Stopped() = 0;
};

// The camera's stack of states, which dialogs push a state of their own on while they are shown.
class IDialogCameraStates {
public:
    virtual ~IDialogCameraStates() = default;
    virtual void MoveToNewState(const std::string& cameraState, const void* requester, float duration) = 0;
    virtual void PopState(float duration) = 0;
};

// Until the camera controller installs itself: the stack's depth, and nothing moves.
class AbsentDialogCameraStates final : public IDialogCameraStates {
public:
    void MoveToNewState(const std::string&, const void*, float) override { ++depth; }
    void PopState(float) override { --depth; }
    int Depth() const { return depth; }

private:
    int depth = 0;
};

// What the game's dialogs reach outside the UI, installed by the subsystems that own it.
class DialogServices final : public ObjectSingleton<DialogServices> {
public:
    DialogServices() : cameraStates(std::make_shared<AbsentDialogCameraStates>()) {}

    static IDialogCameraStates& CameraStates() { return *Singleton().cameraStates; }
    // Null puts the stand-in back; returns the one replaced.
    static std::shared_ptr<IDialogCameraStates> SetCameraStates(std::shared_ptr<IDialogCameraStates> value)
    {
        if (!value) value = std::make_shared<AbsentDialogCameraStates>();
        return std::exchange(Singleton().cameraStates, std::move(value));
    }

private:
    std::shared_ptr<IDialogCameraStates> cameraStates;
};

} // namespace Game
