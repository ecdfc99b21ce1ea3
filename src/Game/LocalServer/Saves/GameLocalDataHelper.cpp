/*
 * Keeps the local player in a JSON file: turns the user and the local server user into text and
 * back, and guards the file on disk. `LoadFromLocalData` comes first in local mode, since it
 * stores the getters that `SaveToLocalData` needs; it then restores a pending named save, reads
 * the default file and moves a broken one aside. If that move fails, a flag shared with
 * `SaveToLocalData` stops later writes to the default file. The constructor ties the default save
 * to the application's quit event, and `ClearSingleton` undoes that tie.
 */
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Resources/StrictJson.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Game/Global/GameConfig.h"
#include "Game/LocalServer/Saves/SaveJson.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

namespace fs = std::filesystem;

const Logger& Log()
{
    static const Logger& logger = Logger::Create("GameLocalDataHelper");
    return logger;
}

// The declared type of the other divisions is a general sequence, so the file names the concrete one.
constexpr std::string_view DivisionsType = "List<PArenaDivisionInfo>";

std::string ReadWholeFile(const fs::path& path)
{
    // The error_code form does not throw, so when the size cannot be read the code goes on and
    // lets the open below report the trouble. The limit is 64 * 1024 * 1024 = 67108864 bytes; a
    // file of exactly that size is still read.
    std::error_code sizeError;
    const std::uintmax_t size = fs::file_size(path, sizeError);
    if (!sizeError && size > GameLocalDataHelper::MaxSaveBytes)
        throw IOException(fmt::format("the save '{}' holds {} bytes, more than the {} a save may hold; it is not read",
                                      path.string(), size, GameLocalDataHelper::MaxSaveBytes));
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOException("cannot open '" + path.string() + "'");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw IOException("cannot read '" + path.string() + "'");
    return text.str();
}

// Gives 16 characters: eight for the date, "T", six for the time and "Z", so the buffer of 32 has
// room to spare. There are no colons or separators, which keeps it usable in a file name. Two
// calls within one second give the same text, so `MoveAsideBroken` has to handle name clashes.
std::string UtcStamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

nlohmann::ordered_json DivisionsJson(const std::vector<PArenaDivisionInfo>& divisions)
{
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const auto& division : divisions) values.push_back(SaveJson::ToJson(division));
    // nlohmann reads a braced list of pairs that each start with a string as an object, so this
    // gives {"$type": ..., "$values": [...]} and not a nested array.
    return {{"$type", DivisionsType}, {"$values", std::move(values)}};
}

// Accepts both the wrapped form that `DivisionsJson` writes and a bare array. The "$type" text is
// not looked at. An empty array gives an empty vector; a wrapper without "$values" throws, so a
// damaged list is not taken for an empty one.
std::vector<PArenaDivisionInfo> ReadDivisions(const nlohmann::ordered_json& json)
{
    const nlohmann::ordered_json* values = &json;
    if (json.is_object()) {
        if (!json.contains("$values")) throw SaveJson::SaveFormatError("save member 'ArenaOtherDivisions': no $values");
        values = &json.at("$values");
    }
    if (!values->is_array()) throw SaveJson::SaveFormatError("save member 'ArenaOtherDivisions': a list is expected");
    std::vector<PArenaDivisionInfo> divisions;
    for (const auto& item : *values) {
        PArenaDivisionInfo division;
        SaveJson::FromJson(item, division);
        divisions.push_back(std::move(division));
    }
    return divisions;
}

} // namespace

GameLocalDataHelper::GameLocalDataHelper()
{
    // Without a running runtime there is no quit event to subscribe to, and saving is left to
    // explicit calls. The lambda holds `this`, so the subscription must not outlive the object.
    if (Engine::Runtime::TryCurrent())
        quitting = Engine::Application::Quitting().Subscribe([this] {
            // A standalone battle run raises the stage in memory to unlock everything: the player's save must
            // not take it.
            if (!GameConfig::IsGame()) {
                Log().LogWarning("A standalone battle run: the local save is not written at quit");
                return;
            }
            SaveToLocalData("");
        });
}

void GameLocalDataHelper::ClearSingleton()
{
    // The subscription goes first, so that a later quit no longer reaches this helper. With the
    // context gone, a local-mode save is refused until `LoadFromLocalData` sets it again.
    quitting.Dispose();
    context.reset();
    ObjectSingleton::ClearSingleton();
}

// Only ASCII letters, digits, "_" and "-" pass, compared by range so that the locale plays no
// part. With dots and path separators excluded, a name joined to the data folder cannot lead out
// of it.
bool GameLocalDataHelper::IsValidSaveName(std::string_view saveName)
{
    if (saveName.empty() || saveName.size() > 64) return false;
    for (const char c : saveName)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

fs::path GameLocalDataHelper::AppFolderPath()
{
    return Engine::Application::PersistentDataPath();
}
fs::path GameLocalDataHelper::DataFolderPath()
{
    return AppFolderPath() / DataFolderName;
}
fs::path GameLocalDataHelper::FilePath()
{
    return DataFolderPath() / FileName;
}

// Writes both top-level members in every case, with null for a missing object. That matters for
// "User": `FromText` takes a null there as a deliberate reset, but an absent member as a file it
// cannot account for.
std::string GameLocalDataHelper::ToText(const Game::User* user, const LocalServerUser* serverUser)
{
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["User"] =
        user ? nlohmann::ordered_json{{"protoData", SaveJson::ToJson(user->ProtoData())}} : nlohmann::ordered_json();
    if (serverUser)
        document["ServerUser"] = {{"ServerTimeOffset", serverUser->ServerTimeOffset()},
                                  {"ArenaMyDivision", SaveJson::ToJson(serverUser->ArenaMyDivision())},
                                  {"ArenaOtherDivisions", DivisionsJson(serverUser->ArenaOtherDivisions())}};
    else
        document["ServerUser"] = nullptr;
    // dump throws when a string is not valid UTF-8. The text is complete before a file is touched,
    // so such a failure leaves the existing save as it was.
    return document.dump(2);
}

// Checks the shape before building anything from it and throws SaveFormatError on a mismatch.
// Missing top-level members are not an error here: `{}` gives two null pointers and IsResetUser
// false, `{"User": null}` gives the same with IsResetUser true, and `LoadFromLocalData` decides
// what each means.
GameLocalDataHelper::LocalData GameLocalDataHelper::FromText(const std::string& text)
{
    const auto document = Engine::ParseJsonStrict<nlohmann::ordered_json>(text);
    if (!document.is_object()) throw SaveJson::SaveFormatError("a save is a JSON object");
    LocalData data;
    const auto user = document.find("User");
    data.IsResetUser = user != document.end() && user->is_null();
    if (user != document.end() && !user->is_null()) {
        if (!user->is_object() || !user->contains("protoData") || !user->at("protoData").is_object())
            throw SaveJson::SaveFormatError("save member 'User': no protoData record");
        auto record = std::make_unique<PUser>();
        SaveJson::FromJson(user->at("protoData"), *record);
        data.User = std::make_shared<Game::User>(std::move(record));
    }
    if (const auto server = document.find("ServerUser"); server != document.end() && !server->is_null()) {
        if (!server->is_object()) throw SaveJson::SaveFormatError("save member 'ServerUser': an object is expected");
        const auto offset = server->find("ServerTimeOffset");
        // Parsed integers from 0 up are stored as unsigned, so this test refuses -5 and 1.5 alike,
        // and the 64-bit read further down cannot wrap.
        if (offset == server->end() || !offset->is_number_unsigned())
            throw SaveJson::SaveFormatError("save member 'ServerTimeOffset': a whole number from 0 is expected");
        // Absent or null divisions stay nullopt, which is kept apart from an empty list: `[]`
        // gives an optional that holds a vector without elements.
        std::optional<PArenaDivisionInfo> myDivision;
        if (const auto mine = server->find("ArenaMyDivision"); mine != server->end() && !mine->is_null()) {
            myDivision.emplace();
            SaveJson::FromJson(*mine, *myDivision);
        }
        std::optional<std::vector<PArenaDivisionInfo>> others;
        if (const auto other = server->find("ArenaOtherDivisions"); other != server->end() && !other->is_null())
            others = ReadDivisions(*other);
        data.ServerUser =
            std::make_shared<LocalServerUser>(offset->get<std::uint64_t>(), std::move(myDivision), std::move(others));
    }
    return data;
}

// A missing file gives nullopt, while one that is too large, cannot be opened or is malformed
// throws. `LoadFromLocalData` relies on this difference: only the second kind is moved aside.
std::optional<GameLocalDataHelper::LocalData> GameLocalDataHelper::LoadLocalData(const fs::path& path) const
{
    std::error_code error;
    if (!fs::exists(path, error)) return std::nullopt;
    return FromText(ReadWholeFile(path));
}

bool GameLocalDataHelper::WriteSave(const fs::path& path, const std::string& text) const
{
    // The folder error is not checked on its own. If the folder could not be made, the write below
    // fails too, and its message is the one logged.
    std::error_code folderError;
    fs::create_directories(path.parent_path(), folderError);
    std::string error;
    if (!Engine::AtomicFile::Write(path, text, error)) {
        Log().LogError("SaveToLocalData failed, because exception\n" + error);
        return false;
    }
    return true;
}

void GameLocalDataHelper::MoveAsideBroken(const fs::path& path)
{
    // The stamp is followed by a counter when the name is taken: first the plain name, then "-1",
    // "-2" and so on up to "-999", which makes 1000 candidates.
    const std::string base = path.filename().string() + ".broken-" + UtcStamp();
    fs::path target = path.parent_path() / base;
    std::error_code error;
    // Never over an earlier copy.
    for (int n = 1; fs::exists(target, error) && n < 1000; ++n)
        target = path.parent_path() / fmt::format("{}-{}", base, n);
    // The loop also ends when its counter runs out, so the last candidate has to be tested once
    // more: a rename onto an existing file would replace that copy on POSIX systems.
    if (fs::exists(target, error)) {
        // Nothing in this class sets the flag back to false. From here on `SaveToLocalData`
        // refuses the default file in local mode, so the broken save stays in place; named saves
        // are still written.
        defaultSaveBlocked = true;
        Log().LogError("LoadFromLocalData: the broken save cannot be moved aside, the default save is not written "
                       "in this run, FilePath:" +
                       path.string());
        return;
    }
    fs::rename(path, target, error);
    if (error) {
        defaultSaveBlocked = true;
        Log().LogError("LoadFromLocalData: the broken save cannot be moved aside (" + error.message() +
                       "), the default save is not written in this run, FilePath:" + path.string());
        return;
    }
    Log().LogWarning("LoadFromLocalData: the broken save is kept as " + target.string());
}

void GameLocalDataHelper::CheckSave()
{
    const std::string fileName = Engine::PlayerPrefs::GetString(FileNameKey);
    if (fileName.empty()) return;
    // The key is removed and stored before the restore is tried, so a request that fails is tried
    // once and not again at each start.
    Engine::PlayerPrefs::DeleteKey(FileNameKey);
    Engine::PlayerPrefs::Save();

    const std::string_view ext = FileExt;
    // Cuts the extension off for the name check: "slot1.json" has 10 characters, less 5 leaves
    // "slot1". A bare ".json" leaves an empty name, which is refused. Without the extension the
    // whole text is kept, and the next test refuses it.
    const std::string_view name = std::string_view(fileName).substr(
        0, fileName.size() >= ext.size() && fileName.ends_with(ext) ? fileName.size() - ext.size() : fileName.size());
    if (!fileName.ends_with(ext) || !IsValidSaveName(name)) {
        Log().LogError("CheckSave: " + std::string(BadSaveName) + " '" + fileName + "', nothing restored");
        return;
    }
    const fs::path source = DataFolderPath() / fileName;
    // The named save replaces the default one only when it reads as a whole save.
    const auto named = LoadLocalData(source);
    if (!named) throw IOException("the save to restore does not exist: '" + source.string() + "'");
    // Both parts are required because `LoadFromLocalData` would otherwise move the freshly
    // restored file aside as broken, and the former default save would no longer be in its place.
    if (!named->User || !named->ServerUser)
        throw IOException("the save to restore lacks its player or local server user: '" + source.string() + "'");
    const fs::path target = FilePath();
    std::error_code error;
    // The backup comes before the overwrite, and its failure ends the restore with the default
    // file untouched. There is one ".bak", so each restore replaces the backup of the previous
    // one.
    if (fs::exists(target, error)) {
        std::string writeError;
        if (!Engine::AtomicFile::Write(DataFolderPath() / (std::string(FileName) + ".bak"), ReadWholeFile(target),
                                       writeError))
            throw IOException("cannot keep the replaced save: " + writeError);
    }
    std::string writeError;
    // Copies the file's own text instead of writing the parsed data out again, so members that the
    // reader skips are carried over as well.
    if (!Engine::AtomicFile::Write(target, ReadWholeFile(source), writeError))
        throw IOException("cannot restore the save: " + writeError);
    Log().Log("CheckSave: restored " + source.string());
}

std::optional<GameLocalDataHelper::LocalData> GameLocalDataHelper::LoadFromLocalData(UserPairGetter userGetter,
                                                                                     UserPairGetter createNewUserFunc)
{
    // Set before anything that can fail or return early, so that `SaveToLocalData` works even when
    // there was no usable save to load.
    context = Context{std::move(userGetter), std::move(createNewUserFunc)};
    const fs::path path = FilePath();
    try {
        CheckSave();
    } catch (const std::exception&) {
        Log().LogException(std::current_exception());
        Log().LogError("LoadFromLocalData failed, because exception");
        // The default file stays as it was; it is read below as usual.
    }

    std::optional<LocalData> data;
    try {
        // From here on a failure concerns the default file itself, unlike a failed restore above,
        // so it is moved aside before the caller gets "none" and may save a new player over it.
        data = LoadLocalData(path);
    } catch (const std::exception&) {
        Log().LogError("LoadFromLocalData failed, because exception");
        Log().LogException(std::current_exception());
        MoveAsideBroken(path);
        return std::nullopt;
    }
    if (!data) {
        Log().LogWarning("LoadFromLocalData failed, stop (null local data), FilePath:" + path.string());
        return std::nullopt;
    }
    // A file with `"User": null` stays where it is and may be overwritten. A file without the
    // member has IsResetUser false and falls through to the next test, which keeps a copy.
    if (!data->User && data->IsResetUser) {
        // A reset's file: nothing to keep.
        Log().LogWarning(
            fmt::format("LoadFromLocalData failed, stop \n ({0}:{1}), \n FilePath:", "isNullUser", "True") +
            path.string());
        return std::nullopt;
    }
    if (!data->User) {
        Log().LogError("LoadFromLocalData failed, the save has no \"User\" member, FilePath:" + path.string());
        MoveAsideBroken(path);
        return std::nullopt;
    }
    // A readable player alone is not enough: without its server user the file is moved aside
    // whole, and the caller gets none.
    if (!data->ServerUser) {
        Log().LogError("LoadFromLocalData failed, the save has no local server user, FilePath:" + path.string());
        MoveAsideBroken(path);
        return std::nullopt;
    }
    Log().Log("LoadFromLocalData ok, FilePath:" + path.string());
    return data;
}

// An empty name means the default file and skips the name check. In remote mode a failed write
// throws IOException, while the local branch logs its exceptions and returns false, so callers
// have to be ready for both.
bool GameLocalDataHelper::SaveToLocalData(std::string_view saveName)
{
    if (!saveName.empty() && !IsValidSaveName(saveName)) {
        Log().LogError("SaveToLocalData refused: " + std::string(BadSaveName) + " '" + std::string(saveName) + "'");
        return false;
    }
    if (GameConfig::IsRemoteMode()) {
        // The export of the server's player for local play, beside the local player's save.
        const LocalServerUser serverUser(0, PArenaDivisionInfo{}, std::vector<PArenaDivisionInfo>{});
        const fs::path path = saveName.empty() ? DataFolderPath() / RemoteFileName
                                               : DataFolderPath() / (std::string(saveName) + std::string(FileExt));
        if (!WriteSave(path, ToText(UserHolder::User(), &serverUser)))
            throw IOException("SaveToLocalData failed: " + path.string());
        Log().Log("SaveToLocalData ok, FilePath:" + path.string());
        return true;
    }
    if (!context) {
        Log().LogError("Failed 'SaveToLocalData', stop, because not initialized (null context)");
        return false;
    }
    try {
        auto [user, serverUser] = context->UserGetter();
        // New users are made only when both are missing, which is the state after a reset; with
        // either one present, the pair is saved as it is.
        if (!user && !serverUser) {
            Log().LogWarning("User was reseted, create new user for correct save");
            std::tie(user, serverUser) = context->CreateNewUserFunc();
        }
        const std::string text = ToText(user.get(), serverUser.get());
        // The flag guards the default file only, so a player can still be written under a name
        // while the broken save stays in place.
        if (saveName.empty() && defaultSaveBlocked) {
            Log().LogError("SaveToLocalData refused: the broken save could not be moved aside, FilePath:" +
                           FilePath().string());
            return false;
        }
        const fs::path path =
            saveName.empty() ? FilePath() : DataFolderPath() / (std::string(saveName) + std::string(FileExt));
        if (!WriteSave(path, text)) return false;
        Log().Log("SaveToLocalData ok, FilePath:" + FilePath().string());
        return true;
    } catch (const std::exception&) {
        Log().LogError("SaveToLocalData failed, because exception");
        Log().LogException(std::current_exception());
        return false;
    }
}

// Records the wish only; the file is neither opened nor looked for here. `CheckSave` acts on it at
// the next `LoadFromLocalData` and checks the name again, since the stored text may have changed.
// A second call before that replaces the first.
bool GameLocalDataHelper::SetFilePathForLoad(std::string_view saveName)
{
    if (!IsValidSaveName(saveName)) {
        Log().LogError("SetFilePathForLoad refused: " + std::string(BadSaveName) + " '" + std::string(saveName) + "'");
        return false;
    }
    Engine::PlayerPrefs::SetString(FileNameKey, std::string(saveName) + std::string(FileExt));
    Engine::PlayerPrefs::Save();
    return true;
}

} // namespace Game
