#include "Game/BattleSimulator/LogQueue.h"

namespace Game::BattleSimulator {

LogQueue::LogQueue() : previous(Engine::Debug::SetHandler(this)), mainThread(std::this_thread::get_id()) {}

LogQueue::~LogQueue()
{
    Drain();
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
        std::lock_guard lock(mutex);
        pending.swap(records);
    }
    for (const auto& record : pending) Print(record);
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
