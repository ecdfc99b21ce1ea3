#pragma once

#include <optional>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"

namespace Game::Presentation {

// Turns its object about its own forward axis at a constant speed of the scaled frame time.
class Rotate final : public Engine::Component {
public:
    // Degrees per second.
    float speed = 100.0f;

protected:
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

// The settings of a wave over a row of points, shared by the wave components.
struct WaveFields {
    float scale = 0.1f;
    float speed = 1.0f;
    float noiseStrength = 1.0f;
    float noiseWalk = 1.0f;

    // The points waved now (WaveGen::GetNewVertices at the scaled time since start).
    std::vector<Engine::Vector3> Wave(const std::vector<Engine::Vector3>& points, int minIndexDelta,
                                      int maxIndexDelta) const;
};

// Waves the heights of its object's mesh (a mesh renderer's) about the heights it had at the first frame.
class WaveGen final : public Engine::Component, public WaveFields {
public:
    float defaultScale = 0.1f;
    float defaultSpeed = 1.0f;
    float defaultNoiseStrength = 1.0f;
    float defaultNoiseWalk = 1.0f;

    // The points from `minIndexDelta` to n - 1 + `maxIndexDelta` rise by a sine of the time and their place,
    // plus Perlin noise shifted by `noiseWalk`; the others are copied. `time` is the scaled time since start.
    static std::vector<Engine::Vector3> GetNewVertices(const std::vector<Engine::Vector3>& oldVertices,
                                                       int minIndexDelta, int maxIndexDelta, float scale, float speed,
                                                       float noiseStrength, float noiseWalk, double time);
    static std::vector<Engine::Vector3> GetNewVertices(const std::vector<Engine::Vector3>& oldVertices,
                                                       int minIndexDelta, int maxIndexDelta, float scale, float speed,
                                                       float noiseStrength, float noiseWalk);

protected:
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    std::optional<std::vector<Engine::Vector3>> baseHeight;
};

// Three coordinates, each of which may be left out.
struct Vector3OptionalFields {
    Vector3OptionalFields(std::optional<float> x, std::optional<float> y, std::optional<float> z) : X(x), Y(y), Z(z) {}
    std::optional<float> X;
    std::optional<float> Y;
    std::optional<float> Z;
};

} // namespace Game::Presentation
