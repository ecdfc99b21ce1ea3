#pragma once

namespace Engine {

// Something that tells the layout pass how big its element would like to be. Values below zero mean "no
// opinion". The layout pass calls the two calculations (horizontal first, children before parents) before it
// reads the sizes of that axis. When the values change, the element asks for a rebuild (Layout::MarkForRebuild).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    // Among the elements of one object, the values of the highest priority that has an opinion win.
    virtual int LayoutPriority() const { return 0; }
};

// Something that sets rectangles in the layout pass: horizontally for the whole tree first, then vertically.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that places the children of its object (a layout group).
class ILayoutGroup : public ILayoutController {};

// A controller that sets its own object's rectangle (a size fitter); it runs before the groups of its object.
class ILayoutSelfController : public ILayoutController {};

// Told when the rectangle of its object may have changed size.
class IRectSizeChangeHandler {
public:
    virtual ~IRectSizeChangeHandler() = default;
    virtual void OnRectSizeChanged() = 0;
};

} // namespace Engine
