/*
 * Feeds the curve's control points through the shared wave each frame, starting from the points
 * first seen so that offsets don't add up.
 */
#include "Game/Presentation/Scene/BezierCurveWave.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/BezierCurve.h"

namespace Game::Presentation {

void BezierCurveWave::Awake()
{
    bezierCurve = Engine::Ref<Engine::BezierCurve>(GetGameObject().GetComponent<Engine::BezierCurve>());
}

void BezierCurveWave::Update()
{
    Engine::BezierCurve* curve = bezierCurve.Get();
    if (!curve) return;
    if (!baseControlPoints) baseControlPoints = curve->ControlPointsList();
    // Covers indices 1 to n-2: of four points, only 1 and 2 move.
    curve->SetControlPoints(Wave(*baseControlPoints, 1, -1));
}

Engine::Component* BezierCurveWave::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<BezierCurveWave>();
    static_cast<WaveFields&>(*copy) = *this;
    return copy;
}

} // namespace Game::Presentation
