#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Rendering/PostRenderStep.h"
#include "Engine/Rendering/Texture.h"
#include "Game/Global/ExtraConfig.h"

namespace Engine {
class Camera;
}

namespace Game::Rooms {

// The camera that draws the floor's shadows with a replacement shader into a chain of halving textures: after
// each rendering the image is blurred down the chain and back up before it reaches the camera's target.
class ShadowsFloorCamera final : public Engine::Component, public Engine::IPostRenderStep {
public:
    static constexpr std::string_view DefaultShaderPath = "Tarnwick/ShadowsFloorCamera";
    static constexpr int TextureSize = 512;
    // Past this the smallest texture would have no pixels left.
    static constexpr int MaxSamplesCount = 9;

    // Releases the textures of an earlier call first. A count outside 0..9 is clamped, with a warning.
    void Init(int samplesCount);
    // Null before `Init`.
    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const;
    const std::vector<std::shared_ptr<Engine::RenderTexture>>& RenderTextures() const { return renderTextures; }
    Engine::Camera* Camera() const;
    bool Inited() const { return inited; }
    // Empty when the shader list has no such shader.
    static std::string GetDefaultShader();
    // Devices off the debug list always take the default; empty when no shader is found.
    static std::string ChooseShader(bool isDebugDevice, const ShadowsFloorInfo& info);

    void OnRenderImage(Engine::TextureCopies& copies, const std::string& source,
                       const std::string& destination) override;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::Ref<Engine::Camera> camera;
    std::vector<std::shared_ptr<Engine::RenderTexture>> renderTextures;
    bool inited = false;
};

} // namespace Game::Rooms
