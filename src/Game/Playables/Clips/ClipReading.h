#pragma once

#include <string>
#include <string_view>

#include "Engine/Rendering/Material.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Tween/Ease.h"

namespace Game::Playables {

// An easing kind by its name ("OutQuad"); Linear when absent. A name of no kind fails the load at its place.
inline Engine::Ease ReadEase(const Engine::ComponentSettings& settings, std::string_view member)
{
    const nlohmann::json* node = settings.Find(member);
    if (!node) return Engine::Ease::Linear;
    if (node->is_string())
        for (Engine::Ease ease : Engine::allEases)
            if (Engine::EaseName(ease) == node->get_ref<const std::string&>()) return ease;
    settings.Fail(member, "expected the name of an easing kind (\"Linear\", \"OutQuad\", ...)");
    return Engine::Ease::Linear;
}

// A material asset by its path ("Materials/Red"); null when absent.
inline std::shared_ptr<Engine::Material> ReadMaterial(const Engine::ComponentSettings& settings,
                                                      std::string_view member, Engine::Runtime& runtime)
{
    const nlohmann::json* node = settings.Find(member);
    if (!node) return nullptr;
    if (!node->is_string()) settings.Fail(member, "expected a material's path");
    try {
        return std::static_pointer_cast<Engine::Material>(
            runtime.Assets().LoadOrThrow(node->get_ref<const std::string&>(), Engine::Material::kind));
    } catch (const Engine::AssetError& e) {
        settings.Fail(member, e.what());
    }
    return nullptr;
}

// The name of an exposed reference ({"exposed": "flash"}), which the playing director resolves; empty when absent.
inline std::string ReadExposedName(const Engine::ComponentSettings& settings, std::string_view member)
{
    auto nested = settings.Nested(member);
    if (!nested) return {};
    std::string name = nested->String("exposed");
    if (name.empty()) nested->Fail("exposed", "an exposed reference names what the director resolves");
    nested->RejectUnread();
    return name;
}

} // namespace Game::Playables
