/*
 * Moves things a little each frame: Rotate turns its object, WaveGen shifts mesh heights by a sine
 * wave plus noise. The maths sits in the static GetNewVertices, which WaveFields::Wave calls with
 * its own settings. It adds to the heights it is given, so WaveGen passes the vertices it first
 * saw; passing the last frame's result would make the offsets pile up.
 */
#include "Game/Presentation/Scene/SceneMotions.h"

#include <cmath>

#include "Engine/Animation/Noise.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Runtime/Time.h"
#include "Engine/World/MeshRenderer.h"

namespace Game::Presentation {

void Rotate::Update()
{
    Engine::Transform& transform = GetTransform();
    // Scaled by the frame time, so the turn per second doesn't depend on the frame rate: a speed
    // of 90 over 0.02 seconds turns by 1.8.
    const Engine::Quaternion turn = Engine::Quaternion::AngleAxis(speed * Engine::Time::DeltaTime(), {0, 0, 1});
    transform.SetLocalRotation(transform.LocalRotation() * turn);
}

Engine::Component* Rotate::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<Rotate>();
    copy->speed = speed;
    return copy;
}

// The first delta is the start index and the second is added to the last index. Five points with 1
// and -1 move indices 1 to 3; with 0 and 0 all five move. Deltas beyond the ends are clamped, and
// an empty list comes back empty.
std::vector<Engine::Vector3> WaveGen::GetNewVertices(const std::vector<Engine::Vector3>& oldVertices, int minIndexDelta,
                                                     int maxIndexDelta, float scale, float speed, float noiseStrength,
                                                     float noiseWalk, double time)
{
    std::vector<Engine::Vector3> result(oldVertices);
    // Signed, so that n - 1 is -1 for an empty list and doesn't wrap around.
    const auto n = static_cast<long long>(oldVertices.size());
    const auto t = static_cast<float>(time);
    const long long last = n - 1 + maxIndexDelta;
    for (long long i = std::max<long long>(0, minIndexDelta); i <= last && i < n; ++i) {
        const Engine::Vector3 p = oldVertices[static_cast<std::size_t>(i)];
        // The position shifts the phase, so points at different places rise and fall at different
        // moments.
        const float wave = scale * std::sin(t * speed + p.x + p.y + p.z);
        const float noise = noiseStrength * Engine::Noise::Perlin2(p.x + noiseWalk, p.y + std::sin(0.1f * t));
        result[static_cast<std::size_t>(i)].y = p.y + wave + noise;
    }
    return result;
}

std::vector<Engine::Vector3> WaveGen::GetNewVertices(const std::vector<Engine::Vector3>& oldVertices, int minIndexDelta,
                                                     int maxIndexDelta, float scale, float speed, float noiseStrength,
                                                     float noiseWalk)
{
    return GetNewVertices(oldVertices, minIndexDelta, maxIndexDelta, scale, speed, noiseStrength, noiseWalk,
                          Engine::Time::SinceStart());
}

std::vector<Engine::Vector3> WaveFields::Wave(const std::vector<Engine::Vector3>& points, int minIndexDelta,
                                              int maxIndexDelta) const
{
    return WaveGen::GetNewVertices(points, minIndexDelta, maxIndexDelta, scale, speed, noiseStrength, noiseWalk);
}

void WaveGen::Update()
{
    auto* renderer = GetGameObject().GetComponent<Engine::MeshRenderer>();
    // Without a mesh nothing is stored, and the next frame tries again.
    if (!renderer || !renderer->GetMesh()) return;
    Engine::Mesh& mesh = *renderer->GetMesh();
    if (!baseHeight) baseHeight = mesh.Vertices();
    // The mesh carries no normals, so there is nothing to recompute after the heights change.
    mesh.SetVertices(Wave(*baseHeight, 0, 0));
}

Engine::Component* WaveGen::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<WaveGen>();
    copy->defaultScale = defaultScale;
    copy->defaultSpeed = defaultSpeed;
    copy->defaultNoiseStrength = defaultNoiseStrength;
    copy->defaultNoiseWalk = defaultNoiseWalk;
    static_cast<WaveFields&>(*copy) = *this;
    return copy;
}

} // namespace Game::Presentation
