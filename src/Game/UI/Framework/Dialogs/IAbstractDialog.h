#pragma once

#include <span>
#include <string>

#include "Engine/Tasks/Task.h"
#include "Game/UI/Framework/Views/IAbstractView.h"

namespace Game {

// What the dialog stack needs of a dialog besides its view protocol.
class IAbstractDialog : public virtual IAbstractView {
public:
    // The dialog lies over the dialog below without minimising it.
    virtual bool IsOverlayable() const = 0;
    // The stack must not minimise the dialog.
    virtual bool IsIgnoreMinimize() const = 0;
    // Asked before the back key or the close button closes the dialog; true lets the close go on.
    virtual Engine::Task<bool> HandleClickOnCommonBackButton() = 0;
    virtual bool HasShowAnim() const = 0;
    // The stack lets go of a dialog with a hide animation when hiding begins instead of when it ends.
    virtual bool HasHideAnim() const = 0;
    // While the dialog's object is active, the cameras of the 3D world are off.
    virtual bool IsDisableWorldRenderers() const = 0;
    virtual std::span<const std::string> Tags() const = 0;
    virtual void Minimize() = 0;
    virtual void Restore() = 0;
    virtual void MoveFar(int farIndex) = 0;
    virtual void MoveToBase() = 0;
    virtual void SetAsLastSibling() = 0;
};

} // namespace Game
