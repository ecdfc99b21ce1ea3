/*
 * Fills an image's override sprite from a named asset, or clears it when loading by name is off.
 * Start triggers this once in play mode, and TryInitFromAssetBundles can repeat it at any time;
 * both go through one request object, so a newer call overrides an older one.
 */
#include "Game/UI/Elements/Images/ExImage.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Extensions/ComponentExtension.h"
#include "Game/Subsystems/AddressableSpriteLoader/AddressableSpriteLoader.h"

namespace Game::Elements {

namespace {

std::string SpriteText(const std::shared_ptr<const Engine::Sprite>& sprite)
{
    return sprite ? sprite->FullName() : std::string("null");
}

bool IsPlaying()
{
    const Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    return runtime && runtime->IsPlaying();
}

} // namespace

void ExImage::SetInitFromAssetBundles(bool value, std::string name)
{
    initFromAssetBundles = value;
    assetName = std::move(name);
    InvalidateBundleName();
}

void ExImage::TryInitFromAssetBundles(bool checkInitialState)
{
    if (!initFromAssetBundles) {
        // Cancelled first, or a load still under way would put its sprite back after the clearing.
        request.Cancel();
        SetOverrideSprite(nullptr);
        return;
    }
    // The check runs when the sprite arrives, not when it is requested, so a sprite set during the
    // load is kept as well.
    auto apply = [checkInitialState](Engine::Image& image, std::shared_ptr<const Engine::Sprite> sprite) {
        if (checkInitialState &&
            (!IsNullOrEmptySprite(image.GetSprite()) || !IsNullOrEmptySprite(image.OverrideSprite())))
            return;
        image.SetOverrideSprite(std::move(sprite));
    };
    if (!IsPlaying()) {
        request.Cancel();
        apply(*this, nullptr);
        return;
    }
    request.Load(assetName, Engine::Ref<Engine::Image>(this), std::move(apply));
}

std::optional<std::string> ExImage::BundleName()
{
    if (bundleName) return bundleName;
    std::string bundle;
    std::string atlas;
    std::string sprite;
    // A name that can't be split caches nothing, so the next call parses it again.
    if (!AddressableSpriteLoader::GetSpriteNameArgs(assetName, bundle, atlas, sprite)) return std::nullopt;
    bundleName = std::move(bundle);
    return bundleName;
}

bool ExImage::IsNullOrEmptySprite(const std::shared_ptr<const Engine::Sprite>& sprite)
{
    return !sprite || sprite->Name() == empty_white;
}

std::string ExImage::GetPostfix() const
{
    return fmt::format(", sprite={0}, overrideSprite={1}, initFromAssetBundles={2}, assetName='{3}', hierarchy={4}",
                       SpriteText(GetSprite()), SpriteText(OverrideSprite()), initFromAssetBundles ? "True" : "False",
                       assetName, ComponentExtension::GetHierarchyString(this));
}

void ExImage::Awake()
{
    Image::Awake();
    wokeWithOverride = OverrideSprite();
}

void ExImage::Start()
{
    Image::Start();
    if (!IsPlaying()) return;
    // With loading by name off, the call below would clear the override. It is skipped when the
    // override has changed since Awake, because other code has set it.
    if (!initFromAssetBundles && OverrideSprite() != wokeWithOverride) return;
    TryInitFromAssetBundles(true);
}

Engine::Component* ExImage::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ExImage>();
    CopyImageTo(*copy);
    // The cached bundle name isn't copied; the copy works it out from `assetName` when asked.
    copy->initFromAssetBundles = initFromAssetBundles;
    copy->assetName = assetName;
    copy->wokeWithOverride = OverrideSprite();
    return copy;
}

} // namespace Game::Elements
