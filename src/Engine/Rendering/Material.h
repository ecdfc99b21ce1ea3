#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Resources/Asset.h"

namespace Engine {

class ComponentSettings;
class Runtime;
class Texture;

// How a renderer's surface looks: a shader by name and its properties by name: floats, colours, textures.
// Shared by every renderer that uses it (writing it changes them all) until a renderer asks for its own copy
// (Renderer::GetMaterial). A typed asset:
//   {"kind": "material", "shader": "Unlit/Color", "color": "#FF0000FF", "floats": {"_Glow": 0.5},
//    "colors": {"_EmissionColor": "#000000"}, "textures": {"_MainTex": "Textures/grid.png"}, "renderQueue": 2000}
// "color" is the colour property "_Color". Textures are resource files named with their extension.
class Material final : public Asset {
public:
    static constexpr std::string_view kind = "material";
    static constexpr std::string_view colorProperty = "_Color";
    static constexpr std::string_view mainTextureProperty = "_MainTex";
    static constexpr std::string_view defaultShader = "Standard";
    // The queue of opaque surfaces, every material's unless it says otherwise; lower queues draw first.
    static constexpr int geometryQueue = 2000;

    explicit Material(std::string shaderName = std::string(defaultShader));
    // A copy of every property under the name "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    std::string_view Kind() const override { return kind; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // The shader's name; a material keeps the name it is given even when no shader of that name is known.
    const std::string& ShaderName() const { return shaderName; }
    void SetShaderName(std::string value) { shaderName = std::move(value); }
    // The known shader of its name; null when unknown.
    std::shared_ptr<const Shader> GetShader() const { return Shader::Find(shaderName); }
    // A null shader is refused with an error and changes nothing.
    void SetShader(const std::shared_ptr<const Shader>& shader);

    int RenderQueue() const { return renderQueue; }
    void SetRenderQueue(int value) { renderQueue = value; }

    Color GetColor() const { return GetColor(colorProperty); }
    void SetColor(Color value) { SetColor(colorProperty, value); }

    bool HasProperty(std::string_view property) const;
    // An absent float reads 0, an absent colour clear black, an absent texture null.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    std::shared_ptr<const Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<const Texture> value);
    std::shared_ptr<const Texture> MainTexture() const { return GetTexture(mainTextureProperty); }

    const std::map<std::string, float, std::less<>>& Floats() const { return floats; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors; }
    const std::map<std::string, std::shared_ptr<const Texture>, std::less<>>& Textures() const { return textures; }

    // A material from its description (the document of the asset, or an inline setting); `where` names the
    // place for errors. Throws SceneFormatError.
    static std::shared_ptr<Material> Read(const ComponentSettings& settings);
    // The material a setting names: {"asset": "Materials/Grid"} (shared) or an inline description (its own).
    // Null when the member is absent.
    static std::shared_ptr<Material> ReadSetting(const ComponentSettings& settings, std::string_view member);
    static void RegisterKind(Runtime& runtime);

private:
    std::string name;
    std::string shaderName;
    int renderQueue = geometryQueue;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures;
};

} // namespace Engine
