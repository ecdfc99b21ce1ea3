#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetCatalog;

// One asset the catalogue knows: the address it is asked for by, the resource it is read from, its type (an
// asset kind: "object", "atlas", "material", "scene", "texture", "text", ...), the bundle that carries it and
// its labels. Only the catalogue makes them, so a location always names a resource the catalogue vouched for.
class ResourceLocation {
    struct Key {
        explicit Key() = default;
    };

public:
    ResourceLocation(Key, std::string primaryKey, std::string internalId, std::string type, std::string bundle,
                     std::vector<std::string> labels)
        : primaryKey(std::move(primaryKey)), internalId(std::move(internalId)), type(std::move(type)),
          bundle(std::move(bundle)), labels(std::move(labels))
    {
    }

    // The address.
    const std::string& PrimaryKey() const { return primaryKey; }
    // The resource path (without extension, except for textures, which keep theirs).
    const std::string& InternalId() const { return internalId; }
    const std::string& ResourceType() const { return type; }
    const std::string& Bundle() const { return bundle; }
    const std::vector<std::string>& Labels() const { return labels; }
    // The address, or one of the labels.
    bool HasKey(std::string_view key) const
    {
        return key == primaryKey || std::find(labels.begin(), labels.end(), key) != labels.end();
    }

private:
    friend class AssetCatalog;

    std::string primaryKey;
    std::string internalId;
    std::string type;
    std::string bundle;
    std::vector<std::string> labels;
};

using ResourceLocationPtr = std::shared_ptr<const ResourceLocation>;

} // namespace Engine
