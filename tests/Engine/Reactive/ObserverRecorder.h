/*
 * Turns each notification into a string in one ordered list, so a test can compare a whole stream,
 * its values and its ending, in a single check.
 */
#pragma once

#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Reactive/IObserver.h"

namespace TestSupport {

// Writes down everything an observer is told, as "value", "error:<what>" or "completed".
template <class T>
class ObserverRecorder final : public Engine::IObserver<T> {
public:
    std::vector<std::string> events;

    void OnNext(const T& value) override
    {
        std::ostringstream out;
        out << value;
        events.push_back(out.str());
    }
    void OnError(const std::exception_ptr& error) override
    {
        try {
            // Rethrowing is how the message inside an exception_ptr is reached; an exception not
            // derived from std::exception passes on to the caller.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            events.push_back(std::string("error:") + e.what());
        }
    }
    void OnCompleted() override { events.push_back("completed"); }
};

template <class T>
std::shared_ptr<ObserverRecorder<T>> MakeObserverRecorder()
{
    return std::make_shared<ObserverRecorder<T>>();
}

using Events = std::vector<std::string>;

} // namespace TestSupport
