/*
 * Routes log records from the static front to one installed handler, and on to the observers while
 * there are some. The choice is made on each call: with no observers the front hands out the
 * installed handler itself, otherwise a forwarding handler that calls the installed one and then
 * walks the observer list. The list and its walk counter are guarded by one mutex, while a
 * thread-local flag keeps records made by a notified observer from starting another walk. Ending a
 * subscription marks its entry as inactive, and the entry is erased when no walk is under way.
 */
#include "Engine/Debug/Debug.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "Engine/Debug/LogObservers.h"
#include "Engine/Debug/RichText.h"
#include "Engine/Reactive/Disposable.h"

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

// The observers of the log. Records come from any thread (the balance worker logs too), so the list is read and
// changed under a lock; a notification copies one entry out at a time and calls it unlocked.
struct ObserverEntry {
    LogObserver observer;
    std::thread::id thread;
    bool active = true;
};

// `count` is the number of active entries, atomic so that it can be read without the lock.
// `walking` is the number of notifications under way on all threads and is touched only under the
// lock.
struct Observers {
    std::mutex mutex;
    std::vector<std::shared_ptr<ObserverEntry>> entries;
    std::atomic<int> count{0};
    int walking = 0;
};

Observers& TheObservers()
{
    static Observers observers;
    return observers;
}

thread_local bool insideNotification = false;

// Drops the ended entries once no notification walks the list. Called under the lock.
void Compact(Observers& observers)
{
    // A walk keeps an index into the list while it is unlocked, so erasing now would shift entries
    // past it. The last walk to finish erases them instead.
    if (observers.walking > 0) return;
    std::erase_if(observers.entries, [](const std::shared_ptr<ObserverEntry>& entry) { return !entry->active; });
}

void Notify(LogType type, std::string_view message, std::string_view place)
{
    if (insideNotification) return;
    Observers& observers = TheObservers();
    const std::thread::id thread = std::this_thread::get_id();
    std::size_t size = 0;
    {
        std::lock_guard lock(observers.mutex);
        ++observers.walking;
        // Entries added during the walk wait for the next record.
        size = observers.entries.size();
    }
    insideNotification = true;
    // Goes by index because an observer may subscribe another one, and that push_back can move the
    // vector's storage. The shared pointer copied out keeps the entry alive through its call, even
    // when the observer ends its own subscription.
    for (std::size_t i = 0; i < size; ++i) {
        std::shared_ptr<ObserverEntry> entry;
        {
            std::lock_guard lock(observers.mutex);
            entry = observers.entries[i];
            // Tested at the entry's own turn, so an observer ended earlier in this walk is no
            // longer called.
            if (!entry->active || entry->thread != thread) continue;
        }
        try {
            entry->observer(type, message, place);
        } catch (...) {
            // An observer that fails misses this record; the log and the other observers go on.
        }
    }
    insideNotification = false;
    std::lock_guard lock(observers.mutex);
    --observers.walking;
    Compact(observers);
}

// What `Debug::Handler()` is while observers exist: the installed handler first, then the observers.
class ObservingHandler final : public ILogHandler {
public:
    void LogFormat(LogType type, std::string_view message) override
    {
        // The observers are told only if the installed handler returns; an exception from it goes
        // straight to the caller.
        LogObservers::InstalledHandler().LogFormat(type, message);
        Notify(type, message, {});
    }
    void LogException(const std::exception_ptr& exception) override
    {
        LogObservers::InstalledHandler().LogException(exception);
        Notify(LogType::Exception, ExceptionMessage(exception), {});
    }
    void LogRecord(LogType type, std::string_view message, std::string_view place) override
    {
        LogObservers::InstalledHandler().LogRecord(type, message, place);
        Notify(type, message, place);
    }
};

ObservingHandler observingHandler;
} // namespace

void ILogHandler::LogRecord(LogType type, std::string_view message, std::string_view place)
{
    // Without a place the message goes through alone, so no record ends in an empty second line.
    if (place.empty()) return LogFormat(type, message);
    std::string record;
    record.reserve(message.size() + 1 + place.size());
    record.append(message).append(1, '\n').append(place);
    LogFormat(type, record);
}

void ConsoleLogHandler::LogFormat(LogType type, std::string_view message)
{
    std::FILE* stream = type == LogType::Log ? out : err;
    // Auto is decided per stream and per call: with stdout sent to a file and stderr on a
    // terminal, plain records are stripped and warnings coloured.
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
    if (LogObservers::HasObservers()) return observingHandler;
    return *currentHandler;
}

ILogHandler& LogObservers::InstalledHandler()
{
    return *currentHandler;
}

bool LogObservers::HasObservers()
{
    return TheObservers().count.load(std::memory_order_relaxed) > 0;
}

Subscription LogObservers::Observe(LogObserver observer)
{
    if (!observer) return {};
    auto entry = std::make_shared<ObserverEntry>();
    entry->observer = std::move(observer);
    entry->thread = std::this_thread::get_id();
    Observers& observers = TheObservers();
    {
        std::lock_guard lock(observers.mutex);
        observers.entries.push_back(entry);
        observers.count.fetch_add(1, std::memory_order_relaxed);
    }
    // The list owns the entry and the subscription only watches it, so ending a subscription whose
    // entry is already erased does nothing.
    std::weak_ptr<ObserverEntry> weak = entry;
    return Disposable::Create([weak] {
        const auto held = weak.lock();
        if (!held) return;
        Observers& all = TheObservers();
        std::lock_guard lock(all.mutex);
        // A second end must not lower the count again, or other observers would be taken for
        // absent.
        if (!held->active) return;
        held->active = false;
        all.count.fetch_sub(1, std::memory_order_relaxed);
        Compact(all);
    });
}

ConsoleLogHandler& Debug::Console()
{
    return consoleHandler;
}

ILogHandler* Debug::SetHandler(ILogHandler* handler)
{
    ILogHandler* previous = currentHandler;
    // Never null, so the callers dereference it unchecked and the returned previous handler can be
    // installed again later.
    currentHandler = handler ? handler : &consoleHandler;
    return previous;
}

std::string ExceptionMessage(const std::exception_ptr& exception)
{
    // Rethrowing a null exception_ptr is undefined, so it is answered first.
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
