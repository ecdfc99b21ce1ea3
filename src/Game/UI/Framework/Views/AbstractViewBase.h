#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/Component.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Game/UI/Framework/Views/AbstractViewStateType.h"
#include "Game/UI/Framework/Views/IAbstractView.h"

namespace Game {

class Logger;

// The display protocol every view shares, whatever its model: `Display`, `Hide`, the state machine that
// also follows the activation of the view's object, initialization exactly once per object, and the
// subscriptions of one display. The model side (`Refresh`, the model container) is `AbstractView<TModel>`.
class AbstractViewBase : public Engine::Component, public virtual IAbstractView {
public:
    using InvalidDisplayError = std::pair<Engine::LogType, std::string>;

    void Display(bool refresh = true) override;
    void Hide() override;
    void StopExecutable() override;
    void TryCallInitialization(bool fromCreation);

    bool IsActiveSelf() const override;
    bool IsActiveInHierarchy() const override;
    bool IsDestroyed() const override { return isDestroyed; }
    std::string StateTypeString() const override { return std::string(Game::ToString(stateType)); }
    // Views carry no refresh checker, so there is never a frame to report.
    int LastRefreshFrameNumber() const override { return -1; }
    bool CheckerLogsEnabled() const { return false; }
    // kept-empty: SetCheckerLogsEnabled has no checker to switch.
    void SetCheckerLogsEnabled(bool value) { (void)value; }
    bool IsVisibleState() const override { return IsVisible(stateType); }
    bool IsMinimized() const override { return stateType == AbstractViewStateType::Minimized; }
    std::string ToString() const override;

    AbstractViewStateType StateType() const { return stateType; }
    int CurDisplayRefreshCount() const { return curDisplayRefreshCount; }
    // The displays that have ended (by a hide, not by a refresh): a routine that outlives the display it started in
    // tells by a change of this count.
    std::uint64_t EndedDisplays() const { return endedDisplays; }

    ViewEvent& Started() override { return started; }
    ViewEvent& Enabled() override { return enabled; }
    ViewEvent& Disabled() override { return disabled; }
    ViewEvent& Destroyed() override { return destroyed; }
    ViewEvent& Displaying() override { return displaying; }
    ViewEvent& Displayed() override { return displayed; }
    ViewEvent& Hiding() override { return hiding; }
    ViewEvent& Hided() override { return hided; }

protected:
    AbstractViewBase() = default;

    static Logger& ViewLogger();

    // The child views that stopping this view stops too.
    virtual std::span<IAbstractView* const> NearestChilds() const { return {}; }
    virtual bool NeedRefresh_OnEnable_Minimized() const { return false; }
    virtual void StopExecutableInternal() {}
    virtual void StartInternal() {}
    virtual void OnEnableInternal() {}
    virtual void OnDisableInternal() {}
    virtual void OnDestroyInternal() {}
    virtual void OnInitialization(bool fromCreation) { (void)fromCreation; }
    virtual std::optional<InvalidDisplayError> GetInvalidDisplayError() const { return std::nullopt; }
    virtual void InternalRefresh() { StopExecutable(); }
    virtual void PreDisplay() {}
    virtual void PostDisplay(bool refresh) { (void)refresh; }
    virtual void PreHide() {}
    virtual void PostHide() {}
    virtual void ActivateObject();
    virtual void DeactivateObject();
    virtual void SetStateTypeToDisplayed() { EnterDisplayed(); }

    // The base's own end of a display: state `Displayed`, then the event.
    void EnterDisplayed();
    void SetStateTypeToHiding();
    bool IsCurDisplayFirstRefresh() const { return curDisplayRefreshCount < 1; }
    // Called by the model side at the end of a completed refresh.
    void CountRefresh() { ++curDisplayRefreshCount; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::CompositeDisposable currentDisplayDisposables;

private:
    void Raise(ViewEvent& event) { event.Raise(*this); }

    AbstractViewStateType stateType = AbstractViewStateType::Unset;
    int curDisplayRefreshCount = 0;
    std::uint64_t endedDisplays = 0;
    bool isInitializationCalled = false;
    bool isDestroyed = false;
    // Set while the stop walks down the listed children: a child list that leads back here ends the walk.
    bool isStopping = false;

    ViewEvent started;
    ViewEvent enabled;
    ViewEvent disabled;
    ViewEvent destroyed;
    ViewEvent displaying;
    ViewEvent displayed;
    ViewEvent hiding;
    ViewEvent hided;
};

} // namespace Game
