/*
 * Finds and reads files under one root folder shared by the whole process. `Locate` refuses paths
 * that leave the folder and anything that is not a regular file; the text and settings loaders go
 * through it, while `List` makes the same path check itself. Typed assets are left to the current
 * runtime's cache.
 */
#include "Engine/Resources/Resources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Resources/StrictJson.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Storage/RelativePath.h"

#ifndef HM_DEFAULT_RESOURCES_DIR
// The fallback folder when the build sets none; being relative, it depends on the working
// directory.
#define HM_DEFAULT_RESOURCES_DIR "resources"
#endif

namespace Engine {

namespace {
std::filesystem::path& RootPath()
{
    // Worked out once, on the first call: a non-empty environment variable wins over the built-in
    // folder. Later changes to the variable have no effect, but `SetRoot` can still replace the
    // value.
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("HM_RESOURCES_DIR"); env && *env) return std::filesystem::path(env);
        return std::filesystem::path(HM_DEFAULT_RESOURCES_DIR);
    }();
    return root;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// The order is the precedence: with both "notes.txt" and "notes.json" present, "notes" reads the
// first.
constexpr std::string_view textExtensions[] = {".txt", ".json", ".csv", ".bytes"};
} // namespace

void Resources::SetRoot(std::filesystem::path root)
{
    RootPath() = std::move(root);
}

const std::filesystem::path& Resources::Root()
{
    return RootPath();
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path, std::string_view extension)
{
    if (!StaysInsideFolder(path)) return std::nullopt;
    std::filesystem::path file = RootPath() / std::filesystem::path(path);
    // Appends plain text, so a dot in the name survives: "v1.2" becomes "v1.2.json", where
    // replacing the extension would give "v1.json".
    file += std::string(extension);
    std::error_code ec;
    // With an error code, a failed lookup counts as not found instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    for (std::string_view extension : textExtensions) {
        // The first file that exists decides; if it cannot be read, later extensions are not
        // tried.
        if (auto file = Locate(path, extension)) return ReadFile(*file);
    }
    return std::nullopt;
}

std::optional<nlohmann::json> Resources::LoadSettings(std::string_view path)
{
    auto file = Locate(path, ".asset");
    if (!file) return std::nullopt;
    auto text = ReadFile(*file);
    if (!text) return std::nullopt;
    try {
        return ParseJsonStrict(*text);
    } catch (const JsonFormatException& e) {
        Debug::LogError("Settings asset '" + std::string(path) + "' is not valid JSON: " + file->string() + ": " +
                        e.what());
        return std::nullopt;
    }
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path, std::string_view kind)
{
    return Runtime::Current().Assets().Load(path, kind);
}

std::vector<std::string> Resources::List(std::string_view folder)
{
    // The set sorts the names and merges files that differ only in extension: "a.txt" and "a.json"
    // are listed once.
    std::set<std::string> names;
    if (!StaysInsideFolder(folder)) return {};
    const std::filesystem::path dir = RootPath() / std::filesystem::path(folder);
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, as the error code leaves the iterator at
    // its end.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        std::filesystem::path relative = std::filesystem::path(folder) / entry.path().stem();
        // Forward slashes on every platform, so the names can go back into the loaders.
        names.insert(relative.generic_string());
    }
    return {names.begin(), names.end()};
}

} // namespace Engine
