/*
 * Keeps the sizes of downloaded bundles in a map and mirrors that map to a JSON file. Load fills
 * the map from disk, IsCached answers from memory alone, and Record and Forget change the map and
 * rewrite the whole file through Save. Load has to come before the first Record or Forget, since a
 * save writes just what the map holds and would replace entries not yet read.
 */
#include "Engine/Addressables/DownloadCache.h"

#include <fstream>
#include <sstream>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/StrictJson.h"
#include "Engine/Storage/AtomicFile.h"

namespace Engine {

void DownloadCache::Load()
{
    // Set before anything can fail, so IsLoaded is true even when the file is missing or
    // unreadable.
    loaded = true;
    bundles.clear();
    const std::filesystem::path file = pathOf();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const auto document = ParseJsonStrict(text.str());
        // A missing version reads as 0 and is refused like a foreign one.
        if (!document.is_object() || document.value("version", 0) != 1 || !document.contains("bundles") ||
            !document["bundles"].is_object())
            throw JsonFormatException("expected {\"version\": 1, \"bundles\": {...}}");
        // Entries gather in a local map and move over at the end, so a bad entry halfway leaves
        // the cache empty, not half filled.
        std::map<std::string, std::int64_t, std::less<>> read;
        for (const auto& [name, entry] : document["bundles"].items()) {
            if (!entry.is_object() || !entry.contains("size") || !entry["size"].is_number_integer())
                throw JsonFormatException("the bundle '" + name + "' has no size");
            read.emplace(name, entry["size"].get<std::int64_t>());
        }
        bundles = std::move(read);
    } catch (const std::exception& e) {
        Debug::LogWarning("The asset download cache " + file.string() +
                          " cannot be read and counts as empty: " + e.what());
    }
}

bool DownloadCache::IsCached(std::string_view bundle, std::int64_t size) const
{
    auto it = bundles.find(bundle);
    return it != bundles.end() && it->second == size;
}

void DownloadCache::Record(const std::string& bundle, std::int64_t size)
{
    bundles.insert_or_assign(bundle, size);
    Save();
}

bool DownloadCache::Forget(std::string_view bundle)
{
    auto it = bundles.find(bundle);
    // An unknown name returns before Save and costs no disk write.
    if (it == bundles.end()) return false;
    bundles.erase(it);
    Save();
    return true;
}

void DownloadCache::Save() const
{
    nlohmann::ordered_json document;
    document["version"] = 1;
    document["bundles"] = nlohmann::ordered_json::object();
    for (const auto& [name, size] : bundles) document["bundles"][name] = {{"size", size}};
    const std::filesystem::path file = pathOf();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!AtomicFile::Write(file, document.dump(2) + "\n", error))
        Debug::LogError("The asset download cache cannot be written: " + error);
}

} // namespace Engine
