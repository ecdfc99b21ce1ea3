#pragma once

#include <string>
#include <utility>

#include "Engine/Rendering/DrawList.h"

namespace Engine {

// The copies a post-render step makes between textures, each resampled to its destination's size, recorded in
// the frame's draw list in the order they are made.
class TextureCopies {
public:
    explicit TextureCopies(DrawList& list) : list(list) {}
    void Copy(std::string from, std::string to) { list.AddCopy(std::move(from), std::move(to)); }

private:
    DrawList& list;
};

// Implemented by a component on a camera's object to work on what the camera rendered, right after it rendered:
// `source` is the rendered image, `destination` the camera's target texture ("screen" without one). The step
// ends with the destination written; a step that copies nothing leaves it empty.
class IPostRenderStep {
public:
    virtual ~IPostRenderStep() = default;
    virtual void OnRenderImage(TextureCopies& copies, const std::string& source, const std::string& destination) = 0;
};

} // namespace Engine
