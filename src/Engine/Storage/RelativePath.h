#pragma once

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace Engine {

// Whether a path given by content or a player stays inside the folder it is joined to: not absolute, no root
// name, no ".." part. Symbolic links inside our own folders are trusted.
inline bool StaysInsideFolder(std::string_view path)
{
    const std::filesystem::path p(path);
    if (p.is_absolute() || p.has_root_name()) return false;
    return std::none_of(p.begin(), p.end(), [](const auto& part) { return part == ".."; });
}

} // namespace Engine
