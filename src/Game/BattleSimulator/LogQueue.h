#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>

#include "Engine/Debug/Debug.h"

namespace Game::BattleSimulator {

// The log handler while a worker runs: records made on the worker wait in a queue until the main thread
// prints them (Drain), in the order they were made; records of the main thread print at once, after what
// waited. The printing handler is touched by the main thread only.
//
// A series repeats the same few records thousands of times (a state that is not implemented, a projectile the
// battle log does not keep). Unless every record is asked for, a worker's record that is identical to one it
// made before (same type, text and place) is only counted; when the queue goes, one line per such record tells
// how often it came in all.
class LogQueue final : public Engine::ILogHandler {
public:
    // Installs itself; the destructor drains, prints the counts and puts the previous handler back (main
    // thread).
    explicit LogQueue(bool showEveryRecord = true);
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
    struct Repeats {
        std::int64_t count = 0;
        // The order of first appearance, so that the counts print in the order the records first came.
        std::int64_t order = 0;
    };
    using Key = std::tuple<Engine::LogType, std::string, std::string>;

    bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }
    void Print(const Record& record);
    // Prints the record at once on the main thread, else queues it for the next drain (or only counts it).
    void Take(Record record);
    void PrintRepeats();

    Engine::ILogHandler* previous;
    std::thread::id mainThread;
    bool showEveryRecord;
    std::mutex mutex;
    std::deque<Record> records;
    std::map<Key, Repeats> seen;
};

} // namespace Game::BattleSimulator
