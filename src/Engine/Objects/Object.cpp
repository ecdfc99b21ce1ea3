/*
 * Decides when an object is destroyed and which objects may survive a scene change. Null and
 * already destroyed objects are ignored throughout. While the runtime is playing, Destroy leaves
 * the work to the lifecycle's schedule; otherwise it happens inside the call, as it does for
 * DestroyImmediate.
 */
#include "Engine/Objects/Object.h"

#include <string>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"

namespace Engine {

Runtime* Object::RuntimeOf(const Object& object)
{
    const GameObject* holder = object.HolderObject();
    const Scene* scene = holder ? holder->GetScene() : nullptr;
    return scene ? &scene->GetRuntime() : nullptr;
}

void Object::Destroy(Object* object)
{
    if (!object || object->destroyed) return;
    Runtime* runtime = RuntimeOf(*object);
    if (!runtime) return;
    if (runtime->IsPlaying()) {
        runtime->GetLifecycle().ScheduleDestroy(*object);
    } else {
        object->DestroyNow();
    }
}

void Object::DestroyImmediate(Object* object)
{
    if (!object || object->destroyed) return;
    object->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* object)
{
    if (!object || object->destroyed) return;
    // A component stands for the object that holds it: passing one moves its whole game object,
    // and a component on a child object is refused like the child itself.
    GameObject* holder = object->HolderObject();
    Runtime* runtime = RuntimeOf(*object);
    if (!holder || !runtime) return;
    if (!runtime->IsPlaying()) {
        Debug::LogWarning("DontDestroyOnLoad works only in play mode: '" + std::string(holder->Name()) +
                          "' stays where it is");
        return;
    }
    if (holder->GetTransform().Parent()) {
        Debug::LogWarning("DontDestroyOnLoad works only for root objects: '" + std::string(holder->Name()) +
                          "' has a parent");
        return;
    }
    runtime->Scenes().MoveToDontDestroyOnLoad(*holder);
}

} // namespace Engine
