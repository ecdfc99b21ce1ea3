#pragma once

namespace Engine {

class ComponentSettings;
class Image;
class Runtime;

// Makes the engine's UI and camera components known to scene and template descriptions, with their settings
// (names as in the classes, in camelCase; enumeration values in camelCase: "overlay", "sliced", "radial360"),
// and registers the named calls content uses most (SetEnabled on any component, SetAlpha, SetInteractable and
// SetBlocksRaycasts on canvas groups, SetFillAmount on images, SetSortingOrder on canvases, SetRaycastTarget).
void RegisterUiComponentTypes(Runtime& runtime);

// The settings of an "Image", for the readers of image types built on it.
void ReadImage(Image& image, const ComponentSettings& s);

} // namespace Engine
