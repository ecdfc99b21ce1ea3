#pragma once

#include <memory>

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutInterfaces.h"

namespace Engine {

// A sprite (or, without one, a plain colour) over the element's rectangle, tinted by the colour.
//  - Simple: the whole sprite stretched over the rectangle (or fitted into it, keeping its aspect).
//  - Sliced: the sprite's nine-slice border keeps its size, the middle stretches (the border shrinks when the
//    rectangle is smaller than it); without a border like Simple.
//  - Filled: only the fill amount (0..1) of the picture, by a fill method:
//      Horizontal (origin 0 left, 1 right), Vertical (0 bottom, 1 top): a strip from the origin;
//      Radial360 round the centre, starting (origin) 0 down, 1 right, 2 up, 3 left;
//      Radial180 round the middle of an edge (0 bottom, 1 left, 2 top, 3 right);
//      Radial90 round a corner (0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right);
//    radial fills turn clockwise unless told otherwise.
// The override sprite, when set, is shown instead of the sprite. As a layout element it would like the sprite's
// native size.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value);
    const std::shared_ptr<const Sprite>& OverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<const Sprite> value);
    // The sprite shown: the override sprite when there is one.
    const std::shared_ptr<const Sprite>& ActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }

    Type GetType() const { return type; }
    void SetType(Type value) { type = value; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    // 0..3 by method as above; others are refused with an error.
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value);
    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool value) { fillCenter = value; }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    // The size of the sprite in canvas units (pixels at the reference density); zero without a sprite.
    Vector2 NativeSize() const;
    // Gives the rectangle the sprite's native size (keeping its anchors).
    void SetNativeSize();

    void Draw(GraphicPainter& painter) const override;

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }

protected:
    Component* CopyTo(GameObject& target) const override;
    // What the image shows now onto a copy of it (the clones of image types built on it).
    void CopyImageTo(Image& copy) const;

private:
    void SetLayoutDirty();
    void DrawSimple(std::vector<DrawVertex>& vertices, std::vector<std::uint32_t>& indices, Rect rect) const;
    void DrawSliced(std::vector<DrawVertex>& vertices, std::vector<std::uint32_t>& indices, Rect rect) const;
    void DrawFilled(std::vector<DrawVertex>& vertices, std::vector<std::uint32_t>& indices, Rect rect) const;
    Rect AspectFitted(Rect rect) const;

    std::shared_ptr<const Sprite> sprite;
    std::shared_ptr<const Sprite> overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
};

} // namespace Engine
