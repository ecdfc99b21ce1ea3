#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Reactive/Event.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

class LocalServerUser;
class User;

// The local player's save: the player record and the local server user, written together as one indented
// JSON file "LocalData/LocalData.json" in the application's data folder, and named saves "<name>.json" beside
// it that the debug panel writes and restores.
//
// Safety of the player's data:
// - every write goes through a temporary file and a rename, so a failed write leaves the old file;
// - a save that exists but cannot be read (or lacks its player or local server user) is moved aside as
//   "LocalData.json.broken-<UTC time>" before anything may save over it; when that fails, no save writes the
//   default file in this run. Only a "User" that is present and null is a reset: a file without the member
//   (another version's, a renamed member, "{}") holds a player we cannot read, so it is kept too;
// - a file larger than MaxSaveBytes is refused unread (and kept aside): no save comes near it, and reading
//   it whole would take several times its size in memory;
// - a pending named save replaces the default one only once it reads as a save, and the replaced file stays
//   as "LocalData.json.bak";
// - save names are 1 to 64 of [A-Za-z0-9_-]; others are refused (also when read back from the preferences);
// - remote mode exports its player to "LocalData_remote.json", never over the local player's save.
class GameLocalDataHelper final : public ObjectSingleton<GameLocalDataHelper> {
public:
    static constexpr std::string_view DataFolderName = "LocalData";
    static constexpr std::string_view FileName = "LocalData.json";
    static constexpr std::string_view RemoteFileName = "LocalData_remote.json";
    static constexpr std::string_view FileExt = ".json";
    static constexpr std::string_view FileNameKey = "LocalDataFileName";
    static constexpr std::string_view BadSaveName = "bad save name";
    static constexpr std::uintmax_t MaxSaveBytes = 64u * 1024u * 1024u;

    using UserPair = std::pair<std::shared_ptr<User>, std::shared_ptr<LocalServerUser>>;
    using UserPairGetter = std::function<UserPair()>;

    struct Context {
        UserPairGetter UserGetter;
        UserPairGetter CreateNewUserFunc;
    };

    // What a save holds; either may be missing in a file.
    struct LocalData {
        std::shared_ptr<Game::User> User;
        std::shared_ptr<LocalServerUser> ServerUser;
        // The file gave "User" as null: the player was reset on purpose. A missing member is no reset.
        bool IsResetUser = false;
    };

    // Subscribes to the application's quit notification (when a runtime runs), which saves the default file.
    GameLocalDataHelper();

    // Sets the context, restores a pending named save, reads the default save: the save with its player, or
    // none (no file, a reset's file, a broken file, which is moved aside first).
    std::optional<LocalData> LoadFromLocalData(UserPairGetter userGetter, UserPairGetter createNewUserFunc);
    // Writes the current player; an empty name writes the default save. False when refused or failed.
    bool SaveToLocalData(std::string_view saveName);
    // Stores the save's file name for the next load; a bad name is refused (false) and nothing is stored.
    bool SetFilePathForLoad(std::string_view saveName);
    // Restores a pending named save over the default one.
    void CheckSave();
    // The save of that file; none when it does not exist. A file that cannot be read or parsed, or is larger
    // than MaxSaveBytes, throws.
    std::optional<LocalData> LoadLocalData(const std::filesystem::path& path) const;

    static bool IsValidSaveName(std::string_view saveName);
    static std::filesystem::path AppFolderPath();
    static std::filesystem::path DataFolderPath();
    static std::filesystem::path FilePath();

    // The save's text and its reading (the file's format).
    static std::string ToText(const Game::User* user, const LocalServerUser* serverUser);
    static LocalData FromText(const std::string& text);

    bool HasContext() const { return context.has_value(); }
    // Whether the default file is protected for this run (a broken save could not be moved aside).
    bool IsDefaultSaveBlocked() const { return defaultSaveBlocked; }

    void ClearSingleton() override;

private:
    bool WriteSave(const std::filesystem::path& path, const std::string& text) const;
    void MoveAsideBroken(const std::filesystem::path& path);

    std::optional<Context> context;
    Engine::Subscription quitting;
    bool defaultSaveBlocked = false;
};

} // namespace Game
