#include "Engine/Scenes/ComponentTypes.h"

namespace Engine {

void ComponentTypes::RegisterFactory(std::string typeName, Factory factory)
{
    factories.insert_or_assign(std::move(typeName), std::move(factory));
}

Component* ComponentTypes::Create(std::string_view typeName, GameObject& object, const nlohmann::json& settings) const
{
    auto it = factories.find(typeName);
    if (it == factories.end()) return nullptr;
    return it->second(object, settings);
}

} // namespace Engine
