/*
 * Runs the game's start-up and its request path end to end against a loopback HTTP server and
 * checks what reaches the model, the progress, the windows and the error list. Game answers the
 * authorize and init requests; StartUp points the client at a server, drives Initialize to its end
 * and records the progress on the way. Tests that send requests without a start-up first install a
 * requests performer and then set a session id by hand. The window, blocker, logs and event
 * journal outlive a single case, so the looping tests clear what they count before going on.
 */
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Runtime/Application.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/RemoteNetTestSupport.h"

namespace TestSupport {
namespace {

using namespace Game;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Step = std::pair<float, std::string>;

// Builds the answer to the init request. Passing false for withPlayer leaves the player record
// out, which one start-up failure case uses to make the init phase fail.
PProtoEvent InitedEvent(double serverTime, bool withPlayer = true)
{
    PProtoEvent envelope;
    auto* payload = envelope.mutable_initializationinitedprotoevent();
    payload->set_servertime(serverTime);
    *payload->mutable_dictionary() = FixtureDesignData();
    // In protobuf a mutable accessor creates the field merely by being called, so the whole
    // statement is skipped to keep the player record absent rather than empty.
    if (withPlayer) *payload->mutable_me() = FixturePlayerWithACat();
    return envelope;
}

PProtoEvent ExpEvent(int exp)
{
    return TestExpEvent::Local_CreateProtoEvent(exp);
}

// A game server that authorizes with session "s-1" (a debug device) and answers the init request.
GameAnswer Game(const GameRecordedRequest& request)
{
    // The handler keeps no state of its own, so one function can serve several servers and can
    // also be called from inside another handler, as one failure case does.
    switch (request.Case()) {
    case PRequest::kAuthorizeRequest:
        return GameAnswer::Events({AuthorizedEvent("s-1", true)});
    case PRequest::kInitRequest:
        // The first test expects exactly this number back from ModelTime; a double holds it
        // without rounding, so it can be compared with plain equality.
        return GameAnswer::Events({InitedEvent(1'700'000'000.0)});
    default:
        return GameAnswer::Events({});
    }
}

// Adds a recorded start-up to the remote fixture. The three vectors below grow together, so the
// same index in each describes the same progress step.
class RemoteStartUpTest : public RemoteNetTest {
protected:
    // Made here: the loopback server's threads only read it.
    void SetUp() override
    {
        // The player is built right after the base set-up, on the test's own thread, because
        // InitedEvent asks for the same player from inside a server handler.
        RemoteNetTest::SetUp();
        (void)FixturePlayerWithACat();
    }

    // Runs the start-up against the server and keeps every progress step (value and text).
    void StartUp(const LoopbackGameServer& server)
    {
        // Cleared on entry so that a test may call StartUp more than once and find just the latest
        // run; the failure test reads index 0 of its second run this way.
        steps.clear();
        statesSeen.clear();
        errorsSeen.clear();
        Server().SetServerUrl(server.BaseUrl());
        // A mark that no step shows, so that every step is a change; its own delivery is not kept.
        Server().SetProgress(0.5f, "before");
        // Subscribing delivers the current text at once, while this flag is still false. Without
        // it the list would open with an additional Step{0.5f, "before"}.
        bool subscribed = false;
        // The subscription is declared after the flag its callback refers to, so it is destroyed
        // before the flag is.
        auto textSubscription = Server().SubTextRP().Subscribe([this, &subscribed](const std::string& text) {
            if (!subscribed) return;
            // A step is recorded when a text is delivered, and the number is read at that moment.
            // The pairs come out as expected only if the value is set before its text.
            steps.emplace_back(Server().NormalizedProgressRP().Value(), text);
            statesSeen.push_back(Server().GetCurState());
            errorsSeen.push_back(Server().Errors().size());
        });
        subscribed = true;
        auto outcome = Start(Server().Initialize(false));
        // A fatal assertion in a helper leaves just the helper, so the calling test would go on
        // with whatever had been recorded by then.
        ASSERT_TRUE(RunUntilDone(outcome));
        // A failed start-up shows in the state and in Errors(), not as an exception, so this holds
        // for the failure cases too.
        EXPECT_FALSE(outcome->error) << "the start-up never fails its task";
    }

    std::vector<Step> steps;
    std::vector<GameServer::State> statesSeen;
    std::vector<std::size_t> errorsSeen;
};

TEST_F(RemoteStartUpTest, TheStartUpAuthorizesThenInitializesAndLaterAnswersChangeTheModelInOrder)
{
    LoopbackGameServer server(Game);
    StartUp(server);

    EXPECT_EQ(Server().GetCurState(), GameServer::State::Initialized);
    EXPECT_THAT(Server().Errors(), IsEmpty());
    // The text names a phase while its request is under way and goes empty once it is answered:
    // 0.3 to 0.4 around authorize, 0.7 to 0.8 around init.
    EXPECT_THAT(steps,
                ElementsAre(Step{0.0f, ""}, Step{0.3f, "!#server_auth"}, Step{0.4f, ""}, Step{0.7f, "!#server_init"},
                            Step{0.8f, ""}, Step{0.99f, "game logic"}, Step{1.0f, ""}));
    const auto requests = server.Requests();
    // Fatal, because the lines below index into the list and a shorter one would be read out of
    // range.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].http.target, "/m.auth");
    ASSERT_EQ(requests[0].Case(), PRequest::kAuthorizeRequest);
    const PAuthorizeRequest& authorize = requests[0].envelope->authorizerequest();
    EXPECT_EQ(authorize.deviceid(), ApplicationExtension::DeviceUniqueIdentifier());
    EXPECT_EQ(authorize.protoversion(), GameConfig::ProtoVersion());
    EXPECT_EQ(authorize.market(), PMarket_GoolePlayService);
    // Without a signed-in account the field is absent, not present and empty; the next test covers
    // the other case.
    EXPECT_FALSE(authorize.has_marketuser());
    EXPECT_EQ(requests[1].Case(), PRequest::kInitRequest);
    // The session id handed out in the authorize answer has to be in use by the time the init
    // request is built, so it shows up in this URL.
    EXPECT_EQ(requests[1].http.target, "/proto?sid=s-1");

    ASSERT_NE(UserHolder::User(), nullptr);
    EXPECT_EQ(UserHolder::User()->Id(), "player-1");
    EXPECT_NE(UserHolder::User()->GetPet("un_cat"), nullptr);
    ASSERT_NE(GameDictionaryHolder::GameDictionary(), nullptr);
    EXPECT_EQ(ModelTime::Singleton().ServerTime(), 1'700'000'000.0);
    // Comes from the true passed to AuthorizedEvent in Game.
    EXPECT_TRUE(DebugConfig::Singleton().IsDebugDevice());
    EXPECT_THAT(window->models, IsEmpty());
    EXPECT_FALSE(blocker->IsBlocked());

    // After the start-up the answers of the game's requests reach the model in their order.
    server.SetHandler([](const GameRecordedRequest&) {
        // The two kinds of event are interleaved so that order is visible: 5000 then 6000 leaves
        // the server time at 6000, while applying them backwards would leave 5000 and put exp=2
        // first.
        return GameAnswer::Events({ExpEvent(1), TimeEvent(5000), ExpEvent(2), TimeEvent(6000)});
    });
    // The second argument is the function that answers a request locally, as in the mirror test;
    // it is null here because the server answers.
    auto request = std::make_shared<TestRequest>("Ann", nullptr);
    auto outcome = Start(Server().SendRequest(request));
    // Checked before any frame has run: the blocker goes on within the send call itself and comes
    // off once the answer is in.
    EXPECT_TRUE(blocker->IsBlocked());
    ASSERT_TRUE(RunUntilDone(outcome));
    ASSERT_TRUE(outcome->value) << MessageOf(outcome->error);
    EXPECT_THAT(EventJournal(), ElementsAre("exp=1", "exp=2"));
    EXPECT_EQ(ModelTime::Singleton().ServerTime(), 6000.0);
    EXPECT_EQ(server.Requests().back().http.target, "/proto?sid=s-1");
    // The number is 2 here, but 1 in the try-again test, where no start-up came before the
    // request.
    EXPECT_EQ(request->Id(), 2);
    EXPECT_FALSE(blocker->IsBlocked());
}

TEST_F(RemoteStartUpTest, TheAuthorizeRequestNamesTheSignedInAccountWhenThereIsOne)
{
    PMarketUser account;
    account.set_id("g-42");
    account.set_name("Tester");
    // Installing a source hands back the previous one. The source is static state and the lambda
    // refers to the local account, so it must not stay installed after this test.
    auto previous = GameServer::SetMarketUserSource([&] { return std::optional<PMarketUser>(account); });
    LoopbackGameServer server(Game);
    StartUp(server);
    // Put back before the fatal assertions below, which could otherwise leave the test with the
    // local source still installed.
    GameServer::SetMarketUserSource(previous);
    const auto requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    const PAuthorizeRequest& authorize = requests[0].envelope->authorizerequest();
    ASSERT_TRUE(authorize.has_marketuser());
    EXPECT_EQ(authorize.marketuser().id(), "g-42");
    EXPECT_EQ(authorize.marketuser().name(), "Tester");
}

TEST_F(RemoteStartUpTest, AnErrorAnswerShowsItsWindowAppliesNoEventAndFailsTheCallerWhileZeroBytesAreNoEvents)
{
    PError refusal;
    refusal.set_text("not now");
    // The refusal carries an event next to its error, so the empty journal below shows that an
    // error stops the whole answer and not just what follows it.
    PResponse answer;
    *answer.add_protoevents() = ExpEvent(1);
    *answer.mutable_error() = refusal;
    // A default PResponse serializes to zero bytes, which is still a valid message. The caller
    // must therefore get a value with no events instead of a failure.
    LoopbackGameServer server([](const GameRecordedRequest&) { return GameAnswer::Respond(PResponse()); });
    UseRemote(server)->SetSid("s-1");

    auto empty = Start(Server().SendRequest(std::make_shared<TestRequest>("Ann", nullptr)));
    ASSERT_TRUE(RunUntilDone(empty));
    ASSERT_TRUE(empty->value);
    EXPECT_EQ(empty->value->protoevents_size(), 0);

    // The handler refers to the answer, which is declared before the server and so outlives it.
    server.SetHandler([&](const GameRecordedRequest&) { return GameAnswer::Respond(answer); });
    auto refused = Start(Server().SendRequest(std::make_shared<TestRequest>("Ann", nullptr)));
    ASSERT_TRUE(RunUntilDone(refused));
    // A refusal by the server ends the caller's task with an exception, whereas a transport
    // failure, in the next test, keeps the task waiting behind a try-again window.
    EXPECT_THROW(std::rethrow_exception(refused->error), GameServer::ServerErrorException);
    EXPECT_THAT(EventJournal(), IsEmpty());
    ASSERT_EQ(window->models.size(), 1u);
    EXPECT_EQ(window->Last().Title, "<color=red>Server Error</color>");
    EXPECT_THAT(window->Last().Message, HasSubstr("not now"));
    EXPECT_FALSE(blocker->IsBlocked());
}

TEST_F(RemoteStartUpTest, ATransportFailureOffersATryAgainThatResumesTheCallerOnce)
{
    // One way for the transport to fail, with the title and the end of the message the window must
    // show for it.
    struct Case {
        std::string name;
        LoopbackAnswer failure;
        std::string title;
        std::string detail;
        // Cases that leave this out wait for the usual time; the timed-out one sets 200 ms against
        // an answer delayed by 5 s, so it fails quickly and surely.
        std::chrono::milliseconds timeout = RemoteRequestsPerformer::DefaultTimeout;
    };
    const std::string technical = "<color=red>!#server_error_technical_work_title</color>";
    const std::string general = "<color=red>!#server_error_title</color>";
    // Statuses 500, 503 and 599 sample the 5xx range, which gets the technical-work title; the
    // rest get the general one. The number in parentheses is the HTTP status, or 0 when no
    // complete answer arrived. The garbage case arrives whole but does not parse, so its message
    // ends with the message type instead.
    const std::vector<Case> cases{
        {"500", LoopbackAnswer::Status(500), technical, " (500)</size> (proto)"},
        {"503", LoopbackAnswer::Status(503), technical, " (503)</size> (proto)"},
        {"599", LoopbackAnswer::Status(599), technical, " (599)</size> (proto)"},
        {"404", LoopbackAnswer::Status(404), general, "ex: HTTP/1.1 404 Not Found (404)</size> (proto)"},
        {"closed without an answer", LoopbackAnswer::Drop(), general, " (0)</size> (proto)"},
        {"cut mid-body", LoopbackAnswer::CutBody(std::string(40, 'x'), 8), general, " (0)</size> (proto)"},
        {"timed out", LoopbackAnswer::Ok().After(5s), general, " (0)</size> (proto)", 200ms},
        {"garbage", LoopbackAnswer::Ok("\xFF\xFF garbage"), general, "PResponse</size> (proto)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window count and the journal are compared exactly below, so leftovers of the
        // previous case would break them.
        window->models.clear();
        EventJournal().clear();
        LoopbackGameServer server([&](const GameRecordedRequest&) { return GameAnswer::Http(c.failure); });
        UseRemote(server, c.timeout)->SetSid("s-1");
        auto request = std::make_shared<TestRequest>("Ann", nullptr);
        int resumed = 0;
        // Counts how often the awaiting caller goes on. The counter is passed as a parameter
        // because a coroutine copies its parameters into its frame but not its lambda's captures.
        auto watch = [](Engine::Task<PResponse> call, int* count) -> Engine::Task<void> {
            (void)co_await call;
            ++*count;
        };
        auto outcome = Start(watch(Server().SendRequest(request), &resumed));
        // Waits for the window and not for the task, because the task stays unfinished until a
        // later attempt succeeds.
        ASSERT_TRUE(RunUntil([&] { return !window->models.empty(); }));
        EXPECT_FALSE(outcome->completed);
        EXPECT_EQ(window->Last().Title, c.title);
        EXPECT_THAT(window->Last().Message, EndsWith(c.detail));
        EXPECT_EQ(window->Last().YesText, "!#server_error_try_again_btn");
        // A failed attempt uses up no number: the id is still 0 here and becomes 1 after the
        // retry.
        EXPECT_EQ(request->Id(), 0);
        // The blocker is released while the window waits for a choice, unlike during the request
        // itself.
        EXPECT_FALSE(blocker->IsBlocked());

        // Swapped before the button is pressed, so the second attempt meets a working server.
        server.SetHandler([](const GameRecordedRequest&) { return GameAnswer::Events({ExpEvent(7)}); });
        window->PressYes(0);
        ASSERT_TRUE(RunUntilDone(outcome));
        EXPECT_FALSE(outcome->error) << MessageOf(outcome->error);
        EXPECT_EQ(resumed, 1);
        EXPECT_EQ(request->Id(), 1);
        EXPECT_THAT(EventJournal(), ElementsAre("exp=7"));
        // The failed attempt and the one retry. A higher count would mean that one press had sent
        // the request twice.
        EXPECT_EQ(server.RequestCount(), 2u);
        EXPECT_EQ(window->models.size(), 1u);
        // The finished call takes no further attempt.
        window->PressYes(0);
        Frame();
        EXPECT_EQ(server.RequestCount(), 2u);
    }

    // Nobody listens: refused, general texts, and each try-again offers its own.
    window->models.clear();
    Server().SetRequestsPerformer(
        std::make_shared<RequestsPerformer>("http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()), false));
    Server().SetSid("s-1");
    auto outcome = Start(Server().SendRequest(std::make_shared<TestRequest>("Ann", nullptr)));
    ASSERT_TRUE(RunUntil([&] { return !window->models.empty(); }));
    EXPECT_EQ(window->Last().Title, general);
    EXPECT_THAT(window->Last().Message, EndsWith(" (0)</size> (proto)"));
    window->PressYes(0);
    // A second failure adds a window of its own instead of reusing the first, so its button is
    // looked up at index 1.
    ASSERT_TRUE(RunUntil([&] { return window->models.size() == 2; }));
    EXPECT_TRUE(window->HasYes(1));
    EXPECT_FALSE(outcome->completed);
    // The retries belong to one call: after two failures there is still one waiting caller, not
    // two.
    EXPECT_EQ(Server().WaitingCallsCount(), 1u);
}

TEST_F(RemoteStartUpTest, AStartUpFailureIsRecordedOnceAndEndsTheRunAndTheNextRunStartsAfresh)
{
    PError badVersion;
    badVersion.set_type(PErrorType_BadProtoVersion);
    badVersion.set_actiontype(PErrorActionType_RestartApp);
    badVersion.set_text("update the game");
    // One way for the start-up to fail, with the number of requests the server sees before the run
    // ends, the error recorded and the progress at which it stops.
    struct Case {
        std::string name;
        LoopbackGameServer::Handler handler;
        std::size_t requests;
        PErrorType type;
        std::string textStart;
        std::string textEnd;
        float progress;
    };
    // The general error text up to the request's name; each case that uses it appends "auth" or
    // "init".
    const std::string general = "!#server_error_title\n!#server_error_message\n<size=70%>req: ";
    // The first three cases fail in the authorize phase, so they stop at 0.3 after one request.
    // The last gets past it and stops at 0.7 after two.
    const std::vector<Case> cases{
        {"authorize refused", [](const GameRecordedRequest&) { return GameAnswer::Http(LoopbackAnswer::Status(503)); },
         1, PErrorType_Other,
         "!#server_error_technical_work_title\n!#server_error_technical_work_message\n<size=70%>req: auth, ex: "
         "HTTP/1.1 "
         "503",
         " (503)</size>", 0.3f},
        {"bad protocol version", [&](const GameRecordedRequest&) { return GameAnswer::Error(badVersion); }, 1,
         PErrorType_BadProtoVersion, "!#server_error_bad_proto_version_title\n!#server_error_bad_proto_version_message",
         "!#server_error_bad_proto_version_message", 0.3f},
        {"authorized without a session id",
         [](const GameRecordedRequest&) { return GameAnswer::Events({AuthorizedEvent("")}); }, 1, PErrorType_Other,
         general + "auth, ex: ", "</size>", 0.3f},
        {"init answer without the player record",
         [](const GameRecordedRequest& request) {
             // Authorizing has to succeed here, or the run would end before the init request that
             // this case is about.
             if (request.Case() == PRequest::kAuthorizeRequest) return Game(request);
             return GameAnswer::Events({InitedEvent(1.0, false)});
         },
         2, PErrorType_Other, general + "init, ex: ", "</size>", 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second run of the previous case leaves a player behind, which would break the null
        // check on User() below. The window backend is attached again after the clearing.
        ObjectSingletonsContainer::ClearAll();
        Server().SimpleInfoWindow().SetBackend(window);
        logs.records.clear();
        LoopbackGameServer server(c.handler);
        StartUp(server);

        EXPECT_EQ(Server().GetCurState(), GameServer::State::Error);
        ASSERT_EQ(Server().Errors().size(), 1u);
        const PError& error = Server().Errors()[0];
        EXPECT_EQ(error.type(), c.type);
        EXPECT_THAT(error.text(), StartsWith(c.textStart));
        EXPECT_THAT(error.text(), EndsWith(c.textEnd));
        // This error keeps the action type sent by the server, and its text leaves out the request
        // details that the other cases show.
        if (c.type == PErrorType_BadProtoVersion) {
            EXPECT_EQ(error.actiontype(), PErrorActionType_RestartApp);
            EXPECT_THAT(error.text(), Not(HasSubstr("req:")));
        }
        // With no window shown, the log carries the failure; it must hold the same text as the
        // recorded error.
        EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "added error, errStr=" + error.text()));
        // The run ended there: nothing more was sent, the progress stands where it failed, no window.
        EXPECT_EQ(server.RequestCount(), c.requests);
        EXPECT_FLOAT_EQ(Server().NormalizedProgressRP().Value(), c.progress);
        EXPECT_THAT(window->models, IsEmpty());
        EXPECT_EQ(UserHolder::User(), nullptr);

        // The next run starts from Unset with no errors and can succeed.
        server.SetHandler(Game);
        StartUp(server);
        // Guards both index reads below, since errorsSeen grows together with statesSeen.
        ASSERT_FALSE(statesSeen.empty());
        // Taken at the first progress step, so the Error state and the recorded error must be gone
        // before any progress is reported.
        EXPECT_EQ(statesSeen[0], GameServer::State::Unset);
        EXPECT_EQ(errorsSeen[0], 0u);
        EXPECT_EQ(Server().GetCurState(), GameServer::State::Initialized);
        EXPECT_THAT(Server().Errors(), IsEmpty());
    }
}

TEST_F(RemoteStartUpTest, ACustomSessionOrALogInAsSkipsTheAuthorizeRequestButNotItsProgress)
{
    // The same seven steps as in a normal start-up: 0.3 and 0.4 are reported although no authorize
    // request goes out.
    const std::vector<Step> progress{
        Step{0.0f, ""}, Step{0.3f, "!#server_auth"}, Step{0.4f, ""}, Step{0.7f, "!#server_init"},
        Step{0.8f, ""}, Step{0.99f, "game logic"},   Step{1.0f, ""}};
    // Despite its name this clears nothing: it checks that neither session value appears in a log
    // record.
    auto clearSecrets = [&] {
        for (const auto& record : logs.records) {
            EXPECT_THAT(record.message, Not(HasSubstr("custom-secret-99")));
            EXPECT_THAT(record.message, Not(HasSubstr("QUIRKBELLOWTRX")));
        }
    };

    // A custom session id counts only in the editor.
    Engine::RuntimeSettings editor;
    editor.isEditor = true;
    MakeRuntime(editor);
    Config().isUseCustomSid_v0 = true;
    Config().customSid_v0 = "custom-secret-99";
    {
        LoopbackGameServer server(Game);
        StartUp(server);
        EXPECT_EQ(Server().GetCurState(), GameServer::State::Initialized);
        EXPECT_EQ(steps, progress);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Case(), PRequest::kInitRequest);
        // Compares the whole query, so a user id or any other additional parameter would fail it.
        EXPECT_EQ(requests[0].http.query, "sid=custom-secret-99");
    }
    // Switched off so that the next run reaches the server through the log-in-as path alone.
    Config().isUseCustomSid_v0 = false;

    // A developer acting as another player on a debug device: the access word and the player's id.
    Config().logInAsAccessWord_v0 = "QUIRKBELLOWTRX";
    // The debug flag and the user id stay set for the rest of the test. The last block removes
    // just the access word, which shows that its absence alone brings the authorize request back.
    DebugConfig::Singleton().SetDebugFromServer(true);
    DebugConfig::Singleton().CData()->SetLogInAsUserId("dev-7_b");
    {
        LoopbackGameServer server(Game);
        StartUp(server);
        EXPECT_EQ(Server().GetCurState(), GameServer::State::Initialized);
        EXPECT_EQ(steps, progress);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Case(), PRequest::kInitRequest);
        // The access word takes the place of the session id, and the player to act as travels in a
        // parameter of its own.
        EXPECT_EQ(requests[0].http.target, "/proto?sid=QUIRKBELLOWTRX&uid=dev-7_b");
    }

    // A build without the access word authorizes as usual.
    Config().logInAsAccessWord_v0.clear();
    {
        LoopbackGameServer server(Game);
        StartUp(server);
        EXPECT_EQ(Server().GetCurState(), GameServer::State::Initialized);
        ASSERT_EQ(server.RequestCount(), 2u);
        EXPECT_EQ(server.Requests()[0].Case(), PRequest::kAuthorizeRequest);
        EXPECT_TRUE(
            logs.Contains(Engine::LogType::Warning, "stop because this build has no access word for log-in-as"));
    }
    // Called at the end so that it covers the log records of all three start-ups.
    clearSecrets();
}

TEST_F(RemoteStartUpTest, TheMirrorSendsEachLocalRequestUnderItsOwnSessionAndItsFailureChangesNothing)
{
    Config().isLocalMode_v1 = true;
    Config().isSendToRemoteWhenLocal_v0 = true;
    Config().sidForSendToRemoteWhenLocal_v0 = "mirror-sid-1";
    // The server fails each mirrored request, so any influence of the mirror on the local result
    // would show in the checks below.
    LoopbackGameServer server([](const GameRecordedRequest&) { return GameAnswer::Http(LoopbackAnswer::Status(500)); });
    auto sendLocal = [&] {
        auto request = std::make_shared<TestRequest>("Ann", [](const TestRequest&) { return ExpAnswer({3}); });
        auto outcome = Start(Server().SendRequest(request));
        // No frame has run since Start, so a completed task proves that the local answer does not
        // wait for the mirror.
        EXPECT_TRUE(outcome->completed);
        EXPECT_TRUE(outcome->value) << MessageOf(outcome->error);
        return request;
    };

    Server().SetRequestsPerformer(std::make_shared<RequestsPerformer>(server.BaseUrl(), true));
    Server().SetSid("local:device-1");
    const auto request = sendLocal();
    // Both conditions are needed: the server counts the request before the client has dealt with
    // the 500, and the window and blocker checks mean something only after that.
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount() == 1 && runtime->Http().InFlightCount() == 0; }));
    const auto mirrored = server.Requests();
    ASSERT_EQ(mirrored.size(), 1u);
    EXPECT_EQ(mirrored[0].http.method, "PUT");
    // The mirror uses its own configured id, not the local one set on the game server object.
    EXPECT_EQ(mirrored[0].http.target, "/proto?sid=mirror-sid-1");
    // The copy is byte for byte the request that was answered locally.
    EXPECT_EQ(mirrored[0].http.body, request->ProtoRequest().SerializeAsString());
    EXPECT_THAT(EventJournal(), ElementsAre("exp=3"));
    EXPECT_THAT(window->models, IsEmpty());
    EXPECT_FALSE(blocker->IsBlocked());

    // The switch turned off, or the example id of a new configuration: nothing is mirrored.
    Config().isSendToRemoteWhenLocal_v0 = false;
    sendLocal();
    EXPECT_EQ(runtime->Http().InFlightCount(), 0u);
    Config().isSendToRemoteWhenLocal_v0 = true;
    Config().sidForSendToRemoteWhenLocal_v0 = std::string(GameConfig::ExampleSid);
    // For the changed id a new performer is installed and the session set again; the warning is
    // expected before any request is sent.
    Server().SetRequestsPerformer(std::make_shared<RequestsPerformer>(server.BaseUrl(), true));
    Server().SetSid("local:device-1");
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "stop because no session id for the mirror"));
    sendLocal();
    EXPECT_EQ(runtime->Http().InFlightCount(), 0u);
    // Still the single request from the first part, so neither of the later two reached the
    // server.
    EXPECT_EQ(server.RequestCount(), 1u);
}

} // namespace
} // namespace TestSupport
