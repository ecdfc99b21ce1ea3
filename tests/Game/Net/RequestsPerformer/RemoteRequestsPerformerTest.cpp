#include <chrono>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Math/Random.h"
#include "Game/Net/Requests/Initialization/AuthorizeRequest.h"
#include "Game/Net/Requests/Initialization/InitRequest.h"
#include "Game/Protocol/MessageEqual.h"
#include "Game/Protocol/MessageParse.h"
#include "Game/Protocol/MessageText.h"
#include "Game/Net/RemoteNetTestSupport.h"

namespace TestSupport {
namespace {

using namespace Game;
using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using DebugOption = DebugConfig::ShowOptionKind;

std::shared_ptr<IRequest> Authorize()
{
    return std::make_shared<AuthorizeRequest>("device-secret-1234", 12, std::nullopt, PMarket_GoolePlayService);
}
std::shared_ptr<IRequest> Init()
{
    return std::make_shared<InitRequest>();
}

class RemoteRequestsPerformerTest : public RemoteNetTest {
protected:
    // One attempt through the performer, run to its end.
    RequestResult Send(RemoteRequestsPerformer& performer, std::shared_ptr<IRequest> request)
    {
        auto outcome = Start(performer.SendRequest(std::move(request)));
        EXPECT_TRUE(RunUntilDone(outcome));
        EXPECT_TRUE(outcome->value) << "a performer's task never fails";
        return outcome->value ? *outcome->value : RequestResult{};
    }

    static std::int64_t CodeOf(const RequestResult& result)
    {
        try {
            std::rethrow_exception(result.exception);
        } catch (const RemoteRequestsPerformerException& e) {
            return e.ResponseCode;
        } catch (...) {
            ADD_FAILURE() << "not a transport failure: " << MessageOf(result.exception);
        }
        return -1;
    }
};

TEST_F(RemoteRequestsPerformerTest, EachAttemptIsOnePutOfTheEnvelopeToItsPathWithNoHeaderOfOurOwn)
{
    LoopbackGameServer server;
    auto performer = std::make_shared<RemoteRequestsPerformer>(server.BaseUrl());
    const auto bigNickname = std::make_shared<TestRequest>(std::string(4000, 'n'), nullptr);
    std::vector<std::shared_ptr<IRequest>> sent{Authorize(), Init()};
    for (const auto& request : sent) EXPECT_TRUE(Send(*performer, request).response);
    performer->SetSid("s-1");
    sent.push_back(Authorize());
    sent.push_back(Init());
    // A body over 1 KiB goes at once, without waiting for a "100 Continue".
    sent.push_back(bigNickname);
    for (std::size_t i = 2; i < sent.size(); ++i) EXPECT_TRUE(Send(*performer, sent[i]).response);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 5u);
    const std::vector<std::string> targets{"/m.auth", "/proto?sid=", "/m.auth", "/proto?sid=s-1", "/proto?sid=s-1"};
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& http = requests[i].http;
        EXPECT_EQ(http.method, "PUT");
        EXPECT_EQ(http.target, targets[i]);
        EXPECT_EQ(http.body, sent[i]->ProtoRequest().SerializeAsString());
        ASSERT_TRUE(requests[i].envelope);
        EXPECT_TRUE(Protocol::Equals(*requests[i].envelope, sent[i]->ProtoRequest()));
        for (const auto& [name, value] : http.headers)
            EXPECT_TRUE(name == "Host" || name == "Content-Length") << name << ": " << value;
    }
}

TEST_F(RemoteRequestsPerformerTest, SessionIdsAreEscapedInTheQueryAndAPlainTokenIsSentAsItIs)
{
    LoopbackGameServer server;
    auto performer = std::make_shared<RemoteRequestsPerformer>(server.BaseUrl());
    performer->SetSid("Ab-9_z.~");
    Send(*performer, Init());
    performer->SetSid("a b&c=d/\xC3\xA9#");
    Send(*performer, Init());
    performer->SetLogInAs("QUIRKBELLOWTRX", "dev 7&uid=x");
    Send(*performer, Init());
    EXPECT_THROW(performer->SetSid(""), ArgumentNullException);
    EXPECT_THROW(performer->SetLogInAs("", "dev"), ArgumentNullException);
    EXPECT_THROW(performer->SetLogInAs("QUIRKBELLOWTRX", ""), ArgumentNullException);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].http.query, "sid=Ab-9_z.~");
    EXPECT_EQ(requests[1].http.query, "sid=a%20b%26c%3Dd%2F%C3%A9%23");
    EXPECT_EQ(requests[2].http.query, "sid=QUIRKBELLOWTRX&uid=dev%207%26uid%3Dx");
    EXPECT_EQ(performer->RequestUrl(Init()->ProtoRequest()),
              server.BaseUrl() + "/proto?sid=QUIRKBELLOWTRX&uid=dev%207%26uid%3Dx");

    EXPECT_THROW(RemoteRequestsPerformer(""), ArgumentNullException);
    EXPECT_THROW(RemoteRequestsPerformer(server.BaseUrl(), 0ms), ArgumentOutOfRangeException);
    EXPECT_EQ(RemoteRequestsPerformer(server.BaseUrl()).Timeout(), 10s);
}

TEST_F(RemoteRequestsPerformerTest, AnExchangeWithoutAWholeAnswerOrWithAnErrorStatusFailsWithItsCode)
{
    struct Case {
        std::string name;
        LoopbackAnswer answer;
        std::int64_t code;
        std::chrono::milliseconds timeout = RemoteRequestsPerformer::DefaultTimeout;
    };
    std::vector<Case> cases;
    for (int status : {500, 503, 599, 404, 400})
        cases.push_back({std::to_string(status), LoopbackAnswer::Status(status), status});
    // A redirect is not followed and is no answer either.
    cases.push_back({"redirect", LoopbackAnswer::Status(302).WithHeader("Location", "/m.auth"), 302});
    cases.push_back({"closed without an answer", LoopbackAnswer::Drop(), 0});
    cases.push_back({"cut mid-body", LoopbackAnswer::CutBody(std::string(64, 'x'), 10), 0});
    // The client's time-out lowered from 10 s, so that the test need not wait that long.
    cases.push_back({"timed out", LoopbackAnswer::Ok().After(5s), 0, 200ms});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackGameServer server([&](const GameRecordedRequest&) { return GameAnswer::Http(c.answer); });
        auto performer = std::make_shared<RemoteRequestsPerformer>(server.BaseUrl(), c.timeout);
        performer->SetSid("s-1");
        const auto result = Send(*performer, Init());
        EXPECT_FALSE(result.response);
        EXPECT_EQ(CodeOf(result), c.code);
        EXPECT_THAT(MessageOf(result.exception), EndsWith(" (" + std::to_string(c.code) + ")"));
        if (c.code >= 400) {
            EXPECT_THAT(MessageOf(result.exception), StartsWith("HTTP/1.1 " + std::to_string(c.code)));
        } else if (c.code != 0) {
            EXPECT_EQ(MessageOf(result.exception), "unexpected HTTP status 302 (302)");
        }
        EXPECT_EQ(server.RequestCount(), 1u);
        // The session id is never part of what a failure tells.
        EXPECT_THAT(MessageOf(result.exception), Not(HasSubstr("s-1")));
    }

    // Nobody listens: refused.
    auto performer =
        std::make_shared<RemoteRequestsPerformer>("http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()));
    EXPECT_EQ(CodeOf(Send(*performer, Init())), 0);
}

TEST_F(RemoteRequestsPerformerTest, TheAnswerIsTheWholeBodyReadAsAResponse)
{
    PError refusal;
    refusal.set_text("no such player");
    PResponse answer;
    *answer.add_protoevents() = AuthorizedEvent("session-secret-4711");
    *answer.mutable_error() = refusal;
    std::string body;
    LoopbackGameServer server([&](const GameRecordedRequest&) { return GameAnswer::Http(LoopbackAnswer::Ok(body)); });
    auto performer = std::make_shared<RemoteRequestsPerformer>(server.BaseUrl());

    // Zero bytes are an empty answer.
    auto result = Send(*performer, Init());
    ASSERT_TRUE(result.response);
    EXPECT_TRUE(Protocol::Equals(result.response->PResponse(), PResponse()));
    EXPECT_FALSE(logs.Contains(Engine::LogType::Warning, "response has error"));

    // Bytes that are no PResponse: the parser's error.
    body = "\xFF\xFF\xFF garbage";
    result = Send(*performer, Init());
    EXPECT_FALSE(result.response);
    EXPECT_THROW(std::rethrow_exception(result.exception), Protocol::InvalidProtocolBufferException);
    // A whole answer followed by a cut one does not read either.
    body = answer.SerializeAsString();
    body.pop_back();
    EXPECT_FALSE(Send(*performer, Init()).response);

    // An error answer is an answer, with a warning that shows no secret.
    body = answer.SerializeAsString();
    result = Send(*performer, Init());
    ASSERT_TRUE(result.response);
    EXPECT_FALSE(result.exception);
    EXPECT_TRUE(Protocol::Equals(result.response->PResponse(), answer));
    const auto warnings = logs.Messages(Engine::LogType::Warning);
    ASSERT_FALSE(warnings.empty());
    EXPECT_THAT(warnings.back(), HasSubstr("response has error, response='{"));
    EXPECT_THAT(warnings.back(), HasSubstr("' \n request='{\"InitRequest\":{}}'"));
    EXPECT_THAT(warnings.back(), HasSubstr("no such player"));
    EXPECT_THAT(warnings.back(), Not(HasSubstr("session-secret")));
}

TEST_F(RemoteRequestsPerformerTest, TheSimulatedErrorsFailBeforeOrAfterSendingAndTurnAnEmptyAnswerIntoARestart)
{
    LoopbackGameServer server;
    auto performer = std::make_shared<RemoteRequestsPerformer>(server.BaseUrl());
    const std::regex text(
        R"(simulated error \('([AB])'\) \(for test\) \(\d{4}/\d{2}/\d{2} \d{1,2}:\d{2}:\d{2}\) \((418|520)\))");
    for (auto [option, letter, reachesServer] : {std::tuple{DebugOption::IsSimulateWebErrorsBeforeSend, "A", false},
                                                 std::tuple{DebugOption::IsSimulateWebErrorsAfterSend, "B", true}}) {
        SCOPED_TRACE(letter);
        SimulateWebErrors(option);
        for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
            Engine::Random::InitState(seed);
            const std::int64_t expected = Engine::Random::Value() > 0.5f ? 418 : 520;
            Engine::Random::InitState(seed);
            const std::size_t before = server.RequestCount();
            const auto result = Send(*performer, Init());
            EXPECT_EQ(CodeOf(result), expected);
            std::smatch match;
            const std::string message = MessageOf(result.exception);
            ASSERT_TRUE(std::regex_match(message, match, text)) << message;
            EXPECT_EQ(match[1], letter);
            EXPECT_EQ(server.RequestCount(), before + (reachesServer ? 1u : 0u));
        }
        DebugConfig::Singleton().CData()->SetShowOption(option, false);
    }

    SimulateWebErrors(DebugOption::IsSimulateWebErrorsOnEmptyResponse);
    auto result = Send(*performer, Init());
    ASSERT_TRUE(result.response);
    const PError& error = result.response->PResponse().error();
    EXPECT_EQ(error.type(), PErrorType_Other);
    EXPECT_EQ(error.actiontype(), PErrorActionType_RestartApp);
    EXPECT_EQ(error.text(), "simulate error for empty response, request='{\"InitRequest\":{}}'");
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, error.text()));
    // An answer with content stays as it came.
    server.SetHandler([](const GameRecordedRequest&) { return GameAnswer::Events({TimeEvent(5)}); });
    result = Send(*performer, Init());
    ASSERT_TRUE(result.response);
    EXPECT_FALSE(result.response->PResponse().has_error());
}

TEST_F(RemoteRequestsPerformerTest, ARuntimeThatEndsWithAnExchangeInFlightResumesNobody)
{
    LoopbackGameServer server([](const GameRecordedRequest&) { return GameAnswer::Respond(PResponse()).After(5s); });
    auto performer = std::make_shared<RemoteRequestsPerformer>(server.BaseUrl());
    auto outcome = Start(performer->SendRequest(Init()));
    ASSERT_TRUE(server.WaitForRequests(1, 5s));
    MakeRuntime();
    EXPECT_FALSE(outcome->completed);
    Frame();
    EXPECT_FALSE(outcome->completed);
}

} // namespace
} // namespace TestSupport
