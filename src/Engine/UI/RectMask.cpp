#include "Engine/UI/RectMask.h"

#include <algorithm>

namespace Engine {

void RectMask::SetSoftness(Vector2 value)
{
    softness = {std::max(value.x, 0.0f), std::max(value.y, 0.0f)};
}

} // namespace Engine
