#pragma once

namespace Engine {

class Camera;
class DrawList;
class Runtime;

// The world part of the draw list and the whole frame.
//  - One section per camera (enabled, on an active object), by depth, lowest first: its rectangle cleared as
//    its clear flags say (a solid colour or the stand-in sky: a quad of the background colour), then the
//    renderers on the layers of its culling mask: by their material's render queue (lower first); in a queue,
//    what lies flat below the camera (a floor, a board, the lines and marks on it: bounds at most a tenth as
//    high as wide and as deep) first, lowest first, so that a floor never covers what stands on it; then the rest
//    farthest first (by the depth of their bounds' centre; equal depths in the order the objects were made);
//    their labels and texts after all of them, in the same order, so that no body covers a name.
//    A section's mode is "view", or "view texture=NAME" for a camera that draws into a texture; its order is
//    the depth; a camera on part of its target clips to it.
//  - The frame: each camera's section followed by the canvases seen through it, then the overlay canvases.
class WorldDrawing {
public:
    static constexpr float labelPixelSize = 28.0f;

    static void AppendCamera(DrawList& list, const Camera& camera, Runtime& runtime);
    static void Append(DrawList& list, Runtime& runtime);
    static void AppendFrame(DrawList& list, Runtime& runtime);
};

} // namespace Engine
