#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Objects/Object.h"
#include "Engine/Objects/Ref.h"

namespace Engine {

class GameObject;
class Object;
class Sprite;

// What an animation clip may move: a fixed table of the properties the content animates. Rotations are local
// Euler angles in degrees; the active flag is on from 0.5 up; the sprite is a key of sprites, not a number.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalRotationX,
    LocalRotationY,
    LocalRotationZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active,
    AnchoredPositionX,
    AnchoredPositionY,
    CanvasGroupAlpha,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    FillAmount,
    Sprite,
};

// The names content uses: "localPosition.x", "localEulerAngles.y", "localScale.z", "active",
// "anchoredPosition.x", "canvasGroup.alpha", "color.r" .. "color.a", "fillAmount", "sprite".
std::optional<AnimatedProperty> AnimatedPropertyFromName(std::string_view name);
std::string_view AnimatedPropertyName(AnimatedProperty property);
// The properties whose keys are not numbers (the sprite, and the flag, which only switches).
bool IsDiscrete(AnimatedProperty property);

// One property of one object found under a root: the transform, the object itself, or the component that
// carries it (RectTransform, CanvasGroup, Graphic, Image). Reads null once that object is gone.
class PropertyTarget {
public:
    PropertyTarget() = default;
    // The object at `path` under `root` ("" or "." is the root; "Panel/Icon" a child's child) and its component
    // for the property; an empty target when either is missing.
    static PropertyTarget Find(GameObject& root, std::string_view path, AnimatedProperty property);

    bool IsValid() const { return target.Get() != nullptr; }
    AnimatedProperty Property() const { return property; }
    // The present value; 0 when the target is gone (and for the sprite).
    float Read() const;
    // Nothing when the target is gone.
    void Write(float value) const;
    void WriteSprite(const std::shared_ptr<const Sprite>& sprite) const;
    // For a rotation target: the local Euler angles with the given axes replaced, written at once.
    void WriteEuler(const std::array<std::optional<float>, 3>& angles) const;

private:
    Ref<Object> target;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
};

} // namespace Engine
