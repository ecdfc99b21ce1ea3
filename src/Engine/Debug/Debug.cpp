#include "Engine/Debug/Debug.h"

#include <cstdio>

namespace Engine {

namespace {
ConsoleLogHandler consoleHandler;
ILogHandler* currentHandler = &consoleHandler;

const char* Prefix(LogType type)
{
    switch (type) {
    case LogType::Log:
        return "";
    case LogType::Warning:
        return "Warning: ";
    case LogType::Error:
        return "Error: ";
    case LogType::Assert:
        return "Assertion: ";
    case LogType::Exception:
        return "Exception: ";
    }
    return "";
}
} // namespace

void ConsoleLogHandler::LogFormat(LogType type, std::string_view message)
{
    std::FILE* out = type == LogType::Log ? stdout : stderr;
    std::fprintf(out, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    std::fflush(out);
}

void ConsoleLogHandler::LogException(const std::exception_ptr& exception)
{
    LogFormat(LogType::Exception, ExceptionMessage(exception));
}

ILogHandler& Debug::Handler()
{
    return *currentHandler;
}

ILogHandler* Debug::SetHandler(ILogHandler* handler)
{
    ILogHandler* previous = currentHandler;
    currentHandler = handler ? handler : &consoleHandler;
    return previous;
}

std::string ExceptionMessage(const std::exception_ptr& exception)
{
    if (!exception) return "(no exception)";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "(unknown exception)";
    }
}

} // namespace Engine
