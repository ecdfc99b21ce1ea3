/*
 * Turns a full name "sprite.atlas.bundle" into a sprite held by an atlas asset. Find and Read go
 * the same way: split the name, build the atlas path, load the atlas and ask it for the short
 * name. They differ in how they fail: Find returns null, while Read fails the setting it was
 * reading.
 */
#include "Engine/Rendering/Sprite.h"

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Rendering/SpriteAtlas.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ReferenceResolver.h"

namespace Engine {

// The full name is built from the member because the parameter is already moved from; this needs
// `settings` declared before `fullName` in the class.
Sprite::Sprite(Settings settingsIn)
    : settings(std::move(settingsIn)), fullName(settings.name + "." + settings.atlas + "." + settings.bundle)
{
}

bool Sprite::SplitFullName(std::string_view full, std::string& sprite, std::string& atlas, std::string& bundle)
{
    const std::size_t last = full.rfind('.');
    if (last == std::string_view::npos || last == 0) return false;
    // Searching from the right lets the sprite's own name hold dots: "a.b.common.ui" has last 10
    // and middle 3, giving "a.b", "common" and "ui". The check above keeps last - 1 from wrapping.
    const std::size_t middle = full.rfind('.', last - 1);
    if (middle == std::string_view::npos || middle == 0) return false;
    sprite = std::string(full.substr(0, middle));
    atlas = std::string(full.substr(middle + 1, last - middle - 1));
    bundle = std::string(full.substr(last + 1));
    // "coin..ui" is refused here for its empty atlas, after the output strings have been written.
    return !atlas.empty() && !bundle.empty();
}

std::string Sprite::AtlasPathOf(std::string_view atlas, std::string_view bundle)
{
    return "Atlases/" + std::string(atlas) + "+x1+" + std::string(bundle);
}

std::shared_ptr<const Sprite> Sprite::Find(std::string_view full)
{
    std::string sprite;
    std::string atlas;
    std::string bundle;
    if (!SplitFullName(full, sprite, atlas, bundle)) {
        Debug::LogError(fmt::format("'{}' is not a full sprite name (sprite.atlas.bundle)", full));
        return nullptr;
    }
    auto loaded = Runtime::Current().Assets().Load<SpriteAtlas>(AtlasPathOf(atlas, bundle));
    if (!loaded) return nullptr;
    auto found = loaded->GetSprite(sprite);
    if (!found) Debug::LogError("The atlas '" + loaded->Path() + "' has no sprite '" + sprite + "'");
    return found;
}

std::shared_ptr<const Sprite> Sprite::Read(const ComponentSettings& settings, std::string_view member)
{
    const nlohmann::json* node = settings.Find(member);
    if (!node) return nullptr;
    if (!node->is_string()) settings.Fail(member, "expected a full sprite name (sprite.atlas.bundle)");
    const std::string& full = node->get_ref<const std::string&>();
    std::string sprite;
    std::string atlas;
    std::string bundle;
    if (!SplitFullName(full, sprite, atlas, bundle))
        settings.Fail(member, "'" + full + "' is not a full sprite name (sprite.atlas.bundle)");
    const ReferenceResolver* resolver = settings.Resolver();
    std::shared_ptr<Asset> asset;
    if (resolver) {
        asset = resolver->LoadAsset(AtlasPathOf(atlas, bundle), SpriteAtlas::kind, settings.PlaceOf(member));
    } else {
        try {
            asset = Runtime::Current().Assets().LoadOrThrow(AtlasPathOf(atlas, bundle), SpriteAtlas::kind);
        } catch (const AssetError& e) {
            // Fail must not return: `asset` is still null here and is dereferenced below.
            settings.Fail(member, e.what());
        }
    }
    // The cast has no type check of its own; it relies on both loads asking for the atlas kind.
    auto found = std::static_pointer_cast<SpriteAtlas>(asset)->GetSprite(sprite);
    if (!found) settings.Fail(member, "the atlas '" + asset->Path() + "' has no sprite '" + sprite + "'");
    return found;
}

} // namespace Engine
