#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Game/GamePlay/Rooms/Model/Level.h"

namespace Game::Rooms {

// Level files: one JSON object per location, under "Levels/" in the resources. The reader takes the keys in
// any letter case and order, with the defaults of a new level, room and door for missing ones, and
// enumerations by name; a room must give its "Kind" and its "Doors". Every failure is an ArgumentException
// that names the room and the key. The writer gives every key (the markers as null, "IsFake" false) on one
// compact line.
class JsonLoader {
public:
    static constexpr std::string_view LevelsFolder = "Levels";

    // The level of that map kind from the resources; a missing one is an ArgumentException naming
    // "Levels/<kind>".
    static std::unique_ptr<Level> GetLevel(const std::string& name);
    static std::unique_ptr<Level> Read(std::string_view text, const std::string& what = "level");
    static std::string Write(const Level& level);

    // The level editor's save: replaces "<resources>/Levels/<fileName>.json" at once (a reader sees the old
    // file or the new one). The name must be 1 to 64 of A-Z, a-z, 0-9, '_' and '-' (ArgumentException, nothing
    // written); a failed write is an IOException. Returns the file written.
    static std::filesystem::path SaveLevel(const Level& level, const std::string& fileName);
    static bool IsLevelFileName(std::string_view name);
};

} // namespace Game::Rooms
