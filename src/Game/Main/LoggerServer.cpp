/*
 * Sends errors and exceptions logged by the game to an HTTP collector as JSON, and stores and
 * fetches dumps there by id. Setup installs the object as the debug log's handler when the
 * configuration names a collector. From then on LogFormat and LogRecord go through Report while
 * LogException builds its own report, and both paths end in Send, which limits the requests in
 * flight and leaves Post to run unawaited. SaveDump and LoadDump instead hand their outcome to the
 * awaiting caller. The counters sit in a shared block, because a post can outlast the object.
 */
#include "Game/Main/LoggerServer.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Debug/LogObservers.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/RuntimeSettings.h"
#include "Game/Global/GameConfig.h"
#include "Game/Main/GameRestarter.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {
Logger& logger = Logger::Create<LoggerServer>();

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

// Letters, digits, ".", "-" and ":" only: a host (with its port) can then neither end nor extend the address.
bool IsPlainHost(std::string_view host)
{
    if (host.empty()) return false;
    for (const char c : host) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '-' || c == ':';
        if (!plain) return false;
    }
    return true;
}

std::string Demangled(const char* name)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    // Falls back to the raw name when demangling fails. The text is copied before the free below,
    // as the buffer was allocated with malloc and belongs to the caller; freeing null does
    // nothing.
    std::string result = status == 0 && readable ? readable : name;
    std::free(readable);
    return result;
}

// The frames of the calling thread, without the reporter's own.
std::string CallStack()
{
    std::array<void*, 48> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // Tied to the depth of calls that lead here: a helper added or removed on the way calls for
    // another number. A stack no deeper than this gives an empty text, which Report leaves out.
    constexpr int ownFrames = 3;
    if (count <= ownFrames) return {};
    char** symbols = backtrace_symbols(frames.data() + ownFrames, count - ownFrames);
    if (!symbols) return {};
    std::string text;
    for (int i = 0; i < count - ownFrames; ++i) {
        if (i > 0) text += "\n";
        text += LoggerServer::StackFrameText(symbols[i]);
    }
    // The array and its strings are one malloc block, so a single free releases both, and it has
    // to wait until the loop has copied the text.
    std::free(symbols);
    return text;
}

} // namespace

// Cuts the folders off the object's path and keeps the rest of the frame. "/opt/my
// (old)/game(run+0x1f) [0x40]" becomes "game(run+0x1f) [0x40]": the last "(" before the address
// ends the object, and the last "/" within the object ends the folder.
std::string LoggerServer::StackFrameText(std::string_view frame)
{
    // "object(symbol+offset) [address]": the object ends at the last "(" before the address, since a folder may
    // hold one but a symbol does not.
    const std::size_t address = frame.rfind(" [");
    const std::size_t symbol = frame.substr(0, address).rfind('(');
    const std::size_t objectEnd = symbol != std::string_view::npos ? symbol : address;
    const std::string_view object = frame.substr(0, objectEnd == std::string_view::npos ? frame.size() : objectEnd);
    const std::size_t slash = object.rfind('/');
    // Without a folder there is nothing to cut, so the frame is returned whole.
    if (slash == std::string_view::npos) return std::string(frame);
    return std::string(frame.substr(slash + 1));
}

namespace {

nlohmann::ordered_json BaseJson(const LoggerServer::Message& message)
{
    // The ordered variant writes the fields in the order they are added here; the plain json type
    // would sort them by key.
    nlohmann::ordered_json json;
    json["errorcode"] = message.errorcode;
    json["error"] = message.error;
    json["body"] = message.body;
    json["app_version"] = message.app_version;
    json["network"] = message.network;
    return json;
}

std::string Dump(const nlohmann::ordered_json& json)
{
    // Broken UTF-8 in a message must not cost the report: it becomes the replacement character.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Scheme()
{
    return GameConfig::ErrorReportScheme();
}
} // namespace

LoggerServer::LoggerServer() = default;

LoggerServer::~LoggerServer()
{
    // Tested first, so that a handler installed after this one is not displaced by the end of this
    // object.
    if (IsInstalled()) Engine::Debug::SetHandler(nullptr);
}

bool LoggerServer::IsConfigured()
{
    const std::string& scheme = GameConfig::ErrorReportScheme();
    // Both parts have to pass. An empty host fails as well, and Setup then leaves the log's
    // handler as it was.
    return (scheme == "https" || scheme == "http") && IsPlainHost(GameConfig::ErrorReportHost());
}

void LoggerServer::Setup()
{
    if (!IsConfigured()) {
        logger.LogWarning("Setup: no error collector is configured, errors stay in the local log");
        return;
    }
    // Recorded before the handler is installed, so the owner is known when the first record
    // arrives.
    owner = std::this_thread::get_id();
    Engine::Debug::SetHandler(this);
}

bool LoggerServer::IsInstalled() const
{
    // The cast comes before the comparison because a base class part may lie at another address
    // than the whole object.
    return &Engine::LogObservers::InstalledHandler() == static_cast<const Engine::ILogHandler*>(this);
}

std::int32_t LoggerServer::LogTypeNumber(Engine::LogType type)
{
    // Spelled out instead of cast, so the numbers sent do not depend on the order of the engine's
    // enumerators. A value outside them is sent as an error, 0.
    switch (type) {
    case Engine::LogType::Error:
        return 0;
    case Engine::LogType::Assert:
        return 1;
    case Engine::LogType::Warning:
        return 2;
    case Engine::LogType::Log:
        return 3;
    case Engine::LogType::Exception:
        return 4;
    }
    return 0;
}

std::string LoggerServer::SubmitUrl()
{
    // Built on the first call and then reused, so a later change of the configured host does not
    // reach it; DumpUrl reads the configuration on each call.
    if (!saveUri)
        saveUri = Scheme() + "://" + GameConfig::ErrorReportHost() + "/submit?app_name=" + std::string(AppName);
    return *saveUri;
}

std::string LoggerServer::DumpUrl(std::string_view id)
{
    return Scheme() + "://" + GameConfig::ErrorReportHost() + "/show/" + std::string(AppName) + "/dump_id/" +
           std::string(id);
}

// Slashes, dots, percent signs and question marks are refused, so the id stays a single segment of
// the path that DumpUrl builds.
bool LoggerServer::IsPlainDumpId(std::string_view id)
{
    if (id.empty()) return false;
    for (const char c : id) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

std::string LoggerServer::ToJson(const Message& message)
{
    return Dump(BaseJson(message));
}

std::string LoggerServer::ToJson(const SaveDumpMessage& message)
{
    nlohmann::ordered_json json = BaseJson(message);
    json["dump"] = message.dump;
    json["dump_id"] = message.dump_id;
    return Dump(json);
}

std::string LoggerServer::ToAscii(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            result += static_cast<char>(byte);
            ++i;
            continue;
        }
        // One character: a lead byte and the continuation bytes after it (a stray one counts alone).
        ++i;
        // A lead byte takes its continuation bytes along, so the two bytes C3 A9 give one "?" and
        // not two. A9 on its own is below C0, skips the inner loop and gives one "?" too.
        if (byte >= 0xC0)
            while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        result += '?';
    }
    return result;
}

// Walks from the outermost exception to the innermost nested one. Each std::exception adds two
// lines, its text and its readable type name; a null pointer gives an empty text.
std::string LoggerServer::GetExceptionBody(const std::exception_ptr& exception)
{
    std::vector<std::string> lines;
    std::exception_ptr current = exception;
    while (current) {
        std::exception_ptr inner;
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            lines.emplace_back(e.what());
            lines.push_back("  at " + Demangled(typeid(e).name()));
            // Found only when the thrown object also derives from std::nested_exception, as
            // std::throw_with_nested arranges. A null nested pointer ends the loop.
            if (const auto* nested = dynamic_cast<const std::nested_exception*>(&e)) inner = nested->nested_ptr();
        } catch (...) {
            // Something thrown that is not a std::exception adds one line and ends the chain, as
            // `inner` stays null.
            lines.push_back(Engine::ExceptionMessage(current));
        }
        current = inner;
    }
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

const std::string& LoggerServer::GetDeviceInfo()
{
    // Gathered once and kept, so later reports do not ask the system again.
    if (!deviceInfo)
        deviceInfo = "deviceUniqueIdentifier: " + Engine::SystemInfo::DeviceUniqueIdentifier() +
                     ";deviceModel: " + Engine::SystemInfo::DeviceModel() +
                     ";operationSystem: " + Engine::SystemInfo::OperatingSystem();
    return *deviceInfo;
}

std::string LoggerServer::BodyTail(bool withRestartLine)
{
    std::string tail = GetDeviceInfo();
    // The user is asked for only when the holder is initialised, so an error early in start-up is
    // still reported, just without this line.
    if (UserHolder::IsInitialized()) tail += "\nUserID: " + UserHolder::User()->Id();
    if (withRestartLine) tail += fmt::format("\nis process restart: {0}", BoolText(GameRestarter::IsRestarting()));
    return tail;
}

void LoggerServer::LogFormat(Engine::LogType type, std::string_view message)
{
    Report(type, message, std::nullopt);
}

void LoggerServer::LogRecord(Engine::LogType type, std::string_view message, std::string_view place)
{
    Report(type, message, place);
}

void LoggerServer::Report(Engine::LogType type, std::string_view message, std::optional<std::string_view> place)
{
    // Returns before the counters are touched: plain logs and warnings do not count as dropped
    // reports.
    if (type == Engine::LogType::Warning || type == Engine::LogType::Log) return;
    // `reporting` is raised while a report is put together, so an error logged by the code called
    // below comes back here and is counted instead of recursing.
    if (!IsOwnThread() || reporting) {
        ++shared->dropped;
        return;
    }
    reporting = true;
    try {
        // The body is laid out as message, place, call stack, delimiter and tail, each on a new
        // line; an empty place or stack leaves no blank line behind.
        std::string body(message);
        if (place && !place->empty()) body.append("\n").append(*place);
        const std::string stack = CallStack();
        if (!stack.empty()) body.append("\n").append(stack);
        body.append("\n").append(delimer).append("\n").append(BodyTail(true));
        Message report;
        report.errorcode = LogTypeNumber(type);
        report.error = std::string(message);
        report.body = std::move(body);
        Send(std::move(report));
    } catch (...) {
        // Reporting never fails the code that logged.
        ++shared->dropped;
    }
    // Reached after a failure as well, since the handler swallows it. Left raised, the flag would
    // turn every later report into a dropped one.
    reporting = false;
}

// Follows the same guard as Report but adds no call stack of the logging thread: the body
// describes the chain of exceptions.
void LoggerServer::LogException(const std::exception_ptr& exception)
{
    if (!IsOwnThread() || reporting) {
        ++shared->dropped;
        return;
    }
    reporting = true;
    try {
        Message report;
        report.errorcode = LogTypeNumber(Engine::LogType::Exception);
        report.error = Engine::ExceptionMessage(exception);
        report.body = GetExceptionBody(exception);
        report.body.append("\n").append(delimer).append("\n").append(BodyTail(true));
        Send(std::move(report));
    } catch (...) {
        ++shared->dropped;
    }
    reporting = false;
}

void LoggerServer::Send(Message message)
{
    // At the limit the report is discarded, not queued, so a burst of errors cannot pile up
    // requests without bound.
    if (shared->inFlight >= MaxReportsInFlight) {
        ++shared->dropped;
        return;
    }
    message.app_version = Engine::Application::Version();
    message.network = std::string(Engine::ToString(Engine::Application::Platform()));
    Engine::HttpClient& client = Engine::HttpClient::Main();
    // ToAscii runs on the finished JSON, whose quotes, braces and escapes are plain ASCII and pass
    // unchanged; only characters inside the strings turn into "?". The task is dropped, so logging
    // does not wait for the network.
    Post(shared, client, SubmitUrl(), ToAscii(ToJson(message))).Forget();
}

// Reaches the counters through its own shared_ptr and not through the logger, so a request that
// ends after the logger has gone still has a counter to lower.
Engine::Task<> LoggerServer::Post(std::shared_ptr<Shared> state, Engine::HttpClient& client, std::string url,
                                  std::string body)
{
    ++state->inFlight;
    // Lowering the count in a destructor frees the place also when the request throws; otherwise
    // such failures would use up the limit for good.
    struct Done {
        Shared& state;
        ~Done() { --state.inFlight; }
    } done{*state};
    // The answer is of no use: a report that does not arrive is lost without notice.
    Engine::HttpHeaders headers{{"Content-Type", "application/json"}};
    (void)co_await client.Post(std::move(url), std::move(body), std::move(headers));
}

std::size_t LoggerServer::InFlight() const
{
    return shared->inFlight;
}

std::size_t LoggerServer::DroppedReports() const
{
    return shared->dropped;
}

// Awaits the answer, unlike Send, and neither obeys the limit on requests in flight nor adds to
// the dropped count. False means a refused id or an unsuccessful answer, with the reason in the
// log.
Engine::Task<bool> LoggerServer::SaveDump(std::string id, std::string data)
{
    if (!IsPlainDumpId(id)) {
        logger.LogError("save dump error! the dump id is not a plain id (letters, digits, '-', '_')");
        co_return false;
    }
    SaveDumpMessage report;
    report.errorcode = DumpErrorCode;
    report.error = "dump_" + id;
    report.body = "DumpID: " + id;
    report.body.append("\n").append(dumpDelimer).append("\n").append(BodyTail(false));
    report.app_version = Engine::Application::Version();
    report.network = std::string(Engine::ToString(Engine::Application::Platform()));
    report.dump = std::move(data);
    report.dump_id = id;
    Engine::HttpHeaders headers{{"Content-Type", "application/json"}};
    const Engine::HttpResponse response =
        co_await Engine::HttpClient::Main().Post(SubmitUrl(), ToAscii(ToJson(report)), std::move(headers));
    if (!response.IsSuccessStatusCode()) {
        // The client's own error text is preferred; the status number is used only when there is
        // none.
        logger.LogError("save dump error! " + (response.error.empty()
                                                   ? fmt::format("HTTP status {}", response.responseCode)
                                                   : response.error));
        co_return false;
    }
    co_return true;
}

// An empty string comes back for a refused id and for a failed request alike; the log tells which
// of them it was.
Engine::Task<std::string> LoggerServer::LoadDump(std::string id)
{
    if (!IsPlainDumpId(id)) {
        logger.LogError("can't load dump, the dump id is not a plain id (letters, digits, '-', '_')");
        co_return std::string();
    }
    const std::string address = DumpUrl(id);
    Engine::Debug::Log("load dump at: '" + address + "'");
    const Engine::HttpResponse response = co_await Engine::HttpClient::Main().Get(address);
    if (!response.IsSuccessStatusCode()) {
        logger.LogError(
            "can't load dump [" + id + "]," +
            (response.error.empty() ? fmt::format("HTTP status {}", response.responseCode) : response.error));
        co_return std::string();
    }
    co_return response.body;
}

void LoggerServer::ClearSingleton()
{
    // Goes before the base class's part, so this object is no longer the installed handler
    // whatever that part does with it.
    if (IsInstalled()) Engine::Debug::SetHandler(nullptr);
    ObjectSingleton::ClearSingleton();
}

} // namespace Game
