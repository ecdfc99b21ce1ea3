#pragma once

#include <string>

#include "Engine/Math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Game::Camera {

// A pose of a transform relative to its parent: position, Euler angles in degrees, scale.
class TransformBaseData {
public:
    TransformBaseData(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale)
        : position(position), rotation(rotation), scale(scale)
    {
    }

    Engine::Vector3 Position() const { return position; }
    Engine::Vector3 Rotation() const { return rotation; }
    Engine::Vector3 Scale() const { return scale; }

    // The transform's local pose, its position shifted by `deltaPosition`.
    static TransformBaseData GetLocal(const Engine::Transform& transform, Engine::Vector3 deltaPosition = {});
    static void ApplyLocal(Engine::Transform& transform, Engine::Vector3 position, Engine::Vector3 rotation,
                           Engine::Vector3 scale);

    // "Pos = (..); Rotation = (..); scale = (..)".
    std::string ToString() const;

private:
    Engine::Vector3 position;
    Engine::Vector3 rotation;
    Engine::Vector3 scale;
};

} // namespace Game::Camera
