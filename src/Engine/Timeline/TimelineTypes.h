#pragma once

namespace Engine {

class Runtime;

// The timeline asset kind, the built-in track kinds ("Control", "Animation") and the director's component type.
void RegisterTimelineTypes(Runtime& runtime);

} // namespace Engine
