/*
 * Turns sprite names into atlas addresses, loads the atlases in coroutines and hands the sprites
 * to images or callbacks. Requests meet in LoadAtlas, which answers from loadedSpriteAtlases when
 * the address is held and otherwise awaits the asset system; LoadSpriteFrom then picks the sprite
 * or the stand-by one. The loading coroutines are static and carry a Ref to the component instead
 * of `this`, so a load that outlives the component can still finish, just without its caches. A
 * failed or dropped load travels as an error text in the result. Image requests also take a
 * ticket, compared when the load lands.
 */
#include "Game/Subsystems/AddressableSpriteLoader/AddressableSpriteLoader.h"

#include <fmt/format.h>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Rendering/SpriteAsset.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Game/Subsystems/AddressableLoader/ExUniTask.h"

namespace Game {

namespace {
// Serves the error text of LoadAtlas; a value outside the three known ones gives "?" there.
const char* StatusName(Engine::AsyncOperationStatus status)
{
    switch (status) {
    case Engine::AsyncOperationStatus::None:
        return "None";
    case Engine::AsyncOperationStatus::Succeeded:
        return "Succeeded";
    case Engine::AsyncOperationStatus::Failed:
        return "Failed";
    }
    return "?";
}

// The sprite of the atlas that its full name names: the atlas holds it under its own name with its atlas and
// bundle as the last two parts.
std::shared_ptr<const Engine::Sprite> SpriteByFullName(const Engine::SpriteAtlas& atlas, std::string_view fullName)
{
    std::string sprite;
    std::string atlasName;
    std::string bundle;
    if (!Engine::Sprite::SplitFullName(fullName, sprite, atlasName, bundle)) return nullptr;
    // The address and the full name can come from the caller separately, so the name must also fit
    // this atlas: "sund2.common.ui" gives null in an atlas of another name or bundle, even one
    // that holds a sund2.
    if (atlasName != atlas.Name() || bundle != atlas.Bundle()) return nullptr;
    return atlas.GetSprite(sprite);
}
} // namespace

Logger& AddressableSpriteLoader::logger()
{
    return Logger::Create("AddressableSpriteLoader");
}

std::shared_ptr<const Engine::Sprite> AddressableSpriteLoader::DefaultSprite()
{
    // If the asset does not load, the member stays null and the next call tries again, so callers
    // must be ready for null.
    if (!defaultSprite) {
        if (const auto asset = Engine::Resources::Load<Engine::SpriteAsset>("unknown"))
            defaultSprite = asset->GetSprite();
    }
    return defaultSprite;
}

const std::string& AddressableSpriteLoader::Variant()
{
    // Set at the first call; the reference returned points into the member and is good only while
    // the component lives.
    if (!variant) variant = "x1";
    return *variant;
}

bool AddressableSpriteLoader::GetSpriteNameArgs(std::string_view fullName, std::string& bundleName,
                                                std::string& atlasName, std::string& spriteName)
{
    bundleName.clear();
    atlasName.clear();
    spriteName.clear();
    if (fullName.empty()) {
        logger().LogWarning("IsNullOrEmpty name");
        return false;
    }
    std::size_t pieces = 0;
    std::size_t start = 0;
    // In "sund2.common.ui" the dots at 5 and 12 cut off sund2 and common; the third pass finds no
    // dot, takes ui and ends the loop. After a trailing dot, start equals the length, where substr
    // still yields an empty piece rather than throwing.
    while (true) {
        const std::size_t end = fullName.find(SpriteNameArgsSeparator, start);
        const std::string_view piece = fullName.substr(start, end == std::string_view::npos ? end : end - start);
        if (pieces == 0) spriteName = std::string(piece);
        if (pieces == 1) atlasName = std::string(piece);
        if (pieces == 2) bundleName = std::string(piece);
        ++pieces;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Pieces past the third are counted but not stored: "a.b.c.d" returns false and still leaves
    // a, b and c in the outputs.
    return pieces == 3;
}

// Walks like GetSpriteNameArgs, except that an empty address counts as one empty piece and returns
// false without a warning.
bool AddressableSpriteLoader::GetSpriteAtlasNameArgs(std::string_view address, std::string& bundleName,
                                                     std::string& variantName, std::string& spriteAtlasName)
{
    bundleName.clear();
    variantName.clear();
    spriteAtlasName.clear();
    std::size_t pieces = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = address.find(SpriteAtlasNameArgsSeparator, start);
        const std::string_view piece = address.substr(start, end == std::string_view::npos ? end : end - start);
        if (pieces == 0) spriteAtlasName = std::string(piece);
        if (pieces == 1) variantName = std::string(piece);
        if (pieces == 2) bundleName = std::string(piece);
        ++pieces;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces == 3;
}

std::string AddressableSpriteLoader::GetSpriteAtlasAddress(std::string_view atlasName, std::string_view bundleName)
{
    return fmt::format("{0}{1}{2}{3}{4}", atlasName, SpriteAtlasNameArgsSeparator, Variant(),
                       SpriteAtlasNameArgsSeparator, bundleName);
}

Engine::Task<AddressableSpriteLoader::LoadSpriteResult> AddressableSpriteLoader::LoadSpriteAsync(std::string fullName)
{
    std::string bundle;
    std::string atlas;
    std::string sprite;
    (void)GetSpriteNameArgs(fullName, bundle, atlas, sprite);
    // The verdict of the split is not used: a name with missing pieces goes on with empty ones, so
    // "sund2" asks for the address "+x1+".
    return LoadSpriteAsync(GetSpriteAtlasAddress(atlas, bundle), std::move(fullName));
}

Engine::Task<AddressableSpriteLoader::LoadSpriteResult>
AddressableSpriteLoader::LoadSpriteAsync(std::string atlasAddress, std::string fullName)
{
    return LoadSpriteFrom(Engine::Ref<AddressableSpriteLoader>(this), std::move(atlasAddress), std::move(fullName));
}

Engine::Task<AddressableSpriteLoader::LoadSpriteResult>
AddressableSpriteLoader::LoadSpriteFrom(Engine::Ref<AddressableSpriteLoader> self, std::string atlasAddress,
                                        std::string fullName)
{
    const LoadSpriteAtlasResult atlas = co_await LoadAtlas(self, atlasAddress);
    if (atlas.IsError()) co_return LoadSpriteResult{nullptr, *atlas.Error + ", spriteFullName='" + fullName + "'"};
    // The dereference relies on LoadAtlas: a result without an error has a non-null atlas, since
    // only such atlases are stored or returned as a success.
    if (auto sprite = SpriteByFullName(*atlas.SpriteAtlas, fullName)) co_return LoadSpriteResult{sprite, std::nullopt};
    // The component may have gone during the await, and then there is no stand-by sprite either.
    // The error is set even when the stand-by is given, which is how a caller tells it from a hit.
    std::shared_ptr<const Engine::Sprite> fallback = self ? self->DefaultSprite() : nullptr;
    co_return LoadSpriteResult{fallback, "null sprite, spriteFullName='" + fullName + "', spriteAtlasAddress='" +
                                             atlasAddress + "'"};
}

Engine::Task<AddressableSpriteLoader::LoadSpriteAtlasResult>
AddressableSpriteLoader::LoadSpriteAtlasAsync(std::string atlasAddress)
{
    return LoadAtlas(Engine::Ref<AddressableSpriteLoader>(this), std::move(atlasAddress));
}

Engine::Task<AddressableSpriteLoader::LoadSpriteAtlasResult>
AddressableSpriteLoader::LoadAtlas(Engine::Ref<AddressableSpriteLoader> self, std::string atlasAddress)
{
    // A held atlas is returned without suspending; with the component gone there is no cache to
    // ask and the load goes straight on.
    if (self) {
        if (auto it = self->loadedSpriteAtlases.find(atlasAddress); it != self->loadedSpriteAtlases.end())
            co_return LoadSpriteAtlasResult{it->second, std::nullopt};
    }
    // Straight to the asset system: no retry window and no blocking overlay.
    const auto handle = Engine::Addressables::LoadAssetAsync<Engine::SpriteAtlas>(atlasAddress);
    std::shared_ptr<const Engine::SpriteAtlas> atlas;
    bool dropped = false;
    try {
        atlas = co_await Common::ExUniTask::Await(handle);
    } catch (const Engine::OperationCanceledException&) {
        dropped = true;
    } catch (...) {
        // The status and the missing atlas tell below.
    }
    // The asset system drops what is still loading when the run ends: no fault of the atlas, and nothing waits
    // for the picture any more.
    if (dropped) co_return LoadSpriteAtlasResult{nullptr, "the load of '" + atlasAddress + "' was dropped"};
    // A failed operation makes the await throw, and that exception is swallowed above, so the
    // handle itself is asked how the load ended.
    const Engine::AsyncOperationStatus status = handle.Status();
    if (status == Engine::AsyncOperationStatus::Succeeded && atlas) {
        // The Ref is tested again because the component may have been destroyed during the await.
        // Two requests for one address can both be loading, as nothing is stored until a load
        // succeeds; the later one to land simply replaces the entry.
        if (self) self->loadedSpriteAtlases.insert_or_assign(atlasAddress, atlas);
        co_return LoadSpriteAtlasResult{atlas, std::nullopt};
    }
    std::string error = "failed load SpriteAtlas, spriteAtlasAddress='" + atlasAddress + "'";
    if (status != Engine::AsyncOperationStatus::Succeeded)
        error += fmt::format(", Err: {0}, {1}={2}", "isBadStatus", "status", StatusName(status));
    if (!atlas) error += ", Err: isNullAtlas";
    logger().LogError(error);
    co_return LoadSpriteAtlasResult{atlas, error};
}

void AddressableSpriteLoader::LoadAsync(std::string fullName, Engine::Image* image)
{
    // Loads finish in any order (an atlas held answers at once, another one frames later): only the image's
    // latest request may put its sprite there.
    const std::uint64_t ticket = ++lastImageLoadTicket;
    // Replaces the ticket of an older request. With tickets 1 and 2 on one image, a landing 1
    // finds 2 and leaves; if 2 lands first it erases the entry, and 1 then finds none and leaves
    // too. The entry must be in place before the load starts, since a held atlas may answer at
    // once.
    if (image) imageLoadTickets[image] = ticket;
    // The lambda captures nothing and takes parameters, which are kept in the coroutine's frame;
    // captures would die with the temporary lambda at the first suspension. `key` is only compared
    // in the map, never dereferenced; the image is reached through `target`.
    [](Engine::Task<LoadSpriteResult> load, Engine::Ref<Engine::Image> target,
       Engine::Ref<AddressableSpriteLoader> self, const Engine::Image* key, std::uint64_t ticket) -> Engine::Task<> {
        const LoadSpriteResult result = co_await load;
        // Without the component there are no tickets to compare, and the sprite goes to the image
        // if that still exists. A null image has no entry, so its request ends at the lookup.
        if (AddressableSpriteLoader* loader = self.Get()) {
            const auto it = loader->imageLoadTickets.find(key);
            if (it == loader->imageLoadTickets.end() || it->second != ticket) co_return;
            loader->imageLoadTickets.erase(it);
        }
        // Failed loads come through here as well, so an atlas error passes a null sprite to the
        // image.
        OnSpriteLoaded(result, target.Get());
    }(LoadSpriteAsync(std::move(fullName)), Engine::Ref<Engine::Image>(image),
      Engine::Ref<AddressableSpriteLoader>(this), image, ticket)
                                                                                                         .Forget();
}

// No ticket is taken here: requests do not displace each other, and the callback hears of errors
// as well as sprites. It can run after the component is gone, so whatever it refers to must live
// until the load ends.
void AddressableSpriteLoader::LoadAsync(std::string fullName, std::function<void(const LoadSpriteResult&)> callback)
{
    [](Engine::Task<LoadSpriteResult> load, std::function<void(const LoadSpriteResult&)> then) -> Engine::Task<> {
        const LoadSpriteResult result = co_await load;
        if (then) then(result);
    }(LoadSpriteAsync(std::move(fullName)), std::move(callback))
                                                                                                      .Forget();
}

void AddressableSpriteLoader::OnSpriteLoaded(const LoadSpriteResult& result, Engine::Image* image)
{
    OnSpriteLoaded(image, result.Sprite, result.IsError());
}

void AddressableSpriteLoader::OnSpriteLoaded(Engine::Image* image, std::shared_ptr<const Engine::Sprite> sprite,
                                             bool withError)
{
    (void)withError;
    // The Ref turns a null image into a skipped call.
    const Engine::Ref<Engine::Image> target(image);
    if (Engine::Image* alive = target.Get()) alive->SetOverrideSprite(std::move(sprite));
}

} // namespace Game
