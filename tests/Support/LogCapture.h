#pragma once

#include <exception>
#include <string>
#include <vector>

#include "Engine/Debug/Debug.h"

namespace TestSupport {

// Installs itself as the engine's log handler for its lifetime and keeps every record.
class LogCapture final : public Engine::ILogHandler {
public:
    struct Record {
        Engine::LogType type;
        std::string message;
    };

    LogCapture() : previous(Engine::Debug::SetHandler(this)) {}
    ~LogCapture() override { Engine::Debug::SetHandler(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void LogFormat(Engine::LogType type, std::string_view message) override
    {
        records.push_back({type, std::string(message)});
    }
    void LogException(const std::exception_ptr& exception) override
    {
        records.push_back({Engine::LogType::Exception, Engine::ExceptionMessage(exception)});
    }

    std::vector<std::string> Messages(Engine::LogType type) const
    {
        std::vector<std::string> out;
        for (const auto& r : records)
            if (r.type == type) out.push_back(r.message);
        return out;
    }
    bool Contains(Engine::LogType type, const std::string& part) const
    {
        for (const auto& r : records)
            if (r.type == type && r.message.find(part) != std::string::npos) return true;
        return false;
    }
    // How many records of the type hold the part.
    int Count(Engine::LogType type, const std::string& part) const
    {
        int count = 0;
        for (const auto& r : records) count += r.type == type && r.message.find(part) != std::string::npos;
        return count;
    }

    std::vector<Record> records;

private:
    Engine::ILogHandler* previous;
};

// Whether `f` fails naming `place`: in the message of what it throws, else in a record it logs (broken content
// at load is logged and treated as missing).
template <class F>
bool FailsNaming(F&& f, const std::string& place)
{
    LogCapture log;
    try {
        f();
    } catch (const std::exception& e) {
        return std::string(e.what()).find(place) != std::string::npos;
    }
    for (const auto& record : log.records)
        if (record.message.find(place) != std::string::npos) return true;
    return false;
}

} // namespace TestSupport
