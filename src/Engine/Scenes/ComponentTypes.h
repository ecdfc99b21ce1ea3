#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentSettings.h"

namespace Engine {

// The component types that scene and template descriptions may name, each with the function that adds one
// to an object and the reader that applies the description's settings to it. Descriptions are built on objects
// that are not running yet (a loading scene, a template built inactive): the builder first makes every object
// and component of the tree, then reads the settings (so that references to any part of the tree resolve),
// and only then do the components wake, with their settings in place, as a scene editor's saved fields would be.
class ComponentTypes {
public:
    // Makes the component and applies its settings in one go (no references); the older form of registration.
    using Factory = std::function<Component*(GameObject& object, const nlohmann::json& settings)>;
    using Reader = std::function<void(Component& component, const ComponentSettings& settings)>;

    // A type without settings: a description that gives it some fails.
    template <class T>
    void Register(std::string typeName)
    {
        Register<T>(std::move(typeName), [](T&, const ComponentSettings&) {});
    }

    // `configure(T&, const ComponentSettings&)` reads the settings through the reader (strictly: members it
    // does not read fail the load); `configure(T&, const nlohmann::json&)` gets the raw settings object (an
    // empty object when absent) and is not checked.
    template <class T, class F>
    void Register(std::string typeName, F configure)
    {
        static_assert(std::is_base_of_v<Component, T>, "component types derive from Component");
        Entry entry;
        entry.type = std::type_index(typeid(T));
        entry.make = [](GameObject& object, const nlohmann::json&) -> Component* { return object.AddComponent<T>(); };
        if constexpr (std::is_invocable_v<F&, T&, const ComponentSettings&>) {
            entry.strict = true;
            entry.read = [configure = std::move(configure)](Component& component, const ComponentSettings& settings) {
                configure(static_cast<T&>(component), settings);
            };
        } else {
            static_assert(std::is_invocable_v<F&, T&, const nlohmann::json&>,
                          "a reader takes (T&, const ComponentSettings&) or (T&, const nlohmann::json&)");
            entry.read = [configure = std::move(configure)](Component& component, const ComponentSettings& settings) {
                configure(static_cast<T&>(component), settings.Json());
            };
        }
        entries.insert_or_assign(std::move(typeName), std::move(entry));
    }

    // A second registration of a name replaces the first.
    void RegisterFactory(std::string typeName, Factory factory);
    bool Contains(std::string_view typeName) const { return entries.find(typeName) != entries.end(); }

    // Makes the component and applies the settings (references cannot resolve here). Null for a name nobody
    // registered; settings that do not hold together throw SceneFormatError.
    Component* Create(std::string_view typeName, GameObject& object, const nlohmann::json& settings) const;

    // The builder's two steps: make the component, later read its settings.
    Component* Make(std::string_view typeName, GameObject& object, const nlohmann::json& settings) const;
    void Read(std::string_view typeName, Component& component, const ComponentSettings& settings) const;

    // The name a component's exact type is registered under; empty when it is none.
    std::string_view NameOf(const Component& component) const;

private:
    struct Entry {
        std::optional<std::type_index> type;
        Factory make;
        Reader read;
        bool strict = false;
    };

    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace Engine
