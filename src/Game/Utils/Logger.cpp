/*
 * Keeps named loggers and their configuration in one registry and passes their records to the
 * engine's debug output. A logger reads its settings from the registry when it is constructed, and
 * later configuration walks the registered loggers, so either may come first. Plain logs need the
 * logger to be enabled, warnings need just the warning switch, and errors are not filtered. A
 * failed assert becomes an exception that carries a stack trace.
 */
#include "Game/Utils/Logger.h"

#include <execinfo.h>

#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/StrictJson.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

struct Registry {
    // Held by pointer so that the references Create hands out stay valid when the vector grows.
    std::vector<std::unique_ptr<Logger>> loggers;
    // The settings are kept by name, apart from the loggers, so they can be stored before a logger
    // of that name exists.
    std::set<std::string, std::less<>> enabledLoggers;
    std::map<std::string, std::string, std::less<>> colors;
    std::map<std::string, std::string, std::less<>> channels;
    bool initialized = false;
};

Registry& State()
{
    // Built on first use, because namespace-scope references in other source files call
    // Logger::Create during static initialisation, whose order across files is not fixed.
    static Registry registry;
    return registry;
}

void WarnPrinter(std::string_view text)
{
    Engine::Debug::LogWarning(text);
}

// "member (at file:line)", the last line of a record.
std::string PlaceLine(const std::source_location& caller)
{
    return fmt::format("{} (at {}:{})", Logger::MemberName(caller.function_name()), caller.file_name(), caller.line());
}

struct ParsedConfig {
    std::vector<std::string> enabled;
    std::map<std::string, std::string, std::less<>> colors;
    std::map<std::string, std::string, std::less<>> channels;
};

// One entry: "!name" (disabled), "name", "name#color", "name->channel", "name#color->channel".
void ParseEntry(std::string entry, ParsedConfig& config)
{
    if (entry.empty()) throw ArgumentException("logging_config: empty entry in \"Logs\"");
    // A disabled entry is dropped whole, so a colour or channel written in it is not read either.
    if (entry[0] == '!') return;

    // The channel is cut off first because it follows the colour. "Net#red->ui" has its arrow at
    // 7: the channel is "ui", the entry shrinks to "Net#red", and the colour step below leaves
    // "Net" to be enabled.
    auto arrow = entry.find('-');
    if (arrow != std::string::npos && arrow > 0 && arrow + 1 < entry.size() && entry[arrow + 1] == '>') {
        std::string channel = entry.substr(arrow + 2);
        if (!channel.empty()) {
            entry.resize(arrow);
            auto hash = entry.find('#');
            // The colour is still in the entry here, so it is left out of the key; the constructor
            // looks channels up by the bare name.
            std::string name = hash != std::string::npos && hash > 0 ? entry.substr(0, hash) : entry;
            if (!config.channels.emplace(name, channel).second)
                throw ArgumentException("logging_config: second channel for '" + name + "'");
        }
    }
    auto hash = entry.find('#');
    if (hash != std::string::npos && hash > 0) {
        std::string name = entry.substr(0, hash);
        // The colour keeps its "#", which SetColor puts into the tag as it stands. A name coloured
        // twice throws, and Init then drops the whole configuration.
        if (!config.colors.emplace(name, entry.substr(hash)).second)
            throw ArgumentException("logging_config: second colour for '" + name + "'");
        entry = name;
    }
    config.enabled.push_back(std::move(entry));
}

ParsedConfig ParseConfig(const std::string& text)
{
    ParsedConfig config;
    const nlohmann::json json = Engine::ParseJsonStrict(text);
    if (!json.is_object()) throw ArgumentException("logging_config: not a JSON object");
    auto logs = json.find("Logs");
    // A missing or null "Logs" is a valid configuration that enables nothing, while one that is
    // not an array of strings throws in the conversion below.
    if (logs == json.end() || logs->is_null()) return config;
    for (const auto& entry : logs->get<std::vector<std::string>>()) ParseEntry(entry, config);
    return config;
}

// Not inlined: ThrowAssert skips a fixed number of frames, which must be there in every build.
[[gnu::noinline]] std::string CaptureStack(int skipFrames)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    for (int i = skipFrames; i < count; ++i) {
        text += "  at ";
        text += symbols ? symbols[i] : "?";
        text += '\n';
    }
    // The array and its strings are one allocated block, so a single free releases both; it
    // accepts the null of a failed call too.
    std::free(symbols);
    return text;
}

} // namespace

// The coloured name is copied from the member, since the parameter has been moved from by then;
// name must stay declared before coloredName.
Logger::Logger(std::string loggerName) : name(std::move(loggerName)), coloredName(name)
{
    auto& state = State();
    enabled = state.enabledLoggers.contains(name);
    if (auto color = state.colors.find(name); color != state.colors.end()) SetColor(color->second);
    auto channelIt = state.channels.find(name);
    SetChannel(channelIt != state.channels.end() ? channelIt->second : std::string());
}

// Returns the same logger for the same name, so all users of a name share its settings. A logger
// constructed directly is not registered, and later configuration does not reach it.
Logger& Logger::Create(std::string_view loggerName)
{
    auto& loggers = State().loggers;
    for (auto& logger : loggers) {
        if (logger->name == loggerName) return *logger;
    }
    loggers.push_back(std::make_unique<Logger>(std::string(loggerName)));
    return *loggers.back();
}

void Logger::SetChannel(std::string value)
{
    channel = std::move(value);
}

void Logger::SetColor(std::string value)
{
    color = std::move(value);
    // Name "Net" with colour "#red" gives "<color=#red>Net</color>"; an empty colour brings the
    // plain name back.
    coloredName = color.empty() ? name : "<color=" + color + ">" + name + "</color>";
}

namespace {
bool IsNameChar(char c)
{
    // The "~" keeps destructor names whole. The cast is needed because isalnum is undefined for
    // negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '~';
}

// "operator==", "operator()", "operator bool": the operator's name starting at `at`, up to its parameter list.
std::string_view OperatorName(std::string_view signature, std::size_t at)
{
    std::size_t end = at + 8;
    // The call operator has brackets in its own name, at which the scan below would stop at once;
    // 8 and 10 are the lengths of "operator" and "operator()".
    if (signature.substr(end, 2) == "()") return signature.substr(at, 10);
    while (end < signature.size() && signature[end] != '(') ++end;
    while (end > at && signature[end - 1] == ' ') --end;
    return signature.substr(at, end - at);
}
} // namespace

// Cuts the bare name out of a full signature by finding where the parameter list opens and walking
// back over name characters: "void Game::Net::Send(int)" gives "Send". Without a parameter list
// the walk starts at the end of the text.
std::string Logger::MemberName(std::string_view signature)
{
    // The parameter list is the first "(" outside template arguments, "(anonymous namespace)" aside. Brackets
    // inside template arguments ("std::function<void(int)>") and the "<" of the member's own template
    // arguments are passed over by counting.
    constexpr std::string_view anonymous = "(anonymous namespace)";
    int depth = 0;
    std::size_t open = std::string_view::npos;
    for (std::size_t i = 0; i < signature.size() && open == std::string_view::npos; ++i) {
        const char c = signature[i];
        // Operators are tested before the brackets are counted, as names like "operator<" would
        // upset the count. The neighbouring characters are checked so that a longer identifier
        // containing the word does not match.
        if (signature.substr(i, 8) == "operator" && (i == 0 || !IsNameChar(signature[i - 1])) &&
            (i + 8 == signature.size() || !IsNameChar(signature[i + 8]) || signature[i + 8] == ' '))
            return std::string(OperatorName(signature, i));
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            // An unmatched ">" must not take the count below zero, or the next "(" would not be
            // recognised as the parameter list.
            if (depth > 0) --depth;
        } else if (c == '(' && depth == 0) {
            if (signature.substr(i, anonymous.size()) == anonymous)
                i += anonymous.size() - 1;
            else
                open = i;
        }
    }
    std::size_t end = open == std::string_view::npos ? signature.size() : open;
    while (end > 0 && signature[end - 1] == ' ') --end;
    // The member's own template arguments ("Run<std::vector<int> >").
    if (end > 0 && signature[end - 1] == '>') {
        int nested = 0;
        // Walks back to the "<" that matches the last ">". For "Run<std::vector<int> >" the count
        // goes 1, 2, 1, 0 and end stops at the first "<", leaving "Run".
        while (end > 0) {
            const char c = signature[--end];
            if (c == '>') ++nested;
            if (c == '<' && --nested == 0) break;
        }
    }
    std::size_t begin = end;
    while (begin > 0 && IsNameChar(signature[begin - 1])) --begin;
    return std::string(signature.substr(begin, end - begin));
}

std::string Logger::FormatRecord(std::string_view message, const std::source_location& caller) const
{
    return fmt::format("[{}] {}\n{}", coloredName, message, PlaceLine(caller));
}

void Logger::Print(Engine::LogType type, std::string_view message, const std::source_location& caller) const
{
    // Handed over in two parts, so that a console may leave the place out; joined they are FormatRecord.
    Engine::Debug::LogRecord(type, fmt::format("[{}] {}", coloredName, message), PlaceLine(caller));
}

void Logger::Log(std::string_view message, std::source_location caller) const
{
    if (LogEnabled && enabled) Print(Engine::LogType::Log, message, caller);
}

void Logger::Log(bool, std::string_view, std::source_location) const {}

void Logger::LogWarning(std::string_view message, std::source_location caller) const
{
    if (WarningsEnabled) Print(Engine::LogType::Warning, message, caller);
}

void Logger::LogWarning(bool condition, std::string_view message, std::source_location caller) const
{
    // Passing the caller on keeps the place of the original call in the record; the default
    // argument would name this line instead.
    if (condition) LogWarning(message, caller);
}

void Logger::LogError(std::string_view message, std::source_location caller) const
{
    Print(Engine::LogType::Error, message, caller);
}

void Logger::LogErrorOnce(std::string_view message, std::source_location caller) const
{
    {
        // Check and insert share one lock, so of two threads with the same text just one prints.
        // The block ends before LogError, so the lock is not held during output. The key is the
        // text alone, whatever the place of the call.
        const std::lock_guard lock(onceLock);
        if (printedOnce.contains(message)) return;
        printedOnce.emplace(message);
    }
    LogError(message, caller);
}

void Logger::ForgetPrintedOnce() const
{
    const std::lock_guard lock(onceLock);
    printedOnce.clear();
}

void Logger::LogError(bool condition, std::string_view message, std::source_location caller) const
{
    if (condition) LogError(message, caller);
}

void Logger::LogException(const std::exception_ptr& exception, std::source_location) const
{
    // Neither the logger's name, its enabled flag nor the place of the call plays a part here.
    Engine::Debug::LogException(exception);
}

void Logger::LogErrorStatic(std::string_view message)
{
    Engine::Debug::LogError(message);
}

void Logger::LogErrorStatic(bool condition, std::string_view message)
{
    if (condition) Engine::Debug::LogError(message);
}

void Logger::LogWarningStatic(std::string_view message)
{
    WarnPrinter(message);
}

void Logger::LogExceptionStatic(const std::exception_ptr& exception)
{
    Engine::Debug::LogException(exception);
}

void Logger::Init()
{
    auto& state = State();
    if (state.initialized) {
        Engine::Debug::LogWarning("stop because already initialized");
        return;
    }
    // Set before loading, so a failed load counts as well, and a further Init is refused until
    // ResetConfiguration.
    state.initialized = true;

    std::vector<std::string> enabledNames;
    if (auto text = Engine::Resources::LoadText("logging_config")) {
        ParsedConfig config;
        try {
            // Parsed into a separate object, so an error halfway leaves the registry untouched. An
            // invalid text does not fall back to the settings below.
            config = ParseConfig(*text);
        } catch (const std::exception& e) {
            Engine::Debug::LogError(
                fmt::format("Logger.Init: invalid \"logging_config\", no logger enabled: {}", e.what()));
            return;
        }
        // merge keeps entries that exist already, so a colour set earlier through SetLoggerColor
        // wins over the configured one. Both merges must precede EnableLoggers, which applies them
        // to existing loggers.
        state.colors.merge(config.colors);
        state.channels.merge(config.channels);
        enabledNames = std::move(config.enabled);
    } else if (auto settings = Engine::Resources::LoadSettings("LoggingConfig")) {
        try {
            // Names are taken literally here, without the "!", "#" and "->" marks, and a missing
            // "Logs" is an error.
            enabledNames = settings->at("Logs").get<std::vector<std::string>>();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(
                fmt::format("Logger.Init: invalid \"LoggingConfig\", no logger enabled: {}", e.what()));
            return;
        }
    } else {
        return;
    }
    EnableLoggers(enabledNames);
}

// Only adds: loggers not named keep their state. The names are stored for loggers created later,
// while registered ones are updated at once, with colours and channels applied even to those that
// stay disabled.
void Logger::EnableLoggers(const std::vector<std::string>& names)
{
    auto& state = State();
    state.enabledLoggers.insert(names.begin(), names.end());
    for (auto& logger : state.loggers) {
        if (state.enabledLoggers.contains(logger->name)) logger->enabled = true;
        if (auto color = state.colors.find(logger->name); color != state.colors.end()) logger->SetColor(color->second);
        if (auto channel = state.channels.find(logger->name); channel != state.channels.end())
            logger->SetChannel(channel->second);
    }
}

void Logger::SetLoggerColor(const std::string& label, const std::string& newColor)
{
    auto& state = State();
    state.colors[label] = newColor;
    for (auto& logger : state.loggers) {
        if (logger->name == label) {
            logger->SetColor(newColor);
            // Create keeps registered names unique, so there is no second match to look for.
            break;
        }
    }
}

// Returns to the state before Init but keeps the logger objects, because references from Create
// are still held elsewhere.
void Logger::ResetConfiguration()
{
    auto& state = State();
    state.enabledLoggers.clear();
    state.colors.clear();
    state.channels.clear();
    state.initialized = false;
    for (auto& logger : state.loggers) {
        logger->enabled = false;
        logger->SetColor({});
        logger->SetChannel({});
        logger->ForgetPrintedOnce();
    }
}

[[gnu::noinline]] void Logger::AssertFailed(const std::source_location& caller)
{
    ThrowAssert(fmt::format("at {}:{}", caller.file_name(), caller.line()));
}

[[gnu::noinline]] void Logger::AssertFailed(std::string_view message, const std::source_location& caller)
{
    ThrowAssert(fmt::format("{}\nat {}:{}", message, caller.file_name(), caller.line()));
}

// Must remain a frame of its own: CaptureStack is frame 0, this is 1, AssertFailed is 2, and the
// asserting code is 3, the first one printed.
[[gnu::noinline]] void Logger::ThrowAssert(const std::string& message)
{
    AssertException exception(message);
    // Leave out CaptureStack itself, ThrowAssert and its caller (normally AssertFailed), so the trace starts
    // at the code that asserted.
    exception.SetStackTrace(CaptureStack(3));
    throw exception;
}

} // namespace Game
