#pragma once

#include "Engine/Animation/AnimationCurve.h"

namespace Game {

// Helpers on the engine's animation curves.
class CurveExtension {
public:
    // Empties the curve (always taking its first key until none is left), then gives it the keys (0, 0) and
    // (1, 0): a flat zero over 0 to 1.
    static void ToHorizontalFrom0To0(Engine::AnimationCurve& curve);
};

} // namespace Game
