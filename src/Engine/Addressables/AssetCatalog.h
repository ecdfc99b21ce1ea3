#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Addressables/ResourceLocation.h"

namespace Engine {

class AssetCache;

// How the locations of several keys combine: every location that carries any of them, or only those that
// carry all of them.
enum class MergeMode { Union, Intersection };

// A bundle: a group of assets that is downloaded as a whole (when remote) and then kept in the download cache.
struct BundleInfo {
    std::string name;
    bool remote = false;
    // The simulated download size in bytes.
    std::int64_t size = 0;
    std::vector<std::string> labels;
};

// The list of what can be loaded by address (the resource "AssetCatalog"):
//   {"version": 1, "bundles": [
//     {"name": "enemies", "remote": true, "size": 3145728, "labels": ["enemy"], "entries": [
//        {"address": "Characters/en_bandit_melee", "path": "Characters/en_bandit_melee", "type": "object",
//         "labels": ["city1"]},
//        {"folder": "Characters", "type": "object", "prefix": "Characters/", "labels": []}]}]}
// An entry names one asset; a folder rule names every asset of its type directly in a resource folder, each at
// the address prefix + its name ("prefix" defaults to the folder and a slash; a folder rule never reaches into
// subfolders). Entries carry their bundle's labels and their own. Types are asset kinds ("object", "atlas",
// "material", ...), "scene" (a scene description), "texture" (a file named with its extension) or "text".
//
// Only these addresses resolve: an address is never turned into a path by itself, so names that come from
// outside (kinds from the server) cannot reach other files. An entry whose path leaves the resources, names no
// resource, has an unknown type or repeats an address is refused with an error and left out; a catalogue whose
// shape is wrong is refused as a whole (AssetError).
class AssetCatalog {
public:
    static std::shared_ptr<const AssetCatalog> Read(std::string_view text, const std::string& where,
                                                    const AssetCache& kinds);

    const std::vector<BundleInfo>& Bundles() const { return bundles; }
    const BundleInfo* FindBundle(std::string_view name) const;
    // Every location, in the catalogue's order.
    const std::vector<ResourceLocationPtr>& Locations() const { return locations; }
    const ResourceLocation* FindAddress(std::string_view address) const;
    // The locations that carry the key (as their address or a label), of the type (empty: any), in order.
    std::vector<ResourceLocationPtr> Locate(std::string_view key, std::string_view type = {}) const;
    std::vector<ResourceLocationPtr> Locate(const std::vector<std::string>& keys, MergeMode mode,
                                            std::string_view type = {}) const;

private:
    std::vector<BundleInfo> bundles;
    std::vector<ResourceLocationPtr> locations;
    std::map<std::string, std::size_t, std::less<>> byAddress;
};

} // namespace Engine
