#include "Game/UI/Elements/Images/LatestSpriteRequest.h"

#include "Engine/UI/Image.h"
#include "Game/Subsystems/AddressableSpriteLoader/AddressableSpriteLoader.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

namespace {

Logger& logger = Logger::Create("LatestSpriteRequest");

Engine::Task<> Deliver(Engine::Task<AddressableSpriteLoader::LoadSpriteResult> load, std::shared_ptr<int> generation,
                       int mine, std::shared_ptr<int> pending, Engine::Ref<Engine::Image> target,
                       LatestSpriteRequest::Apply apply)
{
    const AddressableSpriteLoader::LoadSpriteResult result = co_await load;
    pending.reset();
    if (*generation != mine) co_return;
    Engine::Image* image = target.Get();
    if (!image) co_return;
    // A failed atlas is logged by the loader; a sprite missing from its atlas comes as the stand-by sprite with
    // an error nobody has logged yet.
    if (result.IsError() && result.Sprite) logger.LogError(*result.Error);
    if (apply)
        apply(*image, result.Sprite);
    else
        image->SetOverrideSprite(result.Sprite);
}

} // namespace

void LatestSpriteRequest::Load(std::string fullName, Engine::Ref<Engine::Image> image, Apply apply)
{
    const int mine = ++*generation;
    if (fullName.empty()) {
        // No sprite named: nothing to ask the loader for (it would only warn and fail); the image shows its own.
        if (Engine::Image* shown = image.Get()) {
            if (apply)
                apply(*shown, nullptr);
            else
                shown->SetOverrideSprite(nullptr);
        }
        return;
    }
    Deliver(AddressableSpriteLoader::Singleton().LoadSpriteAsync(std::move(fullName)), generation, mine, pending,
            std::move(image), std::move(apply))
        .Forget();
}

} // namespace Game::Elements
