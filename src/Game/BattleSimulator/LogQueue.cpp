/*
 * Stands in front of the previous log handler so that worker threads never print. The three log
 * methods pack their arguments into a record for Take, which prints it on the main thread and
 * otherwise queues it under the mutex. Drain hands the queued records to the previous handler, and
 * the destructor adds the repeat counts.
 */
#include "Game/BattleSimulator/LogQueue.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

namespace Game::BattleSimulator {

// The constructing thread is taken as the main thread.
LogQueue::LogQueue(bool showEvery)
    : previous(Engine::Debug::SetHandler(this)), mainThread(std::this_thread::get_id()), showEveryRecord(showEvery)
{
}

LogQueue::~LogQueue()
{
    // Workers must have ended by now: a record queued after this drain would be lost. Draining
    // first also puts each record before its count.
    Drain();
    PrintRepeats();
    Engine::Debug::SetHandler(previous);
}

void LogQueue::Print(const Record& record)
{
    switch (record.kind) {
    case Record::Kind::Format:
        previous->LogFormat(record.type, record.message);
        break;
    case Record::Kind::Exception:
        previous->LogException(record.exception);
        break;
    case Record::Kind::Placed:
        previous->LogRecord(record.type, record.message, record.place);
        break;
    }
}

void LogQueue::Drain()
{
    std::deque<Record> pending;
    {
        // The lock covers only the swap, so workers can go on logging during the printing.
        std::lock_guard lock(mutex);
        pending.swap(records);
    }
    for (const auto& record : pending) Print(record);
}

void LogQueue::PrintRepeats()
{
    std::vector<std::pair<const Key*, const Repeats*>> repeated;
    {
        std::lock_guard lock(mutex);
        for (const auto& [key, repeats] : seen)
            if (repeats.count > 1) repeated.emplace_back(&key, &repeats);
    }
    // The map is sorted by key, so first appearance has to be restored here.
    std::sort(repeated.begin(), repeated.end(),
              [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
    for (const auto& [key, repeats] : repeated) {
        const auto& [type, message, place] = *key;
        const std::string where = place.empty() ? "" : " (" + place + ")";
        previous->LogFormat(type, fmt::format("{0} times in all: {1}{2}", repeats->count, message, where));
    }
}

void LogQueue::Take(Record record)
{
    // On the main thread whatever waits goes out first, so the lines keep their order.
    if (OnMainThread()) {
        Drain();
        Print(record);
        return;
    }
    std::lock_guard lock(mutex);
    if (!showEveryRecord) {
        // An exception record carries no message text, so its key uses the exception's own.
        const std::string text =
            record.kind == Record::Kind::Exception ? Engine::ExceptionMessage(record.exception) : record.message;
        auto [entry, first] = seen.try_emplace(Key{record.type, text, record.place});
        // The size already includes the new entry: the first distinct record gets 1, the second 2.
        if (first) entry->second.order = static_cast<std::int64_t>(seen.size());
        // Of three identical records the first is queued and two are only counted, which later
        // prints as 3 times in all.
        if (++entry->second.count > 1) return;
    }
    records.push_back(std::move(record));
}

void LogQueue::LogFormat(Engine::LogType type, std::string_view message)
{
    Take(Record{Record::Kind::Format, type, std::string(message), {}, nullptr});
}

void LogQueue::LogException(const std::exception_ptr& exception)
{
    Take(Record{Record::Kind::Exception, Engine::LogType::Exception, {}, {}, exception});
}

void LogQueue::LogRecord(Engine::LogType type, std::string_view message, std::string_view place)
{
    Take(Record{Record::Kind::Placed, type, std::string(message), std::string(place), nullptr});
}

} // namespace Game::BattleSimulator
