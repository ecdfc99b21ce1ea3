/*
 * Maps a selection to the label's scale and opacity, and a camera distance to its scale in the
 * scene.
 */
#include "Game/GamePlay/Map/MapItemLabelLook.h"

#include <string>

#include "Game/Utils/Exceptions.h"

namespace Game::Map {

namespace {

constexpr float initScale = 0.3f;
constexpr float maxScale = 0.002f;

} // namespace

MapItemLabelLook MapItemLabelLook::For(TypeSelected selected)
{
    switch (selected) {
    case TypeSelected::None:
        return {1.0f, 1.0f};
    case TypeSelected::NotSelected:
        return {1.0f, 0.0f};
    case TypeSelected::Selected:
        return {1.1f, 1.0f};
    case TypeSelected::Init:
        break;
    }
    throw ArgumentException("Not found selection typ '" + std::to_string(static_cast<int>(selected)) + "'");
}

float MapItemLabelLook::Scale3d(float distance)
{
    // The two branches meet at the limit: 0.002 * 500 * 0.3 is 0.3. Beyond it the scale grows in
    // proportion, to 0.6 at 1000.
    return distance <= MaxDistance ? initScale : maxScale * distance * initScale;
}

} // namespace Game::Map
