/*
 * Sets up a camera that renders with a replacement shader into the first of a series of textures,
 * each half the size of the one before. `Init` picks the shader from the device's debug status and
 * configuration, builds the textures and raises `inited` as its last step. `OnRenderImage` relies
 * on that flag: once it is set, there is at least one texture to copy through. The copies address
 * textures by name, so the names given in `Init` must stay distinct.
 */
#include "Game/Rooms/Lighting/ShadowsFloorCamera.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Shader.h"
#include "Game/Global/ExtraConfig.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms {

namespace {

Logger& Log()
{
    static Logger& log = Logger::Create("Game/Graphics/ShadowsFloor/ShadowsFloorCamera");
    return log;
}

} // namespace

void ShadowsFloorCamera::Init(int samplesCount)
{
    // Cleared before anything else, so an early return below leaves the component uninitialised,
    // with no textures from the earlier call.
    inited = false;
    for (const auto& texture : renderTextures) texture->Release();
    renderTextures.clear();
    camera = Engine::Ref<Engine::Camera>(GetComponent<Engine::Camera>());
    if (!camera) {
        Log().LogError("A floor-shadow camera needs its camera: " + std::string(GetGameObject().Name()));
        return;
    }

    const ExtraConfig& config = ExtraConfig::Singleton();
    const std::string shader = ChooseShader(config.IsDeviceInDebugList(), config.DebugShadowsFloorInfo());
    // An empty name is only logged; the set-up still goes on and ends as initialised.
    if (shader.empty()) Log().LogError("null shader");
    camera->SetReplacementShader(shader);

    const int count = std::clamp(samplesCount, 0, MaxSamplesCount);
    if (count != samplesCount)
        Log().LogWarning(
            fmt::format("samplesCount={} is outside 0..{}, {} used", samplesCount, MaxSamplesCount, count));
    // A count of 3 runs b = 1, 2, 4, 8 and gives sizes 512, 256, 128, 64. A count of 0 still makes
    // the full-size texture, so `front()` below is valid; 9 ends at 512 / 512 = 1 pixel.
    for (int b = 1; b <= (1 << count); b *= 2) {
        auto texture = std::make_shared<Engine::RenderTexture>(TextureSize / b, TextureSize / b, 0,
                                                               Engine::RenderTextureFormat::ARGB32);
        texture->SetName(fmt::format("ShadowsFloor {}", TextureSize / b));
        renderTextures.push_back(std::move(texture));
    }
    renderTextures.front()->SetName("Orig RenderTexture (ShadowsFloor)");
    camera->SetTargetTexture(renderTextures.front());
    inited = true;
}

const std::shared_ptr<Engine::RenderTexture>& ShadowsFloorCamera::RenderTexture() const
{
    // The function returns a reference, so the null result needs an object that outlives the call.
    static const std::shared_ptr<Engine::RenderTexture> none;
    return renderTextures.empty() ? none : renderTextures.front();
}

Engine::Camera* ShadowsFloorCamera::Camera() const
{
    return camera.Get();
}

std::string ShadowsFloorCamera::GetDefaultShader()
{
    const auto shader = Engine::Shader::Find(DefaultShaderPath);
    return shader ? shader->Name() : std::string();
}

std::string ShadowsFloorCamera::ChooseShader(bool isDebugDevice, const ShadowsFloorInfo& info)
{
    if (!isDebugDevice) return GetDefaultShader();
    switch (info.shaderMode) {
    case ShadowsFloorInfo::ShaderMode::Default:
        return GetDefaultShader();
    // An unknown custom name gives an empty string and does not fall back to the default shader.
    case ShadowsFloorInfo::ShaderMode::CustomName: {
        const auto shader = Engine::Shader::Find(info.ShaderData);
        return shader ? shader->Name() : std::string();
    }
    case ShadowsFloorInfo::ShaderMode::CustomCode:
        // Source from the remote configuration is never compiled (the engine refuses it): the default stands in.
        if (const auto shader = Engine::Shader::FromSource(info.ShaderData)) return shader->Name();
        Log().LogError("The floor-shadow shader's code was refused, the default shader is used");
        return GetDefaultShader();
    }
    // Reached only by a number outside the enum's cases, since each case above returns.
    Log().LogError(fmt::format("Unexpected shaderMode={}, try use default...", static_cast<int>(info.shaderMode)));
    return GetDefaultShader();
}

void ShadowsFloorCamera::OnRenderImage(Engine::TextureCopies& copies, const std::string& source,
                                       const std::string& destination)
{
    if (!inited) return;
    const std::size_t n = renderTextures.size();
    // With three textures the copies run 0→1, 1→2, then 2→1, 1→0, so the result ends in the first
    // one. With a single texture neither loop runs. Both conditions keep the unsigned indices from
    // wrapping below zero.
    for (std::size_t i = 0; i + 1 < n; ++i) copies.Copy(renderTextures[i]->Name(), renderTextures[i + 1]->Name());
    for (std::size_t j = n - 1; j >= 1; --j) copies.Copy(renderTextures[j]->Name(), renderTextures[j - 1]->Name());
    copies.Copy(source, destination);
}

Engine::Component* ShadowsFloorCamera::CopyTo(Engine::GameObject& target) const
{
    // Nothing is carried over: the clone starts without textures and needs its own `Init`.
    return target.AddComponent<ShadowsFloorCamera>();
}

} // namespace Game::Rooms
