#include <filesystem>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "Game/Net/Requests/Initialization/AuthorizeRequest.h"
#include "Game/Net/RequestsPerformer/ProtoLogger.h"
#include "Game/Utils/UnixTimeUtils.h"
#include "Game/Net/NetTestSupport.h"

namespace TestSupport {
namespace {

using namespace Game;
using testing::HasSubstr;
using testing::Not;

class ProtoLoggerTest : public NetTest {
protected:
    std::filesystem::path LogFolder() const { return folder.Path() / "data" / "ProtoLogs"; }
    std::filesystem::path LogFile() const
    {
        return LogFolder() / ("ProtoLog_Hollowmere_" + DateTime::Now().ToString().substr(0, 10) + ".txt");
    }
    std::shared_ptr<Outcome<PResponse>> Send(TestRequest::Handler handler)
    {
        return Start(Server().SendRequest(std::make_shared<TestRequest>("Ann", std::move(handler))));
    }
    static std::size_t Count(const std::string& text, const std::string& part)
    {
        std::size_t count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
};

TEST_F(ProtoLoggerTest, OffItTouchesNothing)
{
    auto outcome = Send([](const TestRequest&) { return ExpAnswer({1}); });
    EXPECT_TRUE(outcome->value);
    EXPECT_FALSE(std::filesystem::exists(LogFolder()));
    for (const auto& record : logs.records) EXPECT_THAT(record.message, Not(HasSubstr("proto log")));
    EXPECT_FALSE(ProtoLogger::Singleton().IsWriting());
}

TEST_F(ProtoLoggerTest, OnEveryAttemptAppendsItsRequestAndAnswerToTheDaysFile)
{
    Config().isWriteProtoLogs_v0 = true;
    EXPECT_TRUE(Send([](const TestRequest&) { return ExpAnswer({1}); })->value);
    EXPECT_TRUE(Send([](const TestRequest&) -> std::shared_ptr<const LocalResponse> {
                    throw std::runtime_error("boom");
                })->error);
    ASSERT_TRUE(std::filesystem::exists(LogFile()));
    std::string text = ReadFile(LogFile());
    EXPECT_EQ(text.rfind("===\n===\n===\n", 0), 0u);
    EXPECT_THAT(text, HasSubstr(", new proto log started, IsLocalMode=True, IsSendToRemoteWhenLocal=False,...\n"));
    EXPECT_THAT(text, HasSubstr(", request:\n[TestRequest (id=0): \n IsBackground=False, \n proto:\n"));
    EXPECT_THAT(text, HasSubstr(", response:\n(from request TestRequest, req id=0, req is background=False):\n"
                                "[LocalResponse: \n proto:\n"));
    EXPECT_THAT(text, HasSubstr(",\nexception:''\n"));
    EXPECT_THAT(text, HasSubstr("(from request TestRequest, req id=1, req is background=False):\nNULL response,\n"
                                "exception:'boom'\n"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "NULL response, request=[TestRequest (id=1)"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "IsWriteProtoLogs=True"));

    // The next start of the game that day (here: after the soft restart) appends to the same file.
    ObjectSingletonsContainer::ClearAll();
    Server().SetRequestsPerformer(std::make_shared<RequestsPerformer>("http://127.0.0.1:1", true));
    Server().SimpleInfoWindow().SetBackend(window);
    EXPECT_TRUE(Send([](const TestRequest&) { return ExpAnswer({1}); })->value);
    text = ReadFile(LogFile());
    EXPECT_EQ(Count(text, "===\n===\n===\n"), 2u);
    EXPECT_EQ(Count(text, ", request:\n"), 3u);
}

TEST_F(ProtoLoggerTest, SecretsNeverReachTheFileOrTheWindow)
{
    Config().isWriteProtoLogs_v0 = true;
    PMarketUser user;
    user.set_id("market-user-0042");
    user.set_name("Player Name Here");
    auto authorize = std::make_shared<AuthorizeRequest>("device-1234567890", 1, user, PMarket_GoolePlayService);
    // A local login answers with a session id made of the device id (as the local server does): masked like
    // every sid.
    LocalRequestsPerformer::SetAnswerer([](const IRequest& request) {
        if (const auto* login = dynamic_cast<const AuthorizeRequest*>(&request)) {
            PProtoEvent authorized;
            authorized.mutable_initializationauthorizedprotoevent()->set_sid(AuthorizeRequest::LocalSidPrefix +
                                                                             login->ProtoData().deviceid());
            return PResponseUtils::Create(authorized, nullptr);
        }
        return TestAnswerer(request);
    });
    EXPECT_FALSE(Start(Server().SendRequest(authorize))->error);
    auto outcome = Send([](const TestRequest&) {
        PProtoEvent authorized;
        authorized.mutable_initializationauthorizedprotoevent()->set_sid("session-secret-4711");
        PError error;
        error.set_text("refused");
        return PResponseUtils::Create(std::vector<PProtoEvent>{authorized}, error);
    });
    EXPECT_TRUE(outcome->error);
    const std::string text = ReadFile(LogFile());
    std::string shown;
    for (const auto& model : window->models) shown += model->Title + model->Message;
    for (const auto& record : logs.records) shown += record.message;
    for (const char* secret : {"device-1234567890", "market-user-0042", "Player Name Here", "session-secret"}) {
        EXPECT_THAT(text, Not(HasSubstr(secret))) << secret;
        EXPECT_THAT(shown, Not(HasSubstr(secret))) << secret;
    }
    EXPECT_THAT(text, HasSubstr("4711"));
}

TEST_F(ProtoLoggerTest, ALogThatCannotBeWrittenReportsOnceAndTheRequestsGoOn)
{
    Config().isWriteProtoLogs_v0 = true;
    std::filesystem::create_directories(folder.Path() / "data");
    WriteFile(LogFolder(), "not a folder");
    EXPECT_TRUE(Send([](const TestRequest&) { return ExpAnswer({1}); })->value);
    EXPECT_TRUE(Send([](const TestRequest&) { return ExpAnswer({2}); })->value);
    EXPECT_EQ(logs.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "The request log cannot be written"));
    EXPECT_FALSE(ProtoLogger::Singleton().IsWriting());
    EXPECT_THAT(EventJournal(), testing::ElementsAre("exp=1", "exp=2"));
}

} // namespace
} // namespace TestSupport
