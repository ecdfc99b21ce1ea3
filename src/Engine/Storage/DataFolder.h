#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// The application's folder for its own files. Made on first use, not when the runtime starts, so that a
// runtime that never writes leaves the disk alone.
class DataFolder {
public:
    // `configured` empty: `DefaultPath()`.
    explicit DataFolder(std::filesystem::path configured);

    // HM_DATA_DIR when set, else $XDG_DATA_HOME/hollowmere (only when absolute, as the XDG rules want), else
    // $HOME/.local/share/hollowmere, else "hollowmere-data" in the working folder.
    static std::filesystem::path DefaultPath();

    // Creates the folder when needed; a folder that cannot be made is logged as an error (writes there
    // will then fail with their own errors).
    const std::filesystem::path& Path();

    // A file or folder inside the data folder named by outside input (a save name, a dump id): nullopt for
    // anything that would leave it (absolute paths, "..", an empty name).
    std::optional<std::filesystem::path> Locate(std::string_view relativePath);

private:
    std::filesystem::path path;
    bool ensured = false;
};

} // namespace Engine
