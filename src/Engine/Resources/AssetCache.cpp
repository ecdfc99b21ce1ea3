/*
 * Loads JSON assets once and shares them by path. `LoadOrThrow` looks in the map first and
 * otherwise has `Read` parse the file and pass it to the reader registered for its kind, then
 * stamps the result with its path and id. `Load` wraps this and turns an `AssetError` into a log
 * entry and null. A kind must be registered before an asset of it is read.
 */
#include "Engine/Resources/AssetCache.h"

#include <fstream>
#include <sstream>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {

void AssetCache::RegisterKind(std::string kind, Reader reader)
{
    readers.insert_or_assign(std::move(kind), std::move(reader));
}

std::shared_ptr<Asset> AssetCache::Read(const std::string& path)
{
    const auto file = Resources::Locate(path, ".json");
    if (!file) throw AssetError("Asset '" + path + "': there is no resource '" + path + ".json'");
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns off parse exceptions; bad text comes back as a discarded value and
    // is reported below with the asset's path.
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) throw AssetError("Asset '" + path + "': not valid JSON");
    if (!document.is_object()) throw AssetError("Asset '" + path + "': expected an object");
    auto kind = document.find("kind");
    if (kind == document.end() || !kind->is_string())
        throw AssetError("Asset '" + path + "': the top level needs a \"kind\" string");
    auto reader = readers.find(kind->get_ref<const std::string&>());
    if (reader == readers.end())
        throw AssetError("Asset '" + path + "': unknown kind \"" + kind->get<std::string>() + "\"");

    // An asset enters `assets` only after its reader returns, so a cycle comes back here: A loads
    // B, B loads A, and A is still marked.
    if (!loading.insert(path).second) throw AssetError("Asset '" + path + "' refers to itself");
    // Removes the mark on every way out, exceptions included; a mark left behind would make later
    // loads of this path look like a cycle.
    struct Unmark {
        std::set<std::string, std::less<>>& loading;
        const std::string& path;
        ~Unmark() { loading.erase(path); }
    } unmark{loading, path};
    std::shared_ptr<Asset> asset;
    try {
        asset = reader->second(document, path);
    } catch (const AssetError&) {
        // Passed on unchanged, so an error from a nested asset keeps its own message; other
        // exceptions are wrapped with this path.
        throw;
    } catch (const std::exception& e) {
        throw AssetError("Asset '" + path + "': " + e.what());
    }
    if (!asset) throw AssetError("Asset '" + path + "': its reader made nothing");
    return asset;
}

std::shared_ptr<Asset> AssetCache::LoadOrThrow(std::string_view pathView, std::string_view kind)
{
    const std::string path(pathView);
    std::shared_ptr<Asset> asset;
    if (auto found = assets.find(path); found != assets.end()) {
        asset = found->second;
    } else {
        // If this throws nothing is stored, and the next load tries the file again.
        asset = Read(path);
        asset->path = path;
        asset->instanceId = runtime.NextInstanceId();
        assets.emplace(path, asset);
    }
    // Checked for cached assets as well. A freshly read asset of the wrong kind stays cached, so a
    // later request for its real kind finds it.
    if (!kind.empty() && asset->Kind() != kind)
        throw AssetError("Asset '" + path + "' is of the kind \"" + std::string(asset->Kind()) + "\", not \"" +
                         std::string(kind) + "\"");
    return asset;
}

std::shared_ptr<Asset> AssetCache::Load(std::string_view path, std::string_view kind)
{
    try {
        return LoadOrThrow(path, kind);
    } catch (const AssetError& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

void AssetCache::Add(const std::string& path, std::shared_ptr<Asset> asset)
{
    if (!asset) return;
    asset->path = path;
    // An id of 0 means none was given yet; an asset added again under another path keeps its id.
    if (asset->instanceId == 0) asset->instanceId = runtime.NextInstanceId();
    assets.insert_or_assign(path, std::move(asset));
}

} // namespace Engine
