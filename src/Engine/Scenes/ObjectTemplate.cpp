#include "Engine/Scenes/ObjectTemplate.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectBuilder.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"

namespace Engine {

ObjectTemplate::ObjectTemplate(std::string path, ObjectDescription description)
    : path(std::move(path)), description(std::move(description))
{
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Load(std::string_view path)
{
    auto file = Resources::Locate(path, ".json");
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();

    const std::string where(path);
    nlohmann::json node = nlohmann::json::parse(text.str(), nullptr, false);
    if (node.is_discarded()) throw SceneFormatError(where + ": not valid JSON");
    if (!node.is_object()) throw SceneFormatError(where + ": expected an object");
    auto kind = node.find("kind");
    if (kind == node.end() || *kind != "object")
        throw SceneFormatError(where + ": not an object template (no \"kind\": \"object\")");
    node.erase(kind);
    if (!node.contains("name")) {
        const auto slash = path.rfind('/');
        node["name"] = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    }
    return std::make_shared<const ObjectTemplate>(where, ObjectDescription::Parse(node, where));
}

GameObject& ObjectTemplate::Instantiate(Transform* parent) const
{
    Runtime& runtime = Runtime::Current();
    Scene* scene = parent ? parent->GetGameObject().GetScene() : &runtime.Scenes().SceneForNewObjects();
    if (!scene) throw MissingReferenceException("The parent of a template's instance has been destroyed");
    GameObject* made = ObjectBuilder(runtime.Types()).Instantiate(description, *scene, parent);
    if (!made) throw MissingReferenceException("The instance of template '" + path + "' destroyed itself at once");
    return *made;
}

} // namespace Engine
