/*
 * Adds a Light to another object and gives it this one's type, colour, intensity and range.
 */
#include "Engine/World/Light.h"

namespace Engine {

Component* Light::CopyTo(GameObject& target) const
{
    auto* copy = target.AddComponent<Light>();
    copy->type = type;
    copy->color = color;
    copy->intensity = intensity;
    copy->range = range;
    return copy;
}

} // namespace Engine
