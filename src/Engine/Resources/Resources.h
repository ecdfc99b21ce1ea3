#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <memory>

#include <nlohmann/json.hpp>

#include "Engine/Resources/Asset.h"

namespace Engine {

// Content shipped with the application, addressed by paths relative to the resources folder and written
// without extension, as the game names them ("logging_config", "Localization/Lang").
//  - a text asset is a file "<path>.txt", "<path>.json", "<path>.csv" or "<path>.bytes" (first found);
//  - a settings asset is a JSON file "<path>.asset";
//  - a typed asset is a JSON file "<path>.json" with a "kind" (see Asset), loaded once per runtime.
// Paths that leave the resources folder (absolute, or with "..") are refused as not found.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    static std::optional<std::string> LoadText(std::string_view path);
    // A settings asset that is missing gives nullopt; one that is not valid JSON logs an error and gives nullopt.
    static std::optional<nlohmann::json> LoadSettings(std::string_view path);
    // The asset paths (without extension) directly inside a folder, sorted, each once.
    static std::vector<std::string> List(std::string_view folder);

    // The typed asset at `path` of the current runtime (see AssetCache::Load); null, with the reason logged,
    // when it is missing, broken or of another kind.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path)
    {
        return std::static_pointer_cast<T>(LoadAsset(path, T::kind));
    }
    static std::shared_ptr<Asset> LoadAsset(std::string_view path, std::string_view kind = {});

    // The file behind an asset path, if it is inside the resources folder and exists.
    static std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);
};

} // namespace Engine
