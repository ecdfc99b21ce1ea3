#pragma once

#include <memory>
#include <string>
#include <variant>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/Rect.h"

namespace Engine {

class ComponentSettings;

// Art that is not there yet: a shape in a colour with a short label, drawn by whoever presents the frame.
struct SpritePlaceholder {
    enum class Shape { RoundRect, Circle, Triangle, Rect };
    Shape shape = Shape::RoundRect;
    Color color = Color::White();
    std::string label;

    friend bool operator==(const SpritePlaceholder&, const SpritePlaceholder&) = default;
};

// A region of a PNG image among the resources: `file` with its extension, `region` in pixels from the image's
// bottom-left corner.
struct SpriteImageRegion {
    std::string file;
    Rect region;

    friend bool operator==(const SpriteImageRegion&, const SpriteImageRegion&) = default;
};

// The nine-slice border of a sprite in pixels: the parts along each edge that keep their size when the sprite
// is stretched.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
    friend bool operator==(SpriteBorder, SpriteBorder) = default;
};

// One picture of an atlas, known by its full name "sprite.atlas.bundle". Immutable once made; shared.
class Sprite {
public:
    using Source = std::variant<SpritePlaceholder, SpriteImageRegion>;
    // Pixels per canvas unit of the sprite's own art; a canvas shows one sprite pixel per unit at this value.
    static constexpr float referencePixelsPerUnit = 100.0f;

    struct Settings {
        std::string name;
        std::string atlas;
        std::string bundle;
        Vector2 size{100.0f, 100.0f};
        Vector2 pivot{0.5f, 0.5f};
        SpriteBorder border;
        float pixelsPerUnit = referencePixelsPerUnit;
        Source source;
        bool generated = false;
    };

    explicit Sprite(Settings settings);

    // The short name within its atlas ("rs_coins_icon_2").
    const std::string& Name() const { return settings.name; }
    // "rs_coins_icon_2.common.ui".
    const std::string& FullName() const { return fullName; }
    const std::string& Atlas() const { return settings.atlas; }
    const std::string& Bundle() const { return settings.bundle; }
    // In pixels.
    Vector2 Size() const { return settings.size; }
    Vector2 Pivot() const { return settings.pivot; }
    SpriteBorder Border() const { return settings.border; }
    float PixelsPerUnit() const { return settings.pixelsPerUnit; }
    const Source& GetSource() const { return settings.source; }
    // Made by the atlas for a name it does not list.
    bool IsGenerated() const { return settings.generated; }

    // The full name split into its three parts; false when it has fewer than three (the sprite's own name may
    // hold dots: the last two parts are the atlas and the bundle).
    static bool SplitFullName(std::string_view fullName, std::string& sprite, std::string& atlas, std::string& bundle);

    // The sprite of that full name through the atlas "Atlases/<atlas>+x1+<bundle>" of the current runtime;
    // null (with the reason logged) when there is none.
    static std::shared_ptr<const Sprite> Find(std::string_view fullName);
    static std::string AtlasPathOf(std::string_view atlas, std::string_view bundle);
    // The sprite a setting names by full name (null when the member is absent); a name that does not resolve
    // fails the load at the setting's place.
    static std::shared_ptr<const Sprite> Read(const ComponentSettings& settings, std::string_view member);

private:
    Settings settings;
    std::string fullName;
};

} // namespace Engine
