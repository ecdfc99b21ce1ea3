#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {
class Image;
}

namespace Game::Elements {

// Sprite loads into one image where the latest request wins: the answer to a request overtaken by a later one
// is dropped, and so is every answer once the owner is gone or the image destroyed. A sprite the atlas lacks
// shows the stand-by sprite, its error logged once.
class LatestSpriteRequest {
public:
    // Receives the loaded sprite (null when the load failed) for an image that still exists.
    using Apply = std::function<void(Engine::Image& image, std::shared_ptr<const Engine::Sprite> sprite)>;

    LatestSpriteRequest() = default;
    LatestSpriteRequest(const LatestSpriteRequest&) = delete;
    LatestSpriteRequest& operator=(const LatestSpriteRequest&) = delete;
    ~LatestSpriteRequest() { Cancel(); }

    // Without `apply` the sprite becomes the image's override sprite.
    void Load(std::string fullName, Engine::Ref<Engine::Image> image, Apply apply = {});
    // Drops the answer of the request under way, if any.
    void Cancel() { ++*generation; }
    bool IsPending() const { return pending.use_count() > 1; }

private:
    std::shared_ptr<int> generation = std::make_shared<int>(0);
    // Shared with each load under way, so that its count tells whether one is.
    std::shared_ptr<int> pending = std::make_shared<int>(0);
};

} // namespace Game::Elements
