#pragma once

#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "Engine/Debug/Debug.h"

namespace Game::BattleSimulator {

// The log handler while a worker runs: records made on the worker wait in a queue until the main thread
// prints them (Drain), in the order they were made; records of the main thread print at once, after what
// waited. The printing handler is touched by the main thread only.
class LogQueue final : public Engine::ILogHandler {
public:
    // Installs itself; the destructor drains and puts the previous handler back (main thread).
    LogQueue();
    ~LogQueue() override;
    LogQueue(const LogQueue&) = delete;
    LogQueue& operator=(const LogQueue&) = delete;

    void LogFormat(Engine::LogType type, std::string_view message) override;
    void LogException(const std::exception_ptr& exception) override;
    void LogRecord(Engine::LogType type, std::string_view message, std::string_view place) override;

    void Drain();

private:
    struct Record {
        enum class Kind { Format, Exception, Placed } kind;
        Engine::LogType type;
        std::string message;
        std::string place;
        std::exception_ptr exception;
    };
    bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }
    void Print(const Record& record);
    // Prints the record at once on the main thread, else queues it for the next drain.
    void Take(Record record);

    Engine::ILogHandler* previous;
    std::thread::id mainThread;
    std::mutex mutex;
    std::deque<Record> records;
};

} // namespace Game::BattleSimulator
