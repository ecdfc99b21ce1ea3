/*
 * Finds colours by scanning the item list in order, and can put a component with the same list on
 * another object.
 */
#include "Game/UIBase/Colors/ObjectColorsCollection.h"

#include "Engine/Objects/GameObject.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/Utils/Logger.h"

namespace Game {

Engine::Color ObjectColorsCollection::GetColor(std::string_view name) const
{
    for (const Item& item : items)
        if (item.Name() == name) return item.Color();
    // Reached only on a miss, so the logger is first requested by a failed lookup.
    static const Logger& logger = Logger::Create("ObjectColorsCollection");
    logger.LogError("not found item, name='" + std::string(name) +
                    "', this:" + TransformExtension::GetHierarchyString(GetTransform()));
    return Engine::Color::Red();
}

Engine::Component* ObjectColorsCollection::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ObjectColorsCollection>();
    // A copy by value: later SetItems calls on either component leave the other's table alone.
    copy->items = items;
    return copy;
}

} // namespace Game
