#pragma once

#include <string>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Game {

class VectorsExtensions {
public:
    // A point of the battle plane (x, y) on the scene's ground plane (x, 0, y).
    static Engine::Vector3 ToSceneVector3(Engine::Vector2 vector) { return {vector.x, 0.0f, vector.y}; }
    static Engine::Vector3 ToNumberVector3(Engine::Vector3 v) { return v; }
    // "(x;y;z)" with each component in its shortest exact text form (NumberText: 1E-05, not 1e-05).
    static std::string ToFullString(Engine::Vector3 v);
};

} // namespace Game
