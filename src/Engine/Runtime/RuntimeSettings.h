#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

// The enumerator's own spelling ("LinuxPlayer"), as logs name the platform.
constexpr std::string_view ToString(RuntimePlatform platform)
{
    switch (platform) {
    case RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    case RuntimePlatform::WindowsPlayer:
        return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer:
        return "OSXPlayer";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    }
    return "Unknown";
}

// Whether the device can reach the internet, and how.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the game (or a test) fixes when it creates the engine runtime.
struct RuntimeSettings {
    // Play mode: destruction is deferred to the end of the frame and objects may survive scene loads.
    // Outside it (tools that edit content) destruction is immediate.
    bool playMode = true;
    bool isEditor = false;
    // A development build: debug tools and debug-device features are on for every device.
    bool isDevelopmentBuild = false;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    // Frames per second the real-time loop aims at; -1 is the backend's default.
    int targetFrameRate = -1;
    // The application's data folder; empty: HM_DATA_DIR, else $XDG_DATA_HOME/hollowmere, else
    // ~/.local/share/hollowmere.
    std::filesystem::path dataPath;
    std::string version = "1.0";
    std::string productName = "Hollowmere";
    // The package or bundle id the stores know the application by.
    std::string identifier = "com.example.hollowmere";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    // The device model and the operating system as the device describes them; empty: read from the machine.
    std::string deviceModel;
    std::string operatingSystem;
    // The name the owner gave the device; empty: the machine's host name.
    std::string deviceName;
    // The language of the system's interface ("Russian", "English"); empty: read from the locale settings.
    std::string systemLanguage;
};

} // namespace Engine
