/*
 * Builds the support form and posts it URL-encoded, holding the global blocking overlay meanwhile.
 * The text helpers keep no state and are the caller's to combine: `Form` takes the message as
 * given, neither trimming it nor adding the version, and `Post` encodes the fields through
 * `FormBody`.
 */
#include "Game/UI/Settings/SupportMessage.h"

#include <chrono>

#include <fmt/format.h>

#include "Engine/Net/HttpClient.h"
#include "Engine/Net/HttpMessages.h"
#include "Engine/Runtime/Application.h"
#include "Game/Net/Server/GameServer.h"

namespace Game {

namespace {

constexpr std::chrono::milliseconds postTimeout{10000};

// The overlay stays on exactly as long as the post: released on every way out of it.
class OverlayHold {
public:
    explicit OverlayHold(std::string key) : key(std::move(key))
    {
        // `this->key` is needed: the bare name means the parameter, which has been moved from.
        GameServer::Singleton().GlobalBlockingUI().Activate(this->key);
    }
    // A copy would deactivate the same key a second time.
    OverlayHold(const OverlayHold&) = delete;
    OverlayHold& operator=(const OverlayHold&) = delete;
    ~OverlayHold()
    {
        // The hold may end after the server singleton is gone, and then there is no overlay left
        // to release.
        if (auto* server = GameServer::TryGetSinglton()) server->GlobalBlockingUI().Deactivate(key);
    }

private:
    std::string key;
};

} // namespace

std::string SupportMessage::GetTrimmedString(std::string_view text)
{
    std::string single;
    single.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only plain spaces collapse: in "a   b" the first is kept and the next two are skipped,
        // giving "a b". Tabs and line breaks inside the text stay.
        if (text[i] == ' ' && !single.empty() && single.back() == ' ') continue;
        single += text[i];
    }
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t first = 0;
    while (first < single.size() && isBlank(single[first])) ++first;
    // For a text of blanks only, `first` already equals the size, so the loop below stops at once
    // and the result is empty.
    std::size_t last = single.size();
    while (last > first && isBlank(single[last - 1])) --last;
    return single.substr(first, last - first);
}

std::string SupportMessage::MessageText(std::string_view version, std::string_view text)
{
    return "App Version: '" + std::string(version) + "'" + "\n" + std::string(text);
}

std::string SupportMessage::PlatformField()
{
    switch (Engine::Application::Platform()) {
    case Engine::RuntimePlatform::IPhonePlayer:
        return "ios";
    case Engine::RuntimePlatform::Android:
        return "andr";
    default:
        return std::string(Engine::Application::PlatformName());
    }
}

std::string SupportMessage::DeviceField()
{
    return fmt::format("model: {0}, os: {1}, name: {2}", Engine::SystemInfo::DeviceModel(),
                       Engine::SystemInfo::OperatingSystem(), Engine::SystemInfo::DeviceName());
}

SupportMessage::Fields SupportMessage::Form(std::string_view uid, std::string_view fullId, std::string_view email,
                                            std::string_view name, std::string_view message)
{
    // Values stay raw because `FormBody` encodes them; encoding here too would turn "&" into "%26"
    // and then "%2526".
    return {{"socnet", PlatformField()}, {"uid", std::string(uid)},     {"full_id", std::string(fullId)},
            {"game", "hollowmere"},      {"deviceName", DeviceField()}, {"email", std::string(email)},
            {"name", std::string(name)}, {"subject", "game error"},     {"message", std::string(message)}};
}

std::string SupportMessage::FormBody(const Fields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        // Even an empty pair adds "=", so the body is empty only before the first field.
        if (!body.empty()) body += '&';
        body += Engine::PercentEncode(name) + "=" + Engine::PercentEncode(value);
    }
    return body;
}

Engine::Task<SupportMessage::Result> SupportMessage::Post(std::string endpoint, Fields fields, std::string overlayKey,
                                                          Engine::CancellationToken token)
{
    // A named local lives in the coroutine's frame across the `co_await`; a temporary would
    // release the overlay before the post began.
    OverlayHold overlay(std::move(overlayKey));
    Engine::HttpHeaders headers{{"Content-Type", "application/x-www-form-urlencoded"}};
    // No slash is inserted, so `endpoint` must end with its own.
    const Engine::HttpResponse response = co_await Engine::HttpClient::Main().Post(
        endpoint + "send", FormBody(fields), std::move(headers), postTimeout, std::move(token));
    if (response.IsCanceled()) co_return Result{false, "canceled"};
    if (response.IsSuccessStatusCode()) co_return Result{true, {}};
    // An answer that is not 2xx (a redirect, say) is no delivery either.
    std::string error = response.error.empty() ? fmt::format("status {0}", response.responseCode) : response.error;
    co_return Result{false, std::move(error)};
}

} // namespace Game
