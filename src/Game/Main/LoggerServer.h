#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "Engine/Debug/Debug.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

// Production builds send their errors, failed assertions and exceptions to an error-collecting web service
// instead of printing them on the device: once `Setup` has run, this is the engine's log handler and every
// record at error, assertion or exception level (from the game's loggers, the engine or a library) becomes one
// JSON report, posted at once and never awaited by the code that logged. Warnings and plain records are
// dropped, and nothing reaches the device's own log output any more. The same service keeps battle dumps by id
// (`SaveDump`, `LoadDump`).
//
// The collector's scheme and host are settings of the build (GameConfig); without a host nothing is installed
// and nothing is sent. A report is never made while another one is being made (whatever the sending logs is
// dropped), and at most `MaxReportsInFlight` are on their way at once: the rest are dropped and counted.
// Clearing the singleton (the soft restart) gives the log back to the console if this is still its handler.
class LoggerServer final : public ObjectSingleton<LoggerServer>, public Engine::ILogHandler {
public:
    static constexpr std::string_view delimer = "================================";
    static constexpr std::string_view dumpDelimer = "===================";
    static constexpr std::string_view AppName = "hollowmere";
    static constexpr std::size_t MaxReportsInFlight = 8;
    // The number a saved dump's report carries in place of a log type.
    static constexpr std::int32_t DumpErrorCode = 100;

    // One report, serialised with its members in this order.
    struct Message {
        std::int32_t errorcode = 0;
        std::string error;
        std::string body;
        std::string app_version;
        std::string network;
    };
    struct SaveDumpMessage : Message {
        std::string dump;
        std::string dump_id;
    };

    LoggerServer();
    ~LoggerServer() override;

    // Makes this instance the engine's log handler when the collector is configured; without a host it
    // installs nothing (and says so once in the log).
    void Setup();
    bool IsInstalled() const;
    // The collector has a host and a scheme it can be reached by.
    static bool IsConfigured();

    void LogFormat(Engine::LogType type, std::string_view message) override;
    void LogException(const std::exception_ptr& exception) override;
    void LogRecord(Engine::LogType type, std::string_view message, std::string_view place) override;

    // Posts the dump under its id and completes with true when the service took it (a 2xx answer).
    Engine::Task<bool> SaveDump(std::string id, std::string data);
    // The dump stored under the id, or empty when it cannot be had (an error status included).
    Engine::Task<std::string> LoadDump(std::string id);

    // "scheme://host/submit?app_name=hollowmere"
    std::string SubmitUrl();
    // "scheme://host/show/hollowmere/dump_id/<id>"
    static std::string DumpUrl(std::string_view id);
    // Letters, digits, "-" and "_": an id that can go into an address as it is.
    static bool IsPlainDumpId(std::string_view id);

    // The platform's number of a log type: 0 error, 1 assertion, 2 warning, 3 plain, 4 exception.
    static std::int32_t LogTypeNumber(Engine::LogType type);
    static std::string ToJson(const Message& message);
    static std::string ToJson(const SaveDumpMessage& message);
    // 7-bit ASCII: each character outside it (each UTF-8 sequence, not each byte) becomes one "?".
    static std::string ToAscii(std::string_view text);
    // One frame of the call stack as a report shows it: the object's file name without its folder (a player's
    // home folder has no place in a report), then the symbol and the address as the system gives them.
    // "/home/ann/game/hollowmere(_ZN4Game4MainEv+0x1a) [0x55d2]" becomes "hollowmere(_ZN4Game4MainEv+0x1a) [0x55d2]".
    static std::string StackFrameText(std::string_view frame);
    // The exception and each exception nested in it, outermost first: its message and its type, joined with
    // "\n" (a C++ exception carries no stack trace).
    static std::string GetExceptionBody(const std::exception_ptr& exception);

    // Gives the log back to the console when this is still its handler.
    void ClearSingleton() override;

    std::size_t InFlight() const;
    std::size_t DroppedReports() const;

private:
    struct Shared {
        std::size_t inFlight = 0;
        std::atomic<std::size_t> dropped = 0;
    };
    // Records from another thread than the one that installed the reporter are dropped: the HTTP client is
    // the frame loop's.
    bool IsOwnThread() const { return std::this_thread::get_id() == owner; }

    const std::string& GetDeviceInfo();
    std::string BodyTail(bool withRestartLine);
    void Report(Engine::LogType type, std::string_view message, std::optional<std::string_view> place);
    void Send(Message message);
    static Engine::Task<> Post(std::shared_ptr<Shared> shared, Engine::HttpClient& client, std::string url,
                               std::string body);

    std::optional<std::string> saveUri;
    std::optional<std::string> deviceInfo;
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    bool reporting = false;
    std::thread::id owner = std::this_thread::get_id();
};

} // namespace Game
