#pragma once

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Resources/Asset.h"

namespace Engine {

class Component;
class GameObject;
class ReferenceResolver;
struct ObjectDescription;

// The settings of one component of a scene or template description, as the reader of its type sees them:
// the JSON object, its place in the document for error messages, and the references it makes.
//
// References are JSON objects of two reserved shapes:
//  - {"ref": PATH} names an object of the same description, {"ref": PATH, "component": TYPE} the first
//    component of that registered type on it. PATH is relative to the object the settings belong to: "." is
//    that object, "Panel/Bar" a child and its child (the first child of each name), ".." the parent; a leading
//    "/" starts at the roots ("/Canvas/Panel": in a template its root is "Canvas", in a scene one of the roots).
//  - {"asset": PATH} names a typed asset by resource path (see AssetCache).
// They resolve once the whole tree exists and before any of its components wakes; one that does not resolve
// fails the load with its place ("objects[0].children[2].components[1].settings.button: ...").
//
// Every accessor marks its member as read; members nobody read are errors (a misspelt setting fails loudly).
// Every failure throws SceneFormatError.
class ComponentSettings {
public:
    // Settings without a tree to resolve in (a component made in code from JSON): references fail.
    ComponentSettings(const nlohmann::json& json, std::string where);
    ComponentSettings(const nlohmann::json& json, std::string where, const ReferenceResolver& resolver,
                      const ObjectDescription& owner);

    const nlohmann::json& Json() const { return json; }
    const std::string& Where() const { return where; }
    std::string PlaceOf(std::string_view member) const { return where + "." + std::string(member); }
    // The member's JSON, null when absent. Marks it read.
    const nlohmann::json* Find(std::string_view member) const;
    bool Has(std::string_view member) const { return Find(member) != nullptr; }
    [[noreturn]] void Fail(std::string_view member, std::string_view what) const;

    // Plain values: `fallback` when absent, a failure when of the wrong shape.
    float Float(std::string_view member, float fallback) const;
    int Int(std::string_view member, int fallback) const;
    bool Bool(std::string_view member, bool fallback) const;
    std::string String(std::string_view member, std::string fallback = {}) const;
    Vector2 Vec2(std::string_view member, Vector2 fallback) const;
    Vector3 Vec3(std::string_view member, Vector3 fallback) const;
    // "#RRGGBB[AA]", a colour name, or [r, g, b] / [r, g, b, a] with channels from 0 to 1.
    Color ColorValue(std::string_view member, Color fallback) const;
    // One of `names`; anything else fails with the list of allowed names.
    template <class E>
    E Enum(std::string_view member, E fallback, std::initializer_list<std::pair<std::string_view, E>> names) const;

    // References; null when the member is absent.
    GameObject* ObjectRef(std::string_view member) const;
    template <class T>
    T* ComponentRef(std::string_view member) const;
    template <class T>
    std::shared_ptr<T> AssetRef(std::string_view member) const;

    // The same for references anywhere in the settings (inside arrays, nested objects); `where` is the place
    // of `node`.
    GameObject* ResolveObject(const nlohmann::json& node, const std::string& where) const;
    Component* ResolveComponent(const nlohmann::json& node, const std::string& where) const;
    std::shared_ptr<Asset> ResolveAsset(const nlohmann::json& node, const std::string& where,
                                        std::string_view kind) const;
    template <class T>
    T* ResolveComponentAs(const nlohmann::json& node, const std::string& where) const;

    // A nested settings object (null when absent), sharing the tree to resolve in.
    std::unique_ptr<ComponentSettings> Nested(std::string_view member) const;
    // Settings over another JSON node of the same description (an element of an array, say).
    ComponentSettings At(const nlohmann::json& node, std::string nodeWhere) const;

    // Fails with the first member no accessor read.
    void RejectUnread() const;

    // The built tree, for readers that make something from the settings; null without one.
    const ReferenceResolver* Resolver() const { return resolver; }
    GameObject* Owner() const;

private:
    [[noreturn]] void FailAt(const std::string& place, std::string_view what) const;

    const nlohmann::json& json;
    std::string where;
    const ReferenceResolver* resolver = nullptr;
    const ObjectDescription* owner = nullptr;
    mutable std::set<std::string, std::less<>> read;
};

template <class E>
E ComponentSettings::Enum(std::string_view member, E fallback,
                          std::initializer_list<std::pair<std::string_view, E>> names) const
{
    const nlohmann::json* node = Find(member);
    if (!node) return fallback;
    if (node->is_string()) {
        for (const auto& [name, value] : names)
            if (name == node->get_ref<const std::string&>()) return value;
    }
    std::string list;
    for (const auto& [name, value] : names) list += (list.empty() ? "" : ", ") + std::string(name);
    Fail(member, "expected one of " + list);
}

template <class T>
T* ComponentSettings::ResolveComponentAs(const nlohmann::json& node, const std::string& nodeWhere) const
{
    Component* component = ResolveComponent(node, nodeWhere);
    if (!component) return nullptr;
    T* typed = dynamic_cast<T*>(component);
    if (!typed) FailAt(nodeWhere, "the component named is not of the type this setting takes");
    return typed;
}

template <class T>
T* ComponentSettings::ComponentRef(std::string_view member) const
{
    const nlohmann::json* node = Find(member);
    return node ? ResolveComponentAs<T>(*node, PlaceOf(member)) : nullptr;
}

template <class T>
std::shared_ptr<T> ComponentSettings::AssetRef(std::string_view member) const
{
    const nlohmann::json* node = Find(member);
    return node ? std::static_pointer_cast<T>(ResolveAsset(*node, PlaceOf(member), T::kind)) : nullptr;
}

} // namespace Engine
