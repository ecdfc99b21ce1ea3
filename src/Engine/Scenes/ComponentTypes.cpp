/*
 * Keeps a table from names to the functions that make a component and read its settings. Make and
 * Read look the name up separately, so a builder can make a whole tree before reading any
 * settings; Create runs both in a row.
 */
#include "Engine/Scenes/ComponentTypes.h"

namespace Engine {

void ComponentTypes::RegisterFactory(std::string typeName, Factory factory)
{
    // `type` and `read` stay empty here, so Read returns early for such a name and NameOf passes
    // it over.
    Entry entry;
    entry.make = std::move(factory);
    entries.insert_or_assign(std::move(typeName), std::move(entry));
}

Component* ComponentTypes::Make(std::string_view typeName, GameObject& object, const nlohmann::json& settings) const
{
    auto it = entries.find(typeName);
    if (it == entries.end()) return nullptr;
    return it->second.make(object, settings);
}

void ComponentTypes::Read(std::string_view typeName, Component& component, const ComponentSettings& settings) const
{
    auto it = entries.find(typeName);
    if (it == entries.end() || !it->second.read) return;
    it->second.read(component, settings);
    // Must follow the reader, since it is the reader's accesses that decide which members count as
    // read.
    if (it->second.strict) settings.RejectUnread();
}

Component* ComponentTypes::Create(std::string_view typeName, GameObject& object, const nlohmann::json& settings) const
{
    Component* component = Make(typeName, object, settings);
    if (component) Read(typeName, *component, ComponentSettings(settings, "settings"));
    return component;
}

std::string_view ComponentTypes::NameOf(const Component& component) const
{
    const std::type_index type(typeid(component));
    for (const auto& [name, entry] : entries)
        if (entry.type == type) return name;
    return {};
}

} // namespace Engine
