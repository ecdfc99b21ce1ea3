#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Resources/Asset.h"
#include "Engine/Scenes/SceneDescription.h"

namespace Engine {

class GameObject;
class Runtime;
class Scene;
class Transform;

// An object template: the typed asset {"kind": "object", ...one object node...} (see ObjectDescription) in a file
// "<path>.json", whose references are checked when it loads. The root takes the file's name unless the
// description names it. Templates are plain data shared by whoever loaded them (one per path and runtime);
// each `Instantiate` builds a new live tree from it. Places in its error messages start at "object".
class ObjectTemplate final : public Asset {
public:
    static constexpr std::string_view kind = "object";

    ObjectTemplate(std::string path, ObjectDescription description)
        : path(std::move(path)), description(std::move(description))
    {
    }

    // The template at `path`: null when there is no such file (or the path leaves the resources folder);
    // AssetError, naming the path and the place, when the file is not a template or does not hold together.
    static std::shared_ptr<const ObjectTemplate> Load(std::string_view path);

    std::string_view Kind() const override { return kind; }
    const std::string& Path() const { return path; }
    // The root object's name.
    const std::string& Name() const { return description.name; }
    const ObjectDescription& Description() const { return description; }

    // A new object from the template (see ObjectBuilder::Instantiate): under `parent` in its scene, else a root
    // of the scene for new objects of the current runtime. MissingReferenceException when the parent has been
    // destroyed or the new object destroyed itself at once.
    GameObject& Instantiate(Transform* parent = nullptr) const;

    static void RegisterKind(Runtime& runtime);

private:
    std::string path;
    ObjectDescription description;
};

} // namespace Engine
