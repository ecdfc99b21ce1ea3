#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Scenes/SceneDescription.h"

namespace Engine {

class GameObject;
class Transform;

// An object template among the resources: a file "<path>.json" holding one object description (the object
// node of scene descriptions) marked as a template by a top-level "kind": "object". The root takes the
// file's name unless the description names it. Templates are plain data shared by whoever loaded them; each
// `Instantiate` builds a new live tree from it.
class ObjectTemplate {
public:
    ObjectTemplate(std::string path, ObjectDescription description);

    // Null when there is no such file (or the path leaves the resources folder); SceneFormatError, naming
    // the path and the place, when the file is not a template or does not hold together.
    static std::shared_ptr<const ObjectTemplate> Load(std::string_view path);

    const std::string& Path() const { return path; }
    // The root object's name.
    const std::string& Name() const { return description.name; }
    const ObjectDescription& Description() const { return description; }

    // A new live tree of the template under `parent` (local pose from the template, in the parent's scene),
    // or at the roots of the scene new objects go to; components come from the current runtime's types.
    GameObject& Instantiate(Transform* parent = nullptr) const;

private:
    std::string path;
    ObjectDescription description;
};

} // namespace Engine
