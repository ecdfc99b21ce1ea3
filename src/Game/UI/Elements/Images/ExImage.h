#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/UI/Image.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"

namespace Game::Elements {

// An image that can take its sprite from the asset bundles by full name at start. The loaded sprite becomes the
// override sprite, so the scene's own sprite stays the fallback and other code may still set an override.
class ExImage : public Engine::Image {
public:
    static constexpr const char* empty_white = "empty_white";

    bool InitFromAssetBundles() const { return initFromAssetBundles; }
    const std::string& AssetName() const { return assetName; }
    // Sets both and forgets the cached bundle; loads nothing by itself.
    void SetInitFromAssetBundles(bool value, std::string name);

    // Loads the named sprite (the latest call wins), or clears the override sprite when loading by name is off.
    // With `checkInitialState`, a real sprite already on the image (the scene's or an override) wins.
    void TryInitFromAssetBundles(bool checkInitialState);

    // The bundle part of a three-part name, cached once found; none (and nothing cached) otherwise.
    std::optional<std::string> BundleName();
    void InvalidateBundleName() { bundleName.reset(); }

    // No sprite, or the placeholder that stands for none.
    static bool IsNullOrEmptySprite(const std::shared_ptr<const Engine::Sprite>& sprite);
    std::string GetPostfix() const;

protected:
    void Awake() override;
    void Start() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    bool initFromAssetBundles = false;
    std::string assetName;
    std::optional<std::string> bundleName;
    // The override the image woke with (its scene's): the start-up clearing takes only that one, so that a sprite
    // another view put on the image before its first frame stays.
    std::shared_ptr<const Engine::Sprite> wokeWithOverride;
    LatestSpriteRequest request;
};

} // namespace Game::Elements
