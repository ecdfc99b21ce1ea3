#pragma once

namespace Engine {

class Runtime;

// Registers the world's component types (Camera, AudioListener, ShapeRenderer, MeshRenderer, WorldText,
// Light, LineRenderer, ParticleSystem, ParticleSystemRenderer, BoxCollider, WorldRaycaster), the material asset kind
// and the world's named calls. See WorldComponentTypes.cpp for the settings each reads.
void RegisterWorldComponentTypes(Runtime& runtime);

} // namespace Engine
