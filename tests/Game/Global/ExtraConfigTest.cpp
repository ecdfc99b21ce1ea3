/*
 * Runs the ExtraConfig singleton's download against an HTTP server on loopback and checks what
 * reaches the config, DebugConfig and the log. A test sets the server's handler first and then
 * calls Init, which steps frames until the InitData task is done and returns how often the
 * callback and the observable fired. The cases cover a good document, a production build, a table
 * of bad answers and a closed port. The state lives in process-wide singletons, so the fixture
 * sets the device id and the URL before each test and clears the singletons after it.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "Engine/Tasks/Task.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Global/ExtraConfig.h"
#include "GlobalTestSupport.h"
#include "Game/Utils/Logger.h"
#include "Support/HttpFrames.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackHttpServer.h"

namespace TestSupport {
namespace {

using Game::DebugConfig;
using Game::ExtraConfig;
using Game::ShadowsFloorInfo;

// Thirty-two lowercase hex digits. SetUp writes them to the device_id file, and the exact-match
// test varies them by case and by length.
constexpr const char* deviceId = "0123456789abcdef0123456789abcdef";

// This device is the second of two entries, so a match has to look past the first. The shaderMode
// of 1 reads back as CustomName.
const std::string listingThisDevice =
    std::string(R"({"DebugDevices": [{"UniqueId": "ffff", "Comment": "other"}, {"UniqueId": ")") + deviceId +
    R"(", "Comment": "mine"}], "DebugShadowsFloorInfo": {"shaderMode": 1, "ShaderData": "Custom/Floor"}})";

// The document served by a static server on loopback; frames stepped while the exchange runs.
class ExtraConfigTest : public ShippedConfigTest {
protected:
    void SetUp() override
    {
        ShippedConfigTest::SetUp();
        Game::Logger::EnableLoggers({"ExtraConfig"});
        // The file ends in a newline that the listed id does not have, so the device matches only
        // if the newline is not taken as part of the id.
        WriteFile(folder.Path() / "data" / "device_id", std::string(deviceId) + "\n");
        // Must come before InitData; without an address of its own the singleton would read the
        // one from GameConfig.
        ExtraConfig::Singleton().SetUrl(server.Url("/ExtraConfig.json"));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order, so that the URL and the loaded data of one test do not
        // reach the next.
        Game::ObjectSingletonsContainer::ClearAll();
        Game::Logger::ResetConfiguration();
        ShippedConfigTest::TearDown();
    }

    // Runs InitData to its end; the number of callbacks and of announcements.
    std::pair<int, int> Init()
    {
        int called = 0;
        int announced = 0;
        // Subscribed before the task is created, so an announcement made in its first steps is
        // counted too. The handler writes to a local by reference, so the subscription must not
        // outlive this call.
        auto subscription =
            ExtraConfig::Singleton().InitedObservable().Subscribe([&](const Engine::Unit&) { ++announced; });
        Engine::Task<> task = ExtraConfig::Singleton().InitData([&] { ++called; });
        // The counters are read only after the task is done. EXPECT is used because a gtest ASSERT
        // needs a function returning void.
        EXPECT_TRUE(StepFramesUntilDone(*runtime, task));
        return {called, announced};
    }

    // Built together with the fixture, so its address is already known when SetUp composes the
    // URL.
    LoopbackHttpServer server;
};

TEST_F(ExtraConfigTest, ReadsTheDocumentAndMakesAListedDeviceADebugDevice)
{
    server.SetHandler([](const RecordedRequest&) { return LoopbackAnswer::Ok(listingThisDevice); });
    LogCapture log;
    // Callbacks come first in the pair and announcements second; a single run has to give one of
    // each.
    EXPECT_EQ(Init(), std::make_pair(1, 1));

    const ExtraConfig& config = ExtraConfig::Singleton();
    EXPECT_TRUE(config.IsInited());
    // ASSERT stops the test here on a wrong size, because the next check indexes the second
    // element.
    ASSERT_EQ(config.Data().DebugDevices.size(), 2u);
    EXPECT_EQ(config.Data().DebugDevices[1].Comment, "mine");
    EXPECT_TRUE(config.IsDeviceInDebugList());
    EXPECT_EQ(config.DebugShadowsFloorInfo().shaderMode, ShadowsFloorInfo::ShaderMode::CustomName);
    EXPECT_EQ(config.DebugShadowsFloorInfo().ShaderData, "Custom/Floor");
    // The test sets nothing in DebugConfig itself, so only the listing in the document can have
    // made this true.
    EXPECT_TRUE(DebugConfig::Singleton().IsDebugDevice());

    // at() throws when no request was recorded, which fails the test rather than reading past the
    // end.
    EXPECT_EQ(server.Requests().at(0).method, "GET");
    // The first line is logged before the document is applied, hence False and 0; the last one
    // shows True and the two devices.
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Log, "InitData begin, this=[ExtraConfig: IsInited=False, DebugDevices=0]"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log,
                             "InitData end, this=[ExtraConfig: IsInited=True, DebugDevices=2], DebugDevices=2"));
    // The device's identifier is personal: no local line names it.
    for (const auto& record : log.records) EXPECT_THAT(record.message, ::testing::Not(::testing::HasSubstr(deviceId)));
}

TEST_F(ExtraConfigTest, TheDeviceMustMatchExactly)
{
    // The first id has the right digits in upper case, the second stops one digit short at 31. A
    // comparison that ignored case would accept the one, a comparison by prefix the other.
    const std::string upper = R"({"DebugDevices": [{"UniqueId": "0123456789ABCDEF0123456789ABCDEF", "Comment": ""},
        {"UniqueId": "0123456789abcdef0123456789abcde", "Comment": ""}],
        "DebugShadowsFloorInfo": {"shaderMode": 0, "ShaderData": null}})";
    server.SetHandler([&](const RecordedRequest&) { return LoopbackAnswer::Ok(upper); });
    Init();
    EXPECT_FALSE(ExtraConfig::Singleton().IsDeviceInDebugList());
    EXPECT_FALSE(DebugConfig::Singleton().IsDebugDevice());
}

TEST_F(ExtraConfigTest, InAProductionBuildTheListMakesNoDebugDevice)
{
    // Set before Init, so that the flag is already in force when the downloaded list is evaluated.
    // The device still counts as listed; only its effect on DebugConfig is withheld, with a
    // warning.
    Game::GameConfig::SetIsProductionBuild(true);
    server.SetHandler([](const RecordedRequest&) { return LoopbackAnswer::Ok(listingThisDevice); });
    LogCapture log;
    EXPECT_EQ(Init(), std::make_pair(1, 1));
    EXPECT_TRUE(ExtraConfig::Singleton().IsDeviceInDebugList());
    EXPECT_FALSE(DebugConfig::Singleton().IsDebugDevice());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "makes no debug device in a production build"));
}

// Whatever goes wrong, the data is kept, the instance is inited and the waiters are told.
TEST_F(ExtraConfigTest, AFailedReadIsLoggedAndHandledAsANetworkError)
{
    // The name only labels a failure through SCOPED_TRACE; the error is a fragment that some
    // error-level log line has to contain.
    struct Case {
        const char* name;
        LoopbackAnswer answer;
        const char* error;
    };
    // The 404 answer carries the complete valid document, so the empty list checked below shows
    // that a body under an error status is not used. The 302 has to be reported as a status
    // itself; following its Location would end in a different error.
    const Case cases[] = {
        {"missing member", LoopbackAnswer::Ok(R"({"DebugDevices": []})"), "'DebugShadowsFloorInfo' is missing"},
        {"not JSON", LoopbackAnswer::Ok("<html>"), "not JSON"},
        {"a key twice", LoopbackAnswer::Ok(R"({"DebugDevices": [], "DebugDevices": [],
                                "DebugShadowsFloorInfo": {"shaderMode": 0, "ShaderData": ""}})"),
         "An item with the same key has already been added. Key: DebugDevices"},
        {"wrong shape", LoopbackAnswer::Ok(R"({"DebugDevices": {}, "DebugShadowsFloorInfo": {}})"),
         "'DebugDevices' must be an array"},
        {"bad mode",
         LoopbackAnswer::Ok(R"({"DebugDevices": [], "DebugShadowsFloorInfo": {"shaderMode": 7, "ShaderData": ""}})"),
         "'shaderMode' must be 0, 1 or 2"},
        {"error status", LoopbackAnswer::Status(404, listingThisDevice), "404"},
        {"redirect", LoopbackAnswer::Status(302).WithHeader("Location", "http://127.0.0.1:1/"), "HTTP status 302"},
        {"dropped", LoopbackAnswer::Drop(), "error='"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new instance, or IsInited could still be true from the case before.
        // Clearing also drops the URL, so it is set again.
        Game::ObjectSingletonsContainer::ClearAll();
        ExtraConfig::Singleton().SetUrl(server.Url("/ExtraConfig.json"));
        // The handler refers to the table row, which outlives the exchange because Init returns
        // only after the task is done.
        server.SetHandler([&](const RecordedRequest&) { return c.answer; });
        LogCapture log;
        EXPECT_EQ(Init(), std::make_pair(1, 1));
        EXPECT_TRUE(ExtraConfig::Singleton().IsInited());
        EXPECT_TRUE(ExtraConfig::Singleton().Data().DebugDevices.empty());
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "uri='" + server.Url("/ExtraConfig.json") + "'"));
        EXPECT_FALSE(DebugConfig::Singleton().IsDebugDevice());
    }
}

TEST_F(ExtraConfigTest, AnUnreachableHostIsAFailureToo)
{
    // Nothing answers on this port, so the connection itself fails and there is no HTTP status to
    // log. The waiters still get one callback and one announcement.
    ExtraConfig::Singleton().SetUrl("http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/ExtraConfig.json");
    LogCapture log;
    EXPECT_EQ(Init(), std::make_pair(1, 1));
    EXPECT_TRUE(ExtraConfig::Singleton().IsInited());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "error='"));
}

TEST_F(ExtraConfigTest, WithoutAnAddressOfItsOwnItReadsTheConfiguredOne)
{
    // An empty URL removes the loopback address from SetUp, and Url() then falls back to
    // GameConfig. No request is made here.
    ExtraConfig::Singleton().SetUrl("");
    EXPECT_EQ(ExtraConfig::Singleton().Url(), Game::GameConfig::ExtraConfigUrl());
    EXPECT_EQ(Game::GameConfig::ExtraConfigUrl(), Game::GameConfig::StaticURL() + "/ExtraConfig.json");
}

} // namespace
} // namespace TestSupport
