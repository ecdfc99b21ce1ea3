/*
 * Keeps a surface's look as a shader name plus three maps of named properties, and builds such
 * materials from JSON settings. Read does the parsing for both ways in: ReadSetting uses it for
 * descriptions written inline, and the loader set up by RegisterKind uses it for asset documents.
 * Each of them then supplies a name if the description gave none. The shader is held by name only
 * and looked up when asked for.
 */
#include "Engine/Rendering/Material.h"

#include "Engine/Debug/Debug.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ReferenceResolver.h"
#include "Engine/Scenes/SceneDescription.h"

namespace Engine {

Material::Material(std::string shaderNameIn) : shaderName(std::move(shaderNameIn))
{
    // Every material starts with a white main colour, so HasProperty is true for it from the
    // start.
    colors.emplace(std::string(colorProperty), Color::White());
}

std::shared_ptr<Material> Material::Clone() const
{
    auto copy = std::make_shared<Material>(shaderName);
    // The suffix is added each time: a clone of "Grid (Instance)" is called "Grid (Instance)
    // (Instance)".
    copy->name = name + " (Instance)";
    copy->renderQueue = renderQueue;
    copy->floats = floats;
    copy->colors = colors;
    // Copies the pointers, not the images: both materials share the same textures, but setting a
    // texture on one leaves the other alone.
    copy->textures = textures;
    return copy;
}

void Material::SetShader(const std::shared_ptr<const Shader>& shader)
{
    if (!shader) {
        Debug::LogError("A material's shader cannot be set to none (material '" + name + "')");
        return;
    }
    // Only the name is taken; the material does not keep the shader object alive.
    shaderName = shader->Name();
}

bool Material::HasProperty(std::string_view property) const
{
    // The three maps are independent, so one name may exist as a float, a colour and a texture at
    // once.
    return floats.find(property) != floats.end() || colors.find(property) != colors.end() ||
           textures.find(property) != textures.end();
}

float Material::GetFloat(std::string_view property) const
{
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value)
{
    floats.insert_or_assign(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const
{
    auto it = colors.find(property);
    return it == colors.end() ? Color::Clear() : it->second;
}

void Material::SetColor(std::string_view property, Color value)
{
    colors.insert_or_assign(std::string(property), value);
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view property) const
{
    auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> value)
{
    // Setting null removes the entry, so HasProperty stops reporting the name unless a float or
    // colour also uses it.
    if (!value) {
        textures.erase(std::string(property));
        return;
    }
    textures.insert_or_assign(std::string(property), std::move(value));
}

std::shared_ptr<Material> Material::Read(const ComponentSettings& s)
{
    auto material = std::make_shared<Material>(s.String("shader", std::string(defaultShader)));
    // A missing shader falls back to the default, but one written as an empty string is an error.
    if (material->shaderName.empty()) s.Fail("shader", "expected a shader name");
    material->name = s.String("name", material->name);
    material->SetColor(s.ColorValue("color", Color::White()));
    material->renderQueue = s.Int("renderQueue", material->renderQueue);
    if (const auto floats = s.Nested("floats")) {
        for (const auto& [property, value] : floats->Json().items())
            material->SetFloat(property, floats->Float(property, 0.0f));
        floats->RejectUnread();
    }
    // Read after "color", so a "_Color" entry in here replaces the value given there.
    if (const auto colors = s.Nested("colors")) {
        for (const auto& [property, value] : colors->Json().items())
            material->SetColor(property, colors->ColorValue(property, Color::Clear()));
        colors->RejectUnread();
    }
    if (const auto textures = s.Nested("textures")) {
        for (const auto& [property, value] : textures->Json().items()) {
            const std::string file = textures->String(property);
            auto texture = Texture2D::FromResource(file);
            // A missing file is reported against its property, so the error names the entry to
            // correct.
            if (!texture) textures->Fail(property, "there is no texture file '" + file + "' among the resources");
            material->SetTexture(property, std::move(texture));
        }
        textures->RejectUnread();
    }
    s.RejectUnread();
    return material;
}

std::shared_ptr<Material> Material::ReadSetting(const ComponentSettings& s, std::string_view member)
{
    const nlohmann::json* node = s.Find(member);
    if (!node) return nullptr;
    // An "asset" key decides the case on its own: the member is then a reference, and Read never
    // sees the object.
    if (node->is_object() && node->contains("asset")) return s.AssetRef<Material>(member);
    if (!node->is_object()) s.Fail(member, "expected {\"asset\": PATH} or a material description");
    const auto inline_ = s.Nested(member);
    auto material = Read(*inline_);
    // An unnamed inline material takes the name of the setting that holds it, so one under
    // "material" is called "material".
    if (material->name.empty()) material->name = std::string(member);
    return material;
}

void Material::RegisterKind(Runtime& runtime)
{
    runtime.Assets().RegisterKind(std::string(kind), [](const nlohmann::json& document, const std::string& path) {
        // The "kind" entry is read and dropped because Read finishes by rejecting unread entries
        // on this same object and does not ask for it itself.
        const ComponentSettings s(document, "material");
        (void)s.String("kind");
        auto material = Read(s);
        if (material->name.empty()) {
            // The name falls back to the last part of the path: "Materials/Grid" gives "Grid", and
            // a path without a slash is used whole.
            const auto slash = path.rfind('/');
            material->name = slash == std::string::npos ? path : path.substr(slash + 1);
        }
        return material;
    });
}

} // namespace Engine
