/*
 * Turns JSON into plain description structs without making any game objects. `ParseText` turns
 * text into a document, `SceneDescription::Parse` walks the root list, and
 * `ObjectDescription::Parse` reads one node and calls itself for the children. A `where` path
 * grows on the way down, so a format error can name its place. The first error throws and ends the
 * whole parse, so a caller gets a complete description or none.
 */
#include "Engine/Scenes/SceneDescription.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "Engine/Resources/StrictJson.h"

namespace Engine {

namespace {
// Callers go on after their checks as if the tested value were valid, so this has to throw and
// never return.
[[noreturn]] void Fail(const std::string& where, const std::string& what)
{
    throw SceneFormatError(where + ": " + what);
}

// Expects an object node; the callers test that first. With {"nmae": "Panel"} as the first root
// the message is: objects[0]: unknown member "nmae".
void RejectUnknownMembers(const nlohmann::json& node, const std::string& where,
                          std::initializer_list<std::string_view> known)
{
    for (const auto& [key, value] : node.items()) {
        bool isKnown = false;
        for (std::string_view name : known) isKnown = isKnown || key == name;
        if (!isKnown) Fail(where, "unknown member \"" + key + "\"");
    }
}

Vector3 ReadVector3(const nlohmann::json& node, const std::string& where)
{
    if (!node.is_array() || node.size() != 3) Fail(where, "expected an array of three numbers");
    float v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        if (!node[i].is_number()) Fail(where, "expected an array of three numbers");
        // Converting a double beyond the float range is undefined behaviour, not infinity.
        const double number = node[i].get<double>();
        if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
            Fail(where, "a number beyond the range of a float");
        v[i] = static_cast<float>(number);
    }
    return {v[0], v[1], v[2]};
}

ComponentDescription ReadComponent(const nlohmann::json& node, const std::string& where)
{
    ComponentDescription component;
    component.where = where;
    // The short form "Button" gives the same result as {"type": "Button"}: enabled, with an empty
    // settings object.
    if (node.is_string()) {
        component.type = node.get<std::string>();
    } else if (node.is_object()) {
        RejectUnknownMembers(node, where, {"type", "enabled", "settings"});
        auto type = node.find("type");
        if (type == node.end() || !type->is_string()) Fail(where, "a component needs a \"type\" string");
        component.type = type->get<std::string>();
        if (auto enabled = node.find("enabled"); enabled != node.end()) {
            if (!enabled->is_boolean()) Fail(where + ".enabled", "expected true or false");
            component.enabled = enabled->get<bool>();
        }
        if (auto settings = node.find("settings"); settings != node.end()) {
            if (!settings->is_object()) Fail(where + ".settings", "expected an object");
            component.settings = *settings;
        }
    } else {
        Fail(where, "expected a type name or a component object");
    }
    // Stands after both branches, so "" and {"type": ""} are refused alike.
    if (component.type.empty()) Fail(where, "the component type is empty");
    return component;
}
} // namespace

ObjectDescription ObjectDescription::Parse(const nlohmann::json& node, const std::string& where)
{
    if (!node.is_object()) Fail(where, "expected an object");
    RejectUnknownMembers(node, where,
                         {"name", "active", "layer", "tag", "position", "rotation", "scale", "components", "children"});
    ObjectDescription object;
    object.where = where;
    // The optional members follow one pattern: absent keeps the struct's default, present must
    // have the right type. A null counts as present, so "name": null is an error.
    if (auto name = node.find("name"); name != node.end()) {
        if (!name->is_string()) Fail(where + ".name", "expected a string");
        object.name = name->get<std::string>();
    }
    if (auto active = node.find("active"); active != node.end()) {
        if (!active->is_boolean()) Fail(where + ".active", "expected true or false");
        object.active = active->get<bool>();
    }
    if (auto layer = node.find("layer"); layer != node.end()) {
        // A value written as 5.0 is a float to the JSON library and is refused. The range is
        // tested on 64 bits before narrowing to int, so 4294967296 cannot wrap to 0; an unsigned
        // value above the signed 64-bit range turns negative and fails the lower bound.
        if (!layer->is_number_integer() || layer->get<std::int64_t>() < 0 || layer->get<std::int64_t>() > 31)
            Fail(where + ".layer", "expected a whole number from 0 to 31");
        object.layer = layer->get<int>();
    }
    if (auto tag = node.find("tag"); tag != node.end()) {
        if (!tag->is_string() || tag->get_ref<const std::string&>().empty())
            Fail(where + ".tag", "expected a tag name");
        object.tag = tag->get<std::string>();
    }
    if (auto position = node.find("position"); position != node.end())
        object.position = ReadVector3(*position, where + ".position");
    if (auto rotation = node.find("rotation"); rotation != node.end())
        object.rotation = Quaternion::Euler(ReadVector3(*rotation, where + ".rotation"));
    if (auto scale = node.find("scale"); scale != node.end()) object.scale = ReadVector3(*scale, where + ".scale");
    if (auto components = node.find("components"); components != node.end()) {
        if (!components->is_array()) Fail(where + ".components", "expected an array");
        for (std::size_t i = 0; i < components->size(); ++i)
            object.components.push_back(
                ReadComponent((*components)[i], where + ".components[" + std::to_string(i) + "]"));
    }
    // Depth-first recursion: the third child of the first root gets the path
    // objects[0].children[2], and its own children extend that path. Array order becomes the order
    // of the vector.
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) Fail(where + ".children", "expected an array");
        for (std::size_t i = 0; i < children->size(); ++i)
            object.children.push_back(Parse((*children)[i], where + ".children[" + std::to_string(i) + "]"));
    }
    return object;
}

SceneDescription SceneDescription::Parse(const nlohmann::json& document)
{
    if (!document.is_object()) Fail("scene", "expected an object");
    RejectUnknownMembers(document, "scene", {"objects"});
    SceneDescription scene;
    auto objects = document.find("objects");
    // {} is a valid, empty scene; "objects" with a value other than an array, null included, is an
    // error.
    if (objects == document.end()) return scene;
    if (!objects->is_array()) Fail("objects", "expected an array");
    for (std::size_t i = 0; i < objects->size(); ++i)
        scene.objects.push_back(ObjectDescription::Parse((*objects)[i], "objects[" + std::to_string(i) + "]"));
    return scene;
}

// Reports syntax trouble with the same exception type as content trouble, so a caller such as
// `SceneManager::FindContent` needs one handler. The duplicate key message is passed on, while
// other syntax errors get a fixed text.
SceneDescription SceneDescription::ParseText(std::string_view text)
{
    nlohmann::json document;
    try {
        document = ParseJsonStrict(text);
    } catch (const JsonDuplicateKeyException& e) {
        throw SceneFormatError(std::string("scene: ") + e.what());
    } catch (const JsonFormatException&) {
        throw SceneFormatError("scene: not valid JSON");
    }
    return Parse(document);
}

} // namespace Engine
