#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine {

class Text;
class Transform;

// A centred line of text on a dark band across an overlay canvas: how a scene tells the person looking at it
// what it shows. The band stretches between its anchors; the text fills it less the padding on every side.
struct CaptionBandSettings {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 padding;
    float fontSize = 28.0f;
    // Long lines break at spaces within the band; otherwise they run past it.
    bool wrap = false;
};

// Builds "StatusPanel" with its text "Status" under `canvas` (an object with a RectTransform). The text is not a
// raycast target, so the band never swallows a touch meant for the scene.
Text& BuildCaptionBand(Transform& canvas, const CaptionBandSettings& settings);

} // namespace Engine
