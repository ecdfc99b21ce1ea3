#pragma once

#include "Game/GamePlay/Map/MapItemTypes.h"

namespace Game::Map {

// How a point's label looks for its selection: the selected one grows, the others fade out while one is
// selected. A state without a look (the label's first state) is an ArgumentException.
struct MapItemLabelLook {
    float scale = 1.0f;
    float alpha = 1.0f;
    // Both change over this time at a constant speed.
    static constexpr float Seconds = 0.15f;

    static MapItemLabelLook For(TypeSelected selected);
    // The label keeps taps unless another point is selected.
    static bool TakesTaps(TypeSelected selected) { return selected != TypeSelected::NotSelected; }
    // A label carried in the scene keeps its size on screen beyond this distance from the label camera.
    static constexpr float MaxDistance = 500.0f;
    static float Scale3d(float distance);
};

} // namespace Game::Map
