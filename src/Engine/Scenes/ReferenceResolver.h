#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Resources/Asset.h"

namespace Engine {

class AssetCache;
class Component;
class ComponentTypes;
class GameObject;
struct ComponentDescription;
struct ObjectDescription;

// Resolves the references of one description (a scene's roots, or a template) against its own nodes, and
// maps the nodes to what was built from them. Without anything built it only checks: every reference of every
// setting is followed, so a scene can be refused before anything of the old one is unloaded.
class ReferenceResolver {
public:
    ReferenceResolver(const ComponentTypes& types, AssetCache& assets, std::vector<const ObjectDescription*> roots);

    // The node `path` names from `owner` (see ComponentSettings for the path form); fails at `where`.
    const ObjectDescription& FindObject(const ObjectDescription& owner, std::string_view path,
                                        const std::string& where) const;
    // The first component of that registered type on the node; fails at `where`.
    const ComponentDescription& FindComponent(const ObjectDescription& target, std::string_view type,
                                              const std::string& where) const;
    std::shared_ptr<Asset> LoadAsset(std::string_view path, std::string_view kind, const std::string& where) const;

    void Record(const ObjectDescription& node, GameObject& object) { objects[&node] = &object; }
    void Record(const ComponentDescription& node, Component* component) { components[&node] = component; }
    GameObject* Built(const ObjectDescription& node) const;
    Component* Built(const ComponentDescription& node) const;

    // Follows every reference in the settings of every node.
    void CheckAll() const;

    const ComponentTypes& Types() const { return types; }
    AssetCache& Assets() const { return assets; }

    // Whether a JSON node has one of the reserved reference shapes.
    static bool IsObjectReference(const nlohmann::json& node);
    static bool IsAssetReference(const nlohmann::json& node);

private:
    void Index(const ObjectDescription& node, const ObjectDescription* parent);
    void CheckNode(const ObjectDescription& node) const;
    void CheckValue(const ObjectDescription& owner, const nlohmann::json& value, const std::string& where) const;

    const ComponentTypes& types;
    AssetCache& assets;
    std::vector<const ObjectDescription*> roots;
    std::unordered_map<const ObjectDescription*, const ObjectDescription*> parents;
    std::unordered_map<const ObjectDescription*, GameObject*> objects;
    std::unordered_map<const ComponentDescription*, Component*> components;
};

} // namespace Engine
