#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Objects/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteAtlas.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Image.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Game {

// Turns a sprite's full name ("sund2.common.ui": sprite, atlas, bundle) into a sprite: the atlas's address is
// the atlas name, "+", the variant ("x1"), "+" and the bundle ("common+x1+ui"); each atlas is loaded by address
// once and kept for the life of the component; the sprite is taken from it by its full name. A sprite the atlas
// does not have gives the stand-by sprite "unknown" (with an error text, not logged); an atlas that cannot be
// loaded gives no sprite and an error (logged, and tried again by the next request).
class AddressableSpriteLoader final : public MonoSingleton<AddressableSpriteLoader> {
public:
    static constexpr char SpriteNameArgsSeparator = '.';
    static constexpr char SpriteAtlasNameArgsSeparator = '+';

    struct LoadSpriteResult {
        std::shared_ptr<const Engine::Sprite> Sprite;
        std::optional<std::string> Error;
        bool IsError() const { return Error.has_value(); }
    };
    struct LoadSpriteAtlasResult {
        std::shared_ptr<const Engine::SpriteAtlas> SpriteAtlas;
        std::optional<std::string> Error;
        bool IsError() const { return Error.has_value(); }
    };

    // The sprite "unknown" of the resources, loaded on first use and kept.
    std::shared_ptr<const Engine::Sprite> DefaultSprite();
    const std::string& Variant();

    // Splits a full name at every dot: sprite, atlas, bundle (missing pieces empty); true exactly when there are
    // three pieces. An empty name is warned about.
    static bool GetSpriteNameArgs(std::string_view fullName, std::string& bundleName, std::string& atlasName,
                                  std::string& spriteName);
    // Splits an atlas address at "+": atlas, variant, bundle; true exactly when there are three pieces.
    static bool GetSpriteAtlasNameArgs(std::string_view address, std::string& bundleName, std::string& variantName,
                                       std::string& spriteAtlasName);
    std::string GetSpriteAtlasAddress(std::string_view atlasName, std::string_view bundleName);

    // Loads in the background and puts the sprite on the image (if the image still exists then), unless a later
    // load into the same image was asked for meanwhile: the latest request wins, whichever finishes first.
    void LoadAsync(std::string fullName, Engine::Image* image);
    // Loads in the background and hands the result to the callback, if one is given.
    void LoadAsync(std::string fullName, std::function<void(const LoadSpriteResult&)> callback);
    Engine::Task<LoadSpriteResult> LoadSpriteAsync(std::string fullName);
    Engine::Task<LoadSpriteResult> LoadSpriteAsync(std::string atlasAddress, std::string fullName);
    Engine::Task<LoadSpriteAtlasResult> LoadSpriteAtlasAsync(std::string atlasAddress);

    static void OnSpriteLoaded(const LoadSpriteResult& result, Engine::Image* image);
    // `withError` changes nothing.
    static void OnSpriteLoaded(Engine::Image* image, std::shared_ptr<const Engine::Sprite> sprite, bool withError);

    std::size_t LoadedAtlasCount() const { return loadedSpriteAtlases.size(); }

private:
    static Logger& logger();
    static Engine::Task<LoadSpriteResult> LoadSpriteFrom(Engine::Ref<AddressableSpriteLoader> self,
                                                         std::string atlasAddress, std::string fullName);
    static Engine::Task<LoadSpriteAtlasResult> LoadAtlas(Engine::Ref<AddressableSpriteLoader> self,
                                                         std::string atlasAddress);

    std::map<std::string, std::shared_ptr<const Engine::SpriteAtlas>, std::less<>> loadedSpriteAtlases;
    std::shared_ptr<const Engine::Sprite> defaultSprite;
    std::optional<std::string> variant;
    // The latest load asked for each image; an entry goes when that load lands.
    std::map<const Engine::Image*, std::uint64_t> imageLoadTickets;
    std::uint64_t lastImageLoadTicket = 0;
};

} // namespace Game
