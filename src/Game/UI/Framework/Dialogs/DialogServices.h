#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Reactive/Event.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Engine {
class Transform;
}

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

// The one-character 3D preview that the character dialogs show while they are open, owned by the battle
// presentation. A dialog displays a kind on its own behalf; only that owner hides it.
class IDialogPreview {
public:
    virtual ~IDialogPreview() = default;
    virtual bool Exists() const = 0;
    virtual Engine::Task<> Display(const void* owner, std::string kind) = 0;
    virtual void TryHide(const void* owner) = 0;
    virtual bool HasCharacter() const = 0;
    virtual bool CharacterIsDestroyed() const = 0;
    // Its victory animation, then its idle cycle; not awaited by the dialogs.
    virtual void PlayVictoryAndThenIdle() = 0;
    // The pivot the preview's camera turns about; none without a preview.
    virtual Engine::Transform* CameraPivot() const = 0;
};

// Until the presentation installs the preview: there is none, and nothing is shown.
class AbsentDialogPreview final : public IDialogPreview {
public:
    bool Exists() const override { return false; }
    Engine::Task<> Display(const void*, std::string kind) override
    {
        shown.push_back(std::move(kind));
        return Engine::Task<>::CompletedTask();
    }
    // kept-empty: TryHide of the absent preview has nothing shown to hide.
    void TryHide(const void*) override {}
    bool HasCharacter() const override { return false; }
    bool CharacterIsDestroyed() const override { return false; }
    // kept-empty: PlayVictoryAndThenIdle of the absent preview has no character to play.
    void PlayVictoryAndThenIdle() override {}
    Engine::Transform* CameraPivot() const override { return nullptr; }
    std::vector<std::string> shown;
};

// What the game's dialogs reach outside the UI, installed by the subsystems that own it.
class DialogServices final : public ObjectSingleton<DialogServices> {
public:
    DialogServices()
        : cameraStates(std::make_shared<AbsentDialogCameraStates>()), preview(std::make_shared<AbsentDialogPreview>())
    {
    }

    static IDialogCameraStates& CameraStates() { return *Singleton().cameraStates; }
    // Null puts the stand-in back; returns the one replaced.
    static std::shared_ptr<IDialogCameraStates> SetCameraStates(std::shared_ptr<IDialogCameraStates> value)
    {
        if (!value) value = std::make_shared<AbsentDialogCameraStates>();
        return std::exchange(Singleton().cameraStates, std::move(value));
    }

    static IDialogPreview& Preview() { return *Singleton().preview; }
    static std::shared_ptr<IDialogPreview> SetPreview(std::shared_ptr<IDialogPreview> value)
    {
        if (!value) value = std::make_shared<AbsentDialogPreview>();
        return std::exchange(Singleton().preview, std::move(value));
    }

private:
    std::shared_ptr<IDialogCameraStates> cameraStates;
    std::shared_ptr<IDialogPreview> preview;
};

} // namespace Game
