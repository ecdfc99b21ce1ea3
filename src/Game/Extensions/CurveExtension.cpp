/*
 * Rewrites a caller's curve in place, so its earlier keys are lost.
 */
#include "Game/Extensions/CurveExtension.h"

namespace Game {

void CurveExtension::ToHorizontalFrom0To0(Engine::AnimationCurve& curve)
{
    while (curve.Length() > 0) curve.RemoveKey(0);
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 0.0f);
}

} // namespace Game
