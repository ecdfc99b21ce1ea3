#include "Engine/Debug/Debug.h"

#include <cstdio>
#include <string>

#include <unistd.h>

#include "Engine/Debug/RichText.h"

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

void ILogHandler::LogRecord(LogType type, std::string_view message, std::string_view place)
{
    if (place.empty()) return LogFormat(type, message);
    std::string record;
    record.reserve(message.size() + 1 + place.size());
    record.append(message).append(1, '\n').append(place);
    LogFormat(type, record);
}

void ConsoleLogHandler::LogFormat(LogType type, std::string_view message)
{
    std::FILE* stream = type == LogType::Log ? out : err;
    const bool terminal = colors == Colors::Always || (colors == Colors::Auto && isatty(fileno(stream)) == 1);
    const std::string text = terminal ? RichText::ToTerminal(message) : RichText::Strip(message);
    std::fprintf(stream, "%s%.*s\n", Prefix(type), static_cast<int>(text.size()), text.data());
    std::fflush(stream);
}

void ConsoleLogHandler::LogRecord(LogType type, std::string_view message, std::string_view place)
{
    if (type == LogType::Log && !verbose) return LogFormat(type, message);
    ILogHandler::LogRecord(type, message, place);
}

void ConsoleLogHandler::LogException(const std::exception_ptr& exception)
{
    LogFormat(LogType::Exception, ExceptionMessage(exception));
}

ILogHandler& Debug::Handler()
{
    return *currentHandler;
}

ConsoleLogHandler& Debug::Console()
{
    return consoleHandler;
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
