#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"

namespace Engine {

// The component types that scene and template descriptions may name, each with the function that adds one
// to an object and applies the description's settings to it. Descriptions are built on objects that are not
// running yet (a loading scene, a template built inactive), so the settings are in place before the
// component's Awake, as a scene editor's saved fields would be.
class ComponentTypes {
public:
    using Factory = std::function<Component*(GameObject& object, const nlohmann::json& settings)>;

    template <class T>
    void Register(std::string typeName)
    {
        RegisterFactory(std::move(typeName), [](GameObject& object, const nlohmann::json&) -> Component* {
            return object.AddComponent<T>();
        });
    }

    // `configure` reads the settings object of a description ("settings": {...}; an empty object when absent).
    template <class T>
    void Register(std::string typeName, std::function<void(T&, const nlohmann::json&)> configure)
    {
        RegisterFactory(
            std::move(typeName),
            [configure = std::move(configure)](GameObject& object, const nlohmann::json& settings) -> Component* {
                T* component = object.AddComponent<T>();
                if (component && configure) configure(*component, settings);
                return component;
            });
    }

    // A second registration of a name replaces the first.
    void RegisterFactory(std::string typeName, Factory factory);
    bool Contains(std::string_view typeName) const { return factories.find(typeName) != factories.end(); }
    // Null for a name nobody registered.
    Component* Create(std::string_view typeName, GameObject& object, const nlohmann::json& settings) const;

private:
    std::map<std::string, Factory, std::less<>> factories;
};

} // namespace Engine
