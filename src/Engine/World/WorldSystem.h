#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

class BoxCollider;
class Camera;
class Material;
class ParticleSystem;
class Renderer;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// How the air looks: fog over distance and the ambient light. One set per runtime (the scenes of a runtime
// share it): whoever applies a location's look writes it.
struct RenderSettingsState {
    bool fog = false;
    FogMode fogMode = FogMode::Exponential;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    // The sky drawn behind a camera that clears to it; none draws no sky.
    std::shared_ptr<const Material> skybox;
};

// One baked lightmap: its colour and its directional texture (either may be absent).
struct LightmapData {
    std::shared_ptr<const Texture> lightmapColor;
    std::shared_ptr<const Texture> lightmapDir;
};

// The world of one runtime: what its renderers, colliders and particle systems need in common. Components
// join it while they are enabled on active objects, so lookups and the frame's particle step cost nothing
// for the rest of the scene.
class WorldSystem {
public:
    WorldSystem();
    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;
    ~WorldSystem();

    RenderSettingsState& GetRenderSettings() { return renderSettings; }
    // The scene's lightmaps; renderers name theirs by index.
    const std::vector<LightmapData>& Lightmaps() const { return lightmaps; }
    void SetLightmaps(std::vector<LightmapData> value) { lightmaps = std::move(value); }

    // The shader names the engine brings, those of the resource "Shaders/ShaderList", and those registered.
    bool IsKnownShader(std::string_view name);
    void RegisterShader(std::string name) { shaders.insert(std::move(name)); }
    // The material of renderers made without one ("Default-Material", the default shader, white).
    const std::shared_ptr<Material>& DefaultMaterial();

    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    const std::vector<Renderer*>& Renderers() const { return renderers; }
    void Register(BoxCollider& collider);
    void Unregister(BoxCollider& collider);
    const std::vector<BoxCollider*>& Colliders() const { return colliders; }
    void Register(ParticleSystem& system);
    void Unregister(ParticleSystem& system);
    const std::vector<ParticleSystem*>& ParticleSystems() const { return particleSystems; }
    // The cameras enabled on active objects, and the main one among them as last found: whatever changes which
    // camera is the main one (a camera enabled, disabled, destroyed or re-marked) forgets it.
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    const std::vector<Camera*>& Cameras() const { return cameras; }
    void ForgetMainCamera() { mainCameraKnown = false; }
    bool MainCameraKnown() const { return mainCameraKnown; }
    Camera* KnownMainCamera() const;
    void RememberMainCamera(Camera* camera);

    // The frame's particle step (after the updates): every playing system advances on the engine clock.
    void RunParticles();

private:
    void LoadShaderList();

    RenderSettingsState renderSettings;
    std::vector<LightmapData> lightmaps;
    std::set<std::string, std::less<>> shaders;
    bool shaderListLoaded = false;
    std::shared_ptr<Material> defaultMaterial;
    std::vector<Renderer*> renderers;
    std::vector<BoxCollider*> colliders;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<Camera*> cameras;
    Ref<Camera> mainCamera;
    bool mainCameraKnown = false;
};

} // namespace Engine

namespace Engine {

// The render settings of the current runtime.
class RenderSettings {
public:
    static RenderSettingsState& Current();
    static bool Fog() { return Current().fog; }
    static void SetFog(bool value) { Current().fog = value; }
    static FogMode GetFogMode() { return Current().fogMode; }
    static void SetFogMode(FogMode value) { Current().fogMode = value; }
    static Color FogColor() { return Current().fogColor; }
    static void SetFogColor(Color value) { Current().fogColor = value; }
    static float FogDensity() { return Current().fogDensity; }
    static void SetFogDensity(float value) { Current().fogDensity = value; }
    static float FogStartDistance() { return Current().fogStartDistance; }
    static void SetFogStartDistance(float value) { Current().fogStartDistance = value; }
    static float FogEndDistance() { return Current().fogEndDistance; }
    static void SetFogEndDistance(float value) { Current().fogEndDistance = value; }
    static Color AmbientLight() { return Current().ambientLight; }
    static void SetAmbientLight(Color value) { Current().ambientLight = value; }
    static const std::shared_ptr<const Material>& Skybox() { return Current().skybox; }
    static void SetSkybox(std::shared_ptr<const Material> value) { Current().skybox = std::move(value); }
};

// The lightmaps of the current runtime.
class LightmapSettings {
public:
    static const std::vector<LightmapData>& Lightmaps();
    static void SetLightmaps(std::vector<LightmapData> value);
};

} // namespace Engine
