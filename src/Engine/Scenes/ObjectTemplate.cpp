#include "Engine/Scenes/ObjectTemplate.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectBuilder.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"

namespace Engine {

GameObject* ObjectTemplate::Instantiate(Transform* parent) const
{
    Runtime& runtime = Runtime::Current();
    Scene* scene = parent ? parent->GetGameObject().GetScene() : &runtime.Scenes().SceneForNewObjects();
    if (!scene) throw MissingReferenceException("A template cannot be made under a destroyed object");
    return ObjectBuilder(scene->GetRuntime().Types()).Instantiate(description, *scene, parent);
}

void ObjectTemplate::RegisterKind(Runtime& runtime)
{
    runtime.Assets().RegisterKind(std::string(kind), [&runtime](const nlohmann::json& document, const std::string&) {
        nlohmann::json node = document;
        node.erase("kind");
        auto asset = std::make_shared<ObjectTemplate>(ObjectDescription::Parse(node, "object"));
        ObjectBuilder(runtime.Types()).Check(asset->description, runtime.Assets());
        return asset;
    });
}

} // namespace Engine
