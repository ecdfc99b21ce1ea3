#pragma once

#include <cstdint>
#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class Text;
}

namespace Game::Rooms::Views {

// The marker on a door the player's level does not open yet.
class CloseDoorView final : public Engine::Component {
public:
    static constexpr const char* NeedLevelPrefix = "NEED USER LEVEL : ";

    // Hidden once the player's level reaches the door's; else it tells the level needed. The key shows nothing.
    void SetData(std::int32_t needLevel, const std::string& needKey);
    void SetActive(bool isActive);
    void HideAllWarnings();

    Engine::Ref<Engine::Text> labelNeedLevel;
    Engine::Ref<Engine::Text> labelNeedItem;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Game::Rooms::Views
