/*
 * Registers the loader for lone sprite documents, which builds a one-sprite atlas document in
 * memory, reads it and keeps the sprite.
 */
#include "Engine/Rendering/SpriteAsset.h"

#include "Engine/Rendering/SpriteAtlas.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {

void SpriteAsset::RegisterKind(Runtime& runtime)
{
    runtime.Assets().RegisterKind(std::string(kind), [](const nlohmann::json& document, const std::string& path) {
        const auto slash = path.rfind('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        // Read as the one sprite of an atlas, so both forms take the same settings.
        nlohmann::json sprite = document;
        // The sprite reader rejects settings it has not read, and "kind" is not among those it
        // reads.
        sprite.erase("kind");
        const nlohmann::json atlas = {
            {"kind", "atlas"}, {"name", "resources"}, {"bundle", "resources"}, {"sprites", {{name, sprite}}}};
        auto asset = std::shared_ptr<SpriteAsset>(new SpriteAsset());
        // The temporary atlas goes away after this statement; the shared pointer keeps the sprite
        // alive.
        asset->sprite = SpriteAtlas::Read(atlas, path)->GetSprite(name);
        return asset;
    });
}

} // namespace Engine
