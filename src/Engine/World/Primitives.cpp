/*
 * Builds an object from a kind of shape: the switch picks a fallback name, a shape and a size,
 * which then go onto a new object through its ShapeRenderer. The locals start out as the cube's,
 * so that case changes nothing.
 */
#include "Engine/World/Primitives.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/World/ShapeRenderer.h"

namespace Engine {

GameObject& Primitives::Create(PrimitiveType type, std::string name)
{
    const char* fallback = "Cube";
    ShapeRenderer::Shape shape = ShapeRenderer::Shape::Box;
    Vector3 size{1.0f, 1.0f, 1.0f};
    switch (type) {
    case PrimitiveType::Cube:
        break;
    case PrimitiveType::Sphere:
        fallback = "Sphere";
        shape = ShapeRenderer::Shape::Sphere;
        break;
    case PrimitiveType::Capsule:
        fallback = "Capsule";
        shape = ShapeRenderer::Shape::Capsule;
        // Height 2 with diameter 1 leaves a straight middle of 2 - 1 = 1 between the round ends.
        size = {1.0f, 2.0f, 1.0f};
        break;
    case PrimitiveType::Quad:
        fallback = "Quad";
        shape = ShapeRenderer::Shape::Quad;
        size = {1.0f, 1.0f, 0.0f};
        break;
    }
    GameObject& object = *GameObject::Create(name.empty() ? fallback : std::move(name));
    auto* renderer = object.AddComponent<ShapeRenderer>();
    renderer->SetShape(shape);
    renderer->SetSize(size);
    if (type == PrimitiveType::Cube) object.AddComponent<BoxCollider>();
    return object;
}

} // namespace Engine
