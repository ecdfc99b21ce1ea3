#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Debug/Debug.h"
#include "Game/Utils/TypeName.h"

namespace Game {

// The game's logging front. Every class that logs owns one named logger, usually a static member made by
// `Create`; each record carries the logger's name, the message and the caller's member, file and line.
// Which loggers print their plain records, their colours and channels come from the "logging_config"
// text asset read once by `Init`. Warnings and errors print regardless of it.
class Logger {
public:
    using Printer = std::function<void(std::string_view)>;

    // A failed `Assert`: stops the running operation. Carries the call stack of the failure.
    class AssertException : public std::runtime_error {
    public:
        AssertException() : std::runtime_error("") {}
        explicit AssertException(const std::string& message) : std::runtime_error(message) {}
        const std::string& StackTrace() const { return stackTrace; }
        void SetStackTrace(std::string trace) { stackTrace = std::move(trace); }

    private:
        std::string stackTrace;
    };

    static inline bool LogEnabled = true;
    static inline bool WarningsEnabled = true;

    // The first logger made with this name, else a new one. Loggers live as long as the process.
    static Logger& Create(std::string_view name);
    // The logger named after a type's full name (see TypeName).
    template <class T>
    static Logger& Create()
    {
        return Create(TypeName<T>());
    }

    const std::string& Name() const { return name; }
    const std::string& ColoredName() const { return coloredName; }
    const std::string& Channel() const { return channel; }
    bool Enabled() const { return enabled; }
    // Whether a plain record would print; lets hot paths skip building their message.
    bool IsLogEnabled() const { return LogEnabled && enabled; }

    void Log(std::string_view message, std::source_location caller = std::source_location::current()) const;
    // kept-empty: the conditional Log prints nothing; callers are written against it.
    void Log(bool condition, std::string_view message,
             std::source_location caller = std::source_location::current()) const;
    void LogWarning(std::string_view message, std::source_location caller = std::source_location::current()) const;
    void LogWarning(bool condition, std::string_view message,
                    std::source_location caller = std::source_location::current()) const;
    void LogError(std::string_view message, std::source_location caller = std::source_location::current()) const;
    void LogError(bool condition, std::string_view message,
                  std::source_location caller = std::source_location::current()) const;
    void LogException(const std::exception_ptr& exception,
                      std::source_location caller = std::source_location::current()) const;
    // An error that is news only the first time: printed at the first call with this message on this logger,
    // silent after that for the rest of the process (a battle series may reach it tens of thousands of times).
    void LogErrorOnce(std::string_view message, std::source_location caller = std::source_location::current()) const;
    // Lets `LogErrorOnce` print each message again (for tests; a reset of the configuration does it too).
    void ForgetPrintedOnce() const;

    // Records without a logger name or caller place.
    static void LogErrorStatic(std::string_view message);
    static void LogErrorStatic(bool condition, std::string_view message);
    static void LogWarningStatic(std::string_view message);
    static void LogExceptionStatic(const std::exception_ptr& exception);

    // Reads the logging configuration once. A missing configuration leaves every plain record silent; a
    // malformed one is reported as an error and enables nothing.
    static void Init();
    static void EnableLoggers(const std::vector<std::string>& names);
    static void SetLoggerColor(const std::string& label, const std::string& color);

    // The test is inline (hot paths of a battle assert some thousand times), the failure out of line. Forced
    // inline in every build, so that a failure's trace leaves out the same frames everywhere (see ThrowAssert).
    [[gnu::always_inline]] static void Assert(bool condition,
                                              std::source_location caller = std::source_location::current())
    {
        if (!condition) [[unlikely]]
            AssertFailed(caller);
    }
    [[gnu::always_inline]] static void Assert(bool condition, std::string_view message,
                                              std::source_location caller = std::source_location::current())
    {
        if (!condition) [[unlikely]]
            AssertFailed(message, caller);
    }
    [[noreturn]] static void ThrowAssert(const std::string& message);
    [[noreturn]] static void AssertFailed(const std::source_location& caller);
    [[noreturn]] static void AssertFailed(std::string_view message, const std::source_location& caller);

    // "[{name}] {message}\n{member} (at {file}:{line})"
    std::string FormatRecord(std::string_view message, const std::source_location& caller) const;
    // The member's bare name out of a compiler's function signature ("void Game::Battle::Run(int)" -> "Run",
    // "void Game::Run<std::vector<int> >(T)" -> "Run"); inside a lambda, the function that holds it.
    static std::string MemberName(std::string_view functionSignature);

    // Forgets every configuration and the initialized flag; loggers stay registered. For tests and the
    // soft restart of tools that re-read the configuration.
    static void ResetConfiguration();

    explicit Logger(std::string name);

private:
    void Print(Engine::LogType type, std::string_view message, const std::source_location& caller) const;
    void SetChannel(std::string value);
    void SetColor(std::string value);

    bool enabled = false;
    std::string name;
    std::string channel;
    std::string color;
    std::string coloredName;
    // The messages `LogErrorOnce` has printed; a series' worker thread may log beside the main thread.
    mutable std::mutex onceLock;
    mutable std::set<std::string, std::less<>> printedOnce;
};

} // namespace Game
