#pragma once

#include <string>

namespace Engine {

class GameObject;

enum class PrimitiveType { Cube, Sphere, Capsule, Quad };

// Ready-made stand-in objects: a white shape of unit size on the default material (a cube also gets a box
// collider of its size, so taps and ray casts find it). Made as GameObject::Create makes objects.
class Primitives {
public:
    static GameObject& Create(PrimitiveType type, std::string name = {});
};

} // namespace Engine
