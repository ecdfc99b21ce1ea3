/*
 * Holds the lists and shared state that one runtime's renderers, colliders, cameras and particle
 * systems have in common. Components enter and leave the lists through Register and Unregister;
 * the lists keep plain pointers and own nothing, so a component must unregister before it is
 * destroyed. Shader names start from a built-in set and grow by a resource read at the first
 * IsKnownShader call. The static settings classes at the end keep no state and forward to the
 * world of the current runtime.
 */
#include "Engine/World/WorldSystem.h"

#include <algorithm>
#include <array>

#include "Engine/Debug/Debug.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/StrictJson.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/World/ParticleSystem.h"

namespace Engine {

namespace {
// The names a presenter knows without being told: the stand-ins' looks.
constexpr std::array builtInShaders{
    "Standard",
    "Unlit/Color",
    "Unlit/Texture",
    "Unlit/Transparent",
    "Sprites/Default",
    "UI/Default",
    "Particles/Standard Unlit",
    "Hidden/InternalErrorShader",
};
constexpr const char* shaderListPath = "Shaders/ShaderList";

// A second registration changes nothing: the item keeps its one entry and its place in the order.
template <class T>
void AddOnce(std::vector<T*>& list, T& item)
{
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
} // namespace

WorldSystem::WorldSystem()
{
    for (const char* name : builtInShaders) shaders.emplace(name);
}

WorldSystem::~WorldSystem() = default;

void WorldSystem::LoadShaderList()
{
    // Set before the read, so that a missing or broken list is tried once and not at every lookup.
    shaderListLoaded = true;
    const auto text = Resources::LoadText(shaderListPath);
    if (!text) return;
    try {
        const auto document = ParseJsonStrict(*text);
        const auto names = document.find("names");
        if (document.value("kind", "") != "shaders" || names == document.end() || !names->is_array())
            throw JsonFormatException("expected {\"kind\": \"shaders\", \"names\": [...]}");
        for (const auto& name : *names) {
            if (!name.is_string() || name.get_ref<const std::string&>().empty())
                throw JsonFormatException("every name is a text");
            // Names go in one by one: for ["A", 5] the name A is in the set before the 5 throws,
            // and it stays known.
            shaders.insert(name.get<std::string>());
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("The shader list '") + shaderListPath + "' is broken: " + e.what());
    }
}

bool WorldSystem::IsKnownShader(std::string_view name)
{
    if (!shaderListLoaded) LoadShaderList();
    return shaders.find(name) != shaders.end();
}

const std::shared_ptr<Material>& WorldSystem::DefaultMaterial()
{
    // Made at the first request; later callers share the same object, so a change to it reaches
    // them all.
    if (!defaultMaterial) {
        defaultMaterial = std::make_shared<Material>();
        defaultMaterial->SetName("Default-Material");
    }
    return defaultMaterial;
}

void WorldSystem::Register(Renderer& renderer)
{
    AddOnce(renderers, renderer);
}
void WorldSystem::Unregister(Renderer& renderer)
{
    std::erase(renderers, &renderer);
}
void WorldSystem::Register(BoxCollider& collider)
{
    AddOnce(colliders, collider);
}
void WorldSystem::Unregister(BoxCollider& collider)
{
    std::erase(colliders, &collider);
}

void WorldSystem::Register(Camera& camera)
{
    AddOnce(cameras, camera);
    // The new camera may be the main one, so the remembered answer no longer holds.
    mainCameraKnown = false;
}
void WorldSystem::Unregister(Camera& camera)
{
    std::erase(cameras, &camera);
    mainCameraKnown = false;
}
Camera* WorldSystem::KnownMainCamera() const
{
    return mainCamera.Get();
}
void WorldSystem::RememberMainCamera(Camera* camera)
{
    mainCamera = Ref<Camera>(camera);
    // A null camera is remembered too: having found none counts as known until the flag is
    // cleared.
    mainCameraKnown = true;
}

void WorldSystem::Register(ParticleSystem& system)
{
    AddOnce(particleSystems, system);
}
void WorldSystem::Unregister(ParticleSystem& system)
{
    std::erase(particleSystems, &system);
}

void WorldSystem::RunParticles()
{
    if (particleSystems.empty()) return;
    // Handles: a system's stop action may destroy it or others, or start new ones (from the next frame).
    std::vector<Ref<ParticleSystem>> systems(particleSystems.begin(), particleSystems.end());
    for (const Ref<ParticleSystem>& system : systems) {
        ParticleSystem* alive = system.Get();
        // A system that still exists but was unregistered earlier in this loop is skipped as well.
        if (!alive || std::find(particleSystems.begin(), particleSystems.end(), alive) == particleSystems.end())
            continue;
        try {
            alive->StepOnEngineClock();
        } catch (...) {
            // One system's exception ends here, and the systems after it still step.
            Debug::LogException(std::current_exception());
        }
    }
}

RenderSettingsState& RenderSettings::Current()
{
    return Runtime::Current().World().GetRenderSettings();
}

const std::vector<LightmapData>& LightmapSettings::Lightmaps()
{
    return Runtime::Current().World().Lightmaps();
}

void LightmapSettings::SetLightmaps(std::vector<LightmapData> value)
{
    Runtime::Current().World().SetLightmaps(std::move(value));
}

} // namespace Engine
