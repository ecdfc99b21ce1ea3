#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// A scene or object template description that does not hold together; the message names the place
// ("objects[0].children[2].layer: ...").
class SceneFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ComponentDescription {
    std::string type;
    bool enabled = true;
    nlohmann::json settings = nlohmann::json::object();
    // Where the component stands in its document ("objects[0].components[1]"), for error messages.
    std::string where;
};

// One object of a description, with its pose relative to its parent.
struct ObjectDescription {
    std::string name = "GameObject";
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    std::vector<ComponentDescription> components;
    std::vector<ObjectDescription> children;
    // Where the node stands in its document ("objects[0].children[2]").
    std::string where;

    // An object node:
    //   {"name": "Panel", "active": true, "layer": 5, "tag": "Player", "position": [0, 1, 0],
    //    "rotation": [0, 90, 0], "scale": [1, 1, 1],
    //    "components": ["Button", {"type": "Label", "enabled": false, "settings": {...}}],
    //    "children": [ ...object nodes... ]}
    // Every member is optional; "rotation" is Euler angles in degrees. Unknown members are errors, so that
    // a misspelt member is not silently ignored.
    //
    // Settings may refer to other objects and components of the same description, and to assets, with
    // JSON objects of two reserved shapes (see ComponentSettings):
    //   {"ref": "Panel/Bar"} or {"ref": "Panel/Bar", "component": "RectMask"}   and   {"asset": "Fonts/Main"}
    static ObjectDescription Parse(const nlohmann::json& node, const std::string& where = "object");
};

// A scene: {"objects": [ ...object nodes... ]}, the roots in order.
struct SceneDescription {
    std::vector<ObjectDescription> objects;

    static SceneDescription Parse(const nlohmann::json& document);
    static SceneDescription ParseText(std::string_view text);
};

} // namespace Engine
