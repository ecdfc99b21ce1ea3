#pragma once

namespace Engine {

class Runtime;

// Makes the engine's UI and camera components known to scene and template descriptions, with their settings
// (names as in the classes, in camelCase; enumeration values in camelCase: "overlay", "sliced", "radial360").
void RegisterUiComponentTypes(Runtime& runtime);

} // namespace Engine
