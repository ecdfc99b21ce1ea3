#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

// The remote bundles downloaded so far, kept in "<data>/AssetCache/cache.json":
//   {"version": 1, "bundles": {"enemies": {"size": 3145728}}}
// A bundle counts as cached when it is listed with the size the catalogue gives it (a bundle whose size changed
// was rebuilt and is fetched again). Written through a temporary file and a rename after every change; a file
// that is missing counts as empty, one that cannot be read as empty with a warning (and is replaced at the next
// write), never as a failure of the game.
class DownloadCache {
public:
    using PathOf = std::function<std::filesystem::path()>;

    explicit DownloadCache(PathOf path) : pathOf(std::move(path)) {}

    void Load();
    bool IsLoaded() const { return loaded; }
    bool IsCached(std::string_view bundle, std::int64_t size) const;
    void Record(const std::string& bundle, std::int64_t size);
    // False when nothing was there to forget.
    bool Forget(std::string_view bundle);
    const std::map<std::string, std::int64_t, std::less<>>& Bundles() const { return bundles; }
    std::filesystem::path File() const { return pathOf(); }

private:
    void Save() const;

    PathOf pathOf;
    std::map<std::string, std::int64_t, std::less<>> bundles;
    bool loaded = false;
};

} // namespace Engine
