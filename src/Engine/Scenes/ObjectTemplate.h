#pragma once

#include <memory>
#include <string>

#include "Engine/Resources/Asset.h"
#include "Engine/Scenes/SceneDescription.h"

namespace Engine {

class GameObject;
class Runtime;
class Scene;
class Transform;

// An object template: the typed asset {"kind": "object", ...one object node...} (see ObjectDescription), whose
// references are checked when it loads. Places in its error messages start at "object".
class ObjectTemplate final : public Asset {
public:
    static constexpr std::string_view kind = "object";

    explicit ObjectTemplate(ObjectDescription description) : description(std::move(description)) {}

    std::string_view Kind() const override { return kind; }
    const ObjectDescription& Description() const { return description; }

    // A new object from the template (see ObjectBuilder::Instantiate): under `parent` in its scene, else a root
    // of the scene for new objects of the current runtime.
    GameObject* Instantiate(Transform* parent = nullptr) const;

    static void RegisterKind(Runtime& runtime);

private:
    ObjectDescription description;
};

} // namespace Engine
