#pragma once

#include "Engine/Reactive/CompositeDisposable.h"

namespace Game {

class IUIModeController {
public:
    virtual ~IUIModeController() = default;
    virtual void Deactivate() = 0;
};

template <class TActivationArgs>
class IUIModeControllerOf : public virtual IUIModeController {
public:
    virtual void Activate(const TActivationArgs& args) = 0;
};

struct EmptyActivationArgs {};

// One UI mode: it sets up the HUD and panels when activated, subscribes for that activation, and tears it
// all down when deactivated. Activating an active mode deactivates it first.
template <class TActivationArgs>
class AbstractUIModeController : public IUIModeControllerOf<TActivationArgs> {
public:
    enum class StateType : int { NotInitialized = 0, Initializing = 1, Initialized = 2 };

    void Activate(const TActivationArgs& args) final
    {
        isActivateRunning = true;
        Deactivate();
        curStateType = StateType::Initializing;
        InternalActivate(args);
        curStateType = StateType::Initialized;
        isActivateRunning = false;
    }

    void Deactivate() final
    {
        disposables.Clear();
        curStateType = StateType::NotInitialized;
        InternalDeactivate();
    }

    StateType CurStateType() const { return curStateType; }
    bool IsActivateRunning() const { return isActivateRunning; }

protected:
    virtual void InternalActivate(const TActivationArgs& args) = 0;
    virtual void InternalDeactivate() = 0;

    // The subscriptions of one activation.
    Engine::CompositeDisposable disposables;

private:
    StateType curStateType = StateType::NotInitialized;
    bool isActivateRunning = false;
};

} // namespace Game
