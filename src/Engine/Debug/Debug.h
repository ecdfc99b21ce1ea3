#pragma once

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
};

// Prints plain records to stdout and everything else to stderr.
class ConsoleLogHandler final : public ILogHandler {
public:
    void LogFormat(LogType type, std::string_view message) override;
    void LogException(const std::exception_ptr& exception) override;
};

// The engine's log front. One process has one log, as on the platform it stands in for.
class Debug {
public:
    static void Log(std::string_view message) { Handler().LogFormat(LogType::Log, message); }
    static void LogWarning(std::string_view message) { Handler().LogFormat(LogType::Warning, message); }
    static void LogError(std::string_view message) { Handler().LogFormat(LogType::Error, message); }
    static void LogAssertion(std::string_view message) { Handler().LogFormat(LogType::Assert, message); }
    static void LogException(const std::exception_ptr& exception) { Handler().LogException(exception); }

    static ILogHandler& Handler();
    // Installs a handler that the caller keeps alive; nullptr restores the console handler.
    // Returns the handler that was installed before.
    static ILogHandler* SetHandler(ILogHandler* handler);
};

// The text of an exception for logs: its type-independent message, or a placeholder for non-standard throws.
std::string ExceptionMessage(const std::exception_ptr& exception);

} // namespace Engine
