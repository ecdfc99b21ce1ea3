/*
 * Finds the description node, component or asset that a reference names, and fails with the place
 * of the setting when there is none. The constructor notes the parent of every node, FindObject
 * walks paths over those links and the children, and FindComponent searches the node it is given.
 * CheckAll sends the references in the settings through the same functions, while Record and Built
 * tie nodes to what was made from them.
 */
#include "Engine/Scenes/ReferenceResolver.h"

#include "Engine/Resources/AssetCache.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/SceneDescription.h"

namespace Engine {

namespace {
// Being noreturn lets FindComponent and LoadAsset end in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& where, const std::string& what)
{
    throw SceneFormatError(where + ": " + what);
}
} // namespace

ReferenceResolver::ReferenceResolver(const ComponentTypes& types, AssetCache& assets,
                                     std::vector<const ObjectDescription*> rootsIn)
    : types(types), assets(assets), roots(std::move(rootsIn))
{
    // Walks the member, since `rootsIn` has been moved from. Nodes are kept by address, so the
    // descriptions must neither move nor go away while the resolver is in use.
    for (const ObjectDescription* root : roots) Index(*root, nullptr);
}

void ReferenceResolver::Index(const ObjectDescription& node, const ObjectDescription* parent)
{
    parents[&node] = parent;
    for (const ObjectDescription& child : node.children) Index(child, &node);
}

// Walks the path step by step. From a node "door" under the root "house", "../window" goes up to
// "house" and then to its child "window"; "/house/window" starts at the roots and ends at the same
// node. A trailing slash is accepted, as "a/" leaves nothing after the step "a", but "a//b" fails
// on the empty step.
const ObjectDescription& ReferenceResolver::FindObject(const ObjectDescription& owner, std::string_view path,
                                                       const std::string& where) const
{
    if (path.empty()) Fail(where, "the reference names no object (empty path)");
    const std::string whole(path);
    // Null while at the level of the roots.
    const ObjectDescription* at = &owner;
    if (path.front() == '/') {
        at = nullptr;
        path.remove_prefix(1);
    }
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty()) Fail(where, "the path '" + whole + "' has an empty step");
        if (step == ".") {
            if (!at) Fail(where, "the path '" + whole + "' names no object");
            continue;
        }
        if (step == "..") {
            if (!at) Fail(where, "the path '" + whole + "' leaves the description");
            auto parent = parents.find(at);
            // A root's parent is null, so ".." from a root reaches the level of the roots and
            // "../other" names another root; one more ".." fails above.
            at = parent == parents.end() ? nullptr : parent->second;
            continue;
        }
        const ObjectDescription* next = nullptr;
        if (at) {
            // Among children of the same name the first one wins.
            for (const ObjectDescription& child : at->children)
                if (child.name == step) {
                    next = &child;
                    break;
                }
        } else {
            for (const ObjectDescription* root : roots)
                if (root->name == step) {
                    next = root;
                    break;
                }
        }
        if (!next) Fail(where, "there is no object '" + std::string(step) + "' on the path '" + whole + "'");
        at = next;
    }
    // Paths such as "/", or ".." from a root, stop at the level of the roots, where there is no
    // node to return.
    if (!at) Fail(where, "the path '" + whole + "' names no object");
    return *at;
}

const ComponentDescription& ReferenceResolver::FindComponent(const ObjectDescription& target, std::string_view type,
                                                             const std::string& where) const
{
    if (!types.Contains(type)) Fail(where, "unknown component type '" + std::string(type) + "'");
    for (const ComponentDescription& component : target.components)
        if (component.type == type) return component;
    Fail(where, "the object '" + target.name + "' has no " + std::string(type));
}

std::shared_ptr<Asset> ReferenceResolver::LoadAsset(std::string_view path, std::string_view kind,
                                                    const std::string& where) const
{
    // An AssetError becomes a SceneFormatError, so that the message begins with the place of the
    // setting; other exceptions pass through.
    try {
        return assets.LoadOrThrow(path, kind);
    } catch (const AssetError& e) {
        Fail(where, e.what());
    }
}

GameObject* ReferenceResolver::Built(const ObjectDescription& node) const
{
    auto it = objects.find(&node);
    return it == objects.end() ? nullptr : it->second;
}

Component* ReferenceResolver::Built(const ComponentDescription& node) const
{
    auto it = components.find(&node);
    return it == components.end() ? nullptr : it->second;
}

bool ReferenceResolver::IsObjectReference(const nlohmann::json& node)
{
    return node.is_object() && node.contains("ref");
}

bool ReferenceResolver::IsAssetReference(const nlohmann::json& node)
{
    return node.is_object() && node.contains("asset");
}

void ReferenceResolver::CheckAll() const
{
    for (const ObjectDescription* root : roots) CheckNode(*root);
}

// Paths are resolved from the node that owns the component, so the same "../x" can name different
// objects in different nodes.
void ReferenceResolver::CheckNode(const ObjectDescription& node) const
{
    // The settings object itself is never a reference, whatever its members are called.
    for (const ComponentDescription& component : node.components)
        for (const auto& [key, value] : component.settings.items())
            CheckValue(node, value, component.where + ".settings." + key);
    for (const ObjectDescription& child : node.children) CheckNode(child);
}

// Handles one value and what lies inside it. The two reference shapes are tested first and return,
// so their members are not walked as ordinary settings; plain objects and arrays are descended
// into, and other values hold nothing to check.
void ReferenceResolver::CheckValue(const ObjectDescription& owner, const nlohmann::json& value,
                                   const std::string& where) const
{
    if (IsObjectReference(value)) {
        if (value.contains("asset")) Fail(where, "a reference is to an object or to an asset, not both");
        // The const operator[] needs the key to exist; IsObjectReference has made sure of it.
        const nlohmann::json& path = value["ref"];
        if (!path.is_string()) Fail(where + ".ref", "expected a path");
        for (const auto& [key, member] : value.items())
            if (key != "ref" && key != "component") Fail(where, "unknown member \"" + key + "\" in a reference");
        const ObjectDescription& target = FindObject(owner, path.get_ref<const std::string&>(), where);
        if (auto component = value.find("component"); component != value.end()) {
            if (!component->is_string()) Fail(where + ".component", "expected a component type");
            FindComponent(target, component->get_ref<const std::string&>(), where);
        }
        return;
    }
    if (IsAssetReference(value)) {
        const nlohmann::json& path = value["asset"];
        if (!path.is_string()) Fail(where + ".asset", "expected a resource path");
        if (value.size() != 1) Fail(where, "an asset reference has only \"asset\"");
        // The returned asset is not used: the call is made for its failure.
        LoadAsset(path.get_ref<const std::string&>(), {}, where);
        return;
    }
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) CheckValue(owner, member, where + "." + key);
    } else if (value.is_array()) {
        // The index goes into the place: a fault in the second element of "x.targets" is reported
        // at "x.targets[1]".
        for (std::size_t i = 0; i < value.size(); ++i)
            CheckValue(owner, value[i], where + "[" + std::to_string(i) + "]");
    }
}

} // namespace Engine
