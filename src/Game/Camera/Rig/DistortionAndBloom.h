#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"

namespace Game::Camera {

// The main camera's screen effect, as data: its strengths are kept and copied, nothing draws them yet.
class DistortionAndBloom final : public Engine::Component {
public:
    float distortion = 0.0f;
    float bloom = 0.0f;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        auto* copy = target.AddComponent<DistortionAndBloom>();
        copy->distortion = distortion;
        copy->bloom = bloom;
        return copy;
    }
};

} // namespace Game::Camera
