/*
 * Loads object templates as assets and makes live objects from them. RegisterKind gives a
 * runtime's asset cache the function that turns a JSON document into an ObjectTemplate and checks
 * its references. Load asks the cache for this kind, and Instantiate passes the stored description
 * to an ObjectBuilder.
 */
#include "Engine/Scenes/ObjectTemplate.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectBuilder.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"

namespace Engine {

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Load(std::string_view path)
{
    // A missing file is answered with null here, before LoadOrThrow, which reports its failures by
    // exception.
    if (!Resources::Locate(path, ".json")) return nullptr;
    return std::static_pointer_cast<const ObjectTemplate>(Runtime::Current().Assets().LoadOrThrow(path, kind));
}

GameObject& ObjectTemplate::Instantiate(Transform* parent) const
{
    Runtime& runtime = Runtime::Current();
    Scene* scene = parent ? parent->GetGameObject().GetScene() : &runtime.Scenes().SceneForNewObjects();
    if (!scene) throw MissingReferenceException("A template cannot be made under a destroyed object");
    GameObject* made = ObjectBuilder(scene->GetRuntime().Types()).Instantiate(description, *scene, parent);
    if (!made) throw MissingReferenceException("The instance of template '" + path + "' destroyed itself at once");
    return *made;
}

void ObjectTemplate::RegisterKind(Runtime& runtime)
{
    runtime.Assets().RegisterKind(
        std::string(kind), [&runtime](const nlohmann::json& document, const std::string& path) {
            nlohmann::json node = document;
            node.erase("kind");
            if (!node.contains("name")) {
                const auto slash = path.rfind('/');
                // The path "props/crate" gives the name "crate"; a path without a slash is used
                // whole.
                node["name"] = slash == std::string::npos ? path : path.substr(slash + 1);
            }
            auto asset = std::make_shared<ObjectTemplate>(path, ObjectDescription::Parse(node, "object"));
            // References are checked against the types registered at this moment, so a component
            // type must be registered before a template with a reference naming it loads.
            ObjectBuilder(runtime.Types()).Check(asset->description, runtime.Assets());
            return asset;
        });
}

} // namespace Engine
