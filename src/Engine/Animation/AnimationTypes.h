#pragma once

namespace Engine {

class Runtime;

// The asset kinds, component types and named calls of the animation and timeline modules.
void RegisterAnimationTypes(Runtime& runtime);

} // namespace Engine
