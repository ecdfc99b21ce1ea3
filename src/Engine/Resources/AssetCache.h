#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Resources/Asset.h"

namespace Engine {

class Runtime;

// The typed assets of one runtime, by resource path. Each kind registers a reader; `Load` reads the file once,
// keeps the asset and hands out the same one afterwards. Readers may load other assets (an object template
// names an atlas); an asset that reaches itself that way is refused.
class AssetCache {
public:
    // Makes the asset from its document (the whole file, "kind" included). Throws (AssetError,
    // SceneFormatError or any std::exception) when the content does not hold together.
    using Reader = std::function<std::shared_ptr<Asset>(const nlohmann::json& document, const std::string& path)>;

    explicit AssetCache(Runtime& runtime) : runtime(runtime) {}
    AssetCache(const AssetCache&) = delete;
    AssetCache& operator=(const AssetCache&) = delete;

    // A second registration of a kind replaces the first.
    void RegisterKind(std::string kind, Reader reader);
    bool HasKind(std::string_view kind) const { return readers.find(kind) != readers.end(); }

    // The asset at `path`; null, with the reason logged as an error, when it is missing, broken, or (with
    // `kind`) of another kind.
    std::shared_ptr<Asset> Load(std::string_view path, std::string_view kind = {});
    template <class T>
    std::shared_ptr<T> Load(std::string_view path)
    {
        return std::static_pointer_cast<T>(Load(path, T::kind));
    }
    // The same, but a failure throws AssetError with the reason instead of logging it.
    std::shared_ptr<Asset> LoadOrThrow(std::string_view path, std::string_view kind = {});

    // An asset made in code, found by `path` from now on as if it had been loaded from there.
    void Add(const std::string& path, std::shared_ptr<Asset> asset);
    bool IsLoaded(std::string_view path) const { return assets.find(path) != assets.end(); }
    // Forgets every asset: the next load reads the files again. Assets in use stay valid.
    void Clear() { assets.clear(); }
    // The same for one path.
    void Forget(std::string_view path)
    {
        if (auto it = assets.find(path); it != assets.end()) assets.erase(it);
    }

private:
    std::shared_ptr<Asset> Read(const std::string& path);

    Runtime& runtime;
    std::map<std::string, Reader, std::less<>> readers;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
    std::set<std::string, std::less<>> loading;
};

} // namespace Engine
