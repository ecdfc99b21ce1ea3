#pragma once

namespace Engine {
class ComponentTypes;
}

namespace Game::Camera::CameraComponentTypes {

// The camera rig, the floor, the hex board and its drawer as scene descriptions name them. Their settings are read
// strictly: a rig without its pivot, camera or bank, an unknown input mode, a hex size that is not positive and
// finite or a negative row or column count fail the load naming the place.
void Register(Engine::ComponentTypes& types);

} // namespace Game::Camera::CameraComponentTypes
