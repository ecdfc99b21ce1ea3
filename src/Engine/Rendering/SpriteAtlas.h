#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/Sprite.h"
#include "Engine/Resources/Asset.h"

namespace Engine {

class Runtime;

// A typed asset of sprites:
//   {"kind": "atlas", "name": "common", "bundle": "ui",
//    "sprites": {
//      "coin": {"size": [64, 64], "pivot": [0.5, 0.5], "border": [8, 8, 8, 8], "pixelsPerUnit": 100,
//               "placeholder": {"shape": "roundRect", "color": "#FFD700", "label": "coin"}},
//      "frame": {"image": "Atlases/common.png", "region": [0, 0, 64, 64]}},
//    "placeholders": {"shape": "roundRect", "size": [128, 128]}}
// "name" and "bundle" default to the parts of the file name "<name>+x1+<bundle>". A sprite's source is a
// placeholder (shape "roundRect", "circle", "triangle" or "rect"; colour; label, by default the sprite's
// name) or a region of a PNG image (its size defaults to the region's). With "placeholders" the atlas also
// answers names it does not list, with a placeholder coloured from the name's hash and labelled with it.
class SpriteAtlas final : public Asset {
public:
    static constexpr std::string_view kind = "atlas";

    std::string_view Kind() const override { return kind; }
    const std::string& Name() const { return name; }
    const std::string& Bundle() const { return bundle; }

    // Null when the atlas neither lists nor generates the name.
    std::shared_ptr<const Sprite> GetSprite(std::string_view spriteName) const;
    bool GeneratesPlaceholders() const { return generated.has_value(); }
    std::size_t ListedCount() const { return sprites.size(); }

    static std::shared_ptr<SpriteAtlas> Read(const nlohmann::json& document, const std::string& path);
    static void RegisterKind(Runtime& runtime);

    // The colour a generated placeholder of that name gets.
    static Color PlaceholderColor(std::string_view spriteName);

private:
    struct Generated {
        SpritePlaceholder::Shape shape;
        Vector2 size;
    };

    std::string name;
    std::string bundle;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    std::optional<Generated> generated;
    mutable std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> generatedSprites;
};

} // namespace Engine
