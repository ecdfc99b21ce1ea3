#pragma once

#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Timeline/Director.h"
#include "Game/Playables/Characters/ObjectAnimations.h"

namespace Game::Cutscenes {

// What a starter hands a run; each cutscene kind reads its own kind of arguments.
class IRunArgs {
public:
    virtual ~IRunArgs() = default;
};

// The base of components that carry a cutscene's own (stub) run arguments on its object.
class RunArgsComponent : public Engine::Component, public virtual IRunArgs {};

// How a run ended: completed when it reached its end, false when it was interrupted.
class StoppedEventArgs {
public:
    explicit StoppedEventArgs(bool isCompleted) : isCompleted(isCompleted) {}
    bool IsCompleted() const { return isCompleted; }

private:
    bool isCompleted;
};

// A character a timeline may bind by id, and whether a completed run leaves it under the run's parent.
struct ObjectAnimationsBinding {
    std::string Id;
    Engine::Ref<Playables::ObjectAnimations> ObjectAnimations;
    bool IsSetParentOnCompleted = false;
};

namespace SimpleCutsceneLogic {

// The arguments of the standard cutscene: the characters its tracks bind and where flagged ones go on completion.
class IRunArgs : public virtual Cutscenes::IRunArgs {
public:
    virtual Engine::Transform* ObjectsParentOnCompleted() const = 0;
    virtual const std::vector<ObjectAnimationsBinding>& ObjectAnimationsBindings() const = 0;
};

} // namespace SimpleCutsceneLogic

// The untyped view of a cutscene that starters hold.
class ICutscene {
public:
    virtual ~ICutscene() = default;
    // Arguments of another kind than the cutscene's fail with an invalid-cast error; null stays null.
    virtual void Run(std::shared_ptr<IRunArgs> runArgs) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    virtual Engine::PlayState PlayState() const = 0;
    virtual double CurrentTime() const = 0;
    virtual double Duration() const = 0;
    virtual const IRunArgs* RunArgsBase() const = 0;
    virtual const IRunArgs* StubRunArgsBase() const = 0;
    virtual Engine::Event<ICutscene&>& Started() = 0;
    virtual Engine::Event<ICutscene&, const StoppedEventArgs&>& Stopped() = 0;
};

} // namespace Game::Cutscenes
