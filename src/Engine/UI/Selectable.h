#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

class CloneMap;

// The base of the widgets the player works (buttons, toggles, sliders): whether it takes input, and the graphic
// that shows it. A widget takes input while it is interactable, running, and no canvas group on or above its
// object has interactable off.
class Selectable : public Component {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool IsInteractable() const;

    // The graphic that stands for the widget (its background, say); may be null.
    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* value) { targetGraphic = Ref<Graphic>(value); }

protected:
    Selectable() = default;
    void CopySelectableTo(Selectable& copy) const;
    void RemapReferences(const CloneMap& map) override;

private:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
};

} // namespace Engine
