/*
 * Carries a view through its display cycle and keeps its state in step with the activation of its
 * game object. Display and Hide run the subclass hooks in a fixed order around switching the
 * object on or off. OnEnable and OnDisable look at the current state to tell a switch made by
 * others from one made by the view itself. StopExecutable ends the subscriptions of the current
 * display, and displaying, hiding, disabling and destroying all go through it.
 */
#include "Game/UI/Framework/Views/AbstractViewBase.h"

#include <fmt/format.h>

#include "Game/Utils/Logger.h"

namespace Game {

std::string_view ToString(AbstractViewStateType state)
{
    switch (state) {
    case AbstractViewStateType::Unset:
        return "Unset";
    case AbstractViewStateType::Displaying:
        return "Displaying";
    case AbstractViewStateType::Displayed:
        return "Displayed";
    case AbstractViewStateType::Hiding:
        return "Hiding";
    case AbstractViewStateType::Hided:
        return "Hided";
    case AbstractViewStateType::Minimized:
        return "Minimized";
    case AbstractViewStateType::Restored:
        return "Restored";
    }
    return "Unknown";
}

Logger& AbstractViewBase::ViewLogger()
{
    static Logger& logger = Logger::Create("AbstractView");
    return logger;
}

std::string AbstractViewBase::ToString() const
{
    if (Engine::Object::IsDestroyed()) return "(destroyed view)";
    return fmt::format("{0} ({1})", GetGameObject().Name(), Game::ToString(stateType));
}

bool AbstractViewBase::IsActiveSelf() const
{
    return !Engine::Object::IsDestroyed() && GetGameObject().ActiveSelf();
}

bool AbstractViewBase::IsActiveInHierarchy() const
{
    return !Engine::Object::IsDestroyed() && GetGameObject().ActiveInHierarchy();
}

void AbstractViewBase::TryCallInitialization(bool fromCreation)
{
    if (isInitializationCalled) return;
    // Set before the call, so an OnInitialization that displays or refreshes this view doesn't
    // start a second initialization.
    isInitializationCalled = true;
    OnInitialization(fromCreation);
}

void AbstractViewBase::Display(bool refresh)
{
    TryCallInitialization(false);
    if (auto error = GetInvalidDisplayError()) {
        Engine::Debug::Handler().LogFormat(error->first, "invalidDisplayError:" + error->second);
        return;
    }
    // A Display called again while still Displaying, say from a `displaying` handler, runs the
    // steps below but doesn't raise the event twice.
    if (stateType != AbstractViewStateType::Displaying) {
        stateType = AbstractViewStateType::Displaying;
        Raise(displaying);
    }
    // Has to come before Refresh and PreDisplay, or it would drop the subscriptions they make for
    // the new display.
    StopExecutable();
    curDisplayRefreshCount = 0;
    if (refresh) Refresh();
    PreDisplay();
    // Activation may run OnEnable, which leaves the state alone while it is Displaying.
    ActivateObject();
    PostDisplay(refresh);
    SetStateTypeToDisplayed();
}

void AbstractViewBase::EnterDisplayed()
{
    stateType = AbstractViewStateType::Displayed;
    Raise(displayed);
}

void AbstractViewBase::SetStateTypeToHiding()
{
    if (stateType == AbstractViewStateType::Hiding) return;
    stateType = AbstractViewStateType::Hiding;
    Raise(hiding);
}

void AbstractViewBase::Hide()
{
    TryCallInitialization(false);
    ++endedDisplays;
    // Must precede DeactivateObject: OnDisable turns a visible state into Minimized, and Hiding
    // doesn't count as visible.
    SetStateTypeToHiding();
    StopExecutable();
    curDisplayRefreshCount = 0;
    PreHide();
    DeactivateObject();
    PostHide();
    stateType = AbstractViewStateType::Hided;
    Raise(hided);
}

void AbstractViewBase::StopExecutable()
{
    if (isStopping) return;
    isStopping = true;
    // Clears the flag on leaving the function, also when a child's stop throws; otherwise later
    // stops would return at once.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{isStopping};
    currentDisplayDisposables.Clear();
    StopExecutableInternal();
    for (IAbstractView* child : NearestChilds()) {
        if (child) child->StopExecutable();
    }
}

void AbstractViewBase::ActivateObject()
{
    GetGameObject().SetActive(true);
}

void AbstractViewBase::DeactivateObject()
{
    GetGameObject().SetActive(false);
}

void AbstractViewBase::Awake()
{
    TryCallInitialization(true);
}

void AbstractViewBase::Start()
{
    StartInternal();
    Raise(started);
}

void AbstractViewBase::OnEnable()
{
    // Only a view coming back from Minimized is asked whether it wants a refresh; one that was
    // Unset or Hided becomes Restored without it.
    if (stateType == AbstractViewStateType::Minimized) {
        if (NeedRefresh_OnEnable_Minimized()) Refresh();
        stateType = AbstractViewStateType::Restored;
    } else if (stateType == AbstractViewStateType::Unset || stateType == AbstractViewStateType::Hided) {
        stateType = AbstractViewStateType::Restored;
    }
    OnEnableInternal();
    Raise(enabled);
}

void AbstractViewBase::OnDisable()
{
    StopExecutable();
    if (IsVisibleState()) stateType = AbstractViewStateType::Minimized;
    OnDisableInternal();
    Raise(disabled);
}

void AbstractViewBase::OnDestroy()
{
    // Set first, so the hook and the `destroyed` handlers already see IsDestroyed() as true.
    isDestroyed = true;
    // A hidden view gets no disable first, and what its last refresh subscribed must not call into it now.
    StopExecutable();
    OnDestroyInternal();
    Raise(destroyed);
}

} // namespace Game
