/*
 * Turns the catalogue's JSON text into a read-only list of locations and answers lookups on it.
 * Read walks the bundles in document order, and both kinds of entry, single assets and folder
 * rules, end in the same `add` step, which checks them and appends to the list. Faults come in two
 * grades: a wrong shape throws and refuses the whole catalogue, while a bad entry is logged and
 * skipped. The address index stores positions in the location list, so that list may only grow at
 * its end.
 */
#include "Engine/Addressables/AssetCatalog.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/Asset.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/StrictJson.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/Storage/RelativePath.h"

namespace Engine {

namespace {
// Used in both directions: Exists appends these to a path, FolderAssets strips them from file
// names. Sharing one list keeps a text found by a folder rule from being refused by the existence
// check.
constexpr std::array textExtensions{".txt", ".json", ".csv", ".bytes"};

// The first three types are handled by name in this code; any other type must be a kind the asset
// cache knows.
bool IsKnownType(std::string_view type, const AssetCache& kinds)
{
    return type == "scene" || type == "texture" || type == "text" || kinds.HasKind(type);
}

// Whether the resource of a type exists at the path.
bool Exists(const std::string& path, std::string_view type)
{
    // Tested before any lookup, so a path that leads out of the resources is never probed on disk.
    if (path.empty() || !StaysInsideFolder(path)) return false;
    // A texture's path already carries its extension, so nothing is appended.
    if (type == "texture") return Resources::Locate(path, "").has_value();
    if (type == "text") {
        return std::any_of(textExtensions.begin(), textExtensions.end(),
                           [&](const char* extension) { return Resources::Locate(path, extension).has_value(); });
    }
    // Scenes and asset kinds are JSON files addressed without their extension:
    // "Characters/en_bandit_melee" is looked up with ".json" added.
    return Resources::Locate(path, ".json").has_value();
}

// A missing list means no labels; a list of the wrong shape, or an empty label, refuses the whole
// catalogue.
std::vector<std::string> ReadLabels(const ComponentSettings& s)
{
    std::vector<std::string> labels;
    const nlohmann::json* node = s.Find("labels");
    if (!node) return labels;
    if (!node->is_array()) s.Fail("labels", "expected a list of labels");
    for (const auto& label : *node) {
        if (!label.is_string() || label.get_ref<const std::string&>().empty()) s.Fail("labels", "labels are texts");
        labels.push_back(label.get<std::string>());
    }
    return labels;
}

// The assets of a type directly in a resource folder: (name as addressed, resource path), sorted by name.
std::vector<std::pair<std::string, std::string>> FolderAssets(const std::string& folder, std::string_view type)
{
    std::vector<std::pair<std::string, std::string>> found;
    if (folder.empty() || !StaysInsideFolder(folder)) return found;
    const std::filesystem::path directory = Resources::Root() / folder;
    // With an error code the test gives false instead of throwing, so a missing folder yields an
    // empty list.
    std::error_code ec;
    if (!std::filesystem::is_directory(directory, ec)) return found;
    // Texts are named by their stem, so "intro.txt" and "intro.json" in one folder both become
    // "intro". The set keeps that to one asset.
    std::set<std::string> seen;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string file = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        const std::string stem = entry.path().stem().string();
        std::string name;
        if (type == "texture") {
            // The extension stays part of a texture's name, as Exists expects it in the path.
            name = file;
        } else if (type == "text") {
            if (std::find(textExtensions.begin(), textExtensions.end(), extension) == textExtensions.end()) continue;
            name = stem;
        } else {
            if (extension != ".json") continue;
            name = stem;
        }
        if (seen.insert(name).second) found.emplace_back(name, folder + "/" + name);
    }
    // Directory iteration has no specified order. Sorting makes the catalogue's order, and with it
    // the first match of a label, the same on every machine.
    std::sort(found.begin(), found.end());
    return found;
}
} // namespace

// The kinds must be registered in the cache before this runs, since entries of a type it does not
// know are left out. Syntax faults and shape faults both reach the caller as AssetError.
std::shared_ptr<const AssetCatalog> AssetCatalog::Read(std::string_view text, const std::string& where,
                                                       const AssetCache& kinds)
{
    auto catalog = std::make_shared<AssetCatalog>();
    nlohmann::json document;
    try {
        document = ParseJsonStrict(text);
    } catch (const std::exception& e) {
        throw AssetError("The asset catalogue '" + where + "' is not valid JSON: " + e.what());
    }
    try {
        const ComponentSettings s(document, where);
        // A document without a version is read as version 1.
        const int version = s.Int("version", 1);
        if (version != 1) s.Fail("version", "only version 1 is known");
        const nlohmann::json* bundles = s.Find("bundles");
        if (!bundles || !bundles->is_array()) s.Fail("bundles", "expected a list of bundles");
        std::set<std::string, std::less<>> bundleNames;
        for (std::size_t b = 0; b < bundles->size(); ++b) {
            const std::string bundleWhere = s.PlaceOf("bundles") + "[" + std::to_string(b) + "]";
            const ComponentSettings bs = s.At((*bundles)[b], bundleWhere);
            if (!(*bundles)[b].is_object()) bs.Fail("name", "expected a bundle object");
            BundleInfo bundle;
            bundle.name = bs.String("name");
            if (bundle.name.empty()) bs.Fail("name", "a bundle needs a name");
            // Names must be unique because locations refer to their bundle by name, and FindBundle
            // returns the first match.
            if (!bundleNames.insert(bundle.name).second) bs.Fail("name", "the bundle '" + bundle.name + "' is twice");
            bundle.remote = bs.Bool("remote", false);
            if (const nlohmann::json* size = bs.Find("size")) {
                // Refusing negative sizes keeps download totals and progress from running
                // backwards. Without a size the bundle counts as 0 bytes.
                if (!size->is_number_integer() || size->get<std::int64_t>() < 0)
                    bs.Fail("size", "expected a size in bytes");
                bundle.size = size->get<std::int64_t>();
            }
            bundle.labels = ReadLabels(bs);
            const nlohmann::json* entries = bs.Find("entries");
            if (entries && !entries->is_array()) bs.Fail("entries", "expected a list of entries");
            // Has to follow the last field lookup of the bundle, because it turns down the fields
            // that were not asked for.
            bs.RejectUnread();

            // Uses `bundle` by reference, so it must run before the bundle is moved into the
            // catalogue below. The labels come by value because each location gets its own merged
            // list.
            auto add = [&](const std::string& address, const std::string& path, const std::string& type,
                           std::vector<std::string> labels, const std::string& entryWhere) {
                if (address.empty()) {
                    Debug::LogError(entryWhere + ": an entry needs an address; left out");
                    return;
                }
                // The first listing wins. A single entry placed before a folder rule that covers
                // the same address keeps its own labels, and the folder's copy is logged and
                // dropped.
                if (catalog->byAddress.find(address) != catalog->byAddress.end()) {
                    Debug::LogError(entryWhere + ": the address '" + address + "' is listed twice; left out");
                    return;
                }
                if (!StaysInsideFolder(path)) {
                    Debug::LogError(entryWhere + ": the path '" + path + "' leaves the resources; left out");
                    return;
                }
                if (!Exists(path, type)) {
                    Debug::LogError(entryWhere + ": there is no " + type + " resource '" + path + "'; left out");
                    return;
                }
                // Merges without repeats: an entry with "city1" and "enemy" in a bundle labelled
                // "enemy" still has two labels.
                for (const std::string& label : bundle.labels)
                    if (std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
                // The index is taken before the append: with 5 locations in the list, the new one
                // lands at position 5.
                catalog->byAddress.emplace(address, catalog->locations.size());
                catalog->locations.push_back(std::make_shared<const ResourceLocation>(
                    ResourceLocation::Key{}, address, path, type, bundle.name, std::move(labels)));
            };

            // A bundle without entries skips the loop and is still recorded.
            for (std::size_t e = 0; entries && e < entries->size(); ++e) {
                const std::string entryWhere = bundleWhere + ".entries[" + std::to_string(e) + "]";
                const ComponentSettings es = s.At((*entries)[e], entryWhere);
                if (!(*entries)[e].is_object()) es.Fail("type", "expected an entry object");
                const std::string type = es.String("type");
                if (type.empty()) es.Fail("type", "an entry needs a type");
                std::vector<std::string> labels = ReadLabels(es);
                // The presence of "folder" alone decides which form the entry has. Each form reads
                // its own fields before RejectUnread, so an "address" beside a "folder" is not
                // accepted.
                if (es.Has("folder")) {
                    const std::string folder = es.String("folder");
                    const std::string prefix = es.String("prefix", folder + "/");
                    es.RejectUnread();
                    if (!IsKnownType(type, kinds)) {
                        Debug::LogError(entryWhere + ": the type '" + type + "' is unknown; left out");
                        continue;
                    }
                    if (!StaysInsideFolder(folder)) {
                        Debug::LogError(entryWhere + ": the folder '" + folder + "' leaves the resources; left out");
                        continue;
                    }
                    // The labels are copied for each asset found; moving them would leave the
                    // second asset without any.
                    for (const auto& [name, path] : FolderAssets(folder, type))
                        add(prefix + name, path, type, labels, entryWhere);
                    continue;
                }
                const std::string address = es.String("address");
                // Without a path, the address itself is the resource path.
                const std::string path = es.String("path", address);
                es.RejectUnread();
                if (!IsKnownType(type, kinds)) {
                    Debug::LogError(entryWhere + ": the type '" + type + "' is unknown; left out");
                    continue;
                }
                add(address, path, type, std::move(labels), entryWhere);
            }
            catalog->bundles.push_back(std::move(bundle));
        }
        s.RejectUnread();
    } catch (const SceneFormatError& e) {
        throw AssetError(std::string("The asset catalogue is broken: ") + e.what());
    }
    return catalog;
}

// The pointer leads into the catalogue and is valid only as long as the catalogue lives. Null when
// no bundle has the name.
const BundleInfo* AssetCatalog::FindBundle(std::string_view name) const
{
    for (const BundleInfo& bundle : bundles)
        if (bundle.name == name) return &bundle;
    return nullptr;
}

// Matches addresses only, never labels, and needs no scan of the list. Null when the address is
// unknown.
const ResourceLocation* AssetCatalog::FindAddress(std::string_view address) const
{
    auto it = byAddress.find(address);
    return it == byAddress.end() ? nullptr : locations[it->second].get();
}

std::vector<ResourceLocationPtr> AssetCatalog::Locate(std::string_view key, std::string_view type) const
{
    std::vector<ResourceLocationPtr> found;
    for (const ResourceLocationPtr& location : locations)
        if (location->HasKey(key) && (type.empty() || location->ResourceType() == type)) found.push_back(location);
    return found;
}

std::vector<ResourceLocationPtr> AssetCatalog::Locate(const std::vector<std::string>& keys, MergeMode mode,
                                                      std::string_view type) const
{
    std::vector<ResourceLocationPtr> found;
    // Needed for Intersection: all_of over no keys is true, so without this line an empty key list
    // would return every location of the type.
    if (keys.empty()) return found;
    // Walks the locations and not the keys, so a location that carries several of the keys appears
    // once, and the result keeps the catalogue's order.
    for (const ResourceLocationPtr& location : locations) {
        if (!type.empty() && location->ResourceType() != type) continue;
        const auto carries = [&](const std::string& key) { return location->HasKey(key); };
        const bool take = mode == MergeMode::Union ? std::any_of(keys.begin(), keys.end(), carries)
                                                   : std::all_of(keys.begin(), keys.end(), carries);
        if (take) found.push_back(location);
    }
    return found;
}

} // namespace Engine
