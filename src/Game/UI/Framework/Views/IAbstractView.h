#pragma once

#include <string>

#include "Engine/Reactive/Event.h"

namespace Game {

class IAbstractView;

// The view is the sender; the design's event arguments are empty.
using ViewEvent = Engine::Event<IAbstractView&>;

// What code that holds views of different model types (the dialog stack, parents stopping their children)
// sees of a view.
class IAbstractView {
public:
    virtual ~IAbstractView() = default;

    virtual void Display(bool refresh = true) = 0;
    virtual void Refresh() = 0;
    virtual void Hide() = 0;
    virtual void UnsetModel() = 0;
    virtual bool IsActiveSelf() const = 0;
    virtual bool IsActiveInHierarchy() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual std::string StateTypeString() const = 0;
    virtual int LastRefreshFrameNumber() const = 0;
    virtual bool IsVisibleState() const = 0;
    virtual bool IsMinimized() const = 0;
    virtual void StopExecutable() = 0;
    virtual std::string ToString() const = 0;

    virtual ViewEvent& Started() = 0;
    virtual ViewEvent& Enabled() = 0;
    virtual ViewEvent& Disabled() = 0;
    virtual ViewEvent& Destroyed() = 0;
    virtual ViewEvent& Displaying() = 0;
    virtual ViewEvent& Displayed() = 0;
    virtual ViewEvent& Hiding() = 0;
    virtual ViewEvent& Hided() = 0;
};

// A view of one model type.
template <class TModel>
class IAbstractModelView : public virtual IAbstractView {
public:
    using IAbstractView::Display;
    using IAbstractView::Refresh;
    virtual void Display(TModel model) = 0;
    virtual void Refresh(TModel model) = 0;
    virtual const TModel& CurrentModel() const = 0;
};

} // namespace Game
