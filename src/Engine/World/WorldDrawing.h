#pragma once

namespace Engine {

class Camera;
class DrawList;
class Runtime;

// The world part of the draw list and the whole frame.
//  - One section per camera (enabled, on an active object), by depth, lowest first: its rectangle cleared as
//    its clear flags say (a solid colour or the stand-in sky: a quad of the background colour), then the
//    renderers on the layers of its culling mask, farthest first (by the depth of their bounds' centre; equal
//    depths in the order the objects were made). A section's mode is "view", or "view texture=NAME" for a
//    camera that draws into a texture; its order is the depth; a camera on part of its target clips to it.
//  - The frame: each camera's section followed by the canvases seen through it, then the overlay canvases.
class WorldDrawing {
public:
    static constexpr float labelPixelSize = 28.0f;

    static void AppendCamera(DrawList& list, const Camera& camera, Runtime& runtime);
    static void Append(DrawList& list, Runtime& runtime);
    static void AppendFrame(DrawList& list, Runtime& runtime);
};

} // namespace Engine
