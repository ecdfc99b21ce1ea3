/*
 * Reads atlas documents into sprites and answers lookups by short name. Read settles the atlas's
 * name and bundle first, since each sprite's full name is built from them, then reads the listed
 * sprites and the optional rule for generated placeholders. GetSprite looks among the listed
 * sprites, then among those generated earlier, and then makes a new one if the rule exists.
 * Reading is strict: a setting that nothing has read fails the load, so a new setting must be read
 * before the RejectUnread call of its object.
 */
#include "Engine/Rendering/SpriteAtlas.h"

#include <cstdint>
#include <filesystem>

#include "Engine/Resources/AssetCache.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Storage/RelativePath.h"

namespace Engine {

namespace {
SpritePlaceholder::Shape ReadShape(const ComponentSettings& s)
{
    return s.Enum("shape", SpritePlaceholder::Shape::RoundRect,
                  {{"roundRect", SpritePlaceholder::Shape::RoundRect},
                   {"circle", SpritePlaceholder::Shape::Circle},
                   {"triangle", SpritePlaceholder::Shape::Triangle},
                   {"rect", SpritePlaceholder::Shape::Rect}});
}

// 32-bit FNV-1a. Unlike std::hash, it gives the same value on every platform, so colours derived
// from it stay put. The multiplication wraps modulo 2^32 by design, and the cast keeps bytes above
// 127 from being sign-extended into the upper bits.
std::uint32_t Fnv1a(std::string_view text)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::shared_ptr<const Sprite> ReadSprite(const ComponentSettings& s, const std::string& name, const std::string& atlas,
                                         const std::string& bundle)
{
    Sprite::Settings settings;
    settings.name = name;
    settings.atlas = atlas;
    settings.bundle = bundle;
    const bool hasImage = s.Has("image");
    const bool hasPlaceholder = s.Has("placeholder");
    // Equal flags mean both sources or neither, and both cases fail.
    if (hasImage == hasPlaceholder) s.Fail("image", "a sprite has either an \"image\" region or a \"placeholder\"");
    if (hasImage) {
        SpriteImageRegion region;
        region.file = s.String("image");
        // The path is checked before it is looked up, so a name that leads out of the resource
        // folder is never located.
        if (region.file.empty() || !StaysInsideFolder(region.file) || !Resources::Locate(region.file, ""))
            s.Fail("image", "there is no image '" + region.file + "' among the resources");
        const nlohmann::json* rect = s.Find("region");
        if (!rect || !rect->is_array() || rect->size() != 4)
            s.Fail("region", "expected [x, y, width, height] in pixels");
        for (const auto& v : *rect)
            if (!v.is_number() || v.get<double>() < 0.0) s.Fail("region", "expected [x, y, width, height] in pixels");
        region.region = {(*rect)[0].get<float>(), (*rect)[1].get<float>(), (*rect)[2].get<float>(),
                         (*rect)[3].get<float>()};
        // Without "size" an image sprite is as large as its region; a region of [0, 0, 64, 32]
        // gives 64 x 32.
        settings.size = s.Vec2("size", region.region.Size());
        settings.source = region;
    } else {
        const auto placeholderSettings = s.Nested("placeholder");
        SpritePlaceholder placeholder;
        placeholder.shape = ReadShape(*placeholderSettings);
        placeholder.color = placeholderSettings->ColorValue("color", SpriteAtlas::PlaceholderColor(name));
        placeholder.label = placeholderSettings->String("label", name);
        // The nested object tracks its own reads, so it needs its own check besides the one at the
        // end.
        placeholderSettings->RejectUnread();
        // The fallback is the 100 x 100 that Sprite::Settings starts with, not the size of the
        // atlas's generated placeholders.
        settings.size = s.Vec2("size", settings.size);
        settings.source = placeholder;
    }
    settings.pivot = s.Vec2("pivot", settings.pivot);
    if (const nlohmann::json* border = s.Find("border")) {
        if (!border->is_array() || border->size() != 4) s.Fail("border", "expected [left, bottom, right, top]");
        for (const auto& v : *border)
            if (!v.is_number() || v.get<double>() < 0.0) s.Fail("border", "expected [left, bottom, right, top]");
        settings.border = {(*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(),
                           (*border)[3].get<float>()};
    }
    settings.pixelsPerUnit = s.Float("pixelsPerUnit", Sprite::referencePixelsPerUnit);
    // Written as a negated comparison so that NaN fails as well; the size check below does the
    // same.
    if (!(settings.pixelsPerUnit > 0.0f)) s.Fail("pixelsPerUnit", "expected a number above zero");
    if (!(settings.size.x >= 0.0f && settings.size.y >= 0.0f)) s.Fail("size", "a size is not negative");
    s.RejectUnread();
    return std::make_shared<Sprite>(std::move(settings));
}
} // namespace

// Listed placeholders without a colour and generated ones both use this, so a name keeps its
// default colour when it moves into the list.
Color SpriteAtlas::PlaceholderColor(std::string_view spriteName)
{
    const std::uint32_t hash = Fnv1a(spriteName);
    // Only the hue varies: a hash of 450 leaves 90, a hue of 0.25. With 360 hues, different names
    // can share a colour.
    return Color::FromHsv(static_cast<float>(hash % 360u) / 360.0f, 0.55f, 0.85f);
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const
{
    // Listed sprites come first, so a generated placeholder never hides real art.
    if (auto it = sprites.find(spriteName); it != sprites.end()) return it->second;
    if (!generated || spriteName.empty()) return nullptr;
    if (auto it = generatedSprites.find(spriteName); it != generatedSprites.end()) return it->second;
    Sprite::Settings settings;
    settings.name = std::string(spriteName);
    settings.atlas = name;
    settings.bundle = bundle;
    settings.size = generated->size;
    settings.source = SpritePlaceholder{generated->shape, PlaceholderColor(spriteName), std::string(spriteName)};
    settings.generated = true;
    auto sprite = std::make_shared<const Sprite>(std::move(settings));
    // Remembered so that later calls for the name return the same object. The map is mutable
    // because this const lookup fills it, and it grows by one entry for each new unlisted name.
    generatedSprites.emplace(std::string(spriteName), sprite);
    return sprite;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Read(const nlohmann::json& document, const std::string& path)
{
    auto atlas = std::shared_ptr<SpriteAtlas>(new SpriteAtlas());
    // "kind" is read and dropped so that the final RejectUnread does not refuse it.
    const ComponentSettings s(document, "atlas");
    (void)s.String("kind");
    // "<name>+x1+<bundle>" as the file name gives the defaults.
    const std::string file = std::filesystem::path(path).filename().string();
    std::string defaultName = file;
    std::string defaultBundle;
    // "common+x1+ui" has its first plus at 6 and its last at 9, giving "common" and "ui". With a
    // single plus the bundle stays empty, and the document has to name it.
    if (const std::size_t first = file.find('+'); first != std::string::npos) {
        defaultName = file.substr(0, first);
        if (const std::size_t last = file.rfind('+'); last != first) defaultBundle = file.substr(last + 1);
    }
    atlas->name = s.String("name", defaultName);
    atlas->bundle = s.String("bundle", defaultBundle);
    if (atlas->name.empty() || atlas->bundle.empty())
        s.Fail("name", "an atlas needs a name and a bundle (given, or from the file name <name>+x1+<bundle>)");
    if (const nlohmann::json* listed = s.Find("sprites")) {
        if (!listed->is_object()) s.Fail("sprites", "expected an object of sprites by name");
        for (const auto& [spriteName, spriteNode] : listed->items()) {
            if (!spriteNode.is_object())
                throw SceneFormatError(s.PlaceOf("sprites") + "." + spriteName + ": expected an object");
            // The nested settings carry the sprite's place, such as "sprites.coin" below the
            // atlas, so an error points at the entry at fault.
            atlas->sprites.emplace(spriteName, ReadSprite(s.At(spriteNode, s.PlaceOf("sprites") + "." + spriteName),
                                                          spriteName, atlas->name, atlas->bundle));
        }
    }
    if (const auto placeholders = s.Nested("placeholders")) {
        Generated generatedSettings{ReadShape(*placeholders), placeholders->Vec2("size", {128.0f, 128.0f})};
        placeholders->RejectUnread();
        // Having a value here is what makes GetSprite answer unlisted names.
        atlas->generated = generatedSettings;
    }
    s.RejectUnread();
    return atlas;
}

void SpriteAtlas::RegisterKind(Runtime& runtime)
{
    runtime.Assets().RegisterKind(std::string(kind), [](const nlohmann::json& document, const std::string& path) {
        return Read(document, path);
    });
}

} // namespace Engine
