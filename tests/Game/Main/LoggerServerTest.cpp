/*
 * Runs the error reporter against an HTTP server on loopback and reads what arrives there. Once
 * set up, the reporter takes over the engine's log handler, turns errors, assertions and
 * exceptions into JSON reports and posts them while frames are stepped; clearing the singletons
 * gives the log back. The reporter and the log handler are global, so each test's teardown clears
 * both. Dumps are saved and loaded by direct calls that work without taking over the log. Tests
 * step frames until the requests are answered before they look at the bodies.
 */
#include <memory>
#include <stdexcept>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Engine/Debug/Debug.h"
#include "Engine/Tasks/Task.h"
#include "Game/Main/LoggerServer.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Utils/Logger.h"
#include "Support/HttpFrames.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackHttpServer.h"
#include "Support/ShippedConfigTest.h"

using Game::LoggerServer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Written to the device's file with a line end after it, while the reports are expected to hold it
// without one.
constexpr const char* deviceId = "0123456789abcdef0123456789abcdef";

// A production build whose error collector is a server on loopback.
class LoggerServerTest : public TestSupport::ShippedConfigTest {
protected:
    void SetUp() override
    {
        ShippedConfigTest::SetUp();
        Engine::RuntimeSettings settings;
        settings.deviceModel = "Pixel 7";
        settings.operatingSystem = "Android OS 14";
        // The device model and system in the reports come from these settings, so they have to be
        // filled in before the runtime is made.
        MakeRuntime(settings);
        TestSupport::WriteFile(folder.Path() / "data" / "device_id", std::string(deviceId) + "\n");
        Config().isProductionBuild = true;
        Config().errorReportScheme_v0 = "http";
        // The port is known only once the server member exists, so the address is put together
        // here and not kept in the test's configuration.
        Config().errorReportHost_v0 = "127.0.0.1:" + std::to_string(server.Port());
    }
    void TearDown() override
    {
        // The reporter goes first and the handler is reset after it, so nothing logged during the
        // base teardown is turned into a report.
        Game::ObjectSingletonsContainer::ClearAll();
        Engine::Debug::SetHandler(nullptr);
        ShippedConfigTest::TearDown();
    }

    LoggerServer& Reporter() { return LoggerServer::Singleton(); }
    // Waits for the reports on their way and gives every request's body.
    std::vector<std::string> Bodies(std::size_t count)
    {
        // Both conditions are needed: the server counts a request before the reporter has seen its
        // answer. A timeout is recorded but does not stop the function, as it has to return a
        // value, so callers check the size before they index.
        EXPECT_TRUE(TestSupport::StepFramesUntil(
            *runtime, [&] { return server.RequestCount() >= count && Reporter().InFlight() == 0; }));
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests()) bodies.push_back(request.body);
        return bodies;
    }
    // The ordered variant keeps the keys as they were sent. The plain one would sort them, and the
    // checks on key order would mean nothing.
    static nlohmann::ordered_json Json(const std::string& body) { return nlohmann::ordered_json::parse(body); }
    static std::vector<std::string> Keys(const nlohmann::ordered_json& json)
    {
        std::vector<std::string> keys;
        for (const auto& item : json.items()) keys.push_back(item.key());
        return keys;
    }

    TestSupport::LoopbackHttpServer server;
};

TEST_F(LoggerServerTest, WithoutAHostNothingIsInstalled)
{
    Config().errorReportHost_v0 = "";
    TestSupport::LogCapture log;
    Reporter().Setup();
    EXPECT_FALSE(Reporter().IsInstalled());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "no error collector is configured"));
    // A host that could change the address is no host either.
    Config().errorReportHost_v0 = "evil.example/steal?x=";
    // The slash and the question mark would end the host and begin a path and a query, so such
    // text does not count as a host.
    EXPECT_FALSE(LoggerServer::IsConfigured());
    Config().errorReportHost_v0 = "127.0.0.1:1";
    // The host is well formed this time, so the refusal can come only from the scheme.
    Config().errorReportScheme_v0 = "file";
    EXPECT_FALSE(LoggerServer::IsConfigured());
}

TEST_F(LoggerServerTest, AnErrorIsOneReportAndWarningsAndPlainRecordsGoNowhere)
{
    // Installed before the setup, which then replaces it as the log handler. That is why it stays
    // empty to the end of the test.
    TestSupport::LogCapture log;
    Reporter().Setup();
    ASSERT_TRUE(Reporter().IsInstalled());
    Engine::Debug::Log("plain");
    Engine::Debug::LogWarning("warning");
    Game::Logger::Create("Battle").LogError("Ошибка: bad ü");
    const auto bodies = Bodies(1);
    EXPECT_TRUE(log.records.empty()); // the device's own log output has stopped
    ASSERT_EQ(bodies.size(), 1u);

    const auto request = server.Requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/submit?app_name=hollowmere");
    // Sent as 7-bit ASCII: one "?" a character, no escapes.
    EXPECT_THAT(request.body, HasSubstr(R"("error":"[Battle] ??????: bad ?")"));
    for (const char c : request.body) EXPECT_LT(static_cast<unsigned char>(c), 0x80);

    const auto report = Json(request.body);
    EXPECT_THAT(Keys(report), ElementsAre("errorcode", "error", "body", "app_version", "network"));
    // Needed beside the next check, because this JSON library finds 0 and 0.0 equal.
    EXPECT_TRUE(report["errorcode"].is_number_integer());
    EXPECT_EQ(report["errorcode"], 0);
    EXPECT_EQ(report["app_version"], "1.0");
    EXPECT_EQ(report["network"], "LinuxPlayer");
    const std::string body = report["body"];
    EXPECT_THAT(body, StartsWith("[Battle] ??????: bad ?\n"));
    // The body carries the place of the log call, here this very file, after the message.
    EXPECT_THAT(body, HasSubstr("LoggerServerTest.cpp:"));
    // No player model yet: no user line.
    EXPECT_THAT(body,
                HasSubstr(std::string("\n================================\n") + "deviceUniqueIdentifier: " + deviceId +
                          ";deviceModel: Pixel 7;operationSystem: Android OS 14\n" + "is process restart: False"));
    EXPECT_THAT(body, ::testing::EndsWith("is process restart: False"));
}

// The call stack names each object by its file name: where the game is installed (a player's home folder) stays on
// the device.
TEST_F(LoggerServerTest, TheCallStackOfAReportNamesNoFolder)
{
    struct Case {
        std::string frame;
        std::string text;
    };
    // The cut is made at the last slash before the symbol's bracket. In the fourth case the folder
    // has brackets too, so it is the last opening bracket that counts: "hollowmere()
    // [0x55d2c8a1c2d3]" remains. Frames without a folder, without a symbol or without any text
    // come through unchanged.
    for (const Case& c : {
             Case{"/home/ann/Games/hollowmere/bin/hollowmere(_ZN4Game4Main5StartEv+0x1a) [0x55d2c8a1b2c3]",
                  "hollowmere(_ZN4Game4Main5StartEv+0x1a) [0x55d2c8a1b2c3]"},
             Case{"/lib/x86_64-linux-gnu/libc.so.6(__libc_start_main+0x85) [0x7f3a1c029d90]",
                  "libc.so.6(__libc_start_main+0x85) [0x7f3a1c029d90]"},
             Case{"./hollowmere(+0x1c2d3) [0x55d2c8a1c2d3]", "hollowmere(+0x1c2d3) [0x55d2c8a1c2d3]"},
             // A folder may hold brackets; the symbol does not.
             Case{"/home/ann (old)/hollowmere() [0x55d2c8a1c2d3]", "hollowmere() [0x55d2c8a1c2d3]"},
             Case{"/opt/hollowmere/hollowmere [0x1]", "hollowmere [0x1]"},
             Case{"hollowmere(_ZN4Game4MainEv+0x1) [0x2]", "hollowmere(_ZN4Game4MainEv+0x1) [0x2]"},
             Case{"[0x7f3a1c029d90]", "[0x7f3a1c029d90]"},
             Case{"", ""},
         }) {
        EXPECT_EQ(Game::LoggerServer::StackFrameText(c.frame), c.text) << c.frame;
    }

    Reporter().Setup();
    Game::Logger::Create("Battle").LogError("bad");
    const auto bodies = Bodies(1);
    ASSERT_EQ(bodies.size(), 1u);
    std::size_t frames = 0;
    const std::string body = Json(bodies.front())["body"];
    std::istringstream lines(body);
    // The same rule on a real report: a line counts as a frame if it ends in a bracketed address,
    // and the part before its symbol may hold no slash. Other lines, such as the source position,
    // are passed over.
    for (std::string line; std::getline(lines, line);) {
        const std::size_t address = line.rfind(" [0x");
        if (address == std::string::npos || !line.ends_with("]")) continue;
        ++frames;
        const std::size_t symbol = line.substr(0, address).rfind('(');
        EXPECT_EQ(line.substr(0, symbol == std::string::npos ? address : symbol).find('/'), std::string::npos) << line;
    }
    // Without this the test would pass on a report that has no frames at all.
    EXPECT_GT(frames, 0u);
}

TEST_F(LoggerServerTest, AssertionsAndExceptionsCarryThePlatformsNumbersAndTheExceptionChain)
{
    Reporter().Setup();
    Engine::Debug::LogAssertion("assertion failed");
    try {
        try {
            try {
                throw std::runtime_error("innermost");
            } catch (...) {
                // Each level wraps the exception being handled in a new one, so the last one
                // caught is "outer" with "middle" and "innermost" nested in it.
                std::throw_with_nested(std::logic_error("middle"));
            }
        } catch (...) {
            std::throw_with_nested(std::invalid_argument("outer"));
        }
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    const auto bodies = Bodies(2);
    ASSERT_EQ(bodies.size(), 2u);
    nlohmann::ordered_json assertion = Json(bodies[0]);
    nlohmann::ordered_json exception = Json(bodies[1]);
    // The two reports travel as separate requests, so they are told apart by their number and put
    // in order before the checks.
    if (assertion["errorcode"] != 1) std::swap(assertion, exception); // arrival order is not defined
    EXPECT_EQ(assertion["errorcode"], 1);
    EXPECT_EQ(exception["errorcode"], 4);
    EXPECT_EQ(exception["error"], "outer");
    const std::string body = exception["body"];
    // The line end in each search text matches a message standing at the end of its line. If
    // "middle" or "innermost" is missing, find gives npos, the largest value, and the next
    // comparison fails.
    const auto outer = body.find("outer\n");
    const auto middle = body.find("middle\n");
    const auto innermost = body.find("innermost\n");
    const auto delimiter = body.find("================================");
    EXPECT_EQ(outer, 0u);
    EXPECT_LT(outer, middle);
    EXPECT_LT(middle, innermost);
    EXPECT_LT(innermost, delimiter);
    EXPECT_THAT(body, HasSubstr("runtime_error"));
}

TEST_F(LoggerServerTest, TheUserLineComesOnceThePlayerModelIsThere)
{
    // The dictionary is put in place before the user is made from the record.
    Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(TestSupport::FixtureDesignData()));
    PUser record = TestSupport::FixtureUserRecord();
    record.mutable_userbase()->set_id("player-7");
    Game::UserHolder::ReplaceUser(std::make_shared<Game::User>(record));
    Reporter().Setup();
    // The user line is expected between the device line and the restart line. The report reads the
    // player when the error is logged, not at setup.
    Engine::Debug::LogError("with a player");
    const auto bodies = Bodies(1);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_THAT(std::string(Json(bodies[0])["body"]),
                HasSubstr("operationSystem: Android OS 14\nUserID: player-7\nis process restart: False"));
}

TEST_F(LoggerServerTest, ReportsOnTheirWayAreCappedAndTheRestCounted)
{
    // The delayed answers keep the first reports in flight while the loop runs. No frame is
    // stepped in between, so none of the 20 can finish early.
    server.SetHandler([](const TestSupport::RecordedRequest&) {
        return TestSupport::LoopbackAnswer::Ok().After(std::chrono::milliseconds(200));
    });
    Reporter().Setup();
    for (int i = 0; i < 20; ++i) Engine::Debug::LogError("error " + std::to_string(i));
    EXPECT_EQ(Reporter().InFlight(), LoggerServer::MaxReportsInFlight);
    // Errors above the cap are neither sent nor queued, only counted, so sent and dropped add up
    // to 20. This needs a cap below 20.
    EXPECT_EQ(Reporter().DroppedReports(), 20 - LoggerServer::MaxReportsInFlight);
    EXPECT_EQ(Bodies(LoggerServer::MaxReportsInFlight).size(), LoggerServer::MaxReportsInFlight);
    // Once they are answered, reports go again.
    Engine::Debug::LogError("later");
    // The cap limits reports in flight at one time and not their total, so one more goes out as
    // soon as the others are answered.
    EXPECT_EQ(Bodies(LoggerServer::MaxReportsInFlight + 1).size(), LoggerServer::MaxReportsInFlight + 1);
}

TEST_F(LoggerServerTest, AReportThatFailsOrComesFromAnotherThreadIsDroppedNotReported)
{
    Reporter().Setup();
    // Joined before the check, so the count is final when it is read. Only the drop is recorded,
    // and no request is made from the other thread.
    std::thread([] { Engine::Debug::LogError("from a worker"); }).join();
    EXPECT_EQ(Reporter().DroppedReports(), 1u);
    // Without a runtime the report cannot be made: it is counted, and nothing reports the failure.
    runtime.reset();
    Engine::Debug::LogError("no runtime");
    // The count goes on from the worker's report, so 2 is both together. If the failure were
    // itself logged as an error, it would come back to the reporter and raise the count further.
    EXPECT_EQ(Reporter().DroppedReports(), 2u);
    EXPECT_EQ(Reporter().InFlight(), 0u);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(LoggerServerTest, ClearingTheSingletonGivesTheLogBack)
{
    Reporter().Setup();
    ASSERT_TRUE(Reporter().IsInstalled());
    Game::ObjectSingletonsContainer::ClearAll();
    // Set only after the clearing, so it takes the place of the handler that was given back. The
    // error must then reach it, and the server must see nothing.
    TestSupport::LogCapture log;
    Engine::Debug::LogError("after the restart");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "after the restart"));
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(LoggerServerTest, ADumpIsSavedAsAReportAndAnErrorStatusIsAFailure)
{
    int status = 200;
    // The status is captured by reference, so the change to 500 further down alters the answer for
    // the second dump.
    server.SetHandler([&](const TestSupport::RecordedRequest&) { return TestSupport::LoopbackAnswer::Status(status); });
    TestSupport::LogCapture log;
    // Setup has not been called, so the log still goes to the capture, where the failure message
    // is looked for below.
    Engine::Task<bool> saved = Reporter().SaveDump("battle-1_a", "{\"dump\": true}");
    ASSERT_TRUE(TestSupport::StepFramesUntilDone(*runtime, saved));
    EXPECT_TRUE(saved.GetResult());
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.target, "/submit?app_name=hollowmere");
    const auto report = Json(request.body);
    EXPECT_THAT(Keys(report), ElementsAre("errorcode", "error", "body", "app_version", "network", "dump", "dump_id"));
    // Outside the numbers 0 to 4 of the log types, so a dump can be told from an error.
    EXPECT_EQ(report["errorcode"], 100);
    EXPECT_EQ(report["error"], "dump_battle-1_a");
    // The dump travels as a string, its quotes escaped, even when it is JSON itself.
    EXPECT_EQ(report["dump"], "{\"dump\": true}");
    EXPECT_EQ(report["dump_id"], "battle-1_a");
    EXPECT_EQ(std::string(report["body"]), std::string("DumpID: battle-1_a\n===================\n") +
                                               "deviceUniqueIdentifier: " + deviceId +
                                               ";deviceModel: Pixel 7;operationSystem: Android OS 14");

    status = 500;
    Engine::Task<bool> failed = Reporter().SaveDump("battle-2", "x");
    ASSERT_TRUE(TestSupport::StepFramesUntilDone(*runtime, failed));
    // An answer with an error status is not thrown at the caller: the task completes with false
    // and the reason goes to the log.
    EXPECT_FALSE(failed.GetResult());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "save dump error! HTTP/1.1 500"));

    Engine::Task<bool> refused = Reporter().SaveDump("../admin", "x");
    // The id is checked before anything is sent, so the task is complete at once. The request
    // count below stays at the two earlier dumps.
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(refused.GetResult());
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(LoggerServerTest, ADumpIsLoadedByItsIdAndAnErrorPageIsNoDump)
{
    server.SetHandler([](const TestSupport::RecordedRequest& request) {
        // The id is the last part of the path, which is why ids with a slash or a question mark
        // are refused below.
        if (request.path == "/show/hollowmere/dump_id/abc") return TestSupport::LoopbackAnswer::Ok("the dump");
        return TestSupport::LoopbackAnswer::Status(404, "<html>not found</html>");
    });
    TestSupport::LogCapture log;
    Engine::Task<std::string> loaded = Reporter().LoadDump("abc");
    ASSERT_TRUE(TestSupport::StepFramesUntilDone(*runtime, loaded));
    EXPECT_EQ(loaded.GetResult(), "the dump");
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Log, "load dump at: '" + server.BaseUrl() + "/show/hollowmere/dump_id/abc'"));

    Engine::Task<std::string> missing = Reporter().LoadDump("nope");
    ASSERT_TRUE(TestSupport::StepFramesUntilDone(*runtime, missing));
    // The 404 answer has a body of its own, which must not be handed on as a dump. The caller sees
    // an empty string, the same as for a refused id.
    EXPECT_EQ(missing.GetResult(), "");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "can't load dump [nope],HTTP/1.1 404"));

    Engine::Task<std::string> refused = Reporter().LoadDump("a/b?c");
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_EQ(refused.GetResult(), "");
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST(LoggerServerTexts, AsciiReplacesEachCharacterOnceAndTheTypeNumbersAreThePlatforms)
{
    // Counted by character and not by byte: the three in the middle take 2, 3 and 4 bytes in
    // UTF-8, and each becomes a single "?".
    EXPECT_EQ(LoggerServer::ToAscii("aé€😀b"), "a???b");
    // Quotes and line ends are ASCII and stay as they are; escaping them is left to the JSON step.
    EXPECT_EQ(LoggerServer::ToAscii("plain \"text\"\n"), "plain \"text\"\n");
    EXPECT_EQ(LoggerServer::LogTypeNumber(Engine::LogType::Error), 0);
    EXPECT_EQ(LoggerServer::LogTypeNumber(Engine::LogType::Assert), 1);
    EXPECT_EQ(LoggerServer::LogTypeNumber(Engine::LogType::Warning), 2);
    EXPECT_EQ(LoggerServer::LogTypeNumber(Engine::LogType::Log), 3);
    EXPECT_EQ(LoggerServer::LogTypeNumber(Engine::LogType::Exception), 4);
    // Letters, digits, the hyphen and the underscore are taken. The empty text and the dot are
    // refused.
    EXPECT_TRUE(LoggerServer::IsPlainDumpId("A-z_09"));
    EXPECT_FALSE(LoggerServer::IsPlainDumpId(""));
    EXPECT_FALSE(LoggerServer::IsPlainDumpId("a.b"));
}

} // namespace
