/*
 * Checks that log records reach observers as well as the one installed handler, and that the debug
 * console collects its lines while enabled. Each test installs a handler that stores what it gets,
 * subscribes observers or enables the console records, logs through the static Debug functions,
 * and compares the two sides. The handler and the observers are state shared by the whole process,
 * so each test has to undo both; the handler does this in its destructor.
 */
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Debug/LogObservers.h"
#include "Engine/Debug/DebugConsole.h"
#include "Engine/Text/TextMarkup.h"

using Engine::Debug;
using Engine::DebugConsoleRecords;
using Engine::LogType;

namespace {

// Keeps what reaches the one handler, so the tests can tell it apart from what the observers hear.
class QuietHandler final : public Engine::ILogHandler {
public:
    // SetHandler returns the handler that was installed before, and the destructor puts it back.
    // Objects of this class must therefore end in the reverse order of their creation, as local
    // variables do.
    QuietHandler() : previous(Debug::SetHandler(this)) {}
    ~QuietHandler() override { Debug::SetHandler(previous); }
    void LogFormat(LogType, std::string_view message) override { handled.emplace_back(message); }
    void LogException(const std::exception_ptr& exception) override
    {
        handled.push_back(Engine::ExceptionMessage(exception));
    }

    std::vector<std::string> handled;

private:
    Engine::ILogHandler* previous;
};

// Owns copies of the message and the place, since the views passed to an observer are not known to
// outlive the call. The defaulted comparison lets a whole vector of records be checked at once.
struct Heard {
    LogType type;
    std::string message;
    std::string place;
    friend bool operator==(const Heard&, const Heard&) = default;
};

} // namespace

TEST(LogObserverTest, HearsEveryKindOfRecordAfterTheHandlerUntilTheSubscriptionEnds)
{
    QuietHandler handler;
    std::vector<Heard> heard;
    Engine::Subscription subscription =
        Engine::LogObservers::Observe([&](LogType type, std::string_view message, std::string_view place) {
            // The handler already has it.
            EXPECT_FALSE(handler.handled.empty());
            heard.push_back({type, std::string(message), std::string(place)});
        });
    EXPECT_TRUE(Engine::LogObservers::HasObservers());

    Debug::Log("plain");
    Debug::LogWarning("warn");
    Debug::LogError("err");
    Debug::LogAssertion("assert");
    Debug::LogRecord(LogType::Warning, "[X] placed", "Member (at a.cpp:3)");
    Debug::LogException(std::make_exception_ptr(std::runtime_error("boom")));
    // The place is empty except where LogRecord was given one. An exception arrives as its what()
    // text with a type of its own.
    const std::vector<Heard> expected{{LogType::Log, "plain", ""},
                                      {LogType::Warning, "warn", ""},
                                      {LogType::Error, "err", ""},
                                      {LogType::Assert, "assert", ""},
                                      {LogType::Warning, "[X] placed", "Member (at a.cpp:3)"},
                                      {LogType::Exception, "boom", ""}};
    EXPECT_EQ(heard, expected);

    subscription.Dispose();
    EXPECT_FALSE(Engine::LogObservers::HasObservers());
    // With the subscription ended, the handler must still get this record while the list of heard
    // ones stays as it was.
    Debug::Log("after");
    EXPECT_EQ(heard.size(), expected.size());
    EXPECT_EQ(handler.handled.back(), "after");
}

TEST(LogObserverTest, RecordsAnObserverMakesReachOnlyTheHandler)
{
    QuietHandler handler;
    std::vector<std::string> first;
    std::vector<std::string> second;
    Engine::Subscription a = Engine::LogObservers::Observe([&](LogType, std::string_view message, std::string_view) {
        first.emplace_back(message);
        // Logs from inside a notification. If this record were delivered to observers as well, the
        // callback would call itself without end.
        Debug::LogWarning("echo of " + std::string(message));
    });
    Engine::Subscription b = Engine::LogObservers::Observe(
        [&](LogType, std::string_view message, std::string_view) { second.emplace_back(message); });

    Debug::Log("one");
    EXPECT_EQ(first, std::vector<std::string>{"one"});
    EXPECT_EQ(second, std::vector<std::string>{"one"});
    // The echo reaches the handler, yet second holds just "one": the record is withheld from the
    // other observer too, not only from the one that made it.
    EXPECT_EQ(handler.handled, (std::vector<std::string>{"one", "echo of one"}));
}

TEST(LogObserverTest, ObserversMayEndAndBeginInsideANotification)
{
    QuietHandler handler;
    std::vector<std::string> heard;
    // Both subscriptions are declared before the callback that captures them by reference, since
    // it ends one and assigns the other while it runs.
    Engine::Subscription late;
    Engine::Subscription self;
    self = Engine::LogObservers::Observe([&](LogType, std::string_view message, std::string_view) {
        heard.push_back("self:" + std::string(message));
        // The callback goes on using its captures after ending its own subscription, so the
        // callable has to stay alive until it returns.
        self.Dispose();
        late = Engine::LogObservers::Observe(
            [&](LogType, std::string_view m, std::string_view) { heard.push_back("late:" + std::string(m)); });
    });

    Debug::Log("1");
    Debug::Log("2");
    // "late:1" is absent: an observer added during a notification does not hear the record being
    // delivered, but hears the next.
    EXPECT_EQ(heard, (std::vector<std::string>{"self:1", "late:2"}));
}

TEST(LogObserverTest, RecordsOfAnotherThreadAreNotDelivered)
{
    QuietHandler handler;
    int heard = 0;
    Engine::Subscription subscription =
        Engine::LogObservers::Observe([&](LogType, std::string_view, std::string_view) { ++heard; });
    std::thread worker([] { Debug::Log("from the worker"); });
    // Joining first makes sure the worker's record has been logged before the count is read.
    worker.join();
    EXPECT_EQ(heard, 0);
    Debug::Log("from here");
    // A count of 1 and not 2 also shows that the worker's record was not merely held back until
    // this thread logged again.
    EXPECT_EQ(heard, 1);
}

TEST(DebugConsoleRecordsTest, KeepsTheNewestRecordsColouredAndEscaped)
{
    QuietHandler handler;
    DebugConsoleRecords records;
    records.SetEnabled(true);
    for (std::size_t i = 0; i < DebugConsoleRecords::Capacity + 5; ++i) Debug::Log("line " + std::to_string(i));
    ASSERT_EQ(records.Count(), DebugConsoleRecords::Capacity);
    EXPECT_EQ(records.At(0).message, "line 5");
    EXPECT_EQ(records.At(DebugConsoleRecords::Capacity - 1).message, "line 204");

    records.Clear();
    Debug::Log("<b>plain</b>");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    Debug::LogException(std::make_exception_ptr(std::logic_error("thrown")));
    const std::string text = records.Text();
    // The colour depends on the type: white for a plain record, yellow for a warning, red for an
    // error and for an exception. Lines are joined by line breaks with none at the end.
    EXPECT_EQ(text,
              "<color=white>" + Engine::TextMarkup::Escape("<b>plain</b>") +
                  "</color>\n<color=yellow>careful</color>\n<color=red>broken</color>\n<color=red>thrown</color>");
    // Nothing the messages held reads as markup: only the console's own colours style the text.
    EXPECT_EQ(Engine::TextMarkup::Strip(text), "<b>plain</b>\ncareful\nbroken\nthrown");
}

TEST(DebugConsoleRecordsTest, CollectsNothingWhileDisabled)
{
    QuietHandler handler;
    DebugConsoleRecords records;
    Debug::Log("before");
    EXPECT_EQ(records.Count(), 0u);
    records.SetEnabled(true);
    Debug::Log("on");
    records.SetEnabled(false);
    // Disabling must end the subscription and not just skip records, while those already collected
    // stay readable.
    EXPECT_FALSE(Engine::LogObservers::HasObservers());
    Debug::Log("off");
    ASSERT_EQ(records.Count(), 1u);
    EXPECT_EQ(records.At(0).message, "on");
}
