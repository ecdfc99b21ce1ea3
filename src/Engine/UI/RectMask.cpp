/*
 * Stores a mask's edge softness, never below zero on either axis, and hands it to a copy.
 */
#include "Engine/UI/RectMask.h"

#include <algorithm>

namespace Engine {

void RectMask::SetSoftness(Vector2 value)
{
    softness = {std::max(value.x, 0.0f), std::max(value.y, 0.0f)};
}

Component* RectMask::CopyTo(GameObject& target) const
{
    RectMask* copy = target.AddComponent<RectMask>();
    copy->softness = softness;
    return copy;
}

} // namespace Engine
