#pragma once

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

// The engine's log output. The default handler prints to the standard streams; the game (or a test)
// may install its own, for example the remote error reporter in production builds.
class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    virtual void LogFormat(LogType type, std::string_view message) = 0;
    virtual void LogException(const std::exception_ptr& exception) = 0;
    // A record whose last line tells where it was made ("member (at file:line)"). The whole record is the
    // message, a line break and the place; handlers that keep records (a log file, error reports) take it
    // as that, which is what this does. A console may leave the place out.
    virtual void LogRecord(LogType type, std::string_view message, std::string_view place);
};

// Prints plain records to one stream (stdout) and everything else to another (stderr). Rich-text markup is
// rendered as terminal colours on a stream that is a terminal and stripped otherwise (or as set). The place
// of a record is shown for warnings and worse, and for plain records only when asked to (verbose).
class ConsoleLogHandler final : public ILogHandler {
public:
    enum class Colors { Auto, Always, Never };

    explicit ConsoleLogHandler(std::FILE* out = stdout, std::FILE* err = stderr) : out(out), err(err) {}

    void LogFormat(LogType type, std::string_view message) override;
    void LogException(const std::exception_ptr& exception) override;
    void LogRecord(LogType type, std::string_view message, std::string_view place) override;

    void SetColors(Colors value) { colors = value; }
    void SetVerbose(bool value) { verbose = value; }
    bool Verbose() const { return verbose; }

private:
    std::FILE* out;
    std::FILE* err;
    Colors colors = Colors::Auto;
    bool verbose = false;
};

// The engine's log front. One process has one log, as on the platform it stands in for.
class Debug {
public:
    static void Log(std::string_view message) { Handler().LogFormat(LogType::Log, message); }
    static void LogWarning(std::string_view message) { Handler().LogFormat(LogType::Warning, message); }
    static void LogError(std::string_view message) { Handler().LogFormat(LogType::Error, message); }
    static void LogAssertion(std::string_view message) { Handler().LogFormat(LogType::Assert, message); }
    static void LogException(const std::exception_ptr& exception) { Handler().LogException(exception); }
    static void LogRecord(LogType type, std::string_view message, std::string_view place)
    {
        Handler().LogRecord(type, message, place);
    }

    static ILogHandler& Handler();
    // Installs a handler that the caller keeps alive; nullptr restores the console handler.
    // Returns the handler that was installed before.
    static ILogHandler* SetHandler(ILogHandler* handler);
    // The console handler of the process (on stdout and stderr), to set up at start-up.
    static ConsoleLogHandler& Console();
};

// The text of an exception for logs: its type-independent message, or a placeholder for non-standard throws.
std::string ExceptionMessage(const std::exception_ptr& exception);

} // namespace Engine
