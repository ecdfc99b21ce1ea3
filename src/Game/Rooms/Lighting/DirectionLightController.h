#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Game::Rooms {

// The scene's directional light: off for baked locations, whose light is in their lightmaps.
class DirectionLightController final : public Engine::Component {
public:
    // Nothing happens without a light.
    void SetActive(bool isActive);

    Engine::Ref<Engine::GameObject> directionLight;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Game::Rooms
