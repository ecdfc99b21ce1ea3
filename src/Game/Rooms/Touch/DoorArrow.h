#pragma once

#include "Engine/Objects/Component.h"

namespace Game::Rooms {

// The arrow over a door that fills while a drag holds the view toward it. Found by its door below the door's
// object; the room view drives what it shows.
class DoorArrow : public Engine::Component {
protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Rooms
