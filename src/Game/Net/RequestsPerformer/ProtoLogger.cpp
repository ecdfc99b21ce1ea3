/*
 * Appends requests and answers as text entries to a dated file. The constructor opens the file and
 * writes a header, LogRequest and LogResponse format entries, and Write puts them out and checks
 * the stream. Trouble on the way, a failed open or write or an exception while formatting, ends in
 * Fail, which drops the stream and sets a flag that IsEnabled reads. From then on the logging
 * calls return at once, so the callers' requests are not disturbed.
 */
#include "Game/Net/RequestsPerformer/ProtoLogger.h"

#include <system_error>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Runtime/Application.h"
#include "Game/Global/GameConfig.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/UnixTimeUtils.h"

namespace Game {

namespace {

const Logger& Log()
{
    static const Logger& logger = Logger::Create("ProtoLogger");
    return logger;
}

// "yyyy-MM-dd HH:mm:ss.fff" of the local clock now.
std::string NowText()
{
    return DateTime::Now().ToString();
}

std::string NowShort()
{
    // The first 10 characters are the date: "2024-05-07 13:04:05.123" gives "2024-05-07".
    return NowText().substr(0, 10);
}

std::string NowFull()
{
    // Cuts the milliseconds, then replaces the blank at index 10: "2024-05-07 13:04:05.123"
    // becomes "2024-05-07_13:04:05".
    std::string text = NowText().substr(0, 19);
    text[10] = '_';
    return text;
}

} // namespace

ProtoLogger::ProtoLogger()
{
    OpenNew();
}

ProtoLogger::~ProtoLogger()
{
    CloseCurrent();
}

std::filesystem::path ProtoLogger::AppFolderPath()
{
    return Engine::Application::PersistentDataPath();
}

std::filesystem::path ProtoLogger::DataFolderPath()
{
    return AppFolderPath() / DataFolderName;
}

std::string ProtoLogger::FileName()
{
    // The date is read when the file is opened, so a run that passes midnight goes on in the file
    // it began with.
    return "ProtoLog_" + Engine::Application::ProductName() + "_" + NowShort() + ".txt";
}

bool ProtoLogger::IsEnabled() const
{
    // The switch is read anew on each call, while `failed` is never cleared in this object.
    return !failed && GameConfig::IsWriteProtoLogs();
}

void ProtoLogger::OpenNew()
{
    if (!IsEnabled()) return;
    Engine::Debug::LogWarning(fmt::format("IsWriteProtoLogs={0}", ProtoTexts::BoolText(true)));
    CloseCurrent();
    try {
        TryCreateDirectory();
        const std::filesystem::path path = DataFolderPath() / FileName();
        // Append mode keeps the entries of earlier runs of the same day; binary mode keeps '\n' a
        // single byte on every platform.
        auto stream = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::app | std::ios::binary);
        if (!stream->is_open()) {
            // A stream reports a failed open by its state, not by an exception, so the catch below
            // would not see it.
            Fail("cannot open " + path.string());
            return;
        }
        // Stored only once it is open, so a non-null streamWriter means a file to write to. The
        // path must be set before the first Write, whose error text quotes it.
        streamWriter = std::move(stream);
        fullPath = path;
        Write(fmt::format("===\n===\n===\n{0}, new proto log started, IsLocalMode={1}, IsSendToRemoteWhenLocal={2},...",
                          NowFull(), ProtoTexts::BoolText(GameConfig::IsLocalMode()),
                          ProtoTexts::BoolText(GameConfig::IsSendToRemoteWhenLocal())));
        // The header's Write may have failed and dropped the stream through Fail; the start is
        // then not announced.
        if (streamWriter)
            Log().Log(fmt::format("new proto log started, IsLocalMode={0}, {1}={2}...",
                                  ProtoTexts::BoolText(GameConfig::IsLocalMode()), "fullPath", fullPath.string()));
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

void ProtoLogger::TryCreateDirectory()
{
    if (!GameConfig::IsWriteProtoLogs()) {
        Log().LogWarning(fmt::format("stop because IsWriteProtoLogs={0}", ProtoTexts::BoolText(false)));
        return;
    }
    const std::filesystem::path folder = DataFolderPath();
    if (std::filesystem::is_directory(folder)) return;
    Log().Log("No proto logs Directory -> Create, DataFolderPath:" + folder.string());
    // A failure here throws and reaches the catch in OpenNew, which switches the log off.
    std::filesystem::create_directories(folder);
}

void ProtoLogger::CloseCurrent()
{
    if (!streamWriter) return;
    streamWriter->close();
    streamWriter.reset();
    Log().Log("current proto log closed");
}

void ProtoLogger::Write(const std::string& entry)
{
    if (!streamWriter) return;
    *streamWriter << entry << '\n';
    streamWriter->flush();
    // The stream's error state persists, so this one check covers both the output and the flush.
    if (!*streamWriter) Fail("cannot write " + fullPath.string());
}

void ProtoLogger::Fail(const std::string& what)
{
    failed = true;
    streamWriter.reset();
    Log().LogError("The request log cannot be written (" + what + "); it stays off until the game restarts.");
}

void ProtoLogger::LogRequest(const IRequest& request)
{
    // Checked before the entry is built, so a disabled log does not pay for formatting the
    // message.
    if (!IsEnabled()) return;
    try {
        Write(NowFull() + ", request:\n" + request.GetFormattedInfo());
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

void ProtoLogger::LogResponse(const Response* response, const std::exception_ptr& exception, const IRequest& request)
{
    if (!IsEnabled()) return;
    try {
        // A missing answer is reported as an error, but the entry is still written, with "NULL
        // response" in its place and the exception's text at the end.
        if (!response)
            Engine::Debug::LogError(fmt::format("NULL {0}, request={1}", "response", request.GetFormattedInfo()));
        Write(fmt::format("{0}, response:\n(from request {1}, req id={2}, req is background={3}):\n{4},\n{5}:'{6}'",
                          NowFull(), request.ClassName(), request.Id(), ProtoTexts::BoolText(request.IsBackground()),
                          response ? response->GetFormattedInfo() : std::string("NULL response"), "exception",
                          exception ? Engine::ExceptionMessage(exception) : std::string()));
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

} // namespace Game
