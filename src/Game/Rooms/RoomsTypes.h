#pragma once

namespace Engine {
class Runtime;
}

namespace Game::Rooms::RoomsTypes {

// Makes the room map's components known to templates: the location with its door and wall parts and its actors'
// placeholders, the doors and their arrows, the car and the other touchable objects, the quest objects and givers, the
// renderers' baked lightmap records. Registering again replaces the same entries.
void Register(Engine::Runtime& runtime);

} // namespace Game::Rooms::RoomsTypes
