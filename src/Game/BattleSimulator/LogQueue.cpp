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

void LogQueue::LogFormat(Engine::LogType type, std::string_view message)
{
    Record record{Record::Kind::Format, type, std::string(message), {}, nullptr};
    if (OnMainThread()) {
        Drain();
        Print(record);
        return;
    }
    std::lock_guard lock(mutex);
    records.push_back(std::move(record));
}

void LogQueue::LogException(const std::exception_ptr& exception)
{
    Record record{Record::Kind::Exception, Engine::LogType::Exception, {}, {}, exception};
    if (OnMainThread()) {
        Drain();
        Print(record);
        return;
    }
    std::lock_guard lock(mutex);
    records.push_back(std::move(record));
}

void LogQueue::LogRecord(Engine::LogType type, std::string_view message, std::string_view place)
{
    Record record{Record::Kind::Placed, type, std::string(message), std::string(place), nullptr};
    if (OnMainThread()) {
        Drain();
        Print(record);
        return;
    }
    std::lock_guard lock(mutex);
    records.push_back(std::move(record));
}

} // namespace Game::BattleSimulator
