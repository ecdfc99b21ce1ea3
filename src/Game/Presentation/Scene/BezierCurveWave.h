#pragma once

#include <optional>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/Presentation/Scene/SceneMotions.h"

namespace Engine {
class BezierCurve;
}

namespace Game::Presentation {

// Waves the inner control points of the curved graphic on its object about where they stood at the first
// frame; the two ends stay put.
class BezierCurveWave final : public Engine::Component, public WaveFields {
protected:
    void Awake() override;
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::Ref<Engine::BezierCurve> bezierCurve;
    std::optional<std::vector<Engine::Vector3>> baseControlPoints;
};

} // namespace Game::Presentation
