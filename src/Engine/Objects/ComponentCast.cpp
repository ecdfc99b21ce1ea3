/*
 * Reaches the cast cache through the object's scene, so an object without one yields null.
 */
#include "Engine/Objects/ComponentCast.h"

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"

namespace Engine {

CastCache* CastCacheOf(const GameObject& object)
{
    Scene* scene = object.GetScene();
    return scene ? &scene->GetRuntime().Casts() : nullptr;
}

} // namespace Engine
