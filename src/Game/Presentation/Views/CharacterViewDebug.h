#pragma once

#include <cstdint>
#include <string>

#include "Engine/Objects/Component.h"

namespace Game::Presentation::Views {

// Marks a character object with the kind and id of the view that holds it, for whoever inspects the scene.
class CharacterViewDebug final : public Engine::Component {
public:
    std::int32_t ID = -1;
    std::string Kind;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Presentation::Views
