#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Reactive/Event.h"
#include "Engine/Runtime/RuntimeSettings.h"

namespace Engine {

// Facts about the running application and its platform, and the way to end it, for game code. They read
// the current runtime.
class Application {
public:
    static bool IsPlaying();
    static bool IsEditor();
    static bool IsDevelopmentBuild();
    static bool IsMobilePlatform();
    static RuntimePlatform Platform();
    static NetworkReachability InternetReachability();
    // "Linux", "Android", ...
    static std::string_view PlatformName();

    static const std::string& Version();
    static const std::string& ProductName();
    // The platform's identifier of the application (its package or bundle id).
    static const std::string& Identifier();
    // The folder for the application's own files (saves, dumps, logs); made on first use.
    static const std::filesystem::path& PersistentDataPath();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int value);

    // Ends the frame loop after the current frame; the quit notifications follow.
    static void Quit(int exitCode = 0);

    // Asks the platform to show an address (a web page, a store page). The backend that can show one
    // installs the handler; without one (headless) the request is only logged. The engine itself never
    // starts a program or a shell for it.
    using UrlHandler = std::function<void(const std::string& url)>;
    static void OpenURL(const std::string& url);
    // Process-wide; returns the handler installed before. An empty handler restores the logging one.
    static UrlHandler SetUrlHandler(UrlHandler handler);

    // For code that is not a component; components get OnApplicationPause/Focus/Quit instead.
    static Event<bool>& PauseChanged();
    static Event<bool>& FocusChanged();
    static Event<>& Quitting();
};

// Facts about the device.
class SystemInfo {
public:
    // Stable for this device and data folder. Treat it as personal data: it is not for the log.
    static const std::string& DeviceUniqueIdentifier();
    // "PC (x86_64)" on a machine that names no model; the runtime's settings may give another.
    static std::string DeviceModel();
    // The system's name and release ("Linux 6.1.0-18-amd64"); the runtime's settings may give another.
    static std::string OperatingSystem();
    // The name the owner gave the device (the host name of a machine); the runtime's settings may give another.
    // Personal data like the identifier.
    static std::string DeviceName();
    // The language of the system's interface by its English name ("Russian", "English"), from the runtime's
    // settings or the locale variables (LC_ALL, LC_MESSAGES, LANG); "Unknown" when none says.
    static std::string SystemLanguage();
};

} // namespace Engine
