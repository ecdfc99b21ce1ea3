/*
 * Downloads a small JSON document, checks it, and tells the debug settings whether this device is
 * in its list. Parse either builds a complete new ExtraConfigData or throws, so a bad document
 * never half-overwrites the data held. InitData goes on after a failed request too: it marks the
 * instance inited, informs DebugConfig outside production builds, then runs the callback and last
 * the observers, who thus find the debug settings already updated.
 */
#include "Game/Global/ExtraConfig.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Net/HttpClient.h"
#include "Engine/Resources/StrictJson.h"
#include "Engine/Runtime/Application.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Global/GameConfig.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {
Logger& logger = Logger::Create<ExtraConfig>();

// The reference points into the given object, so it is valid only while that document lives.
const nlohmann::json& Member(const nlohmann::json& object, std::string_view name)
{
    const auto it = object.find(name);
    if (it == object.end()) throw ArgumentException(fmt::format("'{}' is missing", name));
    return *it;
}

std::string Text(const nlohmann::json& object, std::string_view name)
{
    const nlohmann::json& value = Member(object, name);
    // Null counts as an empty text, but a missing member throws in Member: a device needs both
    // "UniqueId" and "Comment", either of which may be null.
    if (value.is_null()) return {};
    if (!value.is_string()) throw ArgumentException(fmt::format("'{}' must be a string", name));
    return value.get<std::string>();
}
} // namespace

ExtraConfigData ExtraConfigData::Parse(std::string_view json)
{
    nlohmann::json document;
    try {
        document = Engine::ParseJsonStrict(json);
    } catch (const Engine::JsonFormatException& e) {
        throw ArgumentException(std::string("not JSON: ") + e.what());
    }
    if (!document.is_object()) throw ArgumentException("the document must be a JSON object");

    ExtraConfigData result;
    const nlohmann::json& devices = Member(document, "DebugDevices");
    if (!devices.is_array()) throw ArgumentException("'DebugDevices' must be an array");
    for (const nlohmann::json& device : devices) {
        if (!device.is_object()) throw ArgumentException("each of 'DebugDevices' must be an object");
        result.DebugDevices.push_back(DeviceInfo{Text(device, "UniqueId"), Text(device, "Comment")});
    }
    const nlohmann::json& shadows = Member(document, "DebugShadowsFloorInfo");
    if (!shadows.is_object()) throw ArgumentException("'DebugShadowsFloorInfo' must be an object");
    const nlohmann::json& mode = Member(shadows, "shaderMode");
    // The type test comes first because get on a text would throw the JSON library's own
    // exception. Comparing as long long keeps 4294967296 from narrowing to 0 and passing as
    // Default.
    if (!mode.is_number_integer() || mode.get<long long>() < 0 || mode.get<long long>() > 2)
        throw ArgumentException("'shaderMode' must be 0, 1 or 2");
    result.DebugShadowsFloorInfo.shaderMode = static_cast<ShadowsFloorInfo::ShaderMode>(mode.get<int>());
    result.DebugShadowsFloorInfo.ShaderData = Text(shadows, "ShaderData");
    return result;
}

std::string ExtraConfig::Url() const
{
    return url.empty() ? GameConfig::ExtraConfigUrl() : url;
}

std::string ExtraConfig::ToString() const
{
    return fmt::format("[ExtraConfig: IsInited={}, DebugDevices={}]", isInited ? "True" : "False",
                       data.DebugDevices.size());
}

const Engine::IObservable<Engine::Unit>& ExtraConfig::InitedObservable()
{
    // Made only when somebody asks, so an InitData that ended before the first request sent no
    // event through it; IsInited tells a late caller about that.
    if (!initedSubject) initedSubject = std::make_unique<Engine::Subject<Engine::Unit>>();
    return *initedSubject;
}

bool ExtraConfig::IsDeviceInDebugList() const
{
    const std::string& device = Engine::SystemInfo::DeviceUniqueIdentifier();
    return std::any_of(data.DebugDevices.begin(), data.DebugDevices.end(),
                       [&](const DeviceInfo& info) { return info.UniqueId == device; });
}

Engine::Task<> ExtraConfig::InitData(std::function<void()> callback)
{
    // The instance may be gone (cleared by restarts) when the document comes: then nobody is told.
    const std::shared_ptr<bool> isAlive = alive;
    logger.Log(fmt::format("InitData begin, this={0}", ToString()));
    // A copy is kept across the wait, so the error below names the address really requested even
    // if SetUrl is called meanwhile.
    const std::string address = Url();
    const Engine::HttpResponse response = co_await Engine::HttpClient::Main().Get(address);
    // The local shared_ptr keeps the flag readable after the destructor has set it to false. No
    // member may be touched between the wait and this test.
    if (!*isAlive) co_return;

    std::string error;
    if (!response.IsSuccessStatusCode()) {
        // The client's own error text is preferred; without one the status is named, as in "HTTP
        // status 404".
        error = response.error.empty() ? fmt::format("HTTP status {}", response.responseCode) : response.error;
    } else {
        try {
            // The assignment happens only after Parse has returned, so on a failure the earlier
            // list and shadow settings remain.
            data = ExtraConfigData::Parse(response.body);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!error.empty()) logger.LogError(fmt::format("error='{0}', uri='{1}', this={2}", error, address, ToString()));

    isInited = true;
    logger.Log(fmt::format("InitData end, this={0}, DebugDevices={1}", ToString(), data.DebugDevices.size()));

    // Also reached after a failure, with the data kept: if the first load fails, the list is empty
    // and listed is false.
    const bool listed = IsDeviceInDebugList();
    if (GameConfig::IsProductionBuild()) {
        // A static server's list is no proof of a developer's device: production builds do not take it.
        if (listed) logger.LogWarning("InitData: the device list makes no debug device in a production build");
    } else {
        DebugConfig::Singleton().SetDebugFromFile(listed);
    }

    if (callback) callback();
    if (initedSubject) initedSubject->OnNext(Engine::Unit{});
}

} // namespace Game
