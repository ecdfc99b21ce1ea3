/*
 * Keeps a device's debug settings in memory and in a JSON file, and decides when they take effect.
 * Construction looks the device up in the bundled list; InitData then reads the file or makes
 * fresh settings and passes them to the panel hook. A later flag from the server or the extra
 * configuration runs InitData again, which keeps settings already held. The setters of Data
 * rewrite the whole file on each change. ShowOption and LogInAs ask IsDebugDevice on each call, so
 * withdrawing the flag silences them even while settings are held.
 */
#include "Game/Global/DebugConfig.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Resources/Resources.h"
#include "Engine/Resources/StrictJson.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Storage/AtomicFile.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

Logger& Log()
{
    return Logger::Create<DebugConfig>();
}

// The function-local static is built on first use, so a hook can be installed even during another
// file's static initialisation.
DebugConfig::PanelInitializer& PanelHook()
{
    static DebugConfig::PanelInitializer hook;
    return hook;
}

std::size_t Index(DebugConfig::ShowOptionKind kind)
{
    // A negative kind turns into a huge unsigned number (-1 becomes the largest size_t), so the
    // one upper bound below rejects both ends.
    const auto index = static_cast<std::size_t>(kind);
    if (index >= DebugConfig::ShowOptionCount)
        throw ArgumentOutOfRangeException("kind", "Unknown show option " + std::to_string(static_cast<int>(kind)));
    return index;
}

// An enumeration member of the file: a number within the enumeration's values.
template <class E>
E ReadEnum(const nlohmann::json& json, const char* name, E fallback, E maxValue)
{
    const auto it = json.find(name);
    // A missing or null member falls back quietly, whereas a member of the wrong type fails the
    // whole parse.
    if (it == json.end() || it->is_null()) return fallback;
    if (!it->is_number_integer()) throw ArgumentException(fmt::format("'{}' is not a number", name));
    // The range is checked on the wide value, before the cast: 4294967296 narrowed to 32 bits
    // first would pass as 0. For debugPanelTab, 4 is accepted and 5 throws.
    const auto value = it->get<long long>();
    if (value < 0 || value > static_cast<long long>(maxValue))
        throw ArgumentException(fmt::format("'{}' has the unknown value {}", name, value));
    return static_cast<E>(value);
}

bool ReadBool(const nlohmann::json& json, const char* name)
{
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return false;
    if (!it->is_boolean()) throw ArgumentException(fmt::format("'{}' is not a boolean", name));
    return it->get<bool>();
}

} // namespace

// Data ------------------------------------------------------------------------------------------------------

std::filesystem::path DebugConfig::Data::FilePath()
{
    return Engine::Application::PersistentDataPath() / FileName;
}

DebugConfig::Data::Data(bool canSwitchServers)
    : CanSwitchServers(canSwitchServers), ServerVariant(GameConfig::ServerMode())
{
    // Every member has its value by the time the body runs, so the file receives the complete
    // defaults. A failed write is only logged and the settings stay usable in memory.
    Save();
}

DebugConfig::Data::Data(bool canSwitchServers, const std::vector<bool>& showDebugOptions,
                        GameConfig::ServerModeKind serverVariant, std::optional<std::string> logInAsUserId)
    : CanSwitchServers(canSwitchServers), ServerVariant(serverVariant), logInAsUserId(std::move(logInAsUserId))
{
    // The shorter length wins: a file with four flags fills options 0 to 3 and leaves 4 and 5 off,
    // and of eight flags the last two are dropped.
    const std::size_t count = std::min(showDebugOptions.size(), ShowDebugOptions.size());
    for (std::size_t i = 0; i < count; ++i) ShowDebugOptions[i] = showDebugOptions[i];
}

DebugConfig::Data DebugConfig::Data::Parse(std::string_view fileText)
{
    if (fileText.empty()) throw ArgumentException("IsNullOrEmpty fileText");
    nlohmann::json json;
    try {
        json = Engine::ParseJsonStrict(fileText);
    } catch (const Engine::JsonFormatException& e) {
        throw ArgumentException(std::string("the text is not JSON: ") + e.what());
    }
    if (json.is_null()) throw ArgumentException("null data");
    if (!json.is_object()) throw ArgumentException("the text is not one JSON object");

    std::vector<bool> options;
    if (const auto it = json.find("ShowDebugOptions"); it != json.end() && !it->is_null()) {
        if (!it->is_array()) throw ArgumentException("'ShowDebugOptions' is not an array");
        for (const auto& option : *it) {
            if (!option.is_boolean()) throw ArgumentException("'ShowDebugOptions' holds a value that is not a boolean");
            options.push_back(option.get<bool>());
        }
    }
    std::optional<std::string> userId;
    if (const auto it = json.find("logInAsUserId"); it != json.end() && !it->is_null()) {
        if (!it->is_string()) throw ArgumentException("'logInAsUserId' is not a text");
        userId = it->get<std::string>();
    }
    Data data(
        ReadBool(json, "CanSwitchServers"), options,
        ReadEnum(json, "ServerVariant", GameConfig::ServerModeKind::Local, GameConfig::ServerModeKind::Production),
        std::move(userId));
    // Assigned directly because SetDebugPanelTab would write the file in the middle of reading it.
    data.debugPanelTab = ReadEnum(json, "debugPanelTab", DebugMainPanelTabType::Admin, DebugMainPanelTabType::LogInAs);
    return data;
}

std::string DebugConfig::Data::ToJson() const
{
    nlohmann::ordered_json json;
    json["ShowDebugOptions"] = ShowDebugOptions;
    json["debugPanelTab"] = static_cast<std::int32_t>(debugPanelTab);
    json["CanSwitchServers"] = CanSwitchServers;
    json["ServerVariant"] = static_cast<std::int32_t>(ServerVariant);
    // An unset user is written as null, which Parse reads back as unset; an empty text survives as
    // an empty text. LogInAs treats both as nobody.
    json["logInAsUserId"] = logInAsUserId ? nlohmann::ordered_json(*logInAsUserId) : nlohmann::ordered_json(nullptr);
    return json.dump(2);
}

bool DebugConfig::Data::Save() const
{
    const std::filesystem::path file = FilePath();
    std::error_code ec;
    // The error code keeps this call from throwing; a folder that could not be made shows up as a
    // failure of the write below.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!Engine::AtomicFile::Write(file, ToJson(), error)) {
        Log().LogError("The debug settings are not saved: " + error);
        return false;
    }
    return true;
}

bool DebugConfig::Data::GetShowOption(ShowOptionKind kind) const
{
    return ShowDebugOptions[Index(kind)];
}

void DebugConfig::Data::SetShowOption(ShowOptionKind kind, bool value)
{
    // Index throws before anything is assigned, so an unknown kind changes neither the array nor
    // the file.
    ShowDebugOptions[Index(kind)] = value;
    Save();
}

void DebugConfig::Data::SetDebugPanelTab(DebugMainPanelTabType value)
{
    debugPanelTab = value;
    Save();
}

void DebugConfig::Data::SetLogInAsUserId(std::optional<std::string> value)
{
    logInAsUserId = std::move(value);
    Save();
}

void DebugConfig::Data::SwitchServerVariant()
{
    // Only the stored choice changes here; GameConfig follows when ApplyServerVariant runs. In a
    // build whose mode is Production, repeated calls starting at Local give Production, Dazaduror,
    // Production and so on.
    switch (ServerVariant) {
    case GameConfig::ServerModeKind::Local:
        ServerVariant = GameConfig::ServerMode();
        break;
    case GameConfig::ServerModeKind::Dazaduror:
        ServerVariant = GameConfig::ServerModeKind::Production;
        break;
    case GameConfig::ServerModeKind::Production:
        ServerVariant = GameConfig::ServerModeKind::Dazaduror;
        break;
    }
    Save();
}

// DebugConfig -----------------------------------------------------------------------------------------------

DebugConfig::PanelInitializer DebugConfig::SetPanelInitializer(PanelInitializer initializer)
{
    // Handing back the old hook lets a caller restore it later. A new hook is not called here: it
    // first sees the settings at the next InitData(true).
    return std::exchange(PanelHook(), std::move(initializer));
}

DebugConfig::DebugConfig() : superDebugDevice(IsInDeviceList())
{
    // Must follow the list lookup, since InitData uses superDebugDevice to decide whether this
    // device has settings and which CanSwitchServers value a stored file must carry.
    InitData(true);
}

bool DebugConfig::IsInDeviceList()
{
    const auto text = Engine::Resources::LoadText(DeviceListAsset);
    if (!text) return false;
    nlohmann::json list;
    try {
        list = Engine::ParseJsonStrict(*text);
    } catch (const Engine::JsonFormatException&) {
        // Null is not an array, so unparsable text takes the same path as a wrongly shaped list.
        list = nullptr;
    }
    // One wrong element rejects the whole list: ["a", 1] lists no device, not even "a". An empty
    // array passes, because all_of holds for no elements.
    const bool wellFormed = list.is_array() && std::all_of(list.begin(), list.end(),
                                                           [](const nlohmann::json& id) { return id.is_string(); });
    if (!wellFormed) {
        Log().LogError(fmt::format("The list of debug devices '{}' is not a JSON array of texts; no device is in it",
                                   DeviceListAsset));
        return false;
    }
    // The identifier is made on first use; a build without a list leaves it alone.
    if (list.empty()) return false;
    const std::string& device = ApplicationExtension::DeviceUniqueIdentifier();
    return std::any_of(list.begin(), list.end(),
                       [&](const nlohmann::json& id) { return id.get<std::string>() == device; });
}

bool DebugConfig::IsDebugDevice() const
{
    // The three grounds are independent, so a false flag from the server does not undo a place in
    // the list or a development build.
    return superDebugDevice || (serverInitialized && debugFromServer) || Engine::Application::IsDevelopmentBuild();
}

bool DebugConfig::ShowOption(ShowOptionKind kind) const
{
    return IsDebugDevice() && data && data->GetShowOption(kind);
}

std::unique_ptr<DebugConfig::Data> DebugConfig::ReadFile() const
{
    const std::filesystem::path file = Data::FilePath();
    std::error_code ec;
    // With an error code, a failing lookup counts as a missing file and gives no warning.
    if (!std::filesystem::exists(file, ec)) return nullptr;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw ArgumentException("the file cannot be opened");
        std::ostringstream text;
        text << in.rdbuf();
        auto read = std::make_unique<Data>(Data::Parse(text.str()));
        // A file made while the device was unlisted holds false; once the device is listed the
        // values differ and the file is refused. Likewise, a file saying true gives an unlisted
        // device no right to switch servers.
        if (read->CanSwitchServers != superDebugDevice) {
            Log().LogWarning(
                fmt::format("{} was made for a device {} the list of debug devices; fresh settings replace it",
                            FileName, read->CanSwitchServers ? "in" : "not in"));
            return nullptr;
        }
        return read;
    } catch (const std::exception& e) {
        Log().LogWarning(fmt::format("{} cannot be read ({}); fresh settings replace it", FileName, e.what()));
        return nullptr;
    }
}

void DebugConfig::InitData(bool initPanel)
{
    if (!IsDebugDevice()) return;
    if (!data) data = ReadFile();
    // This constructor saves, so a refused or unreadable file is overwritten at this point.
    if (!data) data = std::make_unique<Data>(superDebugDevice);
    // Settings are never replaced once held, so the reference stays valid as long as this
    // DebugConfig. Each InitData(true) calls the hook again with the same object, so a hook must
    // cope with being called repeatedly.
    if (initPanel && PanelHook()) PanelHook()(*data);
}

void DebugConfig::SetDebugFromServer(bool flag)
{
    // Both fields are set before InitData, which asks IsDebugDevice and would otherwise still
    // judge by the old flag.
    serverInitialized = true;
    debugFromServer = flag;
    InitData(true);
}

void DebugConfig::SetDebugFromFile(bool flag)
{
    SetDebugFromServer(flag);
}

void DebugConfig::ApplyServerVariant()
{
    // Being a debug device through the server flag or a development build is not enough here; only
    // a listed device may move the game to other servers. Local leaves GameConfig as it is.
    if (!superDebugDevice || !data) return;
    switch (data->ServerVariant) {
    case GameConfig::ServerModeKind::Production:
        if (!GameConfig::IsProductionBuild()) GameConfig::SetIsProductionBuild(true);
        break;
    case GameConfig::ServerModeKind::Dazaduror:
        if (GameConfig::IsProductionBuild()) GameConfig::SetIsProductionBuild(false);
        break;
    case GameConfig::ServerModeKind::Local:
        break;
    }
}

bool DebugConfig::IsPlainUserId(std::string_view id)
{
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        // Explicit ranges do not depend on the locale and, unlike std::isalnum, are well defined
        // for negative char values. "user-7" passes; "a/b" and "a?b" do not.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

bool DebugConfig::LogInAs(std::string& userId) const
{
    // Cleared first, so each false return leaves an empty id instead of the caller's earlier text.
    userId.clear();
    if (!IsDebugDevice() || !data) return false;
    const auto& stored = data->LogInAsUserId();
    if (!stored || stored->empty()) return false;
    if (!IsPlainUserId(*stored)) {
        Log().LogWarning("stop because the user id to log in as is not a plain id (letters, digits, '-', '_')");
        return false;
    }
    userId = *stored;
    return true;
}

} // namespace Game
