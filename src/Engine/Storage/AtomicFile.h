#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Writes files that must survive a crash: the content goes to "<file>.tmp", is flushed to the disk and then
// renamed over the file, so a reader sees either the old content or the new one, never a part.
class AtomicFile {
public:
    // On failure the old file is untouched, the temporary file is removed and `error` says why.
    static bool Write(const std::filesystem::path& file, std::string_view content, std::string& error);
    static std::filesystem::path TemporaryPath(const std::filesystem::path& file);
};

} // namespace Engine
