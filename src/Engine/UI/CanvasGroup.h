#pragma once

#include "Engine/Objects/Component.h"

namespace Engine {

// Settings for a whole part of a UI at once: the graphics on its object and under it are drawn with their alpha
// times the group's; with `BlocksRaycasts` off they let taps through; with `Interactable` off widgets under it
// take no input. Groups nest (alphas multiply, the switches must all be on) up to a group that ignores the
// groups above it. Only enabled groups on active objects count.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    // Clamped to 0..1.
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    // What the groups on and above `object` make of it.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);
    // The effect of the groups on one object, applied on top of what the groups above gave.
    static Effect Apply(const GameObject& object, Effect above);
    // This group's part of that (whether or not it is enabled).
    Effect ApplyTo(Effect above) const;

protected:
    Component* CopyTo(GameObject& target) const override;

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Engine
