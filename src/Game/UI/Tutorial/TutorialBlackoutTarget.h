#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Game/UI/Tutorial/TutorialPanelModel.h"

namespace Engine {
class Canvas;
class RectTransform;
class GameObject;
} // namespace Engine

namespace Game::Tutorial {

// The dark frame round the lit hole of the overlay: four rectangles anchored to the blackout's edges and the hole
// (`center`, stretched over the blackout, its edge offsets cut out the hole). Positions are canvas units of the
// canvas that holds the blackout, origin at its lower left corner.
class TutorialBlackoutTarget final : public Engine::Component {
public:
    // Frames the target by its kind and turns the arrow; with no target only the arrow goes off and the hole
    // stays as it was. Throws std::invalid_argument naming the target when it is not of the kind's sort (no UI
    // rectangle for the 2D kinds, no renderer for `Selection3D`).
    void SetTarget(Engine::Ref<Engine::Transform> target, float arrowAngle, TutorialTypeBlock targetType,
                   bool needBlocked);
    // The hole is exactly the control's rectangle, unclamped.
    void SetTarget2D(Engine::RectTransform& target);
    // The hole round the projected bounds of the object's renderer (its own, else the first below), clamped at 0.
    void SetTarget3D(Engine::Transform& target);
    // The hole round the projected control, moved 10 units to the right and 10 down, clamped at 0.
    void SetTargetInWorldCanvas(Engine::RectTransform& target);
    // The hole and the four rectangles from the margins of the blackout's left, right, top and bottom edges.
    void RefreshPosBlackout(float l, float r, float t, float b);
    // A world point through the main camera into the blackout canvas's units (z 0).
    Engine::Vector3 WorldPosToCanvasPos(Engine::Vector3 worldPos);

    Engine::RectTransform* TargetRect() const;

    // Set by the template's build.
    Engine::Ref<Engine::RectTransform> left, right, top, bottom, center;
    Engine::Ref<Engine::GameObject> arrow;
    Engine::Ref<Engine::GameObject> arrowBg;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Canvas* BlackoutCanvas();
    Engine::Ref<Engine::Canvas> _blackoutCanvas;
};

} // namespace Game::Tutorial
