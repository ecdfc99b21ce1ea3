#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Global/GameConfig.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

// The tabs of the developer panel, whose last choice the debug settings keep.
enum class DebugMainPanelTabType : std::int32_t { Admin = 0, Debug = 1, UserSaves = 2, Time = 3, LogInAs = 4 };

// The debug settings of this device: whether it is a debug device, which debug displays and simulated web
// errors are on, which server variant a developer switched to and a user id to log in as. On debug devices
// they persist as "debugConfig.json" in the data folder; other devices never touch that file.
//
// A debug device is one whose identifier is in the build's list (the text asset "debug_devices", a JSON array
// of identifiers; empty as shipped), one the server or the extra configuration marked (whichever spoke
// last), or any device running a development build.
class DebugConfig final : public ObjectSingleton<DebugConfig> {
public:
    enum class ShowOptionKind : std::int32_t {
        IsShowFps = 0,
        IsShowDebugInDialogs = 1,
        IsShowDebugInOther = 2,
        IsSimulateWebErrorsBeforeSend = 3,
        IsSimulateWebErrorsAfterSend = 4,
        IsSimulateWebErrorsOnEmptyResponse = 5,
    };
    static constexpr std::size_t ShowOptionCount = 6;
    static constexpr std::string_view FileName = "debugConfig.json";
    static constexpr std::string_view DeviceListAsset = "debug_devices";

    // The stored settings.
    class Data {
    public:
        static std::filesystem::path FilePath();

        // Fresh settings: every option off, the server variant of the build, no user to log in as. Saves.
        explicit Data(bool canSwitchServers);
        // Settings read back: the options element by element (missing ones off, extra ones ignored). Does not save.
        Data(bool canSwitchServers, const std::vector<bool>& showDebugOptions, GameConfig::ServerModeKind serverVariant,
             std::optional<std::string> logInAsUserId);

        // The settings of a file's text. Fails with ArgumentException when the text is empty, not JSON, not
        // one object, or a member has the wrong type or an unknown value.
        static Data Parse(std::string_view fileText);
        // The file's text: one indented object with the five members in order, enumerations as numbers.
        std::string ToJson() const;
        // Writes the file (its folder made when missing) so that a crash leaves the old or the new one;
        // false, with the error logged, when that fails.
        bool Save() const;

        std::array<bool, ShowOptionCount> ShowDebugOptions{};
        // Whether the device was in the build's list when the settings were made.
        bool CanSwitchServers = false;
        GameConfig::ServerModeKind ServerVariant = GameConfig::ServerModeKind::Local;

        bool GetShowOption(ShowOptionKind kind) const;
        void SetShowOption(ShowOptionKind kind, bool value);
        DebugMainPanelTabType DebugPanelTab() const { return debugPanelTab; }
        void SetDebugPanelTab(DebugMainPanelTabType value);
        const std::optional<std::string>& LogInAsUserId() const { return logInAsUserId; }
        void SetLogInAsUserId(std::optional<std::string> value);
        // Local becomes the build's server mode; staging and production swap. Saves; the developer panel
        // restarts the game after it.
        void SwitchServerVariant();

    private:
        DebugMainPanelTabType debugPanelTab = DebugMainPanelTabType::Admin;
        std::optional<std::string> logInAsUserId;
    };

    // What binds the settings to the developer panel. Called during the construction of the singleton, so it
    // must not reach `DebugConfig::Singleton()`. Returns the one installed before.
    using PanelInitializer = std::function<void(Data&)>;
    static PanelInitializer SetPanelInitializer(PanelInitializer initializer);

    // Reads or makes the settings on a debug device and binds them to the developer panel.
    DebugConfig();

    // This device is in the build's list of debug devices.
    static bool IsInDeviceList();
    bool IsSuperDebugDevice() const { return superDebugDevice; }
    bool IsDebugDevice() const;

    // A debug device with the option on; false on every other device.
    bool IsShowFps() const { return ShowOption(ShowOptionKind::IsShowFps); }
    bool IsShowDebugInDialogs() const { return ShowOption(ShowOptionKind::IsShowDebugInDialogs); }
    bool IsShowDebugInOther() const { return ShowOption(ShowOptionKind::IsShowDebugInOther); }
    bool IsSimulateWebErrorsBeforeSend() const { return ShowOption(ShowOptionKind::IsSimulateWebErrorsBeforeSend); }
    bool IsSimulateWebErrorsAfterSend() const { return ShowOption(ShowOptionKind::IsSimulateWebErrorsAfterSend); }
    bool IsSimulateWebErrorsOnEmptyResponse() const
    {
        return ShowOption(ShowOptionKind::IsSimulateWebErrorsOnEmptyResponse);
    }

    // The settings; null on a device that is not a debug device.
    Data* CData() const { return data.get(); }

    // On a debug device: reads the file when no settings are held (a broken or foreign file is replaced by
    // fresh settings, with a warning), makes fresh ones otherwise, and with `initPanel` binds them to the
    // developer panel. Elsewhere nothing.
    void InitData(bool initPanel);
    // What the server's authorisation answer, or the extra configuration, says of this device. The later
    // call decides.
    void SetDebugFromServer(bool flag);
    void SetDebugFromFile(bool flag);
    // On a device of the build's list: the stored server variant chooses production or staging servers.
    void ApplyServerVariant();
    // True with the id when a debug device names a user to log in as. The id goes into a server address, so
    // only a plain id (letters, digits, "-", "_") is given out; any other gives false and a warning.
    bool LogInAs(std::string& userId) const;

    static bool IsPlainUserId(std::string_view id);

private:
    bool ShowOption(ShowOptionKind kind) const;
    std::unique_ptr<Data> ReadFile() const;

    std::unique_ptr<Data> data;
    bool serverInitialized = false;
    bool debugFromServer = false;
    bool superDebugDevice = false;
};

} // namespace Game
