#pragma once

namespace Engine {

class Runtime;

// Registers what the engine itself brings with a new runtime: the component types descriptions may name,
// the asset kinds, the named calls and enumeration names of the engine's own types.
void RegisterBuiltInTypes(Runtime& runtime);

} // namespace Engine
