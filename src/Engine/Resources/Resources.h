#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

// Content shipped with the application, addressed by paths relative to the resources folder and written
// without extension, as the game names them ("logging_config", "Localization/Lang").
//  - a text asset is a file "<path>.txt", "<path>.json", "<path>.csv" or "<path>.bytes" (first found);
//  - a settings asset is a JSON file "<path>.asset".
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

    // The file behind an asset path, if it is inside the resources folder and exists.
    static std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);
};

} // namespace Engine
