/*
 * Static helpers, with no state of their own, over the engine's application, platform and screen
 * queries. VersionInt without an argument hands the running version to the parsing overload, and
 * OpenAppPageInStore takes its address from AppPageAddress before logging and opening it.
 */
#include "Game/Extensions/ApplicationExtension.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime/Application.h"
#include "Game/Extensions/MathUtils.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

bool ApplicationExtension::IsPlayMode()
{
    return Engine::Application::IsPlaying();
}
bool ApplicationExtension::IsEditMode()
{
    return !Engine::Application::IsPlaying();
}
void ApplicationExtension::QuitApp()
{
    Engine::Application::Quit();
}
const std::string& ApplicationExtension::DeviceUniqueIdentifier()
{
    return Engine::SystemInfo::DeviceUniqueIdentifier();
}

std::int32_t ApplicationExtension::VersionInt()
{
    return VersionInt(Engine::Application::Version());
}

std::int32_t ApplicationExtension::VersionInt(std::string_view version)
{
    const std::string shown = fmt::format("'{}'", version);
    // Checked on the untouched text, because only one point is erased below. "1.2.3" is refused
    // here with its own message.
    if (std::count(version.begin(), version.end(), '.') > 1)
        throw ArgumentException("The version " + shown + " has more than one point");
    std::string digits(version);
    if (const auto point = digits.find('.'); point != std::string::npos) digits.erase(point, 1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character it cannot use, so the end is checked too: "1.2b"
    // becomes "12b", reads as 12 and is refused. A value beyond 32 bits, such as "3000000000",
    // comes back as an error. Text without a point passes: "7" gives 7.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw ArgumentException("The version " + shown + " is not a number without its point");
    return value;
}

std::string ApplicationExtension::AppPageAddress(const std::string& defaultUrl)
{
    switch (Engine::Application::Platform()) {
    case Engine::RuntimePlatform::Android:
        return std::string(androidStorePagePrefix) + Engine::Application::Identifier();
    case Engine::RuntimePlatform::IPhonePlayer:
        return std::string(iPhoneStorePagePrefix) + Engine::Application::Identifier();
    default:
        return defaultUrl;
    }
}

void ApplicationExtension::OpenAppPageInStore(const std::string& defaultUrl)
{
    const std::string address = AppPageAddress(defaultUrl);
    Engine::Debug::Log("Open url: " + address);
    Engine::Application::OpenURL(address);
}

Engine::Vector2 ApplicationExtension::GetNormalizedScreenPosition(const Engine::PointerEventData& eventData)
{
    // On a screen 1920 wide, x = 480 gives 0.25. A pointer outside the screen, at x = -10 for
    // instance, is clamped to 0 below.
    const float x = eventData.position.x / static_cast<float>(Engine::Screen::Width());
    const float y = eventData.position.y / static_cast<float>(Engine::Screen::Height());
    return {MathUtils::Clamp(x, 0.0f, 1.0f), MathUtils::Clamp(y, 0.0f, 1.0f)};
}

} // namespace Game
