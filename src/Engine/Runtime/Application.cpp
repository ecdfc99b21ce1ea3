/*
 * Answers game code's questions about the application and its device, mostly by asking the current
 * runtime anew on each call, so no answer is cached here. The device descriptions first take a
 * non-empty string from the runtime's settings and turn to the operating system or the environment
 * only when it is empty. The URL handler is the one piece of state kept here; it belongs to the
 * process and not to a runtime, so it stays installed when the current runtime changes.
 */
#include "Engine/Runtime/Application.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include <sys/utsname.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/DeviceIdentifier.h"

namespace Engine {

bool Application::IsPlaying()
{
    return Runtime::Current().IsPlaying();
}
bool Application::IsEditor()
{
    return Runtime::Current().Settings().isEditor;
}
bool Application::IsDevelopmentBuild()
{
    return Runtime::Current().Settings().isDevelopmentBuild;
}

bool Application::IsMobilePlatform()
{
    const RuntimePlatform platform = Platform();
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

RuntimePlatform Application::Platform()
{
    return Runtime::Current().Settings().platform;
}

std::string_view Application::PlatformName()
{
    switch (Platform()) {
    case RuntimePlatform::LinuxPlayer:
        return "Linux";
    case RuntimePlatform::WindowsPlayer:
        return "Windows";
    case RuntimePlatform::OSXPlayer:
        return "OSX";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    }
    // Reached only for a platform value that has no case above, so callers always get printable
    // text.
    return "Unknown";
}

NetworkReachability Application::InternetReachability()
{
    return Runtime::Current().InternetReachability();
}

const std::string& Application::Version()
{
    return Runtime::Current().Settings().version;
}
const std::string& Application::ProductName()
{
    return Runtime::Current().Settings().productName;
}
const std::string& Application::Identifier()
{
    return Runtime::Current().Settings().identifier;
}
const std::filesystem::path& Application::PersistentDataPath()
{
    return Runtime::Current().Data().Path();
}
int Application::TargetFrameRate()
{
    return Runtime::Current().TargetFrameRate();
}
void Application::SetTargetFrameRate(int value)
{
    Runtime::Current().SetTargetFrameRate(value);
}
void Application::Quit(int exitCode)
{
    Runtime::Current().RequestQuit(exitCode);
}

Event<bool>& Application::PauseChanged()
{
    return Runtime::Current().PauseChanged();
}
Event<bool>& Application::FocusChanged()
{
    return Runtime::Current().FocusChanged();
}
Event<>& Application::Quitting()
{
    return Runtime::Current().Quitting();
}

namespace {
// Being a function-local static, the handler is built empty on first use, so code that runs during
// static initialisation can already install one.
Application::UrlHandler& InstalledUrlHandler()
{
    static Application::UrlHandler handler;
    return handler;
}
} // namespace

void Application::OpenURL(const std::string& url)
{
    if (const UrlHandler& handler = InstalledUrlHandler()) {
        handler(url);
    } else {
        Debug::Log("OpenURL: no platform handler on this backend, not opened: " + url);
    }
}

Application::UrlHandler Application::SetUrlHandler(UrlHandler handler)
{
    // The old handler is moved out to the caller, who can pass it back later to undo a temporary
    // replacement.
    return std::exchange(InstalledUrlHandler(), std::move(handler));
}

const std::string& SystemInfo::DeviceUniqueIdentifier()
{
    return Runtime::Current().Device().Value();
}

std::string SystemInfo::DeviceModel()
{
    const std::string& configured = Runtime::Current().Settings().deviceModel;
    if (!configured.empty()) return configured;
    utsname names{};
    // A failed uname leaves no machine name to show, so the bare family name is returned without
    // brackets.
    if (uname(&names) != 0) return "PC";
    return std::string("PC (") + names.machine + ")";
}

std::string SystemInfo::OperatingSystem()
{
    const std::string& configured = Runtime::Current().Settings().operatingSystem;
    if (!configured.empty()) return configured;
    utsname names{};
    // Without uname the platform from the settings still gives a usable name, though no release
    // number.
    if (uname(&names) != 0) return std::string(ToString(Runtime::Current().Settings().platform));
    return std::string(names.sysname) + " " + names.release;
}

std::string SystemInfo::DeviceName()
{
    const std::string& configured = Runtime::Current().Settings().deviceName;
    if (!configured.empty()) return configured;
    utsname names{};
    if (uname(&names) != 0) return "unknown";
    return names.nodename;
}

std::string SystemInfo::SystemLanguage()
{
    const std::string& configured = Runtime::Current().Settings().systemLanguage;
    if (!configured.empty()) return configured;
    std::string locale;
    // The first variable that is set and not empty decides alone. With LC_ALL=C and
    // LANG=ru_RU.UTF-8 the locale is "C", and LANG is not looked at.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            locale = value;
            break;
        }
    // Cuts territory, encoding and modifier: "ru_RU.UTF-8" becomes "ru". With no separator,
    // find_first_of gives npos and the whole text is kept, so an empty locale stays empty.
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    static constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"ru", "Russian"}, {"en", "English"}, {"uk", "Ukrainian"}, {"be", "Belarusian"}, {"de", "German"},
        {"fr", "French"},  {"es", "Spanish"}, {"it", "Italian"},   {"pt", "Portuguese"}, {"zh", "Chinese"}};
    // The whole code must match, not just its beginning: "C" or a three-letter code finds no entry
    // and ends as "Unknown".
    for (const auto& [prefix, name] : names)
        if (code == prefix) return std::string(name);
    return "Unknown";
}

} // namespace Engine
