/*
 * Picks the data folder from the configured path or the environment, creates it on the first Path
 * call and resolves names inside it. Locate goes through Path, so an accepted name also brings the
 * folder into being.
 */
#include "Engine/Storage/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "Engine/Debug/Debug.h"
#include "Engine/Storage/RelativePath.h"

namespace Engine {

namespace {
const char* NonEmptyEnv(const char* name)
{
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so the next choice gets its turn.
    return value && *value ? value : nullptr;
}
} // namespace

DataFolder::DataFolder(std::filesystem::path configured)
    : path(configured.empty() ? DefaultPath() : std::move(configured))
{
}

std::filesystem::path DataFolder::DefaultPath()
{
    if (const char* dir = NonEmptyEnv("HM_DATA_DIR")) return dir;
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "hollowmere";
    if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".local" / "share" / "hollowmere";
    return std::filesystem::current_path() / "hollowmere-data";
}

const std::filesystem::path& DataFolder::Path()
{
    if (!ensured) {
        // Set before the attempt, so a failure is logged once and not retried.
        ensured = true;
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (ec) Debug::LogError("Cannot create the data folder " + path.string() + ": " + ec.message());
    }
    return path;
}

std::optional<std::filesystem::path> DataFolder::Locate(std::string_view relativePath)
{
    // Checked before Path is called: "../a" is refused without creating the folder.
    if (relativePath.empty() || !StaysInsideFolder(relativePath)) return std::nullopt;
    return Path() / std::filesystem::path(relativePath);
}

} // namespace Engine
