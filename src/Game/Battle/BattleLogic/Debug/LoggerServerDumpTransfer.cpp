/*
 * Carries battle dumps to and from the error-report endpoint over HTTP. SaveDump posts the JSON
 * made by UploadRecord to SubmitUrl, and LoadDump gets the text from ShowUrl. Both refuse a
 * malformed id with an exception before any request, while a failed request is logged and comes
 * back as false or none.
 */
#include "Game/Battle/BattleLogic/Debug/LoggerServerDumpTransfer.h"

#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleCommon {

namespace {

Logger& logger = Logger::Create("LoggerServer");

constexpr std::string_view AppName = "hollowmere";

// The client's own error text comes first; without one the status is named, so a 404 reads "status
// 404".
std::string ErrorText(const Engine::HttpResponse& response)
{
    if (!response.error.empty()) return response.error;
    return "status " + std::to_string(response.responseCode);
}

} // namespace

// Every trailing slash is removed, so a base ending in "//" loses both; the URL builders add their
// own.
LoggerServerDumpTransfer::LoggerServerDumpTransfer(Engine::HttpClient& httpClient, std::string base, Sender from)
    : client(&httpClient), endpoint(std::move(base)), sender(std::move(from))
{
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
}

std::string LoggerServerDumpTransfer::SubmitUrl() const
{
    return endpoint + "/submit?app_name=" + std::string(AppName);
}

std::string LoggerServerDumpTransfer::ShowUrl(const std::string& id) const
{
    return endpoint + "/show/" + std::string(AppName) + "/dump_id/" + Engine::PercentEncode(id);
}

// The ordered JSON type writes the fields in the order they are set here. The dump goes in as one
// string value, not as nested JSON, so its quotes are escaped on the way and the text is kept as
// it was serialized.
nlohmann::ordered_json LoggerServerDumpTransfer::UploadRecord(const std::string& id, const std::string& data) const
{
    // The body is plain text: the id line, a rule of 19 equals signs, then the device fields on
    // one line parted by semicolons.
    std::string body = "DumpID: " + id + "\n" + std::string(19, '=') + "\n" +
                       "deviceUniqueIdentifier: " + sender.deviceUniqueIdentifier + ";" +
                       "deviceModel: " + sender.deviceModel + ";" + "operationSystem: " + sender.operationSystem;
    // The user line is left out altogether when no id is known, rather than written empty.
    if (sender.userId) body += "\nUserID: " + *sender.userId;
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["errorcode"] = 100;
    record["error"] = "dump_" + id;
    record["body"] = std::move(body);
    record["app_version"] = sender.appVersion;
    record["network"] = sender.network;
    record["dump"] = data;
    record["dump_id"] = id;
    return record;
}

Engine::Task<bool> LoggerServerDumpTransfer::SaveDump(std::string id, std::string data)
{
    if (!BattleLogic::Debug::BattleDump::IsValidId(id)) throw ArgumentException("not a battle dump id: '" + id + "'");
    // Written in ASCII: every other character is escaped.
    std::string text = UploadRecord(id, data).dump(-1, ' ', true);
    Engine::HttpHeaders headers;
    headers.emplace_back("Content-Type", "application/json");
    const auto response = co_await client->Post(SubmitUrl(), std::move(text), std::move(headers));
    // The endpoint took the dump only when it says so.
    if (response.IsSuccessStatusCode()) co_return true;
    logger.LogError("save dump error! " + ErrorText(response));
    co_return false;
}

Engine::Task<std::optional<std::string>> LoggerServerDumpTransfer::LoadDump(std::string id)
{
    if (!BattleLogic::Debug::BattleDump::IsValidId(id)) throw ArgumentException("not a battle dump id: '" + id + "'");
    const std::string address = ShowUrl(id);
    logger.Log("load dump at: '" + address + "'");
    auto response = co_await client->Get(address);
    // Any successful answer counts, even one with an empty body: whether the text is a dump is
    // found out by the caller that reads it.
    if (response.IsSuccessStatusCode()) co_return std::move(response.body);
    logger.LogError("load dump error! " + ErrorText(response));
    co_return std::nullopt;
}

} // namespace Game::BattleCommon
