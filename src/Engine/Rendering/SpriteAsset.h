#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/Sprite.h"
#include "Engine/Resources/Asset.h"

namespace Engine {

class Runtime;

// One sprite on its own among the resources (a stand-by picture such as "unknown"):
//   {"kind": "sprite", "size": [128, 128], "placeholder": {"shape": "rect", "color": "#FF00FF", "label": "?"}}
// with the settings of a sprite of an atlas (see SpriteAtlas); its name is the file's, its atlas and bundle
// "resources".
class SpriteAsset final : public Asset {
public:
    static constexpr std::string_view kind = "sprite";

    std::string_view Kind() const override { return kind; }
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }

    static void RegisterKind(Runtime& runtime);

private:
    std::shared_ptr<const Sprite> sprite;
};

} // namespace Engine
