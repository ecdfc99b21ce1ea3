/*
 * Reads a transform's pose relative to its parent, writes such a pose back and prints it.
 */
#include "Game/Camera/States/TransformBaseData.h"

#include <fmt/format.h>

#include "Engine/Objects/Transform.h"

namespace Game::Camera {

namespace {

// Two fixed decimals: 1, 0.5, 0 prints as (1.00, 0.50, 0.00).
std::string VectorText(Engine::Vector3 v)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

} // namespace

// The shift is added along the parent's axes, not turned by the transform's own rotation: (1, 0,
// 0) shifted by (0, 2, 0) gives (1, 2, 0).
TransformBaseData TransformBaseData::GetLocal(const Engine::Transform& transform, Engine::Vector3 deltaPosition)
{
    return {transform.LocalPosition() + deltaPosition, transform.LocalEulerAngles(), transform.LocalScale()};
}

void TransformBaseData::ApplyLocal(Engine::Transform& transform, Engine::Vector3 position, Engine::Vector3 rotation,
                                   Engine::Vector3 scale)
{
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(rotation);
    transform.SetLocalScale(scale);
}

std::string TransformBaseData::ToString() const
{
    return fmt::format("Pos = {0}; Rotation = {1}; scale = {2}", VectorText(position), VectorText(rotation),
                       VectorText(scale));
}

} // namespace Game::Camera
